/*
 * Builds a band's item list: each method fills a spec with its place and content, then hands it to
 * add, which appends it and returns the stored item for the caller to style in place.
 */
#include "platform/report/layout.h"

namespace rl::report {

// The reference points into items_, so adding another item to this band may reallocate the vector
// and leave it dangling; finish styling one item before adding the next.
template <class Spec> Spec &Band::add(Spec spec) {
  items_.emplace_back(std::move(spec));
  return std::get<Spec>(items_.back());
}

TextSpec &Band::text(Rect at, std::string text) {
  TextSpec spec;
  spec.at = at;
  spec.text = std::move(text);
  return add(std::move(spec));
}

ValueSpec &Band::value(Rect at, std::string picture, Binding source) {
  ValueSpec spec;
  spec.at = at;
  spec.picture = std::move(picture);
  spec.source = std::move(source);
  return add(std::move(spec));
}

// The empty binding is what marks the item as the page number.
ValueSpec &Band::pageNumber(Rect at, std::string picture) {
  return value(at, std::move(picture), {});
}

LineSpec &Band::line(Rect at) {
  LineSpec spec;
  spec.at = at;
  return add(std::move(spec));
}

BoxSpec &Band::box(Rect at) {
  BoxSpec spec;
  spec.at = at;
  return add(std::move(spec));
}

PictureSpec &Band::picture(Rect at, std::shared_ptr<const QImage> image) {
  PictureSpec spec;
  spec.at = at;
  spec.image = std::move(image);
  return add(std::move(spec));
}

PictureSpec &Band::picture(Rect at, std::string name) {
  PictureSpec spec;
  spec.at = at;
  spec.name = std::move(name);
  return add(std::move(spec));
}

} // namespace rl::report
