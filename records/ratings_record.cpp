#include "records/ratings_record.h"

#include <array>

#include "recordfile/table_name.h"

namespace rl {

std::string ratingsTableName(const std::string &courseFile) {
  return courseFile + std::string(kTableSeparator) + "RATINGS";
}

int courseRatingTenths(const RatingsRecord &ratings) {
  return int((Decimal(ratings.COURSERATING) * Decimal(10)).wholePart());
}

std::string ratingsProblem(int ratingTenths, int slope, const std::uint8_t (&strokeIndex)[kHoles]) {
  if (ratingTenths < kLowestCourseRatingTenths || ratingTenths > kHighestCourseRatingTenths)
    return "The Course Rating must be between 40.0 and 99.9.";
  if (slope < kLowestSlope || slope > kHighestSlope)
    return "The Slope Rating must be between 55 and 155.";
  std::array<int, kHoles + 1> holeOf{};
  for (int h = 1; h <= kHoles; ++h) {
    const int index = strokeIndex[hole(h)];
    if (index < 1 || index > kHoles)
      return "The stroke index of hole " + std::to_string(h) + " must be between 1 and 18.";
    if (holeOf[index] != 0)
      return "Stroke index " + std::to_string(index) + " is given to hole " +
             std::to_string(holeOf[index]) + " and to hole " + std::to_string(h) +
             "; each stroke index belongs to one hole.";
    holeOf[index] = h;
  }
  return {};
}

std::string ratingsProblem(const RatingsRecord &ratings) {
  return ratingsProblem(courseRatingTenths(ratings), ratings.SLOPE, ratings.STROKEINDEX);
}

} // namespace rl
