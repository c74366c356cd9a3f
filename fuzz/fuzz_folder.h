#pragma once
// A private scratch folder for the fuzz targets that drive rlg's commands
// through real files, made once per process and emptied before each run.
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>
#include <unistd.h>

namespace rl::fuzz {

inline const std::filesystem::path &scratchFolder() {
  static const std::filesystem::path folder = [] {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "roundledger-fuzz-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) std::abort();
    return std::filesystem::path(pattern);
  }();
  return folder;
}

inline std::string inScratch(const std::string &name) {
  return (scratchFolder() / name).string();
}

// Removes what the last run left, and silences the commands' messages.
inline void freshRun() {
  static const bool silenced = [] {
    std::cout.setstate(std::ios::failbit);
    std::cerr.setstate(std::ios::failbit);
    return true;
  }();
  (void)silenced;
  std::error_code ignored;
  for (const auto &entry : std::filesystem::directory_iterator(scratchFolder(), ignored))
    std::filesystem::remove_all(entry.path(), ignored);
}

inline void writeScratch(const std::string &name, const char *data, std::size_t size) {
  FILE *out = std::fopen(inScratch(name).c_str(), "wb");
  if (!out) std::abort();
  if (size) std::fwrite(data, 1, size, out);
  std::fclose(out);
}

} // namespace rl::fuzz
