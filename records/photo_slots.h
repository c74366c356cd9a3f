#pragma once
// A round's three photo slots (RLG:GRAPHICFILE1 to 3): the path of each
// picture file, stored in the Windows character set; slot 1 is the main
// photo, shown in the main window's photo box.
#include "platform/charset.h"
#include "records/round_record.h"

#include <string>

namespace rl {

inline constexpr int kPhotoSlots = 3;
using PhotoField = char[sizeof RoundRecord::GRAPHICFILE1];

// Slot 1 to 3; any other slot is a programming fault (std::out_of_range).
PhotoField &photoField(RoundRecord &round, int slot);
const PhotoField &photoField(const RoundRecord &round, int slot);

// The slot's path as UTF-8, for opening the file; empty when the slot is blank.
inline std::string photoPath(const RoundRecord &round, int slot) {
  return fieldUtf8(photoField(round, slot));
}

} // namespace rl
