// The camera look-ups weigh only the cameras, not the scene; every change to the
// tree must still give what a walk of the whole scene gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/Camera.h"
#include "engine/Sound.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// The plain definitions: a depth-first walk of the active scene.
Camera* WalkedMain() {
    // GetComponent gives the first camera on an object, and that one decides: if it is disabled,
    // the object is passed over even when a second camera on it is enabled.
    for (auto* o : GameObject::FindGameObjectsWithTag("MainCamera"))
        if (auto* cam = o->GetComponent<Camera>(); cam && cam->IsEnabled()) return cam;
    return nullptr;
}
void Walk(GameObject* o, std::vector<Camera*>& out) {
    // Returning here leaves out the whole subtree, since nothing below an inactive or destroyed
    // object can be active.
    if (o->IsDestroyed() || !o->ActiveSelf()) return;
    for (Camera* c : o->GetComponents<Camera>())
        if (c->IsEnabled()) out.push_back(c);
    for (auto* child : o->Children()) Walk(child, out);
}
std::vector<Camera*> WalkedByDepth() {
    std::vector<Camera*> out;
    for (auto* r : World::Get().Roots()) Walk(r, out);
    // The sort must be stable, so cameras of equal depth keep the order of the walk.
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return out;
}

class MainCamera : public testsupport::EngineFixture {
protected:
    static Camera* Tagged(GameObject* o) {
        o->tag = "MainCamera";
        return o->AddComponent<Camera>();
    }
    // The look-ups agree with the walk, and the main camera is the one expected.
    static void Check(const Camera* expected) {
        EXPECT_EQ(Camera::Main(), expected);
        EXPECT_EQ(Camera::Main(), WalkedMain());
        EXPECT_EQ(Camera::AllByDepth(), WalkedByDepth());
    }
};

