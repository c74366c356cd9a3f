/*
 * Builds one message from the caller's opening words, the course file's path and the error's text
 * and number, then shows it.
 */
#include "courses/ratings_trouble.h"

#include "messages/message_box.h"
#include "recordfile/error_text.h"

namespace rl {

void tellRatingsTrouble(const std::string &what, const std::string &path, int error) {
  MESSAGE({what + " the course file \"" + path + "\": " + errorText(error) + " (" +
               std::to_string(error) + ").",
           "Course Ratings", MessageIcon::Exclamation});
}

} // namespace rl
