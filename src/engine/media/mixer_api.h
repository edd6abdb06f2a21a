#pragma once
// SDL_mixer, loaded when the audio service opens a device rather than when the game starts:
// the Debian build pulls in FluidSynth, JACK, FLAC, MP3, Opus and module players, which
// would hold up the first frame. A run with SDL's dummy audio driver never loads it.
//
// Calls go through the loaded table, Mx().Mix_PlayChannel(...), after MixerLibraryAvailable()
// said yes; without the library the audio service runs silent (logged once).

#include <SDL_mixer.h>

#define TISA_MIXER_FUNCTIONS(X)                                                                   \
  X(Mix_AllocateChannels) X(Mix_CloseAudio) X(Mix_FreeChunk) X(Mix_FreeMusic) X(Mix_HaltChannel) \
  X(Mix_HaltMusic) X(Mix_Init) X(Mix_LoadMUS) X(Mix_LoadWAV) X(Mix_OpenAudio) X(Mix_PlayChannel) \
  X(Mix_PlayMusic) X(Mix_Playing) X(Mix_PlayingMusic) X(Mix_QuerySpec) X(Mix_QuickLoad_RAW)      \
  X(Mix_Quit) X(Mix_RegisterEffect) X(Mix_ReserveChannels) X(Mix_UnregisterAllEffects)           \
  X(Mix_Volume) X(Mix_VolumeMusic)

namespace tisa::engine {

struct MixerApi {
#define TISA_MIXER_POINTER(name) decltype(&::name) name = nullptr;
  TISA_MIXER_FUNCTIONS(TISA_MIXER_POINTER)
#undef TISA_MIXER_POINTER
};

// The loaded table, or null (logged once). Thread-safe; the library loads on the first call.
const MixerApi* MixerLibrary();
inline bool MixerLibraryAvailable() { return MixerLibrary() != nullptr; }
inline const MixerApi& Mx() { return *MixerLibrary(); }

}  // namespace tisa::engine