// The rows build on each other: each change applies to the tree the previous row left, so moving,
// adding or removing one alters what the later rows expect. At the start the walk meets a, then
// its child c, then b under the holder.
TEST_F(MainCamera, FollowsEveryChangeOfTheTreeAsTheSceneWalkDoes) {
    GameObject* first = GameObject::Create("first");
    Camera* a = Tagged(first);
    GameObject* holder = GameObject::Create("holder");
    Camera* b = Tagged(GameObject::Create("b", holder));
    Camera* c = Tagged(GameObject::Create("c", first));
    GameObject* persistent = GameObject::Create("persistent");
    persistent->DontDestroyOnLoad();
    Camera* p = persistent->AddComponent<Camera>();
    Camera* scenes = nullptr;
    Scenes::Register("Next", 1, [&] { scenes = Tagged(GameObject::Create("scene camera")); });

    struct Row {
        const char* what;
        std::function<void()> change;
        // The expected camera is a function and not a pointer because it is read after the change.
        // The scene's camera, for one, is still null when the table is built.
        std::function<Camera*()> main;
    };
    const Row rows[] = {
        {"several tagged: the first in the walk", [] {}, [&] { return a; }},
        {"a later root moved to the front", [&] { holder->SetSiblingIndex(0); }, [&] { return b; }},
        {"its parent hidden", [&] { holder->SetActive(false); }, [&] { return a; }},
        {"shown again", [&] { holder->SetActive(true); }, [&] { return b; }},
        {"its camera disabled", [&] { b->SetEnabled(false); }, [&] { return a; }},
        {"enabled again", [&] { b->SetEnabled(true); }, [&] { return b; }},
        {"its tag taken off", [&] { b->gameObject()->tag = "Untagged"; }, [&] { return a; }},
        {"tagged again", [&] { b->gameObject()->tag = "MainCamera"; }, [&] { return b; }},
        {"moved under a hidden parent", [&] { holder->SetActive(false); b->gameObject()->SetParent(first); holder->SetActive(true); },
         [&] { return a; }},   // an ancestor comes before its children
        {"the ancestor untagged", [&] { first->tag = "Untagged"; }, [&] { return c; }},
        {"siblings swapped", [&] { b->gameObject()->SetSiblingIndex(0); }, [&] { return b; }},
        {"its camera destroyed, the object kept", [&] { Destroy(b); }, [&] { return c; }},
        {"the freed camera gone", [&] { World::Get().Step(0.01f); }, [&] { return c; }},
        {"a disabled camera first on the object: the object does not count",
         [&] {
             // The object is fetched before its camera is destroyed. Of the two cameras added
             // next, the disabled one comes first and so hides the enabled one from the main
             // camera look-up.
             GameObject* o = c->gameObject();
             Destroy(c);
             o->AddComponent<Camera>()->SetEnabled(false);
             o->AddComponent<Camera>();
         },
         [&] { return nullptr; }},
        {"the first camera's object retagged", [&] { first->tag = "MainCamera"; }, [&] { return a; }},
        {"two cameras on an object and some on its children, one depth: the object's in order, then the children's",
         [&] {
             first->AddComponent<Camera>();
             first->FindChild("b")->AddComponent<Camera>();   // the first child
             // With this the first object has two enabled cameras, "b" has one and "c" has two,
             // all at one depth, which makes the order within an object visible in the comparison.
             first->FindChild("c")->GetComponents<Camera>()[0]->SetEnabled(true);
         },
         [&] { return a; }},
        {"destroyed mid-frame", [&] { Destroy(first); }, [&] { return nullptr; }},
        {"the persistent camera tagged", [&] { persistent->tag = "MainCamera"; }, [&] { return p; }},
        {"a scene loaded: the kept camera comes first",
         [&] {
             Scenes::Load("Next");
             // The load is carried out during this Step, which is also when the builder fills in
             // the scene's camera.
             World::Get().Step(0.01f);
         },
         [&] { return p; }},
        {"the kept camera untagged", [&] { persistent->tag = "Untagged"; }, [&] { return scenes; }},
        {"depths reorder the drawing, not the main camera", [&] { p->depth = -1; scenes->depth = 2; },
         [&] { return scenes; }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        row.change();
        Check(row.main());
    }
    // Depth -1 draws before depth 2, although the persistent camera has lost its tag: this list
    // does not look at tags.
    EXPECT_EQ(Camera::AllByDepth(), (std::vector<Camera*>{p, scenes}));
}

TEST_F(MainCamera, APlacedSoundRollsOffFromTheCameraOfTheMoment) {
    Camera* near = Tagged(GameObject::Create("near"));
    near->gameObject()->localPosition = {550, 0, 0};
    GameObject* drum = GameObject::Create("drum");
    drum->localPosition = {550, 0, 0};
    auto* src = drum->AddComponent<AudioSource>();
    src->clip = "00038";
    src->spatial = true;
    src->Play();
    EXPECT_FLOAT_EQ(backend.sound.Events().back().volume, 1);
    Camera* far = Tagged(GameObject::Create("far"));
    // Being first among the roots makes this the main camera. It stands at the origin, 550 units
    // from the drum, whereas the near one stands on the same spot as the drum.
    far->gameObject()->SetSiblingIndex(0);
    Step();
    EXPECT_FLOAT_EQ(backend.sound.Events().back().volume, 0.5f);   // 450 into the 900 units past 100
    Destroy(far->gameObject());
    // No Step is needed after the Destroy: the volume is worked out on each call from whichever
    // camera is the main one then, here the near one at distance 0.
    EXPECT_FLOAT_EQ(src->EffectiveVolume(), 1);
    near->gameObject()->SetActive(false);
    EXPECT_FLOAT_EQ(src->EffectiveVolume(), 1);                    // no camera: unplaced
    drum->localPosition = {1000, 0, 0};
    EXPECT_FLOAT_EQ(src->EffectiveVolume(), 1);
    near->gameObject()->SetActive(true);
    // The camera at 550 is 450 units from the drum at 1000. The first 100 units cost nothing,
    // which leaves 350 of the 900 over which the sound fades.
    EXPECT_FLOAT_EQ(src->EffectiveVolume(), 1 - 350.0f / 900);
}

}  // namespace
