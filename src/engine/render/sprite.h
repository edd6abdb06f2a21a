#pragma once
// A picture as game code holds it: its resource path, its name (the last part of the path,
// which some rules compare) and its natural size in design pixels. Pixels are made by the
// picture cache at the size the picture is drawn.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace tisa::engine {

class Sprite {
 public:
  // Loads a picture by resource path without extension ("Image/title"): an .svg (drawn at
  // the size it is shown) or a .png. Null, with a log line, when neither exists. Sprites are
  // shared: loading the same path twice gives the same sprite.
  static std::shared_ptr<Sprite> Load(std::string_view path);
  // Forgets the shared sprites (pixels stay in the picture cache).
  static void ClearLoaded();

  const std::string& name() const { return name_; }
  const std::string& path() const { return path_; }
  const std::string& file() const { return file_; }
  bool isSvg() const { return svg_; }
  Vector2 size() const { return size_; }

  Sprite(std::string path, std::string file, bool svg, Vector2 size);

 private:
  std::string path_, file_, name_;
  bool svg_;
  Vector2 size_;
};

using SpritePtr = std::shared_ptr<Sprite>;

// Reads the natural size of an SVG (width/height, else the view box) or PNG file.
Vector2 ReadPictureSize(const std::string& file, bool svg);

}  // namespace tisa::engine
