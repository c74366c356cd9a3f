// A course save, a new course and a deletion are all or nothing: a fault at
// any write or flush they make (a power loss, or a write or flush that fails
// and the program goes on) leaves, after a restart, the courses as they were
// before or as they are after, in a file `rlg check` finds sound; and while
// the program goes on after a failure, its course list is what the file holds.
#include "course_window_fixture.h"

#include "courses/course_storage.h"
#include "messages/message_box.h"
#include "recordfile/error_text.h"
#include "tests/support/message_recorder.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <tuple>

namespace rl::coursetest {
namespace {

// A live course as the next load lists it.
using Course = std::tuple<std::string, std::string, std::int32_t, std::int64_t, int>;
using Courses = std::vector<Course>;

struct Session {
  explicit Session(FileSystem &fs) : file(courseDeclaration(), &s.COU, fs), store(s, file) {
    file.setName(kCoursePath);
  }
  std::int32_t recordOf(const char *name) const {
    const std::size_t row = s.CQUEUE.find(
        [name](const CourseQueueEntry &e) { return trimmedText(e.COURSENAME) == name; });
    return row ? s.CQUEUE.at(row).POINTER : 0;
  }
  ProgramState s;
  Table file;
  CourseStorage store;
};

// Empty when the file cannot be read now (a commit that failed after its
// log was armed leaves the file to be finished by the next open).
std::optional<Courses> liveCourses(Session &session) {
  Courses all;
  const CourseRecord kept = session.s.COU;
  const int error = readPastPlaceholder(session.file, [&] {
    const CourseRecord &c = session.s.COU;
    if (c.DELETED || isBlank(c.COURSENAME)) return;
    all.emplace_back(trimmedText(c.COURSENAME), trimmedText(c.TEES), c.NUMBER,
                     c.RATING.value().wholePart(), c.HAND[hole(1)]);
  });
  session.s.COU = kept;
  if (error != err::None) return std::nullopt;
  std::sort(all.begin(), all.end());
  return all;
}

Courses listedCourses(const Session &session) {
  Courses all;
  for (std::size_t i = 1; i <= session.s.CQUEUE.count(); ++i) {
    const CourseQueueEntry &e = session.s.CQUEUE.at(i);
    if (e.POINTER == session.store.PENDINGCOURSEADD) continue; // the new course's blank entry
    std::get<0>(all.emplace_back()) = trimmedText(e.COURSENAME);
    std::get<1>(all.back()) = trimmedText(e.TEES);
    std::get<2>(all.back()) = e.NUMBER;
  }
  std::sort(all.begin(), all.end());
  return all;
}

// Names, tees and numbers only, as the list holds them.
Courses namesOf(Courses courses) {
  for (Course &c : courses)
    std::get<3>(c) = std::get<4>(c) = 0;
  return courses;
}

using Change = std::function<void(Session &)>;

class CourseCrash : public CourseFileTest {
protected:
  void SetUp() override {
    CourseFileTest::SetUp();
    store("Cedar Ridge", "Blue", 1);
    store("Aspen Hills", "White", 2);
    store("Birch Park", "Red", 4);
    file.close();
    base_ = fs.durableView();
  }

  // Runs the change with each fault at each file change it makes, in turn.
  void sweep(const Change &change) {
    std::uint64_t changes = 0;
    const Courses before = restartAfter(nullptr, 0, {}, changes);
    const Courses after = restartAfter(change, 0, {}, changes);
    ASSERT_NE(before, after);
    ASSERT_GT(changes, 0u);
    const test::Fault faults[] = {test::Fault::PowerLoss, test::Fault::PowerLossKeepingSome,
                                  test::Fault::IoError, test::Fault::DiskFull,
                                  test::Fault::ShortWrite};
    for (const test::Fault fault : faults) {
      for (std::uint64_t k = 1; k <= changes; ++k) {
        SCOPED_TRACE(::testing::Message() << "fault " << static_cast<int>(fault) << " at change "
                                          << k << " of " << changes);
        std::uint64_t ignored = 0;
        const Courses found = restartAfter(change, k, fault, ignored);
        EXPECT_TRUE(found == before || found == after);
      }
    }
  }

private:
  // The courses a restart finds after the change ran with the fault at its
  // faultAt-th file change (none when 0).
  Courses restartAfter(const Change &change, std::uint64_t faultAt, test::Fault fault,
                       std::uint64_t &changes) {
    auto disk = base_->durableView();
    {
      Session session(*disk);
      EXPECT_EQ(session.file.open(), 0);
      loadCourseQueue(session.s, session.file);
      if (change) {
        if (faultAt) disk->injectAt(faultAt, fault, 7);
        const std::uint64_t start = disk->changes();
        change(session);
        changes = disk->changes() - start;
        // Going on after a failure, the list shows what the file holds.
        if (const auto live = liveCourses(session); live && !disk->powerLost()) {
          EXPECT_EQ(listedCourses(session), namesOf(*live));
        }
      }
      session.file.close();
    }
    // The restart opens the file (finishing a commit whose log was armed)
    // and finds it sound afterwards.
    auto restarted = disk->durableView();
    Courses found;
    {
      Session session(*restarted);
      EXPECT_EQ(session.file.open(), 0);
      found = liveCourses(session).value_or(Courses{});
      EXPECT_EQ(session.file.close(), 0);
    }
    EXPECT_TRUE(rlgCheck(restarted->contents(std::string(kCoursePath) + ".TPS")));
    return found;
  }

  std::unique_ptr<test::FaultFileSystem> base_;
  // Failures the change reports are answered as the player would: OK.
  test::MessageRecorder boxes_;
};

// Each change the course window makes to the course file, swept in turn.
TEST_F(CourseCrash, EveryChangeLeavesTheCoursesBeforeOrAfter) {
  const struct {
    const char *name;
    Change change;
  } changes[] = {
      {"saving a course",
       [](Session &session) {
         const std::int32_t aspen = session.recordOf("Aspen Hills");
         ASSERT_EQ(session.file.get(aspen), 0);
         setText(session.s.COU.COURSENAME, "Aspen Hills East");
         session.s.COU.RATING = Decimal(70);
         session.s.COU.HAND[hole(1)] = 5;
         session.store.SAVECOURSERECORD(aspen);
       }},
      {"adding a new course",
       [](Session &session) {
         if (!session.store.ADDCOURSERECORD()) return;
         setText(session.s.COU.COURSENAME, "Dogwood Links");
         setText(session.s.COU.TEES, "Gold");
         session.store.SAVECOURSERECORD(session.store.PENDINGCOURSEADD);
       }},
      {"deleting a course",
       [](Session &session) {
         const std::int32_t birch = session.recordOf("Birch Park");
         ASSERT_EQ(session.file.get(birch), 0);
         session.store.deleteCourse(birch);
       }},
  };
  for (const auto &c : changes) {
    SCOPED_TRACE(c.name);
    sweep(c.change);
  }
}

} // namespace
} // namespace rl::coursetest
