/*
 * Turns a story's XML into scene lists and groups them into cut scenes for one language.
 * LoadSubtitleXml checks the name, loads and parses the text and fills the start and end lists,
 * with ParseSceneToXml handling one Scene at a time. LoadStorySubTitle runs that first, then
 * builds the dictionary from the list of the requested part. GetCutSceneList hands the result out
 * as a plain list. Malformed content returns false with a reason, while an absent story is only
 * logged and counts as success.
 */
#include "game/story_file.h"

#include <pugixml.hpp>

#include <climits>

#include "game/game_log.h"
#include "game/resource_name.h"

namespace tisa::game {
namespace {

// Walks depth first, so text keeps its document order: "a<b>c</b>d" yields "acd".
void AppendText(const pugi::xml_node& node, std::string& out) {
  for (const pugi::xml_node& child : node.children()) {
    if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
      out += child.value();
    } else if (child.type() == pugi::node_element) {
      AppendText(child, out);
    }
  }
}

// All text below the node, as the XML reader's inner text gives it.
std::string InnerText(const pugi::xml_node& node) {
  std::string text;
  AppendText(node, text);
  return text;
}

// An integer as the platform's parser takes it: surrounding white space, an optional sign,
// decimal digits, within 32 bits.
std::optional<int> ParseInt(std::string_view text) {
  auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  // Catches a blank text as well as a lone sign.
  if (text.empty()) return std::nullopt;
  long long value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    // Checked after each digit, so `value` cannot overflow however long the text is. The extra 1
    // lets 2147483648 through, which is needed for -2147483648.
    if (value > static_cast<long long>(INT_MAX) + 1) return std::nullopt;
  }
  if (negative) value = -value;
  // Refuses 2147483648 when it had no minus sign.
  if (value < INT_MIN || value > INT_MAX) return std::nullopt;
  return static_cast<int>(value);
}

bool Fail(std::string* error, std::string message) {
  if (error) *error = std::move(message);
  return false;
}

// Every child node of "Start" or "End" must be a Scene; white space between them is not
// a node.
bool ParseSceneList(const pugi::xml_node& parent, std::vector<StoryScene>& scenes, std::string* error) {
  for (const pugi::xml_node& child : parent.children()) {
    auto scene = ParseSceneToXml(child, error);
    if (!scene) return false;
    scenes.push_back(std::move(*scene));
  }
  return true;
}

}  // namespace

std::optional<StoryScene> ParseSceneToXml(const pugi::xml_node& node, std::string* error) {
  if (node.type() != pugi::node_element || std::string_view(node.name()) != "Scene") {
    Fail(error, std::string(kNotSceneMessage));
    return std::nullopt;
  }
  StoryScene scene;
  // The first attribute is taken as the id, whatever its name.
  pugi::xml_attribute idAttribute = node.first_attribute();
  if (!idAttribute) {
    Fail(error, "Scene without an id attribute");
    return std::nullopt;
  }
  auto id = ParseInt(idAttribute.value());
  if (!id) {
    Fail(error, std::string("Scene id \"") + idAttribute.value() + "\" is not an integer");
    return std::nullopt;
  }
  scene.Id = *id;
  for (const pugi::xml_node& child : node.children()) {
    // Comments and stray text inside a Scene are skipped, unlike between Scenes, where a comment
    // fails the load.
    if (child.type() != pugi::node_element) continue;
    std::string_view name = child.name();
    // The four optional texts share one path: `field` points at the member to fill and stays null
    // for other elements.
    std::optional<std::string>* field = nullptr;
    if (name == "image") field = &scene.BackgroundName;
    if (name == "behavior") field = &scene.Behavior;
    if (name == "voice") field = &scene.Voice;
    if (name == "color") field = &scene.Color;
    if (field) {
      std::string value = InnerText(child);
      // An empty element is an error, so a field that is set always holds some text.
      if (value.empty()) {
        Fail(error, "Scene " + std::to_string(scene.Id) + " has an empty " + std::string(name));
        return std::nullopt;
      }
      *field = std::move(value);
    } else if (name == "text") {
      pugi::xml_attribute code = child.first_attribute();
      if (!code) {
        Fail(error, "Scene " + std::to_string(scene.Id) + " has a text without a language");
        return std::nullopt;
      }
      // An unknown language code lands in the English slot. When two texts map to one slot, the
      // later one wins.
      int index = LangFromCodeIgnoringCase(code.value()).value_or(kEnglish);
      scene.Subtitle[static_cast<std::size_t>(index)] = InnerText(child);
    }
  }
  // The image is required because BuildCutSceneDict derives its grouping key from it.
  if (!scene.BackgroundName) {
    Fail(error, "Scene " + std::to_string(scene.Id) + " has no image");
    return std::nullopt;
  }
  return scene;
}

