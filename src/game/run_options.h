#pragma once
// What the command line asked for this run that game code reads: the tester tools, and a
// window size or mode that wins over the stored choice for this run. The program fills it
// once at launch; everything else only reads it.

namespace tisa::game {

struct RunOptions {
  bool tester = false;      // --tester: the testers' shortcuts work
  bool windowed = false;    // --windowed (or --size): play in a window this run
  bool sizeGiven = false;   // --size WxH was given
  int width = 0, height = 0;
};

const RunOptions& GetRunOptions();
void SetRunOptions(const RunOptions& options);

}  // namespace tisa::game
