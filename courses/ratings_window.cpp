// The ratings window's procedure; see ratings_window.h.
#include "courses/ratings_window.h"

#include "courses/course_list.h"
#include "courses/ratings_layout.h"
#include "courses/ratings_trouble.h"
#include "messages/error_check.h"
#include "messages/message_box.h"
#include "messages/read_only_refusal.h"
#include "platform/charset.h"
#include "platform/ui/window.h"
#include "recordfile/error_text.h"
#include "recordfile/table_name.h"
#include "records/ratings_table.h"
#include "records/table_declarations.h"

#include <cstring>

namespace rl::ratingswin {

namespace {

using ui::EventKind;

inline constexpr char kCaption[] = "Course Ratings";
inline constexpr char kUnratedNote[] =
    "Not rated yet: the handicap index counts this tee at its par and slope 113.";
inline constexpr char kNoCoursesNote[] =
    "No courses yet: add them with Edit/Add Course in the Course menu.";

template <class Record> Record cleared() {
  Record record;
  clearRecord(record);
  return record;
}

// Every field blank: the tee is to have no ratings.
bool allBlank(const RatingsRecord &r) {
  if (courseRatingTenths(r) != 0 || r.SLOPE != 0) return false;
  for (const std::uint8_t index : r.STROKEINDEX)
    if (index != 0) return false;
  return true;
}
bool allBlank(const NineRatingsRecord &r) {
  return !nineRating(r, Nine::Front).rated() && !nineRating(r, Nine::Back).rated();
}

// What the note says of the nines of a tee rated for 18 holes: nine-hole
// rounds count only on a rated nine.
std::string ninesNote(const NineRatingsRecord &r) {
  const bool front = nineRating(r, Nine::Front).rated();
  const bool back = nineRating(r, Nine::Back).rated();
  if (front && back) return {};
  if (front) return "The back nine has no ratings: nine-hole rounds on it are left out.";
  if (back) return "The front nine has no ratings: nine-hole rounds on it are left out.";
  return "The nines have no ratings: nine-hole rounds on this tee are left out.";
}

// A tee's stored ratings of one kind, or blank ones with its number.
template <class Record>
Record storedOrBlank(const std::map<std::int32_t, Record> &stored, std::int32_t number) {
  const auto found = stored.find(number);
  if (found != stored.end()) return found->second;
  Record blank = cleared<Record>();
  blank.NUMBER = number;
  return blank;
}

template <class Record> bool differ(const Record &a, const Record &b) {
  return std::memcmp(&a, &b, sizeof a) != 0;
}

// Stores a tee's ratings of one kind (all blank: removes them). Only a
// changed kind is written, so saving the 18-hole ratings of a file without
// 9-hole ones leaves it without a NINERATINGS table.
template <class Record>
int storeChanged(TeeRatingsTable<Record> &table, std::map<std::int32_t, Record> &stored,
                 const Record &form) {
  const std::int32_t number = form.NUMBER;
  if (!differ(storedOrBlank(stored, number), form)) return 0;
  const bool removing = allBlank(form);
  if (const int e = removing ? table.erase([number](std::int32_t n) { return n == number; })
                             : table.store({form}))
    return e;
  if (removing)
    stored.erase(number);
  else
    stored[number] = form;
  return 0;
}

class RatingsWindow {
public:
  RatingsWindow(ProgramState &state, DataFiles &files)
      : s_(state), course_(files.COURSE), path_(trimmedName(files.COURSE.name())),
        table_(path_, files.COURSE.fileSystem()), nineTable_(path_, files.COURSE.fileSystem()),
        window_(ratingsWindowLayout(tee_, form_, nineForm_, note_)),
        rows_(courseListRows(state.CQUEUE)) {
    window_.setListSource(COURSELIST, &rows_);
  }

  void run() {
    const CourseRecord kept = s_.COU;
    while (auto e = window_.nextEvent())
      handle(*e);
    s_.COU = kept;
  }

private:
  void handle(const ui::Event &e) {
    switch (e.kind) {
    case EventKind::Open:
      if (s_.COURSEREADONLY) window_.setCaption(std::string(kCaption) + " - read-only");
      readRatings();
      window_.display(COURSELIST);
      window_.select(COURSELIST, 1);
      showSelectedTee();
      window_.focus(COURSELIST);
      break;
    case EventKind::Focus:
      if (isRatingsField(e.control) && shownRow_ != 0) {
        touched_ = true;
        window_.enable(RATINGSSAVE);
      }
      break;
    case EventKind::Rejected:
      window_.refuseTyped(e);
      break;
    case EventKind::NewSelection:
      if (e.control == COURSELIST) otherTeeChosen();
      break;
    case EventKind::Accepted:
      if (e.control == RATINGSSAVE) save();
      if (e.control == CANCEL && mayLeave()) window_.close();
      break;
    case EventKind::CloseRequest:
      if (!mayLeave()) window_.cancelClose();
      break;
    default:
      break;
    }
  }

  void readRatings() {
    int e = table_.read(rated_);
    if (!e) e = nineTable_.read(ninesRated_);
    if (e)
      tellRatingsTrouble("The tees are shown without ratings: they could not be read from", path_,
                         e);
  }

