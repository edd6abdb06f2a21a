#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <vector>

#include "engine/media/audio_system.h"
#include "media_test_support.h"

using namespace tisa::engine;

namespace {

// The media tests never reach a real sound card, however CTest passes the environment.
const bool kDummyAudio = [] {
  // Runs while globals are initialised, before any test can open SDL audio. The final 1 overwrites
  // a value already present in the environment.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  return true;
}();

// A silent service (the tests run with SDL_AUDIODRIVER=dummy) on a clock the test moves.
struct SilentAudio : ::testing::Test {
  void SetUp() override {
    // With default options the dummy driver does not count as a device, so Init returns false and
    // the service stays usable but silent.
    EXPECT_FALSE(audio.Init());
    // The clock reads the fixture's own field, so a test ends a sound by adding to now instead of
    // sleeping.
    audio.SetClock([this] { return now; });
  }
  media_test::DataRoot root;
  media_test::LogCapture log;
  AudioSystem audio;
  double now = 100;
};

}  // namespace

TEST(AudioLevels, DecibelsToGain) {
  // At -80 dB and below the gain is exactly zero, although the formula 10^(dB/20) would still give
  // 0.0001. At -6 the same formula gives 0.501.
  EXPECT_EQ(AudioSystem::DecibelsToGain(-80), 0.0f);
  EXPECT_EQ(AudioSystem::DecibelsToGain(-200), 0.0f);
  EXPECT_FLOAT_EQ(AudioSystem::DecibelsToGain(0), 1.0f);
  EXPECT_NEAR(AudioSystem::DecibelsToGain(-6), 0.501f, 0.001f);
  EXPECT_NEAR(AudioSystem::DecibelsToGain(-20), 0.1f, 1e-5f);
}

TEST(AudioLevels, GroupNames) {
  EXPECT_EQ(AudioSystem::GroupByName("Music"), AudioGroup::Music);
  EXPECT_EQ(AudioSystem::GroupByName("BGM"), AudioGroup::Music);
  EXPECT_EQ(AudioSystem::GroupByName("Voice"), AudioGroup::Voice);
  EXPECT_EQ(AudioSystem::GroupByName("SFX"), AudioGroup::SFX);
  // There is no group of this name, even though MasterVol exists as a parameter.
  EXPECT_FALSE(AudioSystem::GroupByName("Master"));
}

TEST_F(SilentAudio, ExposedParametersInDecibels) {
  EXPECT_TRUE(audio.Silent());
  for (const char* name : {"MusicVol", "VoiceVol", "SFXVol", "MasterVol"}) {
    // Starts at a value other than the expected 0, so the check proves that GetFloat wrote to it.
    float db = 1;
    ASSERT_TRUE(audio.GetFloat(name, &db)) << name;
    EXPECT_EQ(db, 0.0f) << name;
  }
  EXPECT_TRUE(audio.SetFloat("MusicVol", -80));
  EXPECT_TRUE(audio.SetFloat("VoiceVol", -12.5f));
  EXPECT_TRUE(audio.SetFloat("SFXVol", -300));  // clamped to silence
  EXPECT_TRUE(audio.SetFloat("MasterVol", 50));  // clamped to +20
  float db = 0;
  audio.GetFloat("MusicVol", &db);
  EXPECT_EQ(db, -80.0f);
  audio.GetFloat("VoiceVol", &db);
  EXPECT_EQ(db, -12.5f);
  audio.GetFloat("SFXVol", &db);
  EXPECT_EQ(db, -80.0f);
  audio.GetFloat("MasterVol", &db);
  EXPECT_EQ(db, 20.0f);

  EXPECT_FALSE(audio.SetFloat("BGMVol", 0));
  EXPECT_FALSE(audio.GetFloat("BGMVol", &db));
  // Both failing calls use the same unknown name, yet it is logged once.
  EXPECT_EQ(log.Count("BGMVol"), 1);
}

TEST_F(SilentAudio, SoundPlaysForItsLength) {
  SoundHandle once = audio.Play("voice/beep", AudioGroup::Voice);
  SoundHandle looped = audio.Play("voice/beep", AudioGroup::SFX, true);
  ASSERT_TRUE(once);
  ASSERT_TRUE(looped);
  EXPECT_NE(once.id, looped.id);
  // The clip lasts 0.25 s from clock 100: it still plays at 100.2 and is over at 100.3.
  now += 0.2;
  EXPECT_TRUE(audio.IsPlaying(once));
  now += 0.1;  // past 0.25 s
  EXPECT_FALSE(audio.IsPlaying(once));
  now += 60;
  EXPECT_TRUE(audio.IsPlaying(looped));
  audio.Stop(looped);
  EXPECT_FALSE(audio.IsPlaying(looped));
  audio.Stop(looped);  // stopping twice is harmless
  EXPECT_FALSE(audio.IsPlaying(SoundHandle{}));
}

