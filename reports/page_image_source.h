#pragma once
// The report's page images as pictures of the preview's image controls:
// measured by their size in inches at the screen's resolution and drawn as
// vectors, so a zoomed page is sharp at every factor. Thumbnails are drawn
// once per page and size and kept, so paging back and forth or repainting
// never draws a page again.
#include "platform/ui/picture_source.h"

#include <QCache>
#include <QPixmap>
#include <QString>

namespace rl::preview {

class PageImageSource : public ui::PictureSource {
public:
  enum class Drawing { Vectors, KeptThumbnails };
  explicit PageImageSource(Drawing drawing);

  // A page that cannot be read counts as a blank Letter page.
  QSize naturalSize(const std::string &file) const override;
  void draw(QPainter &painter, const std::string &file, const QRect &target) const override;

  // How many thumbnails were drawn (not taken from those kept).
  int thumbnailsDrawn() const { return drawn_; }

private:
  Drawing drawing_;
  mutable QCache<QString, QPixmap> kept_;
  mutable int drawn_ = 0;
};

} // namespace rl::preview
