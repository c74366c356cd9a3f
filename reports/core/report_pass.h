#pragma once
// The pass of a report run: one walk over one table, in the order of a key
// or in record-number order, keeping the records its selection accepts and
// printing one detail band for each. The pass knows no window: the progress
// window drives it slice by slice from its timer, and rlg drives it in a
// loop. Every fetch reads the record into the table's record buffer, so a
// band prints whatever the buffers hold at that moment.
#include <cstdint>
#include <functional>
#include <string>

namespace rl {

class Table;

// How a pass walks its table.
enum class PassOrder {
  Key,      // the entries of one key, first to last
  Physical, // every record in record-number order
  Once,     // no walk: the band is printed once (a page of figures only)
};

// What a report walks and keeps. The filter is code evaluated on the table's
// record buffer after each read; an empty filter keeps every record.
struct Selection {
  PassOrder order = PassOrder::Key;
  int key = 0; // key number in declaration order, from 0
  std::function<bool()> keeps;
  std::string tableName; // in the read-error message: "Roundledger" or "Course"
};

// The warnings a pass raises; the record layer's last error says why.
enum class PassWarning {
  ViewOpen,  // the walk could not be started; the pass goes on as far as it can
  Retrieval, // a read failed with another error than the end of the walk
};

class ReportPass {
public:
  // Records printed per timer slice.
  static constexpr int kRecordsPerCycle = 25;

  using Band = std::function<void()>;
  using Warn = std::function<void(PassWarning)>;

  ReportPass(Table &table, Selection selection, Band band, Warn warn);
  ~ReportPass();
  ReportPass(const ReportPass &) = delete;
  ReportPass &operator=(const ReportPass &) = delete;

  // The start of the pass: positions the walk and fetches the first record
  // that passes. False when none does (or the first read failed): the run
  // ends without pages.
  bool start();
  // Prints up to kRecordsPerCycle bands, fetching the next record after
  // each. True when the pass is exhausted (the run is complete).
  bool slice();
  // start(), then slices until the end; false when nothing passed.
  bool runToEnd();

  // The share of the walk's records read so far, 0 to 100.
  int percent() const { return percent_; }
  std::int64_t bandsPrinted() const { return printed_; }

private:
  bool fetch(); // GETNEXTRECORD: false at the end of the pass or on a failed read
  void advancePercent();

  Table &table_;
  Selection selection_;
  Band band_;
  Warn warn_;
  bool scanning_ = false; // the walk was started: the read-ahead hint is on
  bool onceFetched_ = false;
  std::int64_t toProcess_ = 0; // records of the walk
  std::int64_t processed_ = 0; // records read so far, kept or not
  std::int64_t printed_ = 0;
  int percent_ = 0;
};

// The progress text for a percentage: the number right-aligned in three
// characters, then "% Completed" (" 36% Completed").
std::string percentText(int percent);

} // namespace rl
