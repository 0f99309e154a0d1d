#pragma once
// FrontEndScenes.h: the front end's scenes, built in code: "StartScene", "SelectKing",
// "ContinueGame", "GameOver" and "GameVictory", and the king button template.
namespace frontend {
void RegisterFrontEnd();
}  // namespace frontend
