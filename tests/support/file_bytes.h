#pragma once
// Every byte of a file, to compare what a file holds before and after.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace rl::test {

// Empty when the file cannot be read.
inline std::string bytesOfFile(const std::filesystem::path &path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

} // namespace rl::test
