// catalogue.cpp: the sprite, clip and sound catalogue, and a few frames of each clip played.
// Promise: a refused file logs one line and adds nothing; every entry of a loaded one is in
// the stated ranges, and playing a clip takes a bounded time and stays on its frames.
#include <cmath>

#include "Fuzz.h"
#include "engine/Log.h"
#include "engine/Sprites.h"
#include "engine/World.h"
#include "engine/Xml.h"
#include "engine/headless/HeadlessBackend.h"

using namespace engine;

namespace {

// Loaded before each input at 7 by 9, so a refused file can be shown to have neither removed nor
// changed an entry that was already there.
constexpr const char* kSentinel = "Fuzz/Sentinel";

// The upper bound always counts as inside, the lower one only with loIncluded: a size of 0 passes,
// a rate or sound length of 0 does not. NaN and the infinities fail first.
bool Within(float v, float lo, bool loIncluded, float hi) {
    return std::isfinite(v) && v <= hi && (loIncluded ? v >= lo : v > lo);
}

void PlayFewFrames(const std::string& clip) {
    const ClipInfo* info = Catalogue::Clip(clip);
    FUZZ_CHECK(info != nullptr, "a loaded clip is found: " + clip);
    FUZZ_CHECK(info->frames >= 1 && info->frames <= Catalogue::kMaxFrames, "frames in range: " + clip);
    FUZZ_CHECK(Within(info->fps, 0, false, Catalogue::kMaxFps), "rate in range: " + clip);
    FUZZ_CHECK(Within(info->width, 0, true, Catalogue::kMaxSize) && Within(info->height, 0, true, Catalogue::kMaxSize),
               "frame size in range: " + clip);
    GameObject* o = GameObject::Create("fx");
    o->AddComponent<Sprite>();
    auto* anim = o->AddComponent<SpriteAnimation>();
    int shown = 0;
    // The callback holds shown by reference, so the world is reset before this function returns.
    anim->onFrame = [&](const std::string&, int) { ++shown; };
    anim->Play(clip);
    World::Get().RunFrames(4, 1.0f / 60.0f);
    World::Get().RunFrames(1, 30.0f);   // a long stall, as after a pause
    const int frame = anim->CurrentFrame();
    FUZZ_CHECK(frame >= 0 && frame < info->frames, "the frame shown is one of the clip's: " + clip);
    // The bound grows with the clip's length, not with its rate or the time passed. For 3 frames
    // it is 1 + 24 + 6 = 31, while at 10 frames a second the 30 s stall alone spans 300, so a
    // player that reported each of them would fail here.
    FUZZ_CHECK(shown <= 1 + 4 * 2 * info->frames + 2 * info->frames, "a bounded count of frames shown: " + clip);
    // A slow clip may still be running after these five steps, so the resting frame is checked
    // only once the clip has ended.
    if (!info->loop && anim->HasEnded()) FUZZ_CHECK(frame == info->frames - 1, "an ended clip rests on its last frame");
    World::ResetForTests();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static HeadlessBackend backend;
    World::Get().SetBackend(&backend);
    const std::string text = fuzz::Text(data, size);
    // Entries of the previous input would otherwise still be found and pass for this one's.
    Catalogue::Clear();
    Catalogue::LoadFromText(std::string("<Catalogue><Sprite name=\"") + kSentinel + "\" width=\"7\" height=\"9\"/></Catalogue>");

    // Capturing starts after the sentinel is loaded, so the counts below belong to the input
    // alone.
    LogCapture log;
    const bool loaded = Catalogue::LoadFromText(text);
    // The entries the file names, as the catalogue's own reader sees them.
    pugi::xml_document doc;
    const bool wellFormed = Xml::Parse(text, doc).empty();
    if (!loaded) {
        FUZZ_CHECK(log.ErrorCount() == 1, "one log line for a refused file, got:\n" + log.Text());
        const SpriteInfo* s = Catalogue::Sprite(kSentinel);
        FUZZ_CHECK(s && s->width == 7 && s->height == 9, "a refused file leaves what was there");
        // Text that does not parse gives no reliable names to look up; the log line and the
        // sentinel are then the whole check.
        if (wellFormed)
            for (pugi::xml_node n : doc.document_element().children()) {
                const std::string name = n.attribute("name").value();
                // A nameless element has nothing to look up, and the sentinel is rightly present
                // even if the refused file names it too.
                if (name.empty() || name == kSentinel) continue;
                // Each name is tried in all three tables, whatever the element's tag.
                FUZZ_CHECK(!Catalogue::Sprite(name) && !Catalogue::Clip(name) && !Catalogue::Sound(name),
                           "a refused file adds nothing: " + name);
            }
        return 0;
    }
    FUZZ_CHECK(log.ErrorCount() == 0, "a loaded file logs no error, got:\n" + log.Text());
    FUZZ_CHECK(wellFormed, "only well-formed XML loads");
    int played = 0;
    for (pugi::xml_node n : doc.document_element().children("Sprite")) {
        const SpriteInfo* s = Catalogue::Sprite(n.attribute("name").value());
        FUZZ_CHECK(s != nullptr, "a loaded sprite is found");
        FUZZ_CHECK(Within(s->width, 0, true, Catalogue::kMaxSize) && Within(s->height, 0, true, Catalogue::kMaxSize),
                   "sprite size in range: " + s->name);
        // The cast lets a value outside the enumeration show up; 0 to 8 are the valid ones.
        FUZZ_CHECK(int(s->pivot) >= 0 && int(s->pivot) < 9, "one of the nine anchors");
    }
    for (pugi::xml_node n : doc.document_element().children("Sound")) {
        const SoundInfo* s = Catalogue::Sound(n.attribute("name").value());
        FUZZ_CHECK(s != nullptr, "a loaded sound is found");
        FUZZ_CHECK(Within(s->length, 0, false, Catalogue::kMaxSoundSeconds), "sound length in range: " + s->name);
    }
    // Each clip takes five world steps, so stopping at eight keeps an input to 40 however many
    // clips it lists. The range checks on clips are part of the playing and stop with it.
    for (pugi::xml_node n : doc.document_element().children("Clip"))
        if (played++ < 8) PlayFewFrames(n.attribute("name").value());
    return 0;
}
