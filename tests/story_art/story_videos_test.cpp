// The shipped story videos play through the game's own decoder: the size and length the
// storyboard gives, every frame arriving in turn, one end event, and their sound decoding.
#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <set>

#include "engine/core/resources.h"
#include "engine/media/audio_system.h"
#include "engine/media/video_player_core.h"

using namespace tisa::engine;

namespace {

struct Movie {
  const char* path;
  double length;  // seconds, from the storyboard (the opening: the title's 30 s)
};

void PrintTo(const Movie& movie, std::ostream* out) { *out << movie.path; }

// Mean brightness of the luma plane: paper white is bright, the night shots dark.
double MeanLuma(const VideoFrame& frame) {
  double sum = 0;
  for (int y = 0; y < frame.height; y += 8)
    for (int x = 0; x < frame.width; x += 8) sum += frame.Plane(0)[y * frame.pitch[0] + x];
  return sum / ((frame.height / 8) * (frame.width / 8));
}

class StoryVideo : public testing::TestWithParam<Movie> {};

// Sets the resource root to the shipped resources while alive.
class ShippedRoot {
 public:
  ShippedRoot() : previous_(ResourceRoot()) { SetResourceRoot(TISA_RESOURCE_DIR); }
  ~ShippedRoot() { SetResourceRoot(previous_); }

 private:
  std::filesystem::path previous_;
};

VideoOptions Headless(AudioSystem* audio) {
  VideoOptions options;
  options.format = VideoPixelFormat::IYUV;
  options.audio = audio;
  options.waitForFrames = true;
  return options;
}

// Without sound (a sound track paces decoding at the speed of the sound device), in steps of
// half a frame so each frame falls due in a step of its own.
TEST_P(StoryVideo, PlaysEveryFrameInTurnToOneEnd) {
  const Movie& movie = GetParam();
  ShippedRoot root;
  VideoDecoder video;
  ASSERT_TRUE(video.Open(movie.path, Headless(nullptr))) << movie.path;
  EXPECT_EQ(video.Width(), 1920);
  EXPECT_EQ(video.Height(), 1080);
  EXPECT_NEAR(video.Length(), movie.length, 0.1);

  int ends = 0;
  video.AddEndListener([&ends] { ++ends; });
  video.Play();
  const int expected = static_cast<int>(movie.length * 30 + 0.5);
  uint64_t last = 0;
  int jumps = 0;
  std::set<int> brightness;
  for (int step = 0; step < 2 * expected + 120 && !video.Ended(); ++step) {
    video.Update(1.0 / 60);
    uint64_t now = video.FrameVersion();
    if (now > last + 1) ++jumps;
    if (now != last && now % 150 == 0) brightness.insert(static_cast<int>(MeanLuma(video.Frame()) / 16));
    last = now;
  }
  video.Update(1.0 / 60);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(static_cast<int>(video.FrameVersion()), expected);
  EXPECT_EQ(jumps, 0);                // no frame came late and was passed over
  EXPECT_GE(brightness.size(), 2u);   // the pictures change over the video: not one still
}

TEST_P(StoryVideo, ItsSoundDecodes) {
  const Movie& movie = GetParam();
  ShippedRoot root;
  AudioSystem audio;
  AudioOptions device;
  device.useDummyDevice = true;
  ASSERT_TRUE(audio.Init(device));
  VideoDecoder video;
  ASSERT_TRUE(video.Open(movie.path, Headless(&audio))) << movie.path;
  ASSERT_TRUE(video.HasAudio());
  video.Play();
  for (int step = 0; step < 60; ++step) video.Update(1.0 / 30);
  EXPECT_GT(video.AudioSecondsSent() + video.QueuedAudioSeconds(), 1.0);
}

INSTANTIATE_TEST_SUITE_P(Shipped, StoryVideo,
                         testing::Values(Movie{"Movie/opening", 30.0}, Movie{"Movie/prologue", 72.0},
                                         Movie{"Movie/epilogue", 68.0}),
                         [](const testing::TestParamInfo<Movie>& info) {
                           return std::filesystem::path(info.param.path).filename().string();
                         });

}  // namespace
