#include "engine/media/video_player.h"

#include "engine/ui/image.h"
#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/core/world.h"

namespace tisa::engine {

VideoPlayer::VideoPlayer() {
  decoder_.AddEndListener([this] {
    // Listeners may stop or destroy things; run a copy.
    auto listeners = loopPointReached;
    for (auto& l : listeners) l(this);
  });
}

VideoPlayer::~VideoPlayer() {
  if (texture_) SDL_DestroyTexture(texture_);
}

void VideoPlayer::OnDestroy() {
  // The picture may outlive this player: it must not keep showing a freed texture.
  if (RawImage* image = targetImage.get(); image && image->texture == texture_) image->texture = nullptr;
}

void VideoPlayer::Start() {
  if (playOnAwake) Play();
}

void VideoPlayer::Play() {
  if (!opened_) {
    VideoOptions o;
    o.format = VideoPixelFormat::IYUV;
    o.group = audioGroup;
    o.muted = muted_;
    // Headless runs show every frame at its time, so tests and screenshots are repeatable.
    o.waitForFrames = waitForFrames_ || (Platform::Current() && Platform::Current()->headless());
    opened_ = true;
    decoder_.Open(url, o);
  }
  decoder_.Play();
}

void VideoPlayer::Pause() {
  resumeOnEnable_ = false;
  decoder_.Pause();
}

void VideoPlayer::Stop() {
  resumeOnEnable_ = false;
  decoder_.Close();
  opened_ = false;
}

bool VideoPlayer::isPlaying() const { return decoder_.Playing() && !decoder_.Ended(); }

void VideoPlayer::SetDirectAudioMute(int /*track*/, bool mute) {
  muted_ = mute;
  decoder_.SetAudioMuted(mute);
}

void VideoPlayer::Update() {
  if (!opened_) return;
  // Video runs on the wall clock, whatever the game's time scale.
  decoder_.Update(Time::unscaledDeltaTime());
  Upload();
}

void VideoPlayer::OnEnable() {
  if (!resumeOnEnable_) return;
  resumeOnEnable_ = false;
  decoder_.Play();
}

void VideoPlayer::OnDisable() {
  resumeOnEnable_ = opened_ && decoder_.Playing() && !decoder_.Ended();
  decoder_.Pause();
}

void VideoPlayer::Upload() {
  if (decoder_.FrameVersion() == uploaded_ || !Platform::Current()) return;
  const VideoFrame& f = decoder_.Frame();
  if (f.width <= 0) return;
  SDL_Renderer* r = Platform::Current()->renderer();
  int tw = 0, th = 0;
  if (texture_) SDL_QueryTexture(texture_, nullptr, nullptr, &tw, &th);
  if (!texture_ || tw != f.width || th != f.height) {
    if (texture_) SDL_DestroyTexture(texture_);
    Uint32 format = f.format == VideoPixelFormat::IYUV ? SDL_PIXELFORMAT_IYUV : SDL_PIXELFORMAT_RGBA32;
    texture_ = SDL_CreateTexture(r, format, SDL_TEXTUREACCESS_STREAMING, f.width, f.height);
    if (!texture_) {
      LogWarning(std::string("cannot make a video texture: ") + SDL_GetError());
      return;
    }
  }
  if (f.format == VideoPixelFormat::IYUV)
    SDL_UpdateYUVTexture(texture_, nullptr, f.Plane(0), f.pitch[0], f.Plane(1), f.pitch[1], f.Plane(2), f.pitch[2]);
  else
    SDL_UpdateTexture(texture_, nullptr, f.Plane(0), f.pitch[0]);
  uploaded_ = decoder_.FrameVersion();
  if (RawImage* image = targetImage.get()) image->texture = texture_;
}

}  // namespace tisa::engine
