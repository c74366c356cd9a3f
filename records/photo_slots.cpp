// A round's photo slots by number; see photo_slots.h.
#include "records/photo_slots.h"

#include <stdexcept>

namespace rl {

PhotoField &photoField(RoundRecord &round, int slot) {
  switch (slot) {
  case 1:
    return round.GRAPHICFILE1;
  case 2:
    return round.GRAPHICFILE2;
  case 3:
    return round.GRAPHICFILE3;
  }
  throw std::out_of_range("photo slot " + std::to_string(slot));
}

const PhotoField &photoField(const RoundRecord &round, int slot) {
  return photoField(const_cast<RoundRecord &>(round), slot);
}

} // namespace rl
