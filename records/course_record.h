#pragma once
// The course record of the course file (table COURSE, prefix COU), byte for
// byte as stored, every offset checked at compile time. The per-hole fields
// LENGTH1..LENGTH18 and HAND1..HAND18 are arrays indexed by hole(h); the
// total length LENGTH stays its own field, so the hole lengths are
// HOLELENGTH.
#include "records/record_types.h"

namespace rl {

#pragma pack(push, 1)
struct CourseRecord {
  char COURSENAME[80]; // blank = purged at the next load
  std::int32_t NUMBER; // unique course number
  std::uint8_t DELETED;
  PackedDecimal<3, 0> SLOPE;
  PackedDecimal<5, 0> LENGTH;
  PackedDecimal<3, 0> PAR;    // not shown or edited; carried into the course list
  PackedDecimal<3, 0> RATING; // the course's par, entered as "Par:"
  char TEES[30];
  char CUSTOM[50];
  std::int16_t HOLELENGTH[kHoles]; // LENGTH1..LENGTH18
  std::uint8_t HAND[kHoles];       // par of each hole
};
#pragma pack(pop)

static_assert(offsetof(CourseRecord, COURSENAME) == 0);
static_assert(offsetof(CourseRecord, NUMBER) == 80);
static_assert(offsetof(CourseRecord, DELETED) == 84);
static_assert(offsetof(CourseRecord, SLOPE) == 85);
static_assert(offsetof(CourseRecord, LENGTH) == 87);
static_assert(offsetof(CourseRecord, PAR) == 90);
static_assert(offsetof(CourseRecord, RATING) == 92);
static_assert(offsetof(CourseRecord, TEES) == 94);
static_assert(offsetof(CourseRecord, CUSTOM) == 124);
static_assert(offsetof(CourseRecord, HOLELENGTH) == 174);
static_assert(offsetof(CourseRecord, HAND) == 210);
static_assert(sizeof(CourseRecord) == 228);

} // namespace rl
