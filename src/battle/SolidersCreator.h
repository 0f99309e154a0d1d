#pragma once
// SolidersCreator.h: one side's troops drawn up at the start of a duel in the shape of their
// general's formation: foot and riders of his troop type, each with his soldier unit, his mark on
// the mini-map and, for a rider, his horse; each entered in the battlefield's lists and ranks.
// The scene's objects "LeftSoliders" and "RightSoliders" carry the two creators and are the
// soldiers' parents; a reinforcing tactic finds them by those names.
#include <string>
#include <vector>

#include "battle/WarSceneController.h"
#include "engine/Ref.h"

class SolidersController;

// One man of a layout, in placing order: his place on the Left side's field, his kind and rank.
struct SoliderPlace {
    float x = 0, y = 0;
    bool isKnight = false;
    bool front = false;        // front rank; else back rank
};

class SolidersCreator : public engine::Component {
public:
    using WhichSide = WarSceneController::WhichSide;

    static constexpr const char* kLeftName = "LeftSoliders";
    static constexpr const char* kRightName = "RightSoliders";
    static constexpr int kNoHorseArms = 6;               // the martial fighters fight on foot

    WhichSide side = WhichSide::Left;
    engine::Ref<WarSceneController> warCtrl;             // found when the scene starts if not set
    std::string mapPointPrefab;                          // a soldier's mark on the mini-map
    std::string horsePrefab;                             // the horse a rider carries

    // The template of a man of troop type t on a side: "Soliders/Red/Knight001" ... "Solider011";
    // empty for a type outside 0..10, which names none.
    static std::string SoliderTemplateName(WhichSide side, int t, bool isKnight);

    // The men of a formation bit for S foot and K riders, on the Left side (the Right mirrors x);
    // empty for a bit that names no layout.
    static std::vector<SoliderPlace> FormationLayout(int formationCur, int sNum, int kNum);
    static int LayoutOf(int formationCur);               // 1..6, 0 for none

    void InstantiateSoliders();
    // One man: figure, horse, unit and mark; index counts from 0 on the side. Null when his
    // template is missing.
    SolidersController* SetSolider(int soliderType, engine::Vec3 pos, int index, bool isKnight);
    void OnFormation1(int sType, int sNum, int kNum);
    void OnFormation2(int sType, int sNum, int kNum);
    void OnFormation3(int sType, int sNum, int kNum);
    void OnFormation4(int sType, int sNum, int kNum);
    void OnFormation5(int sType, int sNum, int kNum);
    void OnFormation6(int sType, int sNum, int kNum);

protected:
    void Start() override;

private:
    void Build(int layout, int sType, int sNum, int kNum);
};

namespace soliders {
// The templates of every soldier, rider, loose horse and soldier's mark of both sides.
void RegisterTemplates();
}  // namespace soliders
