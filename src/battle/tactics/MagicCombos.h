#pragma once
// MagicCombos.h: the two combination tactics, which play three other tactics' effects in a fixed
// order and do no harm themselves; each part reports its own end to the dispatcher. A combination
// keeps its parts and takes the live ones with it when the dispatcher ends the tactic, so no part
// outlives the tactic it belongs to.
#include <array>
#include <string>
#include <vector>

#include "battle/tactics/MagicScripts.h"

// Parts made by a combination; the live ones go with it.
class MagicCombination : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> parts;

protected:
    engine::GameObject* MakePart(const std::string& name);   // "Magic/" + name; a missing one counts as its report
    void OnDestroy() override;
};

class MagicGuiKuShenHao : public MagicCombination {
public:
    std::array<std::string, 3> group{"2604", "2622", "2646"};
    engine::Ref<GeneralController> general;
    engine::Ref<engine::GameObject> fenShenZhanGO;

    void WaitForArrowOut();

protected:
    void Awake() override;
    void Start() override;

private:
    void SetMagic();
    void WaitForCameraMoveToGeneral();
};

class MagicTianDiWuYong : public MagicCombination {
public:
    std::array<std::string, 3> group{"2617", "2628", "2626"};

protected:
    void Awake() override;
    void Start() override;

private:
    void WaitForCameraMoveToGeneral();
    engine::Routine SetMagic();
};
