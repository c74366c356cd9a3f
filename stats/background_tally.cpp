// The overall tally counted on a thread of its own; see background_tally.h.
#include "stats/background_tally.h"

#include <exception>
#include <system_error>
#include <utility>

namespace rl {

namespace {

// Rounds handed over together: few enough to stay in the processor's cache,
// enough that handing them over costs nothing beside counting them.
constexpr std::size_t kBatch = 256;
// Batches waiting at most: beyond that the load waits for the counting, so
// copies of the rounds do not pile up on a machine busy elsewhere.
constexpr std::size_t kWaitingBatches = 8;

} // namespace

bool BackgroundTally::ReadCourses::read(std::int32_t recordNumber, CourseRecord &course) {
  course = records.at(recordNumber); // the tally asks only for listed records
  lastRead = recordNumber;
  return true;
}

std::unique_ptr<BackgroundTally> BackgroundTally::start(OverallTally &tally, CourseReader &courses,
                                                        const CourseQueue &CQUEUE,
                                                        CourseRecord &course,
                                                        RoundFigures &figures) {
  std::unique_ptr<BackgroundTally> counting(new BackgroundTally(tally, course, figures));
  const CourseRecord before = course;
  for (std::size_t i = 1; i <= CQUEUE.count(); ++i) {
    const std::int32_t recordNumber = CQUEUE.at(i).POINTER;
    if (counting->read_.records.count(recordNumber)) continue;
    const bool read = courses.read(recordNumber, course);
    counting->read_.records.emplace(recordNumber, course);
    if (!read) {
      course = before;
      return nullptr;
    }
  }
  course = before; // the counting leaves in it what its own reads would
  counting->workFigures_ = figures;
  counting->filling_.reserve(kBatch);
  try {
    counting->counter_ = std::thread([c = counting.get()] { c->run(); });
  } catch (const std::system_error &) {
    return nullptr; // no thread to be had: the caller counts
  }
  return counting;
}

BackgroundTally::BackgroundTally(OverallTally &tally, CourseRecord &course, RoundFigures &figures)
    : tally_(tally), course_(course), figures_(figures) {}

BackgroundTally::~BackgroundTally() {
  stop();
}

void BackgroundTally::count(const RoundRecord &round) {
  filling_.push_back(round);
  if (filling_.size() == kBatch) hand();
}

void BackgroundTally::hand() {
  std::vector<RoundRecord> next;
  {
    std::unique_lock lock(mutex_);
    room_.wait(lock, [this] { return waiting_.size() < kWaitingBatches; });
    waiting_.push_back(std::move(filling_));
    if (!spare_.empty()) {
      next = std::move(spare_.back());
      spare_.pop_back();
    }
  }
  handed_.notify_one();
  next.clear();
  next.reserve(kBatch);
  filling_ = std::move(next);
}

void BackgroundTally::run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    handed_.wait(lock, [this] { return ended_ || !waiting_.empty(); });
    if (waiting_.empty()) return; // ended, and all counted
    std::vector<RoundRecord> batch = std::move(waiting_.front());
    waiting_.pop_front();
    room_.notify_one();
    lock.unlock();
    try {
      for (const RoundRecord &round : batch)
        tally_.count(round, read_, workCourse_, workFigures_);
    } catch (...) {
      failure_ = std::current_exception(); // memory ran out: told at the end
    }
    lock.lock();
    spare_.push_back(std::move(batch));
  }
}

void BackgroundTally::stop() {
  if (!counter_.joinable()) return;
  if (!filling_.empty()) hand();
  {
    const std::lock_guard lock(mutex_);
    ended_ = true;
  }
  handed_.notify_one();
  counter_.join();
}

void BackgroundTally::finish() {
  stop();
  if (failure_) std::rethrow_exception(failure_);
  if (read_.lastRead) course_ = read_.records.at(*read_.lastRead);
  figures_ = workFigures_;
}

} // namespace rl
