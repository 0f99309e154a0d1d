#pragma once
// IAOverController.h: the end-of-affairs box (command 8, also the Escape key), and the computer
// kings' yearly affairs that its OK runs before the campaign map loads. The yearly affairs are
// static: they work on the world model alone, without a scene.
#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "ui/Button.h"

class GeneralInfo;
class IAController;

class IAOverController : public engine::Component {
public:
    static constexpr const char* kStrategyScene = "Strategy";

    engine::Ref<IAController> IACtrl;
    engine::Ref<Button> OKButton, CancelButton;

    // Hides the box; unless this is a new game's first phase, the computer kings' year; then the
    // fade to the campaign map, during which the menu takes no input.
    void OnOKButtonHandler();
    // Hides the box and gives the menu back (also the back key).
    void OnCancelButtonHandler();

    // ---- the computer kings' year, one pass over the world model ----

    // Every computer king's city (not the player's, not the remnant king's) in index order: its
    // generals' affairs, its stored objects, its prisoners; then every prisoner's loyalty falls by
    // 5..19 without a lower limit and every computer general (the remnant king's too) is promoted.
    static void OnIAOver();
    // A draw of 0..99 above 50 finds a free general; else 0..99 / 20: 1 a free general, 2..4 an
    // object while the city stores 4 or fewer. A found general always joins.
    static void OnSearching(int cityIdx);
    static void OnFortification(int cityIdx, int generalIdx);
    static void OnDeveloping(int cityIdx, int generalIdx);
    // One stored object drawn for the general; taken when he lacks it or accepts the item, his
    // former item going into its place.
    static void UsingObject(int generalIdx, std::vector<int>& objects);
    // Each prisoner once: his king's own general joins, another refuses when 0..99 is at most his
    // loyalty (which then falls by 5..19, limited to 0..100) and joins otherwise.
    static void SurrenderPrisoners(int cityIdx);
    static void GeneralsPromotion(GeneralInfo& g);
    static void AddGeneralToCity(int generalIdx, int cityIdx);
    // A scholar (intellect 71 or more and 10 above strength) refuses a strength item, a warrior
    // (the other way round) an intellect item; for a general who holds an item, one of its type
    // only when worth more, one of another type only when it is his own kind's. Accepting swaps
    // the item and the bonuses; a refusal changes nothing.
    static bool ChangeGeneralsEquitment(GeneralInfo& g, int item);

protected:
    void OnEnable() override;
    void Update() override;

private:
    bool handlersSet = false;
};
