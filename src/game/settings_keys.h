#pragma once
// Every key the game keeps in the settings store, with its default where the game writes
// one. The names are kept exactly as stored on players' machines ("BonusChpater").

namespace tisa::game::settings {

inline constexpr const char* kCurrentLanguage = "currentLan2";    // int 0-9, Lang value
inline constexpr const char* kSpeed = "Speed";                    // int 7, 20 or 200
inline constexpr int kSpeedDefault = 7;
inline constexpr const char* kResolution = "Resolution";          // int 0-3
inline constexpr int kResolutionDefault = 2;
inline constexpr const char* kMusicOn = "isBGMOn";                // "true" / "false"
inline constexpr const char* kVoiceOn = "isUIOn";                 // "true" / "false"
inline constexpr const char* kSwitchDefault = "true";
inline constexpr const char* kControl = "Control";                // int 1, 2 or 3
inline constexpr const char* kFirstPlay = "isFirstPlay";          // "false" once shown
inline constexpr const char* kCreditPlay = "isTimeToCreditPlay";  // "yes" / "no"
inline constexpr const char* kGalleryOpenCount = "gallaryOpenCount";  // int
inline constexpr const char* kBonusBadge[3] = {"BonusChpater1", "BonusChpater2", "BonusChpater3"};
inline constexpr const char* kBonusBadgeDefault = "true";

// Mixer levels of the two sound switches.
inline constexpr float kVolumeOnDb = 0.0f;
inline constexpr float kVolumeOffDb = -80.0f;

}  // namespace tisa::game::settings
