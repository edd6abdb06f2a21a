#pragma once
// The scenes of the story subsystem: the story player "05.VideoTest" and the title
// "01.Title" with its opening video.

namespace tisa::engine {
class World;
}

namespace tisa::story {

void BuildStoryScene(engine::World& world);
void BuildTitleScene(engine::World& world);

// The clips the scenes play when no music installer is set (see story_hooks.h).
inline constexpr const char* kStoryMusic = "music/_Audio_TitleInst_BGM";
inline constexpr const char* kTitleMusic = "music/title";

}  // namespace tisa::story
