// The portrait widget and the dialogue box: swaps, typing on game time, taps, closing.
#include <gtest/gtest.h>

#include "engine/Assets.h"
#include "engine/World.h"
#include "support/EngineFixture.h"
#include "ui/DialogueController.h"
#include "ui/EquipmentSelect.h"
#include "UiTestSupport.h"

using engine::GameObject;
using Anim = MenuDisplayAnim::AnimType;

namespace {

// Every test starts with an empty widget at (30, 40, 0). SetGeneralHead makes the portrait as its
// child, and the tests tell portraits apart by the sprite name of that child.
class Portrait : public testsupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        uitest::RegisterPictureTemplates();
        widget = GameObject::Create("Head");
        widget->localPosition = {30, 40, 0};
        head = widget->AddComponent<GeneralsHeadSelect>();
    }
    void TearDown() override {
        engine::Templates::Clear();
        EngineFixture::TearDown();
    }
    GameObject* widget = nullptr;
    GeneralsHeadSelect* head = nullptr;
};

// The index counts from 0 and the file number from 1, so index 8 gives 009. The cases sit where a
// leading zero drops out, at 10 and 100, and at the last valid index, 254.
TEST_F(Portrait, PathsCarryTheGeneralNumberInThreeDigits) {
    const struct { int idx; const char* path; } cases[] = {
        {0, "Head/Head001"}, {8, "Head/Head009"}, {9, "Head/Head010"},
        {98, "Head/Head099"}, {99, "Head/Head100"}, {254, "Head/Head255"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.idx);
        EXPECT_EQ(GeneralsHeadSelect::HeadPath(c.idx), c.path);
        head->SetGeneralHead(c.idx);
        EXPECT_EQ(uitest::SpriteOf(widget->FirstChild()), c.path);
    }
}

// No frame is stepped between the two calls, so the old portrait has to be gone when
// SetGeneralHead returns. The Ref in first turns false once its object is destroyed.
TEST_F(Portrait, ASwapLeavesTheNewPortraitAsTheOnlyChildAtOnce) {
    head->SetGeneralHead(3);
    engine::Ref<GameObject> first = head->go;
    EXPECT_EQ(first->Position(), engine::Vec3(30, 40, 0));
    head->SetGeneralHead(3);                  // the same general: still a new portrait
    EXPECT_FALSE(first);
    ASSERT_EQ(widget->ChildCount(), 1);
    EXPECT_EQ(widget->FirstChild(), head->go.Get());
    EXPECT_EQ(uitest::SpriteOf(widget->FirstChild()), "Head/Head004");
}

// Valid indexes run from 0 to 254, so 255 is the first one too high. Each round ends with no
// portrait, which gives the next one its empty widget.
TEST_F(Portrait, AnIndexOutOfRangeRemovesThePortraitAndUnloadsOnlyThen) {
    for (int bad : {-1, 255, 300}) {
        SCOPED_TRACE(bad);
        const int unloadsBefore = engine::Assets::UnloadCount();
        head->SetGeneralHead(bad);             // nothing shown: nothing happens
        EXPECT_EQ(engine::Assets::UnloadCount(), unloadsBefore);
        head->SetGeneralHead(10);
        head->SetGeneralHead(bad);
        EXPECT_EQ(widget->ChildCount(), 0);
        EXPECT_FALSE(head->go);
        EXPECT_EQ(engine::Assets::UnloadCount(), unloadsBefore + 1);
    }
}

// Index 30 is the last item picture and 31 the first past the end. Item 0 is put up before each
// bad index so that there is a picture to remove.
TEST_F(Portrait, ItemPictureFollowsTheTemplateList) {
    auto* items = GameObject::Create("Item")->AddComponent<EquipmentSelect>();
    items->equipmentPrefabs = EquipmentSelect::DefaultPrefabs();
    items->SetEquipment(30);
    EXPECT_EQ(uitest::SpriteOf(items->go.Get()), "Item/Item31");
    const int unloads = engine::Assets::UnloadCount();
    for (int none : {-1, 31}) {
        items->SetEquipment(0);
        items->SetEquipment(none);
        EXPECT_FALSE(items->go);
        EXPECT_EQ(items->gameObject()->ChildCount(), 0);
    }
    EXPECT_EQ(engine::Assets::UnloadCount(), unloads);   // item pictures unload nothing
}