  // Reads the highlighted entry's course and shows it with its ratings,
  // untouched. With an empty list the fields are blank and disabled.
  void showSelectedTee() {
    tee_ = cleared<CourseRecord>();
    form_ = cleared<RatingsRecord>();
    nineForm_ = cleared<NineRatingsRecord>();
    shownRow_ = window_.selectedRow(COURSELIST);
    CourseQueueEntry entry;
    if (shownRow_ != 0 && s_.CQUEUE.get(shownRow_, entry) == 0 &&
        course_.get(entry.POINTER) == err::None) {
      tee_ = s_.COU;
      form_ = storedOrBlank(rated_, tee_.NUMBER);
      nineForm_ = storedOrBlank(ninesRated_, tee_.NUMBER);
    } else {
      if (shownRow_ != 0) CHECKERROR("Can't Get Course");
      shownRow_ = 0;
    }
    for (const int field : {COURSERATING, SLOPE, FRONTRATING, FRONTSLOPE, BACKRATING, BACKSLOPE})
      window_.enable(field, shownRow_ != 0);
    for (int h = 1; h <= kHoles; ++h)
      window_.enable(strokeIndexControl(h), shownRow_ != 0);
    touched_ = false;
    window_.disable(RATINGSSAVE);
    showNote();
    window_.display();
  }

  void showNote() {
    if (s_.CQUEUE.count() == 0)
      note_ = kNoCoursesNote;
    else if (shownRow_ == 0)
      note_.clear();
    else
      note_ = !rated_.count(tee_.NUMBER) ? kUnratedNote
                                         : ninesNote(storedOrBlank(ninesRated_, tee_.NUMBER));
    window_.display(NOTE);
  }

  // The player highlighted another entry: changed ratings are saved first; when
  // that is refused, the tee being edited stays highlighted and shown as
  // typed.
  void otherTeeChosen() {
    const std::size_t row = window_.selectedRow(COURSELIST);
    if (row == 0 || row == shownRow_) return;
    if (changed() && !save()) {
      window_.select(COURSELIST, shownRow_);
      return;
    }
    showSelectedTee();
  }

  // Whether the fields hold other ratings than the stored ones (none: all
  // blank).
  bool changed() const {
    return touched_ && (differ(storedOrBlank(rated_, form_.NUMBER), form_) ||
                        differ(storedOrBlank(ninesRated_, nineForm_.NUMBER), nineForm_));
  }

  std::string teeName() const { return courseAndTee(tee_); }

  // Stores the shown tee's ratings (all fields blank: removes them). False,
  // after saying why, when they are refused or cannot be written.
  bool save() {
    if (s_.COURSEREADONLY) {
      refuseReadOnlyChange("course file", path_);
      return false;
    }
    std::string problem = allBlank(form_) ? "" : ratingsProblem(form_);
    if (problem.empty()) problem = ratingsProblem(nineForm_);
    if (!problem.empty()) {
      MESSAGE({problem, kCaption, MessageIcon::Exclamation});
      return false;
    }
    int e = storeChanged(table_, rated_, form_);
    if (!e) e = storeChanged(nineTable_, ninesRated_, nineForm_);
    if (e) {
      tellRatingsTrouble("The ratings of " + teeName() + " could not be saved in", path_, e);
      return false;
    }
    touched_ = false;
    window_.disable(RATINGSSAVE);
    window_.focus(COURSELIST);
    showNote();
    return true;
  }

  // Leaving with changed ratings asks whether to save them first; a refused
  // save keeps the window open. A read-only file cannot be saved, so
  // nothing is asked. Escape and the title bar's close button leave the
  // focus where it is, so what is being typed is taken first.
  bool mayLeave() {
    window_.acceptTyped();
    if (!changed() || s_.COURSEREADONLY) return true;
    const int answer = MESSAGE({"Save the changed ratings of " + teeName() + "?", kCaption,
                                MessageIcon::Question, BUTTON_YES + BUTTON_NO, BUTTON_YES});
    return answer != BUTTON_YES || save();
  }

  ProgramState &s_;
  Table &course_;
  const std::string path_; // the course file, as its table names it
  RatingsTable table_;
  NineRatingsTable nineTable_;
  RatingsByNumber rated_;          // every rated tee, as stored
  NineRatingsByNumber ninesRated_; // every tee with 9-hole ratings, as stored
  // The shown tee's course record, its ratings as typed, and the note.
  CourseRecord tee_ = cleared<CourseRecord>();
  RatingsRecord form_ = cleared<RatingsRecord>();
  NineRatingsRecord nineForm_ = cleared<NineRatingsRecord>();
  std::string note_;
  ui::Window window_;
  const ui::SortedListSource<CourseQueueEntry> rows_;
  std::size_t shownRow_ = 0; // list entry of the shown tee; 0 when none
  bool touched_ = false;
};

} // namespace

void COURSERATINGS(ProgramState &state, DataFiles &files) {
  RatingsWindow(state, files).run();
}

} // namespace rl::ratingswin
