// Every picture and animation controller the game ships loads through the engine: the
// controllers parse, name only states that exist and only pictures that exist, and every
// picture has a size.
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <filesystem>

#include "engine/core/animator.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/sprite.h"

using namespace tisa::engine;

namespace {

const std::filesystem::path kResources = TISA_RESOURCE_DIR;

// Resource paths (no extension) of the files with `extension` under `folder`.
std::vector<std::string> Paths(const std::string& folder, const std::string& extension) {
  std::vector<std::string> out;
  for (auto& e : std::filesystem::recursive_directory_iterator(kResources / folder)) {
    if (!e.is_regular_file() || e.path().extension() != extension) continue;
    std::string rel = std::filesystem::relative(e.path(), kResources).replace_extension().string();
    if (rel.find("/src/") == std::string::npos) out.push_back(rel);
  }
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace

TEST(ShippedArt, EveryControllerLoadsWithItsPictures) {
  auto controllers = Paths("Anim", ".xml");
  ASSERT_GT(controllers.size(), 10u);
  for (const std::string& path : controllers) {
    auto text = LoadTextResource(path);
    ASSERT_TRUE(text) << path;
    std::string error;
    auto controller = AnimatorController::Parse(*text, path, &error);
    ASSERT_TRUE(controller) << path << ": " << error;
    // Every named picture must load (Parse leaves a missing one as "keep the picture").
    pugi::xml_document doc;
    doc.load_string(text->c_str());
    for (auto frame : doc.select_nodes("//Frame[@image]")) {
      std::string image = frame.node().attribute("image").as_string();
      EXPECT_TRUE(Sprite::Load(image)) << path << " names missing picture " << image;
    }
  }
}

TEST(ShippedArt, EveryPictureHasASize) {
  auto pictures = Paths("Image", ".svg");
  auto pngs = Paths("Image", ".png");
  pictures.insert(pictures.end(), pngs.begin(), pngs.end());
  ASSERT_GT(pictures.size(), 100u);
  for (const std::string& path : pictures) {
    auto sprite = Sprite::Load(path);
    ASSERT_TRUE(sprite) << path;
    EXPECT_GT(sprite->size().x, 0) << path;
    EXPECT_GT(sprite->size().y, 0) << path;
  }
}