TEST_F(SilentAudio, ClipsAreCachedAndMusicIsStreamed) {
  ClipPtr beep = audio.LoadClip("voice/beep");
  ClipPtr tune = audio.LoadClip("music/tune");
  ASSERT_TRUE(beep && tune);
  // Equal pointers show that the second load returned the cached clip.
  EXPECT_EQ(beep, audio.LoadClip("voice/beep"));
  EXPECT_NEAR(beep->length, 0.25, 0.01);
  EXPECT_NEAR(tune->length, 2.0, 0.05);
  EXPECT_FALSE(beep->streamed);
  EXPECT_TRUE(tune->streamed);
  EXPECT_EQ(audio.DecodedBytes(), 0u);  // nothing decoded without a device

  // One streamed clip at a time, as with a device.
  SoundHandle first = audio.Play(tune, AudioGroup::Music, true);
  // The beep is not streamed, so it neither stops the music nor is stopped when the second tune
  // takes over.
  SoundHandle voice = audio.Play(beep, AudioGroup::Voice);
  SoundHandle second = audio.Play(tune, AudioGroup::Music);
  EXPECT_FALSE(audio.IsPlaying(first));
  EXPECT_TRUE(audio.IsPlaying(second));
  EXPECT_TRUE(audio.IsPlaying(voice));
}

TEST_F(SilentAudio, MissingOrBrokenClipIsLoggedAndSilent) {
  EXPECT_FALSE(audio.Play("voice/none", AudioGroup::Voice));
  EXPECT_EQ(log.Count("clip not found: voice/none"), 1);
  EXPECT_FALSE(audio.Play("sound/broken", AudioGroup::SFX));
  EXPECT_EQ(log.Count("clip unreadable"), 1);
  EXPECT_FALSE(audio.Play("../escape", AudioGroup::SFX));
  // An id that was not handed out reads as not playing.
  EXPECT_FALSE(audio.IsPlaying(SoundHandle{12345}));
}

TEST_F(SilentAudio, StreamVoiceTakesSoundAndDropsIt) {
  auto stream = audio.OpenStream(AudioGroup::Music);
  ASSERT_TRUE(stream);
  // Queue counts frames, not samples: 4410 stereo frames need 8820 values. The silent service
  // discards them, so nothing is left queued.
  std::vector<int16_t> samples(4410 * 2, 1000);
  stream->Queue(samples.data(), 4410);
  EXPECT_EQ(stream->QueuedSeconds(), 0.0);
  stream->SetMuted(true);
  EXPECT_TRUE(stream->Muted());
}

// The real mixing path, on SDL's dummy device (it consumes sound in real time).
struct DeviceAudio : ::testing::Test {
  void SetUp() override {
    AudioOptions options;
    options.useDummyDevice = true;
    // A fatal failure in SetUp keeps the test body from running, so the tests below can rely on an
    // open device.
    ASSERT_TRUE(audio.Init(options));
  }
  media_test::DataRoot root;
  media_test::LogCapture log;
  AudioSystem audio;
};

TEST_F(DeviceAudio, PlaysStopsAndDecodesOnce) {
  EXPECT_FALSE(audio.Silent());
  // Looped, because this device runs in real time and a short clip could otherwise end before the
  // checks.
  SoundHandle beep = audio.Play("voice/beep", AudioGroup::Voice, true, 0.5f);
  ASSERT_TRUE(beep);
  EXPECT_TRUE(audio.IsPlaying(beep));
  size_t decoded = audio.DecodedBytes();
  EXPECT_GT(decoded, 0u);
  SoundHandle again = audio.Play("voice/beep", AudioGroup::Voice);
  // The second play reuses the decoded samples, so the byte count stays the same.
  EXPECT_EQ(audio.DecodedBytes(), decoded);
  EXPECT_TRUE(audio.IsPlaying(again));
  audio.SetFloat("VoiceVol", -80);  // silences the group; the sounds go on
  audio.SetVolume(beep, 1.0f);
  EXPECT_TRUE(audio.IsPlaying(beep));
  audio.Stop(beep);
  EXPECT_FALSE(audio.IsPlaying(beep));

  SoundHandle tune = audio.Play("music/tune", AudioGroup::Music, true);
  ASSERT_TRUE(tune);
  EXPECT_TRUE(audio.IsPlaying(tune));
  SoundHandle other = audio.Play("music/tune", AudioGroup::Music);  // replaces the first
  EXPECT_FALSE(audio.IsPlaying(tune));
  EXPECT_TRUE(audio.IsPlaying(other));
  audio.StopAll();
  EXPECT_FALSE(audio.IsPlaying(other));
}

