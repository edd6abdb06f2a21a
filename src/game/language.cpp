#include "game/language.h"

#include <array>
#include <string>

namespace tisa::game {
namespace {

constexpr const auto& kCodes = kLangCodes;
constexpr const auto& kNames = kLangNames;

// Changes ASCII letters only, so the result does not depend on the C locale.
std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

// Splits "zh-Hant_TW.UTF-8@x" into lower-cased subtags: "zh", "hant", "tw".
std::array<std::string, 3> Subtags(std::string_view tag) {
  // The encoding and modifier go first, or they would stick to the last subtag.
  std::size_t end = tag.find_first_of(".@");
  if (end != std::string_view::npos) tag = tag.substr(0, end);
  std::array<std::string, 3> parts;
  std::size_t count = 0;
  std::size_t start = 0;
  // An empty tag or a trailing separator gives an empty part, and subtags after the third are
  // ignored.
  while (count < parts.size() && start <= tag.size()) {
    std::size_t sep = tag.find_first_of("-_", start);
    std::string_view part = tag.substr(start, sep == std::string_view::npos ? std::string_view::npos : sep - start);
    parts[count++] = Lower(part);
    if (sep == std::string_view::npos) break;
    start = sep + 1;
  }
  return parts;
}

int ChineseVariant(const std::array<std::string, 3>& parts) {
  // The first match wins, so zh-Hans-HK gives chis although hk alone gives chit.
  for (std::size_t i = 1; i < parts.size(); ++i) {
    const std::string& p = parts[i];
    if (p == "hans" || p == "cn" || p == "sg" || p == "chs") return static_cast<int>(Lang::chis);
    if (p == "hant" || p == "tw" || p == "hk" || p == "mo" || p == "cht") return static_cast<int>(Lang::chit);
  }
  return kEnglish;  // Chinese without a script or region
}

}  // namespace

std::optional<std::string_view> LangCode(int value) {
  if (value < 0 || value >= kLangCount) return std::nullopt;
  return kCodes[static_cast<std::size_t>(value)];
}

std::optional<std::string_view> LangName(int value) {
  if (value < 0 || value >= kLangCount) return std::nullopt;
  return kNames[static_cast<std::size_t>(value)];
}

std::optional<int> LangFromCode(std::string_view code) {
  for (int i = 0; i < kLangCount; ++i) {
    if (kCodes[static_cast<std::size_t>(i)] == code) return i;
  }
  return std::nullopt;
}

std::optional<int> LangFromCodeIgnoringCase(std::string_view code) {
  // Lowering the input is enough because every entry in kCodes is lower-case.
  return LangFromCode(Lower(code));
}

int LangIndexOrEnglish(std::string_view lang) { return LangFromCode(lang).value_or(kEnglish); }

int LangForLocale(std::string_view tag) {
  auto parts = Subtags(tag);
  const std::string& language = parts[0];
  if (language == "fr") return static_cast<int>(Lang::fre);
  if (language == "de") return static_cast<int>(Lang::deu);
  if (language == "ja") return static_cast<int>(Lang::jap);
  if (language == "ko") return static_cast<int>(Lang::kor);
  if (language == "ru") return static_cast<int>(Lang::rus);
  if (language == "es") return static_cast<int>(Lang::esp);
  if (language == "vi") return static_cast<int>(Lang::vie);
  if (language == "zh") return ChineseVariant(parts);
  // An empty tag ends here too.
  return kEnglish;
}

}  // namespace tisa::game
