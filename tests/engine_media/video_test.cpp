#include <gtest/gtest.h>

#include <set>

#include "engine/core/world.h"
#include "engine/media/video_player.h"
#include "engine/media/video_player_core.h"
#include "media_test_support.h"

using namespace tisa::engine;

namespace {

// Plays a decoder to its end in steps of 1/30 s; returns the versions seen.
std::vector<uint64_t> PlayToEnd(VideoDecoder& video, int* endCalls, int maxSteps = 200) {
  std::vector<uint64_t> versions;
  // The listener keeps the raw endCalls pointer, so the counter must live for as long as the
  // decoder can still raise its end event.
  video.AddEndListener([endCalls] { ++*endCalls; });
  video.Play();
  // The step limit turns a decoder that fails to end into a failed check instead of a hang: 200
  // steps are about 6.7 s, while the 1 s clip needs about 30.
  for (int step = 0; step < maxSteps && !video.Ended(); ++step) {
    video.Update(1.0 / 30);
    if (versions.empty() || versions.back() != video.FrameVersion()) versions.push_back(video.FrameVersion());
  }
  // A decoder that has already ended skips the loop, so this is the one Update it gets here.
  video.Update(1.0 / 30);  // the end event is raised once only
  return versions;
}

VideoOptions Headless(VideoPixelFormat format, AudioSystem* audio = nullptr) {
  VideoOptions options;
  options.format = format;
  options.audio = audio;
  // The tests read FrameVersion straight after Update, so the counts they expect must not depend
  // on how fast decoding runs.
  options.waitForFrames = true;
  return options;
}

}  // namespace

TEST(Video, DecodesEveryFrameInRgbaAndEnds) {
  media_test::DataRoot root;
  VideoDecoder video;
  ASSERT_TRUE(video.Open("Movie/clip", Headless(VideoPixelFormat::RGBA)));
  EXPECT_EQ(video.Width(), 64);
  EXPECT_EQ(video.Height(), 48);
  EXPECT_NEAR(video.Length(), 1.0, 0.05);
  EXPECT_FALSE(video.Ended());
  EXPECT_EQ(video.FrameVersion(), 0u);

  int ends = 0;
  std::vector<uint64_t> versions = PlayToEnd(video, &ends);
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(video.Ended());
  EXPECT_FALSE(video.Playing());
  EXPECT_EQ(video.FrameVersion(), 10u);  // ten frames, each delivered once
  EXPECT_EQ(versions.front(), 1u);       // the first frame is due at once
  // Steps of 1/30 s can carry the clock a little past the end, so a range is checked and not an
  // exact 1.0.
  EXPECT_GE(video.Time(), 0.99);
  EXPECT_LE(video.Time(), 1.1);

  const VideoFrame& frame = video.Frame();
  ASSERT_EQ(frame.width, 64);
  ASSERT_EQ(frame.planes, 1);
  ASSERT_GE(frame.pitch[0], 64 * 4);
  std::set<uint32_t> colours;
  for (int y = 0; y < frame.height; ++y)
    for (int x = 0; x < frame.width; ++x) {
      // Rows start pitch bytes apart, and the pitch may be more than 64 * 4 = 256, so the offset
      // must not be worked out from the width.
      const uint8_t* p = frame.Plane(0) + y * frame.pitch[0] + x * 4;
      EXPECT_EQ(p[3], 255);
      colours.insert(p[0] << 16 | p[1] << 8 | p[2]);
    }
  EXPECT_GT(colours.size(), 8u);  // the test pattern, not a flat fill
}

TEST(Video, DeliversIyuvPlanes) {
  media_test::DataRoot root;
  VideoDecoder video;
  ASSERT_TRUE(video.Open("Movie/clip", Headless(VideoPixelFormat::IYUV)));
  video.Play();
  video.Update(0.0);
  ASSERT_EQ(video.FrameVersion(), 1u);
  const VideoFrame& frame = video.Frame();
  EXPECT_EQ(frame.planes, 3);
  EXPECT_GE(frame.pitch[0], 64);
  EXPECT_GE(frame.pitch[1], 32);
  // The planes lie one after another: 48 rows of luma, then two chroma planes of 24 rows. With
  // pitches of 64, 32 and 32 the offsets are 0, 3072 and 3840, and the buffer holds 4608 bytes.
  EXPECT_EQ(frame.offset[1], static_cast<size_t>(frame.pitch[0]) * 48);
  EXPECT_EQ(frame.pixels.size(), frame.offset[2] + static_cast<size_t>(frame.pitch[2]) * 24);
  std::set<uint8_t> luma(frame.Plane(0), frame.Plane(0) + 64);
  EXPECT_GT(luma.size(), 3u);
  // No new frame until its time comes.
  video.Update(0.05);
  EXPECT_EQ(video.FrameVersion(), 1u);
  video.Update(0.05);
  EXPECT_EQ(video.FrameVersion(), 2u);
}

