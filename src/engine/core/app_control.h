#pragma once
// What game code asks of the running program: to end it (a quit button) and how many frames
// a second it should draw. The program's frame loop reads both; tests read them too.

namespace tisa::engine::AppControl {

// Asks the program to end after the current frame.
void Quit();
bool QuitRequested();
// Forgets a quit request (a test or a new run in the same process).
void ClearQuit();

// Frames a second the loop aims for; 0 or less: as fast as the display allows.
void SetTargetFrameRate(int fps);
int TargetFrameRate();
// Milliseconds a frame may take at the target rate (0 without a target).
int FrameBudgetMs();

}  // namespace tisa::engine::AppControl
