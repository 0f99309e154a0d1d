#pragma once
// MenuDisplayAnim.h: slides a panel in from a side or out to it over 0.4 s of real time.
#include <cstdint>

#include "engine/GameObject.h"

class MenuDisplayAnim : public engine::Component {
public:
    enum class AnimType : std::int32_t {
        InsertFromLeft = 0,
        InsertFromRight = 1,
        InsertFromTop = 2,
        InsertFromBottom = 3,
        OutToLeft = 4,
        OutToRight = 5,
        OutToTop = 6,
        OutToBottom = 7,
    };
    static constexpr float kSlideSeconds = 0.4f;

    bool autoPlay = true;                         // the slide `type` plays when the panel starts
    AnimType type = AnimType::InsertFromLeft;     // the slide that plays or played last
    float offset = 300;                           // slide distance in the parent's units
    bool isPlaying = false;
    engine::Vec3 orgPos{1, 1, 1};                 // rest position; (1, 1, 1) means not yet taken
    engine::Vec3 destPos;
    float timeTick = 0;                           // real seconds since the slide began
    double realtime = 0;                          // real clock at the slide's last step

    // Shows the panel's object and starts the slide at once, abandoning one under way.
    void SetAnim(AnimType animType);
    void SetAnim(int animType);                   // a value outside 0..7 is logged and ignored
    bool IsPlaying() const { return isPlaying; }
    engine::Vec3 GetOriginalPosition();
    void SetOriginalPosition(engine::Vec3 pos) { orgPos = pos; }   // (1, 1, 1) unsets it

    static bool IsInward(AnimType t) { return std::int32_t(t) >= 0 && std::int32_t(t) <= 3; }

protected:
    void Start() override;
    void Update() override;

private:
    bool OrgPosUnset() const;
    void CaptureOrgPosIfUnset();
};
