// The widget kit: events picked through the event camera, buttons, the slider, the grid and the
// scroll area, the outside collider, and handlers that reshape the tree under the pointer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Controls.h"
#include "engine/Layout.h"
#include "engine/Tween.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class WidgetKit : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Screen::SetSize(640, 480);
        camera = GameObject::Create("Camera");
        camera->localPosition = {0, 0, -10};
        cam = camera->AddComponent<Camera>();
        events = camera->AddComponent<EventCamera>();
    }
    // Screen pixels of a world point under the 640x480 camera at the origin.
    static Vec2 At(float x, float y) { return {x + 320, y + 240}; }

    // A box at (x, y, z) that records what reaches it.
    GameObject* Box(const std::string& name, float x, float y, float z = 0, float size = 40, GameObject* parent = nullptr) {
        GameObject* o = GameObject::Create(name, parent);
        o->localPosition = {x, y, z};
        auto* box = o->AddComponent<BoxCollider>();
        box->size = {size, size, 1};
        auto* l = PointerListener::Get(o);
        l->onClick = [this](GameObject* go) { log.push_back("click " + go->name); };
        l->onPress = [this](GameObject* go, bool down) { log.push_back((down ? "down " : "up ") + go->name); };
        return o;
    }
    void Tap(float x, float y) {
        backend.Tap(At(x, y));
        Step(2);
    }

    GameObject* camera = nullptr;
    Camera* cam = nullptr;
    EventCamera* events = nullptr;
    std::vector<std::string> log;
};

using Log = std::vector<std::string>;

TEST_F(WidgetKit, TheNearestColliderTakesTheTapAndTiesGoToTheOneDrawnOver) {
    Box("back", 0, 0, 5);
    Box("front", 10, 0, 1);
    Box("tieA", 200, 0, 0);
    Box("tieB", 200, 0, 0);   // later in the tree: drawn over tieA
    Tap(5, 0);
    Tap(200, 0);
    Tap(-15, 0);              // only the back box is there
    Tap(150, 150);            // nothing
    EXPECT_EQ(log, (Log{"down front", "up front", "click front", "down tieB", "up tieB", "click tieB", "down back",
                        "up back", "click back"}));
}

TEST_F(WidgetKit, HiddenLayersDisabledCollidersAndInactiveObjectsAreNotPicked) {
    GameObject* layered = Box("layered", 0, 0, 0);
    layered->layer = 3;
    cam->cullingMask = ~(1u << 3);
    GameObject* off = Box("off", 0, 0, -1);
    off->GetComponent<BoxCollider>()->SetEnabled(false);
    GameObject* hidden = Box("hidden", 0, 0, -2);
    hidden->SetActive(false);
    Box("seen", 0, 0, 4);
    Tap(0, 0);
    EXPECT_EQ(log, (Log{"down seen", "up seen", "click seen"}));
}

TEST_F(WidgetKit, AClickIsAPressAndAReleaseOnTheSameCollider) {
    Box("a", 0, 0);
    Box("b", 100, 0);
    backend.Press(At(0, 0));
    Step();
    backend.Move(At(100, 0));
    Step();
    backend.Release();
    Step();
    EXPECT_EQ(log, (Log{"down a", "up a"}));   // released over b: no click anywhere

    log.clear();
    GameObject* a = GameObject::Find("a");
    backend.Press(At(0, 0));
    Step();
    a->GetComponent<BoxCollider>()->SetEnabled(false);   // switched off under the press
    backend.Release();
    Step();
    EXPECT_EQ(log, (Log{"down a", "up a"}));
}

