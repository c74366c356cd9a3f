/*
 * Converts a tee's 18-hole and 9-hole ratings between packed decimals and whole tenths, checks
 * them, and builds the names of their tables. The checks compare integers, so the record versions
 * of ratingsProblem first unpack the stored fields and then test them against the limits in the
 * header. A check stops at the first problem and returns its text; an empty string means that none
 * was found. The functions share no state and touch no file.
 */
#include "records/ratings_record.h"

#include <array>

#include "recordfile/table_name.h"

namespace rl {

std::string ratingsTableName(const std::string &courseFile) {
  return courseFile + std::string(kTableSeparator) + "RATINGS";
}

std::string nineRatingsTableName(const std::string &courseFile) {
  return courseFile + std::string(kTableSeparator) + "NINERATINGS";
}

int courseRatingTenths(const RatingsRecord &ratings) {
  // Multiplying comes before the fraction is dropped: 71.4 becomes 714, while the other order
  // would give 710.
  return int((Decimal(ratings.COURSERATING) * Decimal(10)).wholePart());
}

std::string ratingsProblem(int ratingTenths, int slope, const std::uint8_t (&strokeIndex)[kHoles]) {
  if (ratingTenths < kLowestCourseRatingTenths || ratingTenths > kHighestCourseRatingTenths)
    return "The Course Rating must be between 40.0 and 99.9.";
  if (slope < kLowestSlope || slope > kHighestSlope)
    return "The Slope Rating must be between 55 and 155.";
  // Slot 0 stays unused so that a stroke index addresses its slot directly. Holes count from 1, so
  // 0 can mean that the index is not yet given.
  std::array<int, kHoles + 1> holeOf{};
  for (int h = 1; h <= kHoles; ++h) {
    const int index = strokeIndex[hole(h)];
    // This test must precede the lookup below: a stored byte can be as high as 255, but holeOf has
    // only 19 slots.
    if (index < 1 || index > kHoles)
      return "The stroke index of hole " + std::to_string(h) + " must be between 1 and 18.";
    // If holes 3 and 7 both have index 5, holeOf[5] is already 3 when h reaches 7, and the message
    // names both holes.
    if (holeOf[index] != 0)
      return "Stroke index " + std::to_string(index) + " is given to hole " +
             std::to_string(holeOf[index]) + " and to hole " + std::to_string(h) +
             "; each stroke index belongs to one hole.";
    holeOf[index] = h;
  }
  // Eighteen different values from 1 to 18 use each value once, so a missing index needs no test
  // of its own.
  return {};
}

std::string ratingsProblem(const RatingsRecord &ratings) {
  return ratingsProblem(courseRatingTenths(ratings), ratings.SLOPE, ratings.STROKEINDEX);
}

NineRating nineRating(const NineRatingsRecord &ratings, Nine nine) {
  const auto tenths = [](const PackedDecimal<3, 1> &rating) {
    return int((Decimal(rating) * Decimal(10)).wholePart());
  };
  return nine == Nine::Front ? NineRating{tenths(ratings.FRONTRATING), ratings.FRONTSLOPE}
                             : NineRating{tenths(ratings.BACKRATING), ratings.BACKSLOPE};
}

void setNineRating(NineRatingsRecord &ratings, Nine nine, NineRating rating) {
  const auto slope = static_cast<std::int16_t>(rating.slope);
  if (nine == Nine::Front) {
    // The reverse of nineRating: 356 with one decimal place is stored as 35.6. The other nine's
    // pair is left as it was.
    ratings.FRONTRATING = Decimal::fromScaled(rating.ratingTenths, 1);
    ratings.FRONTSLOPE = slope;
  } else {
    ratings.BACKRATING = Decimal::fromScaled(rating.ratingTenths, 1);
    ratings.BACKSLOPE = slope;
  }
}

std::string ratingsProblem(const NineRatingsRecord &ratings) {
  for (const Nine nine : {Nine::Front, Nine::Back}) {
    const NineRating r = nineRating(ratings, nine);
    const std::string which = nine == Nine::Front ? "front" : "back";
    // Only a pair of two zeros is skipped. A slope of 113 with a rating of 0 counts as rated and
    // fails the rating range below.
    if (!r.rated()) continue;
    if (r.ratingTenths < kLowestNineRatingTenths || r.ratingTenths > kHighestNineRatingTenths)
      return "The " + which + " nine's Course Rating must be between 20.0 and 50.0.";
    if (r.slope < kLowestSlope || r.slope > kHighestSlope)
      return "The " + which + " nine's Slope Rating must be between 55 and 155.";
  }
  return {};
}

} // namespace rl
