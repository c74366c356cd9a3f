#pragma once
// The digest the byte-stability tests compare a stored file with: 64-bit
// FNV-1a, enough to tell any change of the bytes.
#include <cstdint>
#include <string>
#include <vector>

namespace rl::test {

template <class Bytes> std::uint64_t fnv1a(const Bytes &bytes) {
  std::uint64_t hash = 0xcbf29ce484222325ull;
  for (const auto byte : bytes)
    hash = (hash ^ static_cast<unsigned char>(byte)) * 0x100000001b3ull;
  return hash;
}

} // namespace rl::test
