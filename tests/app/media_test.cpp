#include <gtest/gtest.h>

#include "engine/media/audio_source.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/core/rect_transform.h"
#include "engine/core/resources.h"
#include "engine/media/video_player.h"
#include "engine/core/world.h"
#include "harness/harness.h"

using namespace tisa::engine;
using tisa::testing::Harness;

namespace {
// The old root is stored before the constructor body replaces it, and the destructor puts it back
// even when an ASSERT leaves the test early.
struct ResourceFolder {
  std::filesystem::path saved = ResourceRoot();
  explicit ResourceFolder(const std::filesystem::path& p) { SetResourceRoot(p); }
  ~ResourceFolder() { SetResourceRoot(saved); }
};
}  // namespace

TEST(Media, SoundSourcesPlayStopAndFollowTheMixerWithoutADevice) {
  // Declared before the harness, so it is destroyed after it and the root stays valid through the
  // harness teardown.
  ResourceFolder folder(MEDIA_TEST_DATA);
  Harness h;
  ASSERT_TRUE(h.ok());
  GameObject* o = h.world().CreateObject("SoundManagerForSFX");
  auto* source = o->AddComponent<AudioSource>();
  source->clip = "voice/beep";
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  source->clip = "sound/no_such_clip";
  source->Play();
  EXPECT_FALSE(source->isPlaying()) << "a missing clip plays silence";
  source->clip = "voice/beep";
  // With looping on, the clip cannot run out by itself, so only the deactivation below explains
  // the stop.
  source->loop = true;
  source->Play();
  o->SetActive(false);
  EXPECT_FALSE(source->isPlaying()) << "a source stops with its object";

  AudioMixer mixer;
  float db = 0;
  EXPECT_TRUE(mixer.SetFloat("MusicVol", -80));
  EXPECT_TRUE(mixer.GetFloat("MusicVol", &db));
  EXPECT_FLOAT_EQ(db, -80);
  EXPECT_TRUE(mixer.SetFloat("MusicVol", 0));
  // An unknown parameter is refused, not created.
  EXPECT_FALSE(mixer.SetFloat("NoSuchVol", 0));
}

TEST(Media, VideoPlaysIntoItsPictureAndRaisesItsEndOnce) {
  ResourceFolder folder(MEDIA_TEST_DATA);
  Harness h;
  ASSERT_TRUE(h.ok());
  GameObject* canvas = h.world().CreateObject("Canvas", nullptr, true);
  canvas->AddComponent<Canvas>();
  canvas->rectTransform()->SetSizeDelta({1920, 1080});
  GameObject* screen = h.world().CreateObject("Screen", canvas->transform(), true);
  screen->rectTransform()->Stretch();
  auto* image = screen->AddComponent<RawImage>();
  auto* player = screen->AddComponent<VideoPlayer>();
  player->url = "Movie/clip";
  player->targetImage = image;
  player->SetDirectAudioMute(0, true);
  int ends = 0;
  player->loopPointReached.push_back([&](VideoPlayer*) { ++ends; });
  h.Step(2);
  EXPECT_TRUE(player->isPlaying());
  EXPECT_GT(player->length(), 0.1);
  ASSERT_TRUE(h.RunUntil([&] { return ends > 0; }, 60 * 10));
  EXPECT_NE(image->texture, nullptr);
  h.Step(30);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(player->isPlaying());

  // A missing video ends at once, so whoever waits for it goes on.
  auto* missing = h.world().CreateObject("Missing")->AddComponent<VideoPlayer>();
  missing->url = "Movie/no_such_video";
  int missingEnds = 0;
  missing->loopPointReached.push_back([&](VideoPlayer*) { ++missingEnds; });
  h.Step(3);
  EXPECT_EQ(missingEnds, 1);
}
