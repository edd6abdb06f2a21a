#pragma once
// Plays a video by resource path into an interface picture (RawImage), with its sound on a
// mixer group. Raises its end event once when the video ends (also when the file is missing
// or broken, so a scene waiting for the end goes on). The audio track can be muted.

#include <SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/image.h"
#include "engine/media/video_player_core.h"
#include "engine/core/world.h"

namespace tisa::engine {

class VideoPlayer : public Component {
 public:
  VideoPlayer();
  ~VideoPlayer() override;

  std::string url;                 // resource path ("Movie/prologue")
  Ref<RawImage> targetImage;        // where the frames show
  bool playOnAwake = true;
  // Shows every frame at its time, waiting for the decoder when it is late, so that a run
  // with a fixed frame step (headless, recorded, replayed) plays its videos the same way
  // every time. Headless runs always wait; the program turns it on for the others.
  static void SetWaitForFrames(bool wait) { waitForFrames_ = wait; }
  AudioGroup audioGroup = AudioGroup::Music;

  // Opens `url` (if not open) and plays.
  void Play();
  void Pause();
  void Stop();
  bool isPlaying() const;
  // Mutes or unmutes the audio track (track 0 is the only one).
  void SetDirectAudioMute(int track, bool mute);
  double length() const { return decoder_.Length(); }
  double time() const { return decoder_.Time(); }

  // The end event ("loop point reached").
  std::vector<std::function<void(VideoPlayer*)>> loopPointReached;

  void Start() override;
  void Update() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void Upload();
  VideoDecoder decoder_;
  bool opened_ = false;
  bool muted_ = false;
  bool resumeOnEnable_ = false;  // it was playing when its object was switched off
  SDL_Texture* texture_ = nullptr;
  uint64_t uploaded_ = 0;
  static inline bool waitForFrames_ = false;
};

}  // namespace tisa::engine
