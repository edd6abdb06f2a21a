#pragma once
// The length of a sound file read from its headers, without decoding it and without the
// video libraries: Ogg Vorbis (the rate from the identification header, the sample count
// from the last page's granule position) and WAV (the data size over the byte rate). The
// title's first sound must not wait for FFmpeg to load.

#include <filesystem>
#include <optional>

namespace tisa::engine {

// Seconds, or nothing when the file is neither format or its headers are damaged.
std::optional<double> ReadClipLength(const std::filesystem::path& file);

}  // namespace tisa::engine