TEST(Video, PausedTimeStandsStill) {
  media_test::DataRoot root;
  VideoDecoder video;
  ASSERT_TRUE(video.Open("Movie/clip", Headless(VideoPixelFormat::RGBA)));
  video.Update(0.5);  // not playing yet
  EXPECT_EQ(video.Time(), 0.0);
  video.Play();
  // One Update can pass several frames, and the version counts them all, not just the one left
  // showing.
  video.Update(0.35);
  video.Pause();
  // Five seconds would run past the end of the clip, so a clock that ignored the pause would also
  // show up in Ended.
  video.Update(5);
  EXPECT_DOUBLE_EQ(video.Time(), 0.35);
  EXPECT_EQ(video.FrameVersion(), 4u);  // frames at 0, 0.1, 0.2 and 0.3 s
  EXPECT_FALSE(video.Ended());
}

TEST(Video, MissingBrokenAndCutFilesEndAtOnce) {
  media_test::DataRoot root;
  for (const char* path : {"Movie/none", "Movie/broken", "../outside"}) {
    SCOPED_TRACE(path);
    media_test::LogCapture log;
    VideoDecoder video;
    EXPECT_FALSE(video.Open(path, Headless(VideoPixelFormat::RGBA)));
    // A failed Open leaves the decoder ended, and the end event still comes once, so code that
    // waits for it is not left hanging.
    EXPECT_TRUE(video.Ended());
    EXPECT_FALSE(log.lines.empty());
    int ends = 0;
    PlayToEnd(video, &ends);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(video.FrameVersion(), 0u);
  }
  // A file cut short plays what it has, then ends.
  media_test::LogCapture log;
  VideoDecoder video;
  // The result of Open is not checked; the test asks for a single end event whichever way it goes.
  video.Open("Movie/truncated", Headless(VideoPixelFormat::RGBA));
  int ends = 0;
  PlayToEnd(video, &ends);
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(video.Ended());
}

TEST(Video, ReopeningAndClosingMidwayIsSafe) {
  media_test::DataRoot root;
  VideoDecoder video;
  ASSERT_TRUE(video.Open("Movie/clip", Headless(VideoPixelFormat::RGBA)));
  video.Play();
  video.Update(0.25);
  // Opening again without Close, in the middle of playing, must reset the clock and the version
  // and take up the new pixel format.
  ASSERT_TRUE(video.Open("Movie/clip", Headless(VideoPixelFormat::IYUV)));
  EXPECT_EQ(video.FrameVersion(), 0u);
  EXPECT_EQ(video.Time(), 0.0);
  video.Play();
  video.Update(0.0);
  EXPECT_EQ(video.Frame().planes, 3);
  video.Close();
  EXPECT_EQ(video.Width(), 0);
}

TEST(Video, SoundGoesToTheStreamUnlessMuted) {
  media_test::DataRoot root;
  media_test::LogCapture log;
  AudioSystem audio;
  AudioOptions device;
  device.useDummyDevice = true;
  ASSERT_TRUE(audio.Init(device));

  VideoDecoder video;
  ASSERT_TRUE(video.Open("Movie/clip", Headless(VideoPixelFormat::RGBA, &audio)));
  EXPECT_TRUE(video.HasAudio());
  EXPECT_FALSE(video.AudioMuted());
  int ends = 0;
  PlayToEnd(video, &ends);
  EXPECT_EQ(ends, 1);
  // The steps run faster than real time, so part of the sound may still be queued. The sum holds
  // however much the stream has taken by now.
  EXPECT_GT(video.QueuedAudioSeconds() + video.AudioSecondsSent(), 0.5);

  VideoOptions muted = Headless(VideoPixelFormat::RGBA, &audio);
  muted.muted = true;
  VideoDecoder quiet;
  ASSERT_TRUE(quiet.Open("Movie/clip", muted));
  EXPECT_TRUE(quiet.AudioMuted());
  int quietEnds = 0;
  PlayToEnd(quiet, &quietEnds);
  EXPECT_EQ(quietEnds, 1);
  EXPECT_EQ(quiet.AudioSecondsSent(), 0.0);

  // A silent service: the video plays on without its sound.
  AudioSystem silent;
  // Init was not called on this service, so Open must succeed and merely report no audio.
  ASSERT_TRUE(video.Open("Movie/clip", Headless(VideoPixelFormat::RGBA, &silent)));
  EXPECT_FALSE(video.HasAudio());
}

// A video whose object is switched off and on again goes on from where it was; one paused
// by code stays paused.
TEST(VideoPlayerComponent, ResumesWhenSwitchedBackOn) {
  media_test::DataRoot root;
  World world;
  GameObject* object = world.CreateObject("Video");
  auto* player = object->AddComponent<VideoPlayer>();
  player->url = "Movie/clip";
  player->audioGroup = AudioGroup::Music;
  for (int i = 0; i < 10; ++i) world.Step(1.0f / 30);
  ASSERT_TRUE(player->isPlaying());
  double before = player->time();
  EXPECT_GT(before, 0.1);

  object->SetActive(false);
  EXPECT_FALSE(player->isPlaying());
  for (int i = 0; i < 5; ++i) world.Step(1.0f / 30);
  object->SetActive(true);
  EXPECT_TRUE(player->isPlaying());
  EXPECT_NEAR(player->time(), before, 1e-6);
  world.Step(1.0f / 30);
  EXPECT_GT(player->time(), before);

  player->Pause();
  object->SetActive(false);
  object->SetActive(true);
  EXPECT_FALSE(player->isPlaying());
}
