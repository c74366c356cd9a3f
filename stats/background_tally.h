#pragma once
// Counting the rounds of a load into the overall tally on a thread of its
// own, while the load walks the player file: the load hands over each round
// as the file holds it and takes the sums when it is done. The record files
// are used from the load's thread only: the course records the counting
// needs are read before it starts, and it finds them there as it would have
// read them. The tally, the course buffer and the round figures end as
// counting on the load's thread would leave them.
#include "records/course_record.h"
#include "records/queues.h"
#include "records/round_record.h"
#include "stats/figures.h"
#include "stats/overall_tally.h"
#include "stats/overall_totals.h"

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <vector>

namespace rl {

class BackgroundTally {
public:
  // Reads the course records listed in CQUEUE through courses into course
  // and starts counting into tally, restarted for that list; nothing when a
  // listed record cannot be read, so that the caller counts on its own
  // thread, where a failed read is met as the pass meets it (and likewise
  // when no thread can be had).
  static std::unique_ptr<BackgroundTally> start(OverallTally &tally, CourseReader &courses,
                                                const CourseQueue &CQUEUE, CourseRecord &course,
                                                RoundFigures &figures);
  ~BackgroundTally(); // waits for the counting
  BackgroundTally(const BackgroundTally &) = delete;
  BackgroundTally &operator=(const BackgroundTally &) = delete;

  // Hands the round over to be counted as OverallTally::count counts it.
  void count(const RoundRecord &round);
  // Waits until every round handed over is counted, and leaves course and
  // figures as counting them here would have.
  void finish();

private:
  // The listed course records as read before the counting; each read of
  // one is a read of the course file for the counting.
  class ReadCourses : public CourseReader {
  public:
    std::unordered_map<std::int32_t, CourseRecord> records;
    std::optional<std::int32_t> lastRead;
    bool read(std::int32_t recordNumber, CourseRecord &course) override;
  };

  BackgroundTally(OverallTally &tally, CourseRecord &course, RoundFigures &figures);
  void hand();
  void run();
  void stop();

  OverallTally &tally_;
  CourseRecord &course_;
  RoundFigures &figures_;
  ReadCourses read_;
  CourseRecord workCourse_{};
  RoundFigures workFigures_;
  std::vector<RoundRecord> filling_; // the rounds not handed over yet
  std::exception_ptr failure_;       // what ended the counting early

  std::mutex mutex_; // guards what follows
  std::condition_variable handed_;
  std::condition_variable room_; // a waiting batch was taken
  std::deque<std::vector<RoundRecord>> waiting_;
  std::vector<std::vector<RoundRecord>> spare_; // counted batches, to be filled again
  bool ended_ = false;

  std::thread counter_;
};

} // namespace rl
