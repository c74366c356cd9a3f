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

// The name that opens the ratings table of a course file: "CourseFl\!RATINGS".
std::string ratingsTableName(const std::string &courseFile);

inline constexpr int kLowestCourseRatingTenths = 400;  // 40.0
inline constexpr int kHighestCourseRatingTenths = 999; // 99.9, what the field holds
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

} // namespace rl
