#pragma once
// Where the program and the menus plug into the story's scenes: the music, and the picture
// cache that makes the story's pictures ahead.
//
// The music of the story player and the title. The menus' SoundManager chooses a scene's
// clip (the story's clip by Manager.currentStory); it plugs in here with SetMusicInstaller,
// which is handed each scene's music holder (an object "SoundManager" carrying an
// AudioSource on the music group) while the scene is built. Without an installer the holder
// plays the clip its scene gives it.

#include <functional>
#include <string_view>

namespace tisa::engine {
class GameObject;
}

namespace tisa::story {

using MusicInstaller = std::function<void(engine::GameObject& holder)>;

// Replaces the installer (an empty one restores the scenes' own clips).
void SetMusicInstaller(MusicInstaller installer);

// Makes `holder` the scene's music: an AudioSource on the music group looping `clip`, played
// when the scene wakes; then the installer, if there is one (it may change the clip, or
// switch playOnAwake off and start the music itself). It only builds.
void InstallMusic(engine::GameObject& holder, std::string_view clip);

}  // namespace tisa::story

namespace tisa::engine {
class Sprite;
}

namespace tisa::story {

// Starts making a picture's pixels ahead of time at a size in design pixels and says whether
// they are ready (the program points this at its picture cache), so a page of the story
// never waits for its pictures. Without a prefetcher every picture counts as ready.
using PicturePrefetcher = std::function<bool(const engine::Sprite& sprite, float width, float height)>;
void SetPicturePrefetcher(PicturePrefetcher prefetcher);
bool PrefetchPicture(const engine::Sprite& sprite, float width, float height);

}  // namespace tisa::story
