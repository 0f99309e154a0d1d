#pragma once
// Window.h: the game in a window (when the build has the window backend).
#include <string>

// Runs the game in a window from the scene of build index 0, or, given a screenshot
// file, for `frames` frames offscreen and writes the last as a PNG. Returns the
// process exit code.
int RunGameWindow(const std::string& screenshot, int frames);
