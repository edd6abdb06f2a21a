#include "harness/harness.h"

#include <atomic>
#include <filesystem>

#include "engine/render/camera.h"
#include "engine/core/log.h"
#include "engine/core/physics2d.h"
#include "engine/core/rect_transform.h"
#include "engine/core/world.h"

namespace tisa::testing {
using namespace engine;

std::string FreshFolder(std::string_view purpose) {
  // The process id separates test programs running at once, and the counter separates folders made
  // within one process.
  static std::atomic<int> counter{0};
  std::filesystem::path dir = std::filesystem::path(TISA_TEST_TMP) /
                              (std::string(purpose) + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
  std::filesystem::create_directories(dir, ec);
  return dir.string();
}

std::string StageResources(std::string_view purpose, const std::map<std::string, std::string>& maps, bool shippedMaps) {
  namespace fs = std::filesystem;
  fs::path root = FreshFolder(purpose);
  std::error_code ec;
  fs::create_directories(root / "XML", ec);
  for (const auto& entry : fs::directory_iterator(TISA_DEFAULT_RESOURCE_DIR))
    if (entry.path().filename() != "XML") fs::create_symlink(entry.path(), root / entry.path().filename(), ec);
  if (shippedMaps)
    for (const auto& entry : fs::directory_iterator(fs::path(TISA_DEFAULT_RESOURCE_DIR) / "XML"))
      fs::create_symlink(entry.path(), root / "XML" / entry.path().filename(), ec);
  for (const auto& [code, file] : maps) {
    fs::path target = root / "XML" / (code + ".xml");
    fs::remove(target, ec);
    if (!file.empty()) fs::copy_file(file, target, fs::copy_options::overwrite_existing, ec);
  }
  return root.string();
}

Harness::Harness(HarnessOptions options) {
  dataDir_ = options.dataDir.empty() ? FreshFolder("data") : options.dataDir;
  // Hooked before Init, so that the lines written during startup are captured too.
  hook_ = AddLogHook([this](LogLevel, std::string_view line) { log_.emplace_back(line); });
  SetLogToStderr(false);
  app::AppOptions o;
  o.headless = true;
  o.scene = options.scene;
  o.lang = options.lang;
  o.dataDir = dataDir_;
  // The height is read only when a positive width is given.
  if (options.width > 0) {
    o.windowed = true;
    o.width = options.width;
    o.height = options.height;
  }
  ok_ = app_.Init(o);
}

Harness::~Harness() {
  // The hook writes to log_ through this object, so it must go before the members are destroyed.
  RemoveLogHook(hook_);
  SetLogToStderr(true);
}

void Harness::Step(int frames) {
  for (int i = 0; i < frames; ++i) app_.RunFrame();
}

bool Harness::RunUntil(const std::function<bool()>& done, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    // The frame runs before the test of the condition, so one frame passes even when it already
    // holds.
    app_.RunFrame();
    if (done()) return true;
  }
  return false;
}

void Harness::LoadScene(std::string_view name) {
  world().LoadScene(name);
  Step(1);
}

GameObject* Harness::Find(std::string_view name) const { return const_cast<app::Application&>(app_).world().Find(name); }

Vector2 Harness::ScreenPositionOf(GameObject* o) const {
  // Interface rectangles are measured from the middle of the canvas, so half the design size moves
  // the origin to the corner. Other objects use their collider's centre, or else their position.
  if (auto* rt = dynamic_cast<RectTransform*>(o->transform())) {
    Vector2 c = rt->WorldRect().center();
    return {c.x + kDesignWidth / 2, c.y + kDesignHeight / 2};
  }
  if (auto* col = o->GetComponent<Collider2D>()) return WorldToScreen(Vector3(col->WorldBounds().center()));
  return WorldToScreen(o->transform()->position());
}

bool Harness::Press(std::string_view name) {
  GameObject* o = Find(name);
  if (!o) return false;
  Vector2 p = ScreenPositionOf(o);
  world().input().PointerMove(-1, p);
  world().input().PointerDown(-1, p);
  Step(1);
  return true;
}

bool Harness::Release(std::string_view name) {
  GameObject* o = Find(name);
  if (!o) return false;
  // The place is looked up again, so the release follows an object that moved after Press.
  world().input().PointerUp(-1, ScreenPositionOf(o));
  Step(1);
  return true;
}

bool Harness::Click(std::string_view name) {
  GameObject* o = Find(name);
  if (!o) return false;
  Vector2 p = ScreenPositionOf(o);
  world().input().PointerMove(-1, p);
  world().input().PointerDown(-1, p);
  world().input().PointerUp(-1, p);
  Step(1);
  return true;
}

bool Harness::Drag(std::string_view name, Vector2 delta, int steps) {
  GameObject* o = Find(name);
  if (!o) return false;
  Vector2 start = ScreenPositionOf(o);
  world().input().PointerMove(-1, start);
  world().input().PointerDown(-1, start);
  Step(1);
  for (int i = 1; i <= steps; ++i) {
    // Points are measured from the start, not from the object, which may be following the pointer.
    // With 6 steps the third move is at half of delta and the last at all of it.
    world().input().PointerMove(-1, start + delta * (float(i) / float(steps)));
    Step(1);
  }
  world().input().PointerUp(-1, start + delta);
  Step(1);
  return true;
}

void Harness::Hover(Vector2 screen) {
  world().input().PointerMove(-1, screen);
  Step(1);
}

void Harness::PressKey(Key key) {
  // Down and up fall in separate frames, so the game sees the key held for one frame.
  world().input().KeyDown(key);
  Step(1);
  world().input().KeyUp(key);
  Step(1);
}

bool Harness::LogContains(std::string_view text) const {
  for (auto& l : log_)
    if (l.find(text) != std::string::npos) return true;
  return false;
}

bool Harness::Screenshot(const std::string& file) {
  // Pending picture work has to finish first, or the image would depend on loading speed.
  app_.renderer().pictures().WaitIdle();
  app_.renderer().Draw(world());
  return app_.renderer().Screenshot(file);
}

}  // namespace tisa::testing
