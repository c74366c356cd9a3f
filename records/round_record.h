#pragma once
// The round record of the player file (table ROUNDLEDGER, prefix RLG) and the
// holding record CHANGE (prefix CHG), byte for byte as stored. Every offset
// is checked at compile time. The per-hole fields STROKES1..STROKES18 and the
// like are arrays indexed by hole(h); the stamp groups CREATED and CHANGED
// hold the members CREATEDDATE/CREATEDTIME as CREATED.DATE/CREATED.TIME.
// The per-hole putts PUTTS1..PUTTS18 are HOLEPUTTS, apart from the total PUTTS.
#include "records/record_types.h"

namespace rl {

// The round's fields, shared by both layouts: those before NUMBER and those
// after it.
#define RL_ROUND_FIELDS_BEFORE_NUMBER                                                              \
  std::uint8_t DELETED; /* 1 = superseded or deleted, purged at the next load */                   \
  char GRAPHICFILE1[180];                                                                          \
  char GRAPHICFILE2[180];                                                                          \
  char GRAPHICFILE3[180];
#define RL_ROUND_FIELDS_AFTER_NUMBER                                                               \
  std::uint8_t HOLES;                                                                              \
  std::int16_t PARHOLES;                                                                           \
  char TEES[30];                                                                                   \
  std::int32_t FEES; /* not used; written as 0 */                                                  \
  std::int16_t STROKES[kHoles];                                                                    \
  std::uint8_t GREEN[kHoles];                                                                      \
  std::uint8_t SAND[kHoles];                                                                       \
  std::uint8_t WATER[kHoles];                                                                      \
  std::uint8_t OOB[kHoles];                                                                        \
  std::int16_t HOLEPUTTS[kHoles]; /* PUTTS1..PUTTS18; PUTTS is the round's total */                \
  std::int16_t DRIVE[kHoles];                                                                      \
  std::uint8_t LOST[kHoles];                                                                       \
  std::uint8_t FAIRWAY[kHoles];                                                                    \
  char CUST[kHoles][40]; /* not used; written blank */                                             \
  char COURSE[40];                                                                                 \
  char DATE[20]; /* the day number as digits, left-aligned; blank = no date */                     \
  PackedDecimal<3, 1> COURSERATING;                                                                \
  std::uint8_t SCORE;                                                                              \
  std::uint8_t PUTTS; /* carried into the lists; stays 0 */                                        \
  std::uint8_t SLOPE;                                                                              \
  PackedDecimal<5, 1> HANDICAP;                                                                    \
  std::int16_t MONEY;                                                                              \
  Stamp CREATED;                                                                                   \
  Stamp CHANGED;                                                                                   \
  char COURSEKEY[50];                                                                              \
  char SCOREKEY[50];                                                                               \
  char DATEKEY[50]; /* not filled; blank */

#pragma pack(push, 1)
struct RoundRecord {
  RL_ROUND_FIELDS_BEFORE_NUMBER
  std::int32_t NUMBER; // COU:NUMBER of the course played
  RL_ROUND_FIELDS_AFTER_NUMBER
};

// The round layout without NUMBER: a holding buffer that is never stored.
// Being 4 bytes short of a round and without its course number, it cannot
// hold a round whole; a round kept aside while its old version is written
// back is kept in a RoundRecord copy.
struct ChangeRecord {
  RL_ROUND_FIELDS_BEFORE_NUMBER
  RL_ROUND_FIELDS_AFTER_NUMBER
};
#pragma pack(pop)

// Offsets of the fields that both layouts share; CHANGE sits 4 bytes lower
// from HOLES on because it has no NUMBER.
#define RL_CHECK_ROUND_LAYOUT(Record, shift)                                                       \
  static_assert(offsetof(Record, DELETED) == 0);                                                   \
  static_assert(offsetof(Record, GRAPHICFILE1) == 1);                                              \
  static_assert(offsetof(Record, GRAPHICFILE2) == 181);                                            \
  static_assert(offsetof(Record, GRAPHICFILE3) == 361);                                            \
  static_assert(offsetof(Record, HOLES) == 545 - (shift));                                         \
  static_assert(offsetof(Record, PARHOLES) == 546 - (shift));                                      \
  static_assert(offsetof(Record, TEES) == 548 - (shift));                                          \
  static_assert(offsetof(Record, FEES) == 578 - (shift));                                          \
  static_assert(offsetof(Record, STROKES) == 582 - (shift));                                       \
  static_assert(offsetof(Record, GREEN) == 618 - (shift));                                         \
  static_assert(offsetof(Record, SAND) == 636 - (shift));                                          \
  static_assert(offsetof(Record, WATER) == 654 - (shift));                                         \
  static_assert(offsetof(Record, OOB) == 672 - (shift));                                           \
  static_assert(offsetof(Record, HOLEPUTTS) == 690 - (shift));                                     \
  static_assert(offsetof(Record, DRIVE) == 726 - (shift));                                         \
  static_assert(offsetof(Record, LOST) == 762 - (shift));                                          \
  static_assert(offsetof(Record, FAIRWAY) == 780 - (shift));                                       \
  static_assert(offsetof(Record, CUST) == 798 - (shift));                                          \
  static_assert(offsetof(Record, COURSE) == 1518 - (shift));                                       \
  static_assert(offsetof(Record, DATE) == 1558 - (shift));                                         \
  static_assert(offsetof(Record, COURSERATING) == 1578 - (shift));                                 \
  static_assert(offsetof(Record, SCORE) == 1580 - (shift));                                        \
  static_assert(offsetof(Record, PUTTS) == 1581 - (shift));                                        \
  static_assert(offsetof(Record, SLOPE) == 1582 - (shift));                                        \
  static_assert(offsetof(Record, HANDICAP) == 1583 - (shift));                                     \
  static_assert(offsetof(Record, MONEY) == 1586 - (shift));                                        \
  static_assert(offsetof(Record, CREATED) == 1588 - (shift));                                      \
  static_assert(offsetof(Record, CREATED) + offsetof(Stamp, DATE) == 1588 - (shift));              \
  static_assert(offsetof(Record, CREATED) + offsetof(Stamp, TIME) == 1592 - (shift));              \
  static_assert(offsetof(Record, CHANGED) == 1596 - (shift));                                      \
  static_assert(offsetof(Record, CHANGED) + offsetof(Stamp, DATE) == 1596 - (shift));              \
  static_assert(offsetof(Record, CHANGED) + offsetof(Stamp, TIME) == 1600 - (shift));              \
  static_assert(offsetof(Record, COURSEKEY) == 1604 - (shift));                                    \
  static_assert(offsetof(Record, SCOREKEY) == 1654 - (shift));                                     \
  static_assert(offsetof(Record, DATEKEY) == 1704 - (shift));                                      \
  static_assert(sizeof(Record) == 1754 - (shift))

RL_CHECK_ROUND_LAYOUT(RoundRecord, 0);
static_assert(offsetof(RoundRecord, NUMBER) == 541);
RL_CHECK_ROUND_LAYOUT(ChangeRecord, 4);
#undef RL_CHECK_ROUND_LAYOUT
#undef RL_ROUND_FIELDS_BEFORE_NUMBER
#undef RL_ROUND_FIELDS_AFTER_NUMBER

} // namespace rl
