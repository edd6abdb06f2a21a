#include "engine/media/clip_length.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace tisa::engine {
namespace {

uint32_t Le32(const unsigned char* p) { return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24; }
uint64_t Le64(const unsigned char* p) { return uint64_t(Le32(p)) | uint64_t(Le32(p + 4)) << 32; }

std::optional<double> WavLength(std::ifstream& in, uint64_t fileSize) {
  unsigned char riff[12];
  if (!in.seekg(0).read(reinterpret_cast<char*>(riff), 12) || std::memcmp(riff + 8, "WAVE", 4) != 0) return std::nullopt;
  uint32_t byteRate = 0;
  uint64_t at = 12;
  while (at + 8 <= fileSize) {
    unsigned char head[8];
    if (!in.seekg(std::streamoff(at)).read(reinterpret_cast<char*>(head), 8)) return std::nullopt;
    uint32_t size = Le32(head + 4);
    if (std::memcmp(head, "fmt ", 4) == 0) {
      unsigned char fmt[16];
      if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) return std::nullopt;
      byteRate = Le32(fmt + 8);
    } else if (std::memcmp(head, "data", 4) == 0) {
      if (byteRate == 0) return std::nullopt;
      // A writer that did not know the size leaves it at its largest; the file says the rest.
      uint64_t data = std::min<uint64_t>(size, fileSize - (at + 8));
      return double(data) / byteRate;
    }
    at += 8 + uint64_t(size) + (size & 1);  // chunks are padded to even sizes
  }
  return std::nullopt;
}

std::optional<double> VorbisLength(std::ifstream& in, uint64_t fileSize) {
  // First page: 27 bytes of header, the segment table, then the identification packet.
  unsigned char page[27 + 255];
  if (!in.seekg(0).read(reinterpret_cast<char*>(page), 27) || std::memcmp(page, "OggS", 4) != 0) return std::nullopt;
  uint32_t serial = Le32(page + 14);
  unsigned segments = page[26];
  if (!in.read(reinterpret_cast<char*>(page + 27), segments)) return std::nullopt;
  unsigned char id[16];
  if (!in.read(reinterpret_cast<char*>(id), 16) || id[0] != 1 || std::memcmp(id + 1, "vorbis", 6) != 0) return std::nullopt;
  uint32_t rate = Le32(id + 12);
  if (rate == 0) return std::nullopt;
  // The last page of this stream carries the number of samples in its granule position.
  uint64_t tail = std::min<uint64_t>(fileSize, 65536 + 27);
  std::vector<unsigned char> end(tail);
  if (!in.seekg(std::streamoff(fileSize - tail)).read(reinterpret_cast<char*>(end.data()), std::streamsize(tail)))
    return std::nullopt;
  for (size_t i = tail >= 27 ? tail - 27 : 0;; --i) {
    if (std::memcmp(&end[i], "OggS", 4) == 0 && end[i + 4] == 0 && Le32(&end[i + 14]) == serial) {
      uint64_t granule = Le64(&end[i + 6]);
      if (granule != ~uint64_t(0)) return double(granule) / rate;
    }
    if (i == 0) break;
  }
  return std::nullopt;
}

}  // namespace

std::optional<double> ReadClipLength(const std::filesystem::path& file) {
  std::error_code ec;
  uint64_t size = std::filesystem::file_size(file, ec);
  if (ec || size < 28) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  char magic[4];
  if (!in.read(magic, 4)) return std::nullopt;
  if (std::memcmp(magic, "RIFF", 4) == 0) return WavLength(in, size);
  if (std::memcmp(magic, "OggS", 4) == 0) return VorbisLength(in, size);
  return std::nullopt;
}

}  // namespace tisa::engine
