// Sound lengths read from the headers agree with FFmpeg's on every sound we ship, and damaged
// headers give no length rather than a wrong one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/media/clip_length.h"
#include "engine/media/ffmpeg_api.h"

using namespace tisa::engine;
namespace fs = std::filesystem;

namespace {

std::optional<double> FfmpegLength(const fs::path& file) {
  AVFormatContext* format = nullptr;
  if (Ff().avformat_open_input(&format, file.c_str(), nullptr, nullptr) < 0) return std::nullopt;
  std::optional<double> length;
  if (Ff().avformat_find_stream_info(format, nullptr) >= 0 && format->duration != AV_NOPTS_VALUE)
    length = double(format->duration) / AV_TIME_BASE;
  Ff().avformat_close_input(&format);
  return length;
}

std::string Bytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

fs::path Write(const std::string& name, const std::string& bytes) {
  fs::path dir = fs::path(TISA_TEST_TMP) / "clip-length";
  fs::create_directories(dir);
  std::ofstream(dir / name, std::ios::binary) << bytes;
  return dir / name;
}

}  // namespace

TEST(ClipLength, AgreesWithFfmpegOnEveryShippedSound) {
  ASSERT_TRUE(FfmpegAvailable());
  int checked = 0;
  for (const fs::path& root : {fs::path(TISA_RESOURCE_DIR), fs::path(MEDIA_TEST_DATA)})
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
      auto ext = entry.path().extension();
      if (ext != ".ogg" && ext != ".wav") continue;
      auto mine = ReadClipLength(entry.path());
      auto theirs = FfmpegLength(entry.path());
      // The test data holds a deliberately broken file: neither reader may find a length there.
      ASSERT_EQ(bool(mine), bool(theirs)) << entry.path();
      if (mine) {
        EXPECT_NEAR(*mine, *theirs, 0.002) << entry.path();
      }
      ++checked;
    }
  EXPECT_GT(checked, 0);
}

TEST(ClipLength, DamagedHeadersGiveNothing) {
  fs::path ogg, wav;
  for (const fs::path& root : {fs::path(TISA_RESOURCE_DIR), fs::path(MEDIA_TEST_DATA)})
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
      if (ogg.empty() && entry.path().extension() == ".ogg") ogg = entry.path();
      if (wav.empty() && entry.path().extension() == ".wav") wav = entry.path();
    }
  ASSERT_FALSE(ogg.empty());
  std::string o = Bytes(ogg);
  std::vector<std::pair<std::string, std::string>> cases = {
      {"empty.ogg", ""},
      {"short.ogg", o.substr(0, 20)},
      {"no-magic.ogg", "OggZ" + o.substr(4)},
      {"not-vorbis.ogg", o.substr(0, 28) + "\x01opus__" + o.substr(35)},
      {"text.wav", "this is not a sound file at all, just words"},
      {"no-fmt.wav", std::string("RIFF\x24\0\0\0WAVEdata\x10\0\0\0", 20) + std::string(16, '\0')},
  };
  // The identification packet with a rate of zero.
  std::string zeroRate = o;
  size_t id = 27 + static_cast<unsigned char>(o[26]);
  zeroRate.replace(id + 12, 4, std::string(4, '\0'));
  cases.push_back({"zero-rate.ogg", zeroRate});
  if (!wav.empty()) {
    std::string w = Bytes(wav);
    cases.push_back({"cut.wav", w.substr(0, 30)});
  }
  for (const auto& [name, bytes] : cases) EXPECT_FALSE(ReadClipLength(Write(name, bytes))) << name;
  EXPECT_FALSE(ReadClipLength(fs::path(TISA_TEST_TMP) / "clip-length" / "missing.ogg"));
}
