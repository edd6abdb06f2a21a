// Every character of every text resource the game shows has a glyph in the font of its
// language (its own face or a fallback). Resources that do not exist yet are skipped.

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>

#include "engine/ui/localization.h"
#include "engine/core/resources.h"
#include "engine/render/text_render.h"
#include "game/language.h"

using namespace tisa::engine;
namespace fs = std::filesystem;

namespace {

using tisa::game::kLangCodes;
using tisa::game::kLangNames;

bool IsLanguageName(std::string_view name) {
  return std::find(kLangNames.begin(), kLangNames.end(), name) != kLangNames.end();
}

// The language name for a language code; English for any other code, as the story reader does.
std::string LanguageOfCode(std::string code) {
  std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return std::tolower(c); });
  for (size_t i = 0; i < 10; ++i)
    if (kLangCodes[i] == code) return std::string(kLangNames[i]);
  return "English";
}

// One piece of text to check: a table entry, a story text, a tip or a whole subtitle file.
struct Finding {
  std::string file;
  std::string language;
  std::string text;
};

// Joins the text nodes at any depth, so words inside nested markup are checked too: a text holding
// "a" and a child element with "b" gives "ab".
std::string InnerText(const pugi::xml_node& node) {
  std::string out;
  for (pugi::xpath_node piece : node.select_nodes(".//text()")) out += piece.node().value();
  return out;
}

class Collector {
 public:
  explicit Collector(fs::path root) : root_(std::move(root)) {}

  void Tables() {
    for (const fs::path& file : Files("Localization", ".tsv")) {
      std::string language = file.stem().string();
      if (!IsLanguageName(language)) continue;
      for (auto& [key, text] : ParseStringTable(Read(file))) Add(file, language, text);
    }
  }

  void Stories() {
    for (const fs::path& file : Files("Subtitle", ".xml")) {
      pugi::xml_document doc;
      if (!Parse(file, doc)) continue;
      for (pugi::xpath_node text : doc.select_nodes("//text")) {
        // Takes the first attribute whatever it is called; a text without attributes counts as
        // English.
        pugi::xml_attribute code = text.node().first_attribute();
        Add(file, LanguageOfCode(code ? code.value() : "eng"), InnerText(text.node()));
      }
    }
  }

  void Tips() {
    fs::path file = root_ / "XML" / "tooltip.xml";
    if (!fs::exists(file)) return;
    pugi::xml_document doc;
    if (!Parse(file, doc)) return;
    // A tip text without a lang attribute yields an empty code, which LanguageOfCode turns into
    // English.
    for (pugi::xpath_node tip : doc.select_nodes("//tip"))
      for (pugi::xml_node text : tip.node().children("text"))
        Add(file, LanguageOfCode(text.attribute("lang").value()), InnerText(text));
  }

  void Subtitles() {
    for (const fs::path& file : Files("Movie", ".srt")) {
      std::string stem = file.stem().string();
      // The code follows the last underscore: "intro_part_kor" gives "kor". Files without an
      // underscore are skipped.
      size_t underscore = stem.rfind('_');
      if (underscore == std::string::npos) continue;
      // The file goes in whole, so cue numbers and timing lines are checked along with the words.
      Add(file, LanguageOfCode(stem.substr(underscore + 1)), Read(file));
    }
  }

  std::vector<Finding> findings;
  std::vector<std::string> broken;

 private:
  std::vector<fs::path> Files(const char* folder, const char* ext) {
    std::vector<fs::path> out;
    std::error_code ec;
    if (!fs::is_directory(root_ / folder, ec)) return out;
    for (const auto& entry : fs::directory_iterator(root_ / folder, ec))
      if (entry.is_regular_file() && entry.path().extension() == ext) out.push_back(entry.path());
    // Directory iteration has no fixed order; sorting keeps the findings in the same order between
    // runs.
    std::sort(out.begin(), out.end());
    return out;
  }
  static std::string Read(const fs::path& file) { return ReadWholeFile(file).value_or(""); }
  bool Parse(const fs::path& file, pugi::xml_document& doc) {
    // A file that cannot be read arrives here as an empty string, which pugixml rejects for lack
    // of a root element, so it ends up in broken as well.
    pugi::xml_parse_result result = doc.load_string(Read(file).c_str());
    if (!result) broken.push_back(file.string() + ": " + result.description());
    return bool(result);
  }
  void Add(const fs::path& file, std::string language, std::string text) {
    findings.push_back({fs::relative(file, root_).string(), std::move(language), std::move(text)});
  }
  fs::path root_;
};

}  // namespace

TEST(GlyphCoverage, EveryResourceCharacterHasAGlyphInItsLanguage) {
  fs::path root = TISA_RESOURCE_DIR;
  Collector texts(root);
  texts.Tables();
  texts.Stories();
  texts.Tips();
  texts.Subtitles();
  // These failures are not fatal, so the glyph check still covers the files that did parse.
  for (const std::string& why : texts.broken) ADD_FAILURE() << "unreadable text resource " << why;
  if (texts.findings.empty()) GTEST_SKIP() << "no text resources under " << root << " yet";

  FontLibrary fonts(root / "fonts");
  std::map<std::string, std::set<char32_t>> missing;  // "file (language)" -> characters
  std::set<std::string> files;
  size_t checked = 0;
  for (const Finding& f : texts.findings) {
    files.insert(f.file);
    for (char32_t ch : DecodeUtf8(f.text)) {
      // Line breaks, tabs and the byte order mark are not drawn, so they need no glyph.
      if (ch == U'\n' || ch == U'\r' || ch == U'\t' || ch == 0xFEFF) continue;
      ++checked;
      if (!fonts.HasGlyph(f.language, ch)) missing[f.file + " (" + f.language + ")"].insert(ch);
    }
  }
  std::ostringstream report;
  for (const auto& [where, chars] : missing) {
    report << where << ":";
    // Shows each character as code point and as itself, such as U+732B '猫'. The set has already
    // removed repeats within a file and language.
    for (char32_t ch : chars) report << " U+" << std::hex << std::uppercase << static_cast<uint32_t>(ch) << std::dec
                                     << " '" << EncodeUtf8(std::u32string(1, ch)) << "'";
    report << "\n";
  }
  EXPECT_TRUE(missing.empty()) << "characters without a glyph (rerun tools/build-fonts/build_fonts.py):\n"
                               << report.str();
  // Goes into the test's XML report, to show how much text a passing run covered.
  RecordProperty("files", static_cast<int>(files.size()));
  RecordProperty("characters", static_cast<int>(checked));
}