// ---- dialogue box ----

class Dialogue : public testsupport::EngineFixture {
protected:
    // The label gets the child name that the controller defines; no field is set to link the two.
    // The box is hidden before the first frame, so a test has to open it.
    void SetUp() override {
        EngineFixture::SetUp();
        uitest::RegisterPictureTemplates();
        box = GameObject::Create("Dialogue");
        anim = box->AddComponent<MenuDisplayAnim>();
        anim->autoPlay = false;
        label = GameObject::Create(DialogueController::kFontChild, box)->AddComponent<engine::SpriteFont>();
        head = GameObject::Create("Head", box)->AddComponent<GeneralsHeadSelect>();
        dialog = box->AddComponent<DialogueController>();
        dialog->headSelct = head;
        box->SetActive(false);
        probe = GameObject::Create("Probe")->AddComponent<uitest::ReleaseProbe>();   // updates after the box
        Step();
    }
    void TearDown() override {
        engine::Templates::Clear();
        EngineFixture::TearDown();
    }
    // Steps until the label changes (at most `limit` frames); returns the frames taken.
    int StepUntilLabelChanges(int limit = 200) {
        const std::string before = label->text;
        for (int n = 1; n <= limit; ++n) {
            Step();
            if (label->text != before) return n;
        }
        // No expected frame count equals -1, so a label that stays the same fails the test instead
        // of stepping forever.
        return -1;
    }
    void Tap() {
        backend.Tap({100, 100});
        Step();                                // down
        Step();                                // up
    }
    GameObject* box = nullptr;
    MenuDisplayAnim* anim = nullptr;
    engine::SpriteFont* label = nullptr;
    GeneralsHeadSelect* head = nullptr;
    DialogueController* dialog = nullptr;
    uitest::ReleaseProbe* probe = nullptr;
};

// A frame lasts 1/64 s here: 13 frames are 0.203 s, while 3 frames are 0.047 s, just short of one
// character's 0.05 s. A space costs no time, so b follows a after the usual 4 frames.
TEST_F(Dialogue, OpensWithPortraitAndTypesOneCharacterAtATimeSkippingSpaces) {
    dialog->SetDialogue(7, "a b c", int(Anim::InsertFromBottom));
    EXPECT_TRUE(box->ActiveSelf());
    EXPECT_TRUE(anim->IsPlaying());
    EXPECT_EQ(uitest::SpriteOf(head->go.Get()), "Head/Head008");
    EXPECT_TRUE(dialog->IsShowingText());
    EXPECT_EQ(label->text, "");
    // 13 frames reach the 0.2 s wait, 4 more (0.0625 s >= 0.05 s) the first character
    EXPECT_EQ(StepUntilLabelChanges(), 17);
    EXPECT_EQ(label->text, "a");
    EXPECT_TRUE(dialog->IsShowingText());
    EXPECT_EQ(StepUntilLabelChanges(), 4);
    EXPECT_EQ(label->text, "ab");
    EXPECT_EQ(StepUntilLabelChanges(), 4);
    EXPECT_EQ(label->text, "abc");
    EXPECT_FALSE(dialog->IsShowingText());   // in the frame of the last character
    EXPECT_EQ(dialog->state, DialogueController::kTextShown);
}

// Without SetDialogue there is no 0.2 s wait, so the first character comes in frame 5 and not in
// frame 17. The frame that changes the state adds nothing to the character's time.
TEST_F(Dialogue, SetTextAloneTypesAtOnce) {
    box->SetActive(true);
    dialog->SetText("甲");
    EXPECT_TRUE(dialog->IsShowingText());
    EXPECT_EQ(StepUntilLabelChanges(), 5);      // 1000 -> 1, then 4 frames
    EXPECT_EQ(label->text, "甲");
}