TEST_F(WidgetKit, HandlersMayDestroyWhatTheyHandle) {
    GameObject* a = Box("a", 0, 0);      // in front
    GameObject* b = Box("b", 0, 0, 1);
    auto* l = PointerListener::Get(a);
    l->onPress = [b = Ref<GameObject>(b)](GameObject*, bool down) { if (!down) Destroy(b.Get()); };
    l->onClick = [](GameObject* go) { Destroy(go); };   // its own object, from its own click
    Tap(0, 0);
    EXPECT_EQ(GameObject::Find("a"), nullptr);
    EXPECT_EQ(GameObject::Find("b"), nullptr);

    GameObject* c = Box("c", 50, 0);
    backend.Press(At(50, 0));
    Step();
    Destroy(c);   // gone while held: the release reaches nobody
    backend.Release();
    Step();
    EXPECT_EQ(log, (Log{"down c"}));
}

TEST_F(WidgetKit, ButtonsShowTheirDefaultColourAndThePressedOneWhileHeld) {
    GameObject* o = Box("button", 0, 0);
    auto* label = o->AddComponent<SpriteFont>();
    auto* button = o->AddComponent<UiButton>();
    button->tint = label;
    button->SetDefaultColor(Color::Green());
    button->SetDefaultColor(Color::Green());   // twice is harmless
    EXPECT_EQ(label->colorTop, Color::Green());

    backend.Press(At(0, 0));
    Step();
    EXPECT_TRUE(button->IsPressed());
    EXPECT_EQ(label->colorTop, button->pressedColor);
    button->SetDefaultColor(Color::White());   // shown once the press ends
    EXPECT_EQ(label->colorTop, button->pressedColor);
    backend.Release();
    Step();
    EXPECT_EQ(label->colorTop, Color::White());

    button->SetColliderEnabled(false);
    EXPECT_FALSE(button->IsColliderEnabled());
    log.clear();
    Tap(0, 0);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(label->colorTop, Color::White());   // the look stays
    button->SetColliderEnabled(true);
    Tap(0, 0);
    EXPECT_EQ(log.back(), "click button");
}

TEST_F(WidgetKit, TheSliderTakesPressesAndDragsButNotItsOwnSetter) {
    GameObject* o = GameObject::Create("slider");
    o->localPosition = {-100, 0, 0};
    auto* box = o->AddComponent<BoxCollider>();
    box->center = {100, 0, 0};
    box->size = {220, 30, 1};
    auto* s = o->AddComponent<UiSlider>();
    s->length = 200;
    std::vector<float> changes;
    s->onChange = [&](float v) { changes.push_back(v); };

    s->SetValue(0.25f);
    s->SetValue(1.7f);                 // beyond the end: shown at the end
    EXPECT_FLOAT_EQ(s->Value(), 1.0f);
    s->SetValue(-3);
    EXPECT_FLOAT_EQ(s->Value(), 0.0f);
    EXPECT_TRUE(changes.empty());

    backend.Press(At(0, 0));           // the middle of the track
    Step();
    backend.Move(At(50, 0));
    Step();
    backend.Move(At(50, 10));          // no change along the track: no call
    Step();
    backend.Move(At(200, 0));          // past the end
    Step();
    backend.Release();
    Step();
    EXPECT_EQ(changes, (std::vector<float>{0.5f, 0.75f, 1.0f}));
}

TEST_F(WidgetKit, TheGridLaysOutEveryChildInSiblingOrder) {
    auto* grid = GameObject::Create("grid")->AddComponent<Grid>();
    grid->cellWidth = 50;
    grid->cellHeight = 20;
    grid->columns = 2;
    std::vector<GameObject*> cells;
    for (int i = 0; i < 5; ++i) cells.push_back(GameObject::Create("cell", grid->gameObject()));
    cells[1]->SetActive(false);   // hidden cells keep their place
    Step();                       // the late phase lays them out
    const Vec3 expected[] = {{0, 0}, {50, 0}, {0, -20}, {50, -20}, {0, -40}};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(cells[i]->localPosition, expected[i]) << i;
    EXPECT_EQ(grid->Rows(), 3);
    EXPECT_FLOAT_EQ(grid->ContentHeight(), 60);
}

