// Summing the key records a walk's data records give against the stored ones.
#include "recordfile/key_tally.h"

#include <functional>
#include <utility>

#include "recordfile/record_file.h"
#include "recordfile/record_kinds.h"
#include "recordfile/table_store.h"

namespace rl {

namespace {

// A hash of a key record's bytes, its bits mixed once more so that sums of
// different sets of records differ.
std::uint64_t hashOf(std::string_view bytes) {
  std::uint64_t h = std::hash<std::string_view>{}(bytes);
  h ^= h >> 33;
  h *= 0xFF51AFD7ED558CCDull;
  return h ^ (h >> 33);
}

} // namespace

void KeyTally::start(const TableContext &t) {
  armed_ = true;
  changeCounter_ = t.file.changeCounter();
  last_ = 0;
  sums_.assign(t.declaration.keys.size(), 0);
}

void KeyTally::add(const TableContext &t, std::string_view image, std::uint32_t recno,
                   bool subtract) {
  forEachKeyRecord(t, image, recno, keyBytes_, [&](std::size_t k, std::string_view bytes) {
    const std::uint64_t h = hashOf(bytes);
    sums_[k] += subtract ? -h : h;
  });
}

void KeyTally::read(const TableContext &t, std::string_view image, std::uint32_t recno) {
  if (!armed_) return;
  add(t, image, recno, false);
  last_ = recno;
}

void KeyTally::changed(const TableContext &t, std::string_view oldImage,
                       std::optional<std::string_view> newImage) {
  add(t, oldImage, last_, true);
  if (newImage) add(t, *newImage, last_, false);
}

int KeyTally::finish(const TableContext &t) {
  // Another writer's commit during the walk: the records read are not one
  // state of the file.
  if (!std::exchange(armed_, false) || t.file.changeCounter() != changeCounter_) return 0;
  // Every stored key record of the table: the table's prefix and a key
  // number, which lies below the kinds of its other records.
  std::vector<std::uint64_t> stored(sums_.size(), 0);
  const std::string prefix = tablePrefix(t.table);
  std::string beyondKeys = prefix;
  beyondKeys.push_back(static_cast<char>(kind::LastKeyNumber + 1));
  if (int e = t.file.forEachRecordBetween(prefix, beyondKeys, [&](std::string_view bytes) {
        const auto k = static_cast<std::uint8_t>(bytes[prefix.size()]);
        if (k < stored.size()) stored[k] += hashOf(bytes);
      }))
    return e;
  for (std::size_t k = 0; k < stored.size(); ++k)
    if (!isIndexKey(t.declaration.keys[k]) && stored[k] != sums_[k])
      return t.file.reportDamage(check::KeysDisagree);
  return 0;
}

} // namespace rl
