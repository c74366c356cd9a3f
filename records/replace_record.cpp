// Discarding a pending record; see replace_record.h.
#include "records/replace_record.h"

namespace rl {

void discardPendingRecord(Table &table, std::int32_t &pending,
                          const std::function<void()> &beforeErase) {
  if (pending == 0) return;
  beginTransaction(table);
  table.get(pending);
  if (beforeErase) beforeErase();
  table.erase();
  endTransaction(table);
  pending = 0;
}

} // namespace rl
