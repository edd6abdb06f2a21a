#include "engine/render/sprite.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <regex>

#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace tisa::engine {
namespace {

std::map<std::string, std::weak_ptr<Sprite>, std::less<>>& Loaded() {
  static std::map<std::string, std::weak_ptr<Sprite>, std::less<>> loaded;
  return loaded;
}

float ParseLength(const std::string& text) { return std::strtof(text.c_str(), nullptr); }

Vector2 SvgSize(const std::string& file) {
  std::FILE* f = std::fopen(file.c_str(), "rb");
  if (!f) return {};
  char buf[4096];
  size_t n = std::fread(buf, 1, sizeof buf, f);
  std::fclose(f);
  std::string head(buf, n);
  size_t start = head.find("<svg");
  if (start == std::string::npos) return {};
  size_t end = head.find('>', start);
  std::string tag = head.substr(start, end == std::string::npos ? std::string::npos : end - start);
  // Built once: making a std::regex costs far more than a search with it (a sprite's size
  // was mostly the making of these three).
  static const std::regex width(R"(\swidth\s*=\s*["']([0-9.]+))"), height(R"(\sheight\s*=\s*["']([0-9.]+))"),
      viewBox(R"(viewBox\s*=\s*["']\s*([-0-9.]+)[\s,]+([-0-9.]+)[\s,]+([0-9.]+)[\s,]+([0-9.]+))");
  std::smatch m;
  float w = 0, h = 0;
  if (std::regex_search(tag, m, width)) w = ParseLength(m[1]);
  if (std::regex_search(tag, m, height)) h = ParseLength(m[1]);
  if ((w <= 0 || h <= 0) && std::regex_search(tag, m, viewBox)) {
    w = ParseLength(m[3]);
    h = ParseLength(m[4]);
  }
  return {w, h};
}

Vector2 PngSize(const std::string& file) {
  std::FILE* f = std::fopen(file.c_str(), "rb");
  if (!f) return {};
  unsigned char b[24];
  size_t n = std::fread(b, 1, sizeof b, f);
  std::fclose(f);
  if (n < 24 || b[0] != 0x89 || b[1] != 'P') return {};
  auto be = [&](int i) { return (uint32_t(b[i]) << 24) | (uint32_t(b[i + 1]) << 16) | (uint32_t(b[i + 2]) << 8) | b[i + 3]; };
  return {float(be(16)), float(be(20))};
}

}  // namespace

Vector2 ReadPictureSize(const std::string& file, bool svg) { return svg ? SvgSize(file) : PngSize(file); }

Sprite::Sprite(std::string path, std::string file, bool svg, Vector2 size)
    : path_(std::move(path)), file_(std::move(file)), svg_(svg), size_(size) {
  size_t slash = path_.rfind('/');
  name_ = slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

std::shared_ptr<Sprite> Sprite::Load(std::string_view path) {
  auto& loaded = Loaded();
  if (auto it = loaded.find(path); it != loaded.end())
    if (auto s = it->second.lock()) return s;
  auto file = FindResource(path, {".svg", ".png"});
  if (!file) {
    LogWarning("picture not found: " + std::string(path));
    return nullptr;
  }
  bool svg = file->extension() == ".svg";
  Vector2 size = ReadPictureSize(file->string(), svg);
  if (size.x <= 0 || size.y <= 0) {
    LogWarning("picture unreadable: " + file->string());
    return nullptr;
  }
  auto sprite = std::make_shared<Sprite>(std::string(path), file->string(), svg, size);
  loaded[std::string(path)] = sprite;
  return sprite;
}

void Sprite::ClearLoaded() { Loaded().clear(); }

}  // namespace tisa::engine
