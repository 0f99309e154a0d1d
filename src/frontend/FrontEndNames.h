#pragma once
// FrontEndNames.h: the scenes the front end owns or leads to, and their build indexes.
namespace frontend {
constexpr const char* kTitleScene = "StartScene";
constexpr int kTitleBuildIndex = 0;
constexpr const char* kSelectKingScene = "SelectKing";
constexpr int kSelectKingBuildIndex = 1;
constexpr const char* kContinueGameScene = "ContinueGame";
constexpr int kContinueGameBuildIndex = 2;
constexpr const char* kInternalAffairsScene = "InternalAffairs";
constexpr const char* kCheatMakerScene = "CheatMaker";
constexpr const char* kGameOverScene = "GameOver";
constexpr int kGameOverBuildIndex = 8;
constexpr const char* kGameVictoryScene = "GameVictory";
constexpr int kGameVictoryBuildIndex = 9;
constexpr const char* kGamePass = "GamePass";   // stored on a victory: the scenario choice opens

// Back to the title at once by its build index, the click trail destroyed first.
void LoadTitleNow(bool destroyTrail = true);
// The click trail "MouseTrack" destroyed, when it lives.
void DestroyClickTrail();
}  // namespace frontend
