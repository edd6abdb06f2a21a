#pragma once
// A fast non-cryptographic hash of a byte range, for the solvers' state tables.
#include <cstddef>
#include <cstdint>

namespace tisa::puzzle {

std::uint64_t hash_bytes(const void* data, std::size_t size);

}  // namespace tisa::puzzle