TEST_F(DeviceAudio, StreamVoicePlaysWhatIsQueued) {
  AudioFormat format = audio.OutputFormat();
  ASSERT_GT(format.frequency, 0);
  auto first = audio.OpenStream(AudioGroup::Music);
  auto second = audio.OpenStream(AudioGroup::Voice);
  ASSERT_TRUE(first && second);
  EXPECT_FALSE(audio.OpenStream(AudioGroup::SFX));  // both stream voices taken
  // Dropping the stream object gives its voice back, which is why the third request succeeds.
  second.reset();
  auto third = audio.OpenStream(AudioGroup::SFX);  // a released voice is free again
  EXPECT_TRUE(third);

  // Half a second of frames. The queue can hold at most 0.5 s, and the lower bound of 0.3 allows
  // for sound the device takes between queuing and reading.
  size_t frames = static_cast<size_t>(format.frequency) / 2;
  std::vector<int16_t> samples(frames * static_cast<size_t>(format.channels), 500);
  first->Queue(samples.data(), frames);
  double queued = first->QueuedSeconds();
  EXPECT_GT(queued, 0.3);
  EXPECT_LE(queued, 0.5 + 1e-9);
  // The dummy device takes sound as time passes.
  for (int i = 0; i < 300 && first->QueuedSeconds() >= queued; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // The wait above gives up after 300 sleeps of 10 ms, about 3 s, so a stalled device fails here
  // instead of hanging the run.
  EXPECT_LT(first->QueuedSeconds(), queued);
  first->SetPaused(true);
  first->Clear();
  EXPECT_EQ(first->QueuedSeconds(), 0.0);
}

TEST_F(DeviceAudio, ShutdownLeavesStreamsHarmless) {
  auto stream = audio.OpenStream(AudioGroup::Music);
  ASSERT_TRUE(stream);
  audio.Shutdown();
  EXPECT_TRUE(audio.Silent());
  int16_t samples[4] = {};
  // The stream object outlives the shut-down service and must still accept calls, dropping what it
  // is given.
  stream->Queue(samples, 2);
  EXPECT_EQ(stream->QueuedSeconds(), 0.0);
}

// A voice longer than 30 s is decoded like any other clip and plays over the music: only
// clips under "music/" take the one music stream.
TEST_F(SilentAudio, LongVoicePlaysOverTheMusic) {
  namespace fs = std::filesystem;
  fs::path root = fs::path(TISA_TEST_TMP) / "long_voice";
  fs::create_directories(root / "voice");
  fs::create_directories(root / "music");
  fs::copy_file(media_test::kData / "music/tune.ogg", root / "music/tune.ogg", fs::copy_options::overwrite_existing);
  {
    // 31 s of 8-bit mono silence at 8 kHz.
    const uint32_t rate = 8000, frames = rate * 31;
    std::FILE* f = std::fopen((root / "voice/long.wav").c_str(), "wb");
    ASSERT_TRUE(f);
    auto u32 = [&](uint32_t v) { std::fwrite(&v, 4, 1, f); };
    auto u16 = [&](uint16_t v) { std::fwrite(&v, 2, 1, f); };
    std::fwrite("RIFF", 1, 4, f);
    u32(36 + frames);
    std::fwrite("WAVEfmt ", 1, 8, f);
    u32(16), u16(1), u16(1), u32(rate), u32(rate), u16(1), u16(8);
    std::fwrite("data", 1, 4, f);
    u32(frames);
    std::vector<uint8_t> silence(frames, 128);
    std::fwrite(silence.data(), 1, silence.size(), f);
    std::fclose(f);
  }
  SetResourceRoot(root);
  ClipPtr voice = audio.LoadClip("voice/long");
  ASSERT_TRUE(voice);
  EXPECT_GT(voice->length, 30.0);
  EXPECT_FALSE(voice->streamed);
  SoundHandle music = audio.Play("music/tune", AudioGroup::Music, true);
  SoundHandle line = audio.Play(voice, AudioGroup::Voice);
  now += 10;
  EXPECT_TRUE(audio.IsPlaying(music));
  EXPECT_TRUE(audio.IsPlaying(line));
}
