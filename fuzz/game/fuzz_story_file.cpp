// Any text as a story file, read for both stories in a language picked by the first byte.

#include <cstdint>
#include <optional>
#include <string>

#include "game/game_log.h"
#include "game/story_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet = [] {
    tisa::game::SetLogSink([](std::string_view) {});
    return true;
  }();
  (void)quiet;
  // The first byte is needed for the language, and size - 1 below would wrap round on empty input.
  if (size == 0) return 0;
  // The ten codes the command line knows and one it does not. The modulus below must equal the
  // length of this list.
  static const char* const kLangs[] = {"kor", "eng", "esp", "deu", "rus", "jap", "chis", "chit", "fre", "vie", "xx"};
  std::string lang = kLangs[data[0] % 11];
  std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
  // Whatever file name is asked for, the answer is the fuzzed text.
  auto load = [&text](std::string_view) -> std::optional<std::string> { return text; };

  tisa::game::SceneList start, end;
  std::optional<tisa::game::CutSceneDict> dict;
  int langCd = 0;
  tisa::game::StoryFields fields{start, end, dict, langCd};
  std::string error;
  for (auto part : {tisa::game::StoryPart::Start, tisa::game::StoryPart::End}) {
    if (tisa::game::LoadStorySubTitle(part, "C1S1", load, lang, fields, &error)) {
      for (const auto& cut : tisa::game::GetCutSceneList(dict)) {
        // Each cut must have as many texts as behaviours; the trap turns a mismatch into a crash
        // the fuzzer reports.
        if (cut.textList.size() != cut.behaviorList.size()) __builtin_trap();
      }
    }
  }
  return 0;
}
