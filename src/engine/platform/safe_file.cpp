#include "engine/platform/safe_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "engine/core/log.h"

namespace tisa::engine {

bool WriteFileAtomically(const std::filesystem::path& target, std::string_view bytes) {
  std::filesystem::path tmp = target;
  tmp += ".tmp";
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    LogError("cannot write " + tmp.string() + ": " + std::strerror(errno));
    return false;
  }
  size_t written = 0;
  while (written < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      LogError("cannot write " + tmp.string() + ": " + std::strerror(errno));
      ::close(fd);
      ::unlink(tmp.c_str());
      return false;
    }
    written += size_t(n);
  }
  bool synced = ::fsync(fd) == 0;
  bool closed = ::close(fd) == 0;
  if (!synced || !closed || std::rename(tmp.c_str(), target.c_str()) != 0) {
    LogError("cannot replace " + target.string() + ": " + std::strerror(errno));
    ::unlink(tmp.c_str());
    return false;
  }
  // Make the rename itself durable.
  int dir = ::open(target.parent_path().empty() ? "." : target.parent_path().c_str(), O_RDONLY | O_DIRECTORY);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  return true;
}

std::filesystem::path KeepAside(const std::filesystem::path& file) {
  std::error_code ec;
  for (int n = 1; n < 10000; ++n) {
    std::filesystem::path aside = file;
    aside += ".damaged-" + std::to_string(n);
    if (std::filesystem::exists(aside, ec)) continue;
    std::filesystem::rename(file, aside, ec);
    if (ec) {
      LogError("cannot keep aside " + file.string() + ": " + ec.message());
      return {};
    }
    LogWarning("kept unreadable file aside as " + aside.string());
    return aside;
  }
  return {};
}

}  // namespace tisa::engine