TEST_F(Dialogue, TypingRunsOnGameTime) {
    box->SetActive(true);
    // At scale 2 a frame adds 0.03125 s, so two pass 0.05 s. At 0.5 it adds 0.0078 s: six give
    // 0.047 s and the seventh is needed.
    const struct { float scale; int framesPerChar; } cases[] = {{1, 4}, {2, 2}, {0.5f, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        engine::Time::SetTimeScale(c.scale);
        dialog->SetText("一二三");
        Step();                                // 1000 -> 1
        EXPECT_EQ(StepUntilLabelChanges(), c.framesPerChar);
        // The second character takes as long as the first, so the timer restarts from zero. With
        // the 0.0125 s left over at scale 1 carried on, three frames would do.
        EXPECT_EQ(StepUntilLabelChanges(), c.framesPerChar);
    }
    engine::Time::SetTimeScale(0);
    // The label still holds two characters from the last case, so the empty label below also shows
    // that a new text clears the old one while game time stands still.
    dialog->SetText("一二三");
    Step(100);
    EXPECT_EQ(label->text, "");
    EXPECT_TRUE(dialog->IsShowingText());
}

TEST_F(Dialogue, AtThirtyFramesASecondEachCharacterTakesTwoFrames) {
    box->SetActive(true);
    // One frame of 0.033 s falls short of 0.05 s, and two give 0.067 s.
    dt = 1.0f / 30;
    dialog->SetText("一二");
    Step();
    EXPECT_EQ(StepUntilLabelChanges(), 2);
    EXPECT_EQ(StepUntilLabelChanges(), 2);
}

// The newline and the full-width space U+3000 take their turn like other characters; the plain
// space at the end is dropped.
TEST_F(Dialogue, OnlyPlainSpacesAreSkipped) {
    box->SetActive(true);
    dialog->SetText("一\n二\u3000三 ");
    Step(200);
    EXPECT_EQ(label->text, "一\n二\u3000三");
    EXPECT_FALSE(dialog->IsShowingText());
}

// The release comes two frames after the first character, before the next is due, so the jump to
// the whole text can come only from the tap.
TEST_F(Dialogue, ATapWhileTypingShowsTheWholeTextAndIsConsumed) {
    dialog->SetDialogue(1, "a b c", int(Anim::InsertFromBottom));
    StepUntilLabelChanges();
    ASSERT_EQ(label->text, "a");
    Tap();
    EXPECT_EQ(label->text, "abc");
    EXPECT_FALSE(dialog->IsShowingText());
    EXPECT_EQ(probe->releasesSeen, 0);
}

// The release has to win when it meets the timer in one frame. If the timer alone were served, the
// label would read "ab".
TEST_F(Dialogue, AReleaseInTheFrameTheNextCharacterIsDueShowsTheWholeText) {
    box->SetActive(true);
    dialog->SetText("abc");
    Step();
    StepUntilLabelChanges();                    // "a"
    Step(2);                                    // two more frames: the next is due in the fourth
    backend.Press({5, 5});
    Step();
    backend.Release();
    Step();
    EXPECT_EQ(label->text, "abc");
}

// The box takes a release for itself only while characters are being typed; the probe counts one
// before that and one after it.
TEST_F(Dialogue, TapsOutsideTypingAreLeftToTheCaller) {
    dialog->SetDialogue(1, "一二", int(Anim::InsertFromBottom));
    Step(3);
    Tap();                                      // during the 0.2 s wait
    EXPECT_EQ(probe->releasesSeen, 1);
    EXPECT_TRUE(dialog->IsShowingText());
    EXPECT_EQ(label->text, "");
    EXPECT_EQ(StepUntilLabelChanges(), 12);     // not shortened: frame 17 from the start, as untouched
    Step(100);
    ASSERT_EQ(dialog->state, DialogueController::kTextShown);
    Tap();
    EXPECT_EQ(probe->releasesSeen, 2);
}

TEST_F(Dialogue, SetTextDuringTheWaitTypesAtOnceAndAReleaseThatFrameDoesNotSkipIt) {
    dialog->SetDialogue(1, "一二", int(Anim::InsertFromBottom));
    Step(3);
    backend.Press({5, 5});
    Step();
    backend.Release();
    // The caller gives the next line inside the frame of the release.
    struct Caller : engine::Component {
        DialogueController* d = nullptr;
        void Update() override {
            if (engine::Input::GetMouseButtonUp(0)) d->SetText("三四");
        }
    };
    auto* caller = GameObject::Create("Caller")->AddComponent<Caller>();
    caller->d = dialog;
    Step();                                     // the release: the box waits, the caller sets the text
    EXPECT_EQ(label->text, "");
    Step();                                     // 1000 -> 1
    // The first character shows in frame 10 from the opening, while the wait alone would have
    // lasted until frame 13.
    EXPECT_EQ(StepUntilLabelChanges(), 4);      // no wait for the rest of the 0.2 s
    EXPECT_EQ(label->text, "三");
}

TEST_F(Dialogue, EmptyOrBlankTextsFinishAtTheNextTimerStepWithoutReadingPastTheEnd) {
    box->SetActive(true);
    for (const char* t : {"", "   ", "a  "}) {
        SCOPED_TRACE(std::string("'") + t + "'");
        dialog->SetText(t);
        Step();                                 // 1000 -> 1
        Step(3);
        EXPECT_TRUE(dialog->IsShowingText());
        Step(std::string(t) == "a  " ? 5 : 1);
        EXPECT_FALSE(dialog->IsShowingText());
        EXPECT_EQ(label->text, std::string(t) == "a  " ? "a" : "");
        EXPECT_EQ(dialog->state, DialogueController::kTextShown);
    }
}

TEST_F(Dialogue, ABoxShownWithoutTextTypesNothing) {
    box->SetActive(true);
    Step(30);
    EXPECT_EQ(dialog->state, DialogueController::kTextShown);
    EXPECT_EQ(label->text, "");
}

// Ten frames would be enough for two more characters, so the unchanged label shows that typing has
// stopped. IsShowingText stays true because the text did not reach its end, not because more
// characters are coming.
TEST_F(Dialogue, ClosingStopsTheTypingAndHidesTheBoxAtTheEndOfTheSlide) {
    dialog->SetDialogue(1, "一二三四", int(Anim::InsertFromBottom));
    StepUntilLabelChanges();
    ASSERT_EQ(label->text, "一");
    dialog->SetDialogueOut(int(Anim::OutToBottom));
    Step(10);
    EXPECT_EQ(label->text, "一");
    EXPECT_TRUE(dialog->IsShowingText());
    EXPECT_EQ(dialog->state, DialogueController::kSlidingOut);
    RunFor(0.4);
    EXPECT_FALSE(box->ActiveSelf());
    EXPECT_EQ(dialog->state, DialogueController::kSlidingOut);   // a hidden box takes no steps
}

// In a normal close the slide hides the box, and the controller gets no frame in which to see that
// it ended. State and animation flag are set by hand here to bring about kSlidingOut with no
// animation on an active box.
TEST_F(Dialogue, AnOutSlideEndedWhileTheBoxStillStepsFinishes) {
    dialog->SetDialogue(1, "一", int(Anim::InsertFromBottom));
    Step(30);
    anim->isPlaying = false;                    // as if the slide had ended and kept it shown
    dialog->state = DialogueController::kSlidingOut;
    Step();
    EXPECT_EQ(dialog->state, DialogueController::kFinished);
}

// The text is set while the box is still hidden and is kept until its first frame. The 50 hidden
// frames add no typing time, and the first character is not typed again.
TEST_F(Dialogue, HiddenWithItsParentMidTypingItGoesOnWhereItStopped) {
    auto* parent = GameObject::Create("Panel");
    box->SetParent(parent);
    dialog->SetText("一二三");
    box->SetActive(true);
    Step();
    StepUntilLabelChanges();
    parent->SetActive(false);
    Step(50);
    parent->SetActive(true);
    EXPECT_EQ(StepUntilLabelChanges(), 4);
    EXPECT_EQ(label->text, "一二");
}

}  // namespace