class ScrollKit : public WidgetKit {
protected:
    void SetUp() override {
        WidgetKit::SetUp();
        // A window 100 units tall from y = 100 down, over 10 rows of 20.
        GameObject* window = GameObject::Create("window");
        window->localPosition = {0, 100, 0};
        area = window->AddComponent<ScrollArea>();
        area->height = 100;
        GameObject* g = GameObject::Create("grid", window);
        grid = g->AddComponent<Grid>();
        grid->cellWidth = 80;
        grid->cellHeight = 20;
        area->grid = grid;
        for (int i = 0; i < 10; ++i) Box("row" + std::to_string(i), 0, 0, 0, 18, g);
        grid->Reposition();
        area->Refresh();
    }
    std::vector<int> Shown() const {
        std::vector<int> out;
        for (int i = 0; i < 10; ++i)
            if (grid->gameObject()->GetChild(i)->ActiveSelf()) out.push_back(i);
        return out;
    }
    ScrollArea* area = nullptr;
    Grid* grid = nullptr;
};

TEST_F(ScrollKit, RowsOutsideTheWindowAreHiddenAndTakeNoTaps) {
    EXPECT_EQ(Shown(), (std::vector<int>{0, 1, 2, 3, 4}));
    Tap(0, 90);                       // row 0's centre
    Tap(0, -10);                      // where row 5 stands, outside the window
    EXPECT_EQ(log, (Log{"down row0", "up row0", "click row0"}));
    area->SetScroll(30);              // rows 2..5 wholly inside; 1 and 6 cut
    EXPECT_EQ(Shown(), (std::vector<int>{2, 3, 4, 5}));
    area->SetScroll(1000);
    EXPECT_FLOAT_EQ(area->Scroll(), area->MaxScroll());
    EXPECT_FLOAT_EQ(area->MaxScroll(), 100);
    EXPECT_EQ(Shown(), (std::vector<int>{5, 6, 7, 8, 9}));
    area->ShowChild(1);
    EXPECT_EQ(Shown(), (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST_F(ScrollKit, ADragThatStartsOnARowScrollsWithinTheContent) {
    backend.Press(At(0, 50));         // on row 2
    Step();
    backend.Move(At(0, 110));         // up by 60: the content follows
    Step();
    EXPECT_FLOAT_EQ(area->Scroll(), 60);
    backend.Move(At(0, 400));         // far past the end
    Step();
    EXPECT_FLOAT_EQ(area->Scroll(), 100);
    backend.Move(At(0, 0));
    Step();
    EXPECT_FLOAT_EQ(area->Scroll(), 0);
    backend.Release();
    Step();
    EXPECT_EQ(log.front(), "down row2");
}

TEST_F(WidgetKit, TheOutsideColliderTakesWhatTheWidgetsInFrontMiss) {
    GameObject* cover = Box("outside", 300, 300, 2);   // wherever it stands
    cover->AddComponent<OutsideCollider>();
    Box("widget", 0, 0, 0);
    Tap(0, 0);
    Tap(-250, -200);
    EXPECT_EQ(log, (Log{"down widget", "up widget", "click widget", "down outside", "up outside", "click outside"}));
}

TEST_F(WidgetKit, TweensTellTheDirectionTheyLastPlayed) {
    auto* t = GameObject::Create("panel")->AddComponent<Tween>();
    t->from = {0, 300, 0};
    t->to = {0, 0, 0};
    t->duration = 0.25f;
    std::vector<bool> ends;
    t->onFinished = [&] { ends.push_back(t->IsForward()); };
    t->PlayForward();
    Step(8);
    t->PlayReverse();   // cut short half way: the end still says which way it went
    Step(8);
    t->PlayForward();
    Step(2);
    t->PlayReverse();
    Step(20);
    EXPECT_EQ(ends, (std::vector<bool>{false, false}));
    t->PlayForward();
    Step(20);
    EXPECT_EQ(ends, (std::vector<bool>{false, false, true}));
}

}  // namespace
