#pragma once
// The ten languages: their code (story files, subtitles, Manager.lang), the name the
// localisation component takes, and the first-start choice from the system's locale.

#include <array>
#include <optional>
#include <string_view>

namespace tisa::game {

enum class Lang { kor = 0, eng, esp, deu, rus, jap, chis, chit, fre, vie };

inline constexpr int kLangCount = 10;
inline constexpr int kEnglish = static_cast<int>(Lang::eng);

// The one table of the ten languages, in Lang order: the code of story files, subtitles and
// the command line, and the name of the string table (and of the localisation's language).
inline constexpr std::array<std::string_view, kLangCount> kLangCodes = {
    "kor", "eng", "esp", "deu", "rus", "jap", "chis", "chit", "fre", "vie"};
inline constexpr std::array<std::string_view, kLangCount> kLangNames = {
    "Korean", "English", "Spanish", "Deutsch", "Russian",
    "Japanese", "ChineseS", "ChineseT", "French", "Vietnamese"};

// "kor" ... "vie" and "Korean" ... "Vietnamese" for 0 to 9; nothing for other values.
std::optional<std::string_view> LangCode(int value);
std::optional<std::string_view> LangName(int value);

// The value of an exact code ("deu" -> 3); nothing for any other text.
std::optional<int> LangFromCode(std::string_view code);

// The value of a code compared without regard to case ("ENG" -> 1).
std::optional<int> LangFromCodeIgnoringCase(std::string_view code);

// The story-file index of `lang`: its value, or English for a code that is not one of ten.
int LangIndexOrEnglish(std::string_view lang);

// The value stored under "currentLan2" on a first start, from a locale tag such as
// "de_DE.UTF-8", "de-DE", "zh_TW" or "zh-Hans-CN": French 8, German 3, Japanese 5,
// Korean 0, Russian 4, Spanish 2, Vietnamese 9, Chinese Simplified 6, Chinese
// Traditional 7, anything else (generic Chinese too) English 1.
int LangForLocale(std::string_view tag);

}  // namespace tisa::game
