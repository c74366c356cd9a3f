#pragma once
// The building blocks of the stored record layouts: byte-packed fields whose
// in-memory form is the stored form. Integers are held in the machine's own
// order, which must be little-endian, the order of the stored images; texts
// are blank-padded char arrays (platform/text.h); decimals are packed
// (platform/decimal.h).
#include "platform/decimal.h"
#include "platform/text.h"

#include <bit>
#include <cstddef>
#include <cstdint>

namespace rl {

static_assert(std::endian::native == std::endian::little,
              "record images are little-endian and are used in place");

// The number of holes every per-hole field has.
inline constexpr int kHoles = 18;

// Index into a per-hole array of hole h (1 to 18): STROKES[hole(3)] is the
// field STROKES3.
constexpr std::size_t hole(int h) {
  return static_cast<std::size_t>(h - 1);
}

#pragma pack(push, 1)
// A date and time stamp group: the day number and the time of day in
// hundredths of a second plus one.
struct Stamp {
  std::int32_t DATE;
  std::int32_t TIME;
};
#pragma pack(pop)
static_assert(sizeof(Stamp) == 8 && offsetof(Stamp, TIME) == 4);

} // namespace rl
