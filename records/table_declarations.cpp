// The program's tables declared once, from their record structs.
#include "records/table_declarations.h"

#include "records/declaration_builder.h"

#include <cstring>

namespace rl {

namespace {

using namespace KeyFlag;

// The round layout, shared by ROUNDLEDGER and CHANGE (which lacks NUMBER).
template <class Record> void declareRoundFields(DeclarationBuilder &b) {
  // One list serves both record types, so a field added here must exist in RoundRecord and
  // ChangeRecord alike, or be guarded as NUMBER is.
  RL_FIELD(b, Record, DELETED);
  RL_FIELD(b, Record, GRAPHICFILE1);
  RL_FIELD(b, Record, GRAPHICFILE2);
  RL_FIELD(b, Record, GRAPHICFILE3);
  // For a Record without NUMBER the requires test is false and the branch is discarded, so the
  // template still compiles for ChangeRecord.
  if constexpr (requires { Record::NUMBER; }) RL_FIELD(b, Record, NUMBER);
  RL_FIELD(b, Record, HOLES);
  RL_FIELD(b, Record, PARHOLES);
  RL_FIELD(b, Record, TEES);
  RL_FIELD(b, Record, FEES);
  RL_FIELD(b, Record, STROKES);
  RL_FIELD(b, Record, GREEN);
  RL_FIELD(b, Record, SAND);
  RL_FIELD(b, Record, WATER);
  RL_FIELD(b, Record, OOB);
  // The struct has a separate PUTTS member, declared further down, so this one needs its own C++
  // name although it is declared as PUTTS.
  RL_FIELD_AS(b, Record, HOLEPUTTS, "PUTTS");
  RL_FIELD(b, Record, DRIVE);
  RL_FIELD(b, Record, LOST);
  RL_FIELD(b, Record, FAIRWAY);
  RL_FIELD(b, Record, CUST);
  RL_FIELD(b, Record, COURSE);
  RL_FIELD(b, Record, DATE);
  RL_FIELD(b, Record, COURSERATING);
  RL_FIELD(b, Record, SCORE);
  RL_FIELD(b, Record, PUTTS);
  RL_FIELD(b, Record, SLOPE);
  RL_FIELD(b, Record, HANDICAP);
  RL_FIELD(b, Record, MONEY);
  RL_FIELD(b, Record, CREATED);
  RL_FIELD(b, Record, CHANGED);
  RL_FIELD(b, Record, COURSEKEY);
  RL_FIELD(b, Record, SCOREKEY);
  RL_FIELD(b, Record, DATEKEY);
}

TableDeclaration makeRoundLedger() {
  DeclarationBuilder b("RLG", sizeof(RoundRecord));
  declareRoundFields<RoundRecord>(b);
  // Optional leaves a record out of a key while its key value is 0 or blank, which is why
  // DELETEKEY holds just the marked rounds.
  constexpr std::uint8_t kShortcut = Duplicates | Optional | CaseInsensitive;
  // Keys are numbered from 0 in the order of these calls: CREATEDKEY is 0, DELETEKEY 1 and
  // COURSESHORTKEY 6. kDeleteKey and kCourseShortKey repeat those numbers, so a key inserted ahead
  // of them means changing the constants too.
  b.key("CREATEDKEY", Duplicates, {"CREATEDDATE", "CREATEDTIME", "DELETED"});
  b.key("DELETEKEY", kShortcut, {"DELETED"});
  b.key("COURSEKEYKEY", kShortcut, {"COURSEKEY"});
  b.key("SCOREKEYKEY", kShortcut, {"SCOREKEY"});
  b.key("DATEKEYKEY", kShortcut, {"DATE"});
  b.key("SLOPEKEY", kShortcut, {"SLOPE"});
  b.key("COURSESHORTKEY", kShortcut, {"COURSE"});
  b.key("SCORESHORTKEY", kShortcut, {"SCORE"});
  b.key("COARSERATINGKEY", kShortcut, {"COURSERATING"});
  b.key("PUTTSKEY", kShortcut, {"PUTTS"});
  b.key("MONEYKEY", kShortcut, {"MONEY"});
  b.table().createAttribute = true;
  // table() gives access to the declaration inside the builder, so a plain return would copy it;
  // the move takes it over from a builder that is about to go.
  return std::move(b.table());
}

TableDeclaration makeCourse() {
  DeclarationBuilder b("COU", sizeof(CourseRecord));
  RL_FIELD(b, CourseRecord, COURSENAME);
  RL_FIELD(b, CourseRecord, NUMBER);
  RL_FIELD(b, CourseRecord, DELETED);
  RL_FIELD(b, CourseRecord, SLOPE);
  RL_FIELD(b, CourseRecord, LENGTH);
  RL_FIELD(b, CourseRecord, PAR);
  RL_FIELD(b, CourseRecord, RATING);
  RL_FIELD(b, CourseRecord, TEES);
  RL_FIELD(b, CourseRecord, CUSTOM);
  RL_FIELD_AS(b, CourseRecord, HOLELENGTH, "LENGTH");
  RL_FIELD(b, CourseRecord, HAND);
  b.key("KEYCOURSENAME", Duplicates | CaseInsensitive, {"COURSENAME"});
  b.table().name = "CourseFl";
  b.table().createAttribute = true;
  return std::move(b.table());
}

TableDeclaration makeRatings() {
  DeclarationBuilder b("RAT", sizeof(RatingsRecord));
  RL_FIELD(b, RatingsRecord, NUMBER);
  RL_FIELD(b, RatingsRecord, COURSERATING);
  RL_FIELD(b, RatingsRecord, SLOPE);
  RL_FIELD(b, RatingsRecord, STROKEINDEX);
  // Without the Duplicates flag a NUMBER can occur once, so a tee has at most one ratings record.
  b.key("KEYNUMBER", 0, {"NUMBER"});
  b.table().createAttribute = true;
  return std::move(b.table());
}

TableDeclaration makeNineRatings() {
  DeclarationBuilder b("NIN", sizeof(NineRatingsRecord));
  RL_FIELD(b, NineRatingsRecord, NUMBER);
  RL_FIELD(b, NineRatingsRecord, FRONTRATING);
  RL_FIELD(b, NineRatingsRecord, FRONTSLOPE);
  RL_FIELD(b, NineRatingsRecord, BACKRATING);
  RL_FIELD(b, NineRatingsRecord, BACKSLOPE);
  b.key("KEYNUMBER", 0, {"NUMBER"});
  b.table().createAttribute = true;
  return std::move(b.table());
}

TableDeclaration makeChange() {
  DeclarationBuilder b("CHG", sizeof(ChangeRecord));
  declareRoundFields<ChangeRecord>(b);
  return std::move(b.table());
}

} // namespace

// The table is built on the first call and kept for the rest of the run, so the returned reference
// stays valid. C++ makes that first initialisation happen once even with several threads. The
// other accessors work the same way.
const TableDeclaration &roundLedgerDeclaration() {
  static const TableDeclaration table = makeRoundLedger();
  return table;
}

const TableDeclaration &courseDeclaration() {
  static const TableDeclaration table = makeCourse();
  return table;
}

const TableDeclaration &ratingsDeclaration() {
  static const TableDeclaration table = makeRatings();
  return table;
}

const TableDeclaration &nineRatingsDeclaration() {
  static const TableDeclaration table = makeNineRatings();
  return table;
}

const TableDeclaration &changeDeclaration() {
  static const TableDeclaration table = makeChange();
  return table;
}

// The image must have at least table.recordSize bytes and be laid out as the table declares; a
// void pointer lets nothing here check that.
void clearRecord(void *image, const TableDeclaration &table) {
  auto *bytes = static_cast<unsigned char *>(image);
  std::memset(bytes, 0, table.recordSize);
  // Texts get blanks over their full size, after the zeroing that covers numbers and padding.
  // Overlays are skipped because they lie on bytes of other fields, where blanks would spoil
  // numbers just set to 0.
  for (const FieldDeclaration &f : table.fields)
    if (f.type == FieldType::String && !f.overlay) std::memset(bytes + f.offset, ' ', f.size);
}

} // namespace rl
