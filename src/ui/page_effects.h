#pragma once
// Effects that dress the chapter lists: the weather of each chapter page (rain, petals,
// snow) and the blood splashes of the red night, the stamps on the block-slide stage
// slots, the stamp of a cleared chapter, a trail of fading copies, and the falling
// particles the weather is made of.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/world.h"
#include "engine/media/audio_source.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/page_scroller.h"

namespace tisa::ui {

class ChatperFx;

// Falling particles over this object's rectangle: pictures drift down (and aside), turning
// a little, and start again at the top. Rain, snow and petals are three of these.
class FallingWeather : public engine::Component {
 public:
  std::vector<std::string> pictures;   // "Image/ui/particles/snow_0" ...
  int count = 40;
  engine::Vector2 size{32, 32};        // of one particle
  float fallSpeed = 160;               // design px per second
  float drift = 30;                    // sideways sway
  float spin = 0;                      // degrees per second
  float angle = 0;                     // slant of the fall (rain), degrees

  void Start() override;
  void Update() override;
  int liveParticles() const { return int(parts_.size()); }

 private:
  struct Part {
    engine::Ref<engine::GameObject> object;
    float x, y, speed, phase, turn;
  };
  void Place(Part& p, bool top);
  std::vector<Part> parts_;
};

// One blood splash: its animation calls Next at its end.
class Blood : public engine::Component {
 public:
  engine::Ref<ChatperFx> chatperFx;
  Blood();
  void Next();
};

// Weather per chapter page of the story select.
class ChatperFx : public engine::Component {
 public:
  engine::Ref<engine::GameObject> rainFx, snowFx, sakuraFx;
  engine::Ref<engine::GameObject> currentFx;
  engine::Ref<engine::HorizontalScrollSnap> horizontalScroll;
  std::vector<engine::Ref<engine::GameObject>> bloodfxlist;  // five splashes
  // The chapter select's chapter buttons (a locked chapter shows no weather).
  std::vector<engine::Ref<engine::Button>> chapterButtons;
  int current = 0;
  int currentScreen = -1;
  // Sound of a splash (may be null).
  engine::Ref<engine::AudioSource> splashSound;

  void Start() override { Refresh(); }
  void Update() override { Refresh(); }
  // One splash at a random place of the screen's middle.
  void Blood();
  void BloodOff();

 private:
  void Refresh();
};

// Stamps on the nine stage slots of a block-slide chapter pop-up (this object's children).
class DojangPool : public engine::Component {
 public:
  engine::Template dojang;
  std::vector<engine::Ref<engine::Transform>> dojangList;
  engine::Ref<engine::AudioSource> audioSource;
  int finalStageThisChapter = 1;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override { DojangClose(); }
  void DojangClose();

 private:
  engine::Routine Stamping();
  void Stamp(engine::Transform* t);
  bool started_ = false;
};

// The stamp of a cleared chapter: appears with a punch 2 s after it starts.
class ClearDojang : public engine::Component {
 public:
  engine::Ref<engine::AudioSource> audioSource;
  engine::Ref<engine::Image> renderer;
  ClearDojang();
  void Start() override;
  void Show();
};

// A trail: a copy of `echo` at this object's place every `startTimeBtwSpawns` seconds,
// each removed 8 s later.
class EchoEff : public engine::Component {
 public:
  float timeBtwSpawns = 0;
  float startTimeBtwSpawns = 0.1f;
  engine::Template echo;
  void LateUpdate() override;
};

}  // namespace tisa::ui
