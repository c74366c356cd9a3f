#pragma once
// The round list's three column layouts, one per list order: the first column
// is the order's leading field, indented by one dialog unit.
#include "records/queues.h"

#include <string_view>

namespace rl {

inline std::string_view roundListFormat(ListOrder order) {
  switch (order) {
  case ListOrder::Score:
    return "45L(1)~Score~@n3@#2#180L~Course~@s55@#1#40L~Date~@d01@#3#";
  case ListOrder::Date:
    return "50L(1)~Date~@d01@#3#40L~Score~@n3@#2#180L~Course~@s55@#1#";
  case ListOrder::Course:
    break;
  }
  return "180L(1)~Course~@s55@#1#45L~Score~@n3@#2#40L~Date~@d01@#3#";
}

} // namespace rl
