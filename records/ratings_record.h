#pragma once
// The ratings of one tee (table RATINGS of the course file, prefix RAT), kept
// beside the course table so that the course records stay as they are: one
// record per course number, with the Course Rating, the Slope Rating and the
// stroke index of every hole that the handicap index needs.
#include "records/record_types.h"

#include <string>

namespace rl {

#pragma pack(push, 1)
struct RatingsRecord {
  std::int32_t NUMBER;              // COU:NUMBER of the tee
  PackedDecimal<3, 1> COURSERATING; // e.g. 71.4
  std::int16_t SLOPE;               // 55 to 155
  std::uint8_t STROKEINDEX[kHoles]; // 1 to 18, each once
};
#pragma pack(pop)

static_assert(offsetof(RatingsRecord, NUMBER) == 0);
static_assert(offsetof(RatingsRecord, COURSERATING) == 4);
static_assert(offsetof(RatingsRecord, SLOPE) == 6);
static_assert(offsetof(RatingsRecord, STROKEINDEX) == 8);
static_assert(sizeof(RatingsRecord) == 26);

// The 9-hole ratings of one tee (table NINERATINGS, prefix NIN), a table of
// its own so that RATINGS records keep their length and every course file
// stored before opens as it did: the front nine's (holes 1 to 9) and the
// back nine's (10 to 18) Course Rating and Slope Rating, each pair 0 when
// that nine is not rated. A nine-hole round counts only on a rated nine.
#pragma pack(push, 1)
struct NineRatingsRecord {
  std::int32_t NUMBER;             // COU:NUMBER of the tee
  PackedDecimal<3, 1> FRONTRATING; // e.g. 35.6
  std::int16_t FRONTSLOPE;
  PackedDecimal<3, 1> BACKRATING;
  std::int16_t BACKSLOPE;
};
#pragma pack(pop)

static_assert(offsetof(NineRatingsRecord, FRONTRATING) == 4);
static_assert(offsetof(NineRatingsRecord, FRONTSLOPE) == 6);
static_assert(offsetof(NineRatingsRecord, BACKRATING) == 8);
static_assert(offsetof(NineRatingsRecord, BACKSLOPE) == 10);
static_assert(sizeof(NineRatingsRecord) == 12);

// The name that opens the ratings table of a course file: "CourseFl\!RATINGS".
std::string ratingsTableName(const std::string &courseFile);
// ... and its 9-hole ratings table: "CourseFl\!NINERATINGS".
std::string nineRatingsTableName(const std::string &courseFile);

inline constexpr int kLowestCourseRatingTenths = 400;  // 40.0
inline constexpr int kHighestCourseRatingTenths = 999; // 99.9, what the field holds
// A nine's Course Rating: about half an 18-hole one.
inline constexpr int kLowestNineRatingTenths = 200;  // 20.0
inline constexpr int kHighestNineRatingTenths = 500; // 50.0
inline constexpr int kLowestSlope = 55;
inline constexpr int kHighestSlope = 155;

// The Course Rating in tenths (71.4 -> 714).
int courseRatingTenths(const RatingsRecord &ratings);

// What is wrong with the ratings, in words for the golfer; empty when they
// are sound (rating and slope in range, every stroke index 1-18 once).
std::string ratingsProblem(int ratingTenths, int slope, const std::uint8_t (&strokeIndex)[kHoles]);
// The same for a tee's ratings as a record holds them: the one rule the
// Ratings window accepts them by, and stored ratings are trusted by.
std::string ratingsProblem(const RatingsRecord &ratings);

// One nine's Course Rating (tenths) and Slope Rating; 0 and 0 when that
// nine is not rated.
struct NineRating {
  int ratingTenths = 0;
  int slope = 0;
  bool rated() const { return ratingTenths != 0 || slope != 0; }
};
enum class Nine { Front, Back };
NineRating nineRating(const NineRatingsRecord &ratings, Nine nine);
void setNineRating(NineRatingsRecord &ratings, Nine nine, NineRating rating);
// The same rule for the 9-hole ratings: each nine either not rated (both
// blank) or rated with both figures in range.
std::string ratingsProblem(const NineRatingsRecord &ratings);

} // namespace rl
