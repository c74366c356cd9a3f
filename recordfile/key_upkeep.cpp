// Key upkeep with an undo log: every key change of one record operation is
// noted, so a duplicate found at a later key restores the earlier ones.
#include "recordfile/key_upkeep.h"

#include <string>
#include <vector>

#include "recordfile/error_text.h"
#include "recordfile/record_kinds.h"
#include "recordfile/table_store.h"

namespace rl {

namespace {

class KeyChanges {
public:
  explicit KeyChanges(const TableContext &t) : t_(t) { done_.reserve(t.declaration.keys.size()); }

  // Inserts a key record, refusing a duplicate under a key without them.
  int insert(std::size_t k, KeyRecord &&record) {
    if (!t_.declaration.keys[k].has(KeyFlag::Duplicates)) {
      std::optional<Record> existing;
      if (int e = t_.file.findExact(record.header, existing)) return e;
      if (existing) return err::DuplicateKey;
    }
    if (int e = t_.file.insert(record.header, record.data)) return e;
    done_.push_back({k, std::move(record), true});
    return addToCount(t_.file, t_.table, static_cast<std::uint8_t>(k), 1);
  }

  // Removes the key record when it exists and carries its record number.
  int remove(std::size_t k, KeyRecord &&record) {
    std::optional<Record> existing;
    if (int e = t_.file.findExact(record.header, existing)) return e;
    if (!existing || readBig32(existing->bytes, existing->bytes.size() - 4) != record.recno())
      return 0;
    if (int e = t_.file.remove(record.header)) return e;
    done_.push_back({k, std::move(record), false});
    return addToCount(t_.file, t_.table, static_cast<std::uint8_t>(k), -1);
  }

  // Takes back every change, newest first, and fails the operation with e.
  // An error while undoing is the engine's own and marks the file anyway.
  int fail(int e) {
    for (auto it = done_.rbegin(); it != done_.rend(); ++it) {
      const auto k = static_cast<std::uint8_t>(it->key);
      const int undone = it->inserted ? t_.file.remove(it->record.header)
                                      : t_.file.insert(it->record.header, it->record.data);
      if (undone) break;
      addToCount(t_.file, t_.table, k, it->inserted ? -1 : 1);
    }
    done_.clear();
    return e;
  }

private:
  struct Change {
    std::size_t key;
    KeyRecord record;
    bool inserted;
  };
  const TableContext &t_;
  std::vector<Change> done_;
};

// An index key is not kept; its counter remembers the lowest record number
// whose key records are missing.
int noteIndexChange(const TableContext &t, std::size_t k, std::uint32_t recno) {
  Counter counter;
  const auto subject = static_cast<std::uint8_t>(k);
  if (int e = readCounter(t.file, t.table, subject, counter)) return e;
  if (counter.second != 0 && counter.second <= recno) return 0;
  counter.second = recno;
  return writeCounter(t.file, t.table, subject, counter);
}

} // namespace

bool isIndexKey(const KeyDeclaration &key) {
  return key.has(KeyFlag::Index) || key.has(KeyFlag::IndexWithoutComponents);
}

std::optional<KeyRecord> keyRecordFor(const TableContext &t, std::size_t k, std::string_view image,
                                      std::uint32_t recno) {
  const KeyDeclaration &key = t.declaration.keys[k];
  if (key.has(KeyFlag::Optional) && isNullKey(t.declaration, key, image)) return std::nullopt;
  return makeKeyRecord(t.table, static_cast<std::uint8_t>(k), key,
                       keyValue(t.declaration, key, image, t.collation), recno);
}

bool keyRecordBytes(const TableContext &t, std::size_t k, std::string_view image,
                    std::uint32_t recno, std::string &bytes) {
  const KeyDeclaration &key = t.declaration.keys[k];
  if (key.has(KeyFlag::Optional) && isNullKey(t.declaration, key, image)) return false;
  bytes.clear();
  appendKindPrefix(bytes, t.table, static_cast<std::uint8_t>(k));
  appendKeyValue(bytes, t.declaration, key, image, t.collation);
  appendBig32(bytes, recno);
  return true;
}

namespace {

// Moves every kept key of a record from its old image to its new one; an
// absent old image adds the record, an absent new one deletes it.
int updateKeys(const TableContext &t, std::optional<std::string_view> oldImage,
               std::optional<std::string_view> newImage, std::uint32_t recno) {
  KeyChanges changes(t);
  for (std::size_t k = 0; k < t.declaration.keys.size(); ++k) {
    if (isIndexKey(t.declaration.keys[k])) {
      if (int e = noteIndexChange(t, k, recno)) return changes.fail(e);
      continue;
    }
    auto before = oldImage ? keyRecordFor(t, k, *oldImage, recno) : std::nullopt;
    auto after = newImage ? keyRecordFor(t, k, *newImage, recno) : std::nullopt;
    if (before && after && before->header == after->header) continue;
    if (after)
      if (int e = changes.insert(k, std::move(*after))) return changes.fail(e);
    if (before)
      if (int e = changes.remove(k, std::move(*before))) return changes.fail(e);
  }
  return 0;
}

} // namespace

int addKeys(const TableContext &t, std::string_view image, std::uint32_t recno) {
  return updateKeys(t, std::nullopt, image, recno);
}

int changeKeys(const TableContext &t, std::string_view oldImage, std::string_view newImage,
               std::uint32_t recno) {
  return updateKeys(t, oldImage, newImage, recno);
}

int deleteKeys(const TableContext &t, std::string_view image, std::uint32_t recno) {
  return updateKeys(t, image, std::nullopt, recno);
}

} // namespace rl