bool LoadSubtitleXml(std::string_view name, const TextLoader& load, std::string_view lang,
                     StoryFields fields, std::string* error) {
  std::optional<std::string> text;
  // A refused name never reaches the loader and is then handled like a missing story.
  if (CheckResourceName(name, "LoadSubtitleXml")) text = load("Subtitle/" + std::string(name));
  if (!text) {
    GameLog(kMissingSubtitleMessage);
    // Returns before touching `fields`, so the lists keep what they held.
    return true;
  }
  pugi::xml_document document;
  // The last two flags keep comments and processing instructions as nodes, which is how
  // ParseSceneList comes to see and refuse them.
  pugi::xml_parse_result parsed = document.load_buffer(
      text->data(), text->size(), pugi::parse_default | pugi::parse_comments | pugi::parse_pi);
  if (!parsed) {
    return Fail(error, std::string("story ") + std::string(name) + " is not XML: " + parsed.description());
  }
  pugi::xml_node game = document.child("Game");
  if (!game) return Fail(error, "story " + std::string(name) + " has no Game element");
  fields.langCd = LangIndexOrEnglish(lang);
  if (pugi::xml_node start = game.child("Start")) {
    // Parsed into a local list and moved only when complete, so a bad scene leaves the start list
    // as it was. An error in End comes after this list has been stored.
    std::vector<StoryScene> scenes;
    if (!ParseSceneList(start, scenes, error)) return false;
    fields.startSceneList = std::move(scenes);
  }
  if (pugi::xml_node end = game.child("End")) {
    std::vector<StoryScene> scenes;
    if (!ParseSceneList(end, scenes, error)) return false;
    fields.endSceneList = std::move(scenes);
  }
  return true;
}

CutSceneDict BuildCutSceneDict(const SceneList& scenes, int langCd) {
  CutSceneDict dict;
  if (!scenes) return dict;
  // A language index outside the table falls back to English, which keeps the Subtitle lookup in
  // range.
  std::size_t line = langCd >= 0 && langCd < kLangCount ? static_cast<std::size_t>(langCd) : kEnglish;
  for (const StoryScene& scene : *scenes) {
    const std::string& image = scene.BackgroundName ? *scene.BackgroundName : std::string();
    // The key is the image name up to its first underscore, so "room_1" and "room_2" both give
    // "room". Without an underscore find() returns npos and the whole name is the key.
    std::string key = image.substr(0, image.find('_'));
    Speech speech{scene.Subtitle[line], scene.Voice, scene.Color};
    // Scenes with the same key join one cut scene even when others stand between them.
    if (CutScene* cut = dict.Find(key)) {
      cut->textList.push_back(std::move(speech));
      // Each scene adds one entry to both lists, so equal positions in them belong to the same
      // scene.
      cut->behaviorList.push_back(scene.Behavior);
      continue;
    }
    CutScene cut;
    cut.imgName = key;
    // The cut scene takes the color of its first scene; later ones keep theirs only in their
    // Speech.
    cut.color = scene.Color;
    cut.textList.push_back(std::move(speech));
    cut.behaviorList.push_back(scene.Behavior);
    dict.Add(std::move(key), std::move(cut));
  }
  return dict;
}

bool LoadStorySubTitle(StoryPart part, std::string_view name, const TextLoader& load,
                       std::string_view lang, StoryFields fields, std::string* error) {
  // Must come first, since it sets the lists and the language index read below. After a missing
  // story, the dictionary is built from whatever those already held.
  if (!LoadSubtitleXml(name, load, lang, fields, error)) return false;
  const SceneList& scenes = part == StoryPart::Start ? fields.startSceneList : fields.endSceneList;
  fields.cutSceneDict = BuildCutSceneDict(scenes, fields.langCd);
  return true;
}

std::vector<CutScene> GetCutSceneList(const std::optional<CutSceneDict>& dict) {
  // No dictionary gives an empty list, so callers need no separate case.
  if (!dict) return {};
  return dict->Values();
}

}  // namespace tisa::game
