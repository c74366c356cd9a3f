#pragma once
// The report's page images as pictures of the preview's image controls:
// measured by their size in inches at the screen's resolution and drawn as
// vectors, so a zoomed page is sharp at every factor.
//
// Thumbnails are drawn once per page and size and kept, so paging back and
// forth or repainting never draws a page again. Drawing one takes tens of
// milliseconds (every text of the page is laid out), too long for a grid of
// a hundred to wait for: they are drawn by worker threads, newest request
// first, and each cell shows a blank page until its thumbnail is there.
#include "platform/ui/picture_source.h"

#include <QCache>
#include <QObject>
#include <QPixmap>
#include <QSet>
#include <QString>
#include <QThreadPool>

#include <atomic>

namespace rl::preview {

class PageImageSource : public ui::PictureSource {
public:
  enum class Drawing { Vectors, KeptThumbnails };
  explicit PageImageSource(Drawing drawing);
  ~PageImageSource() override;

  // A page that cannot be read counts as a blank Letter page.
  QSize naturalSize(const std::string &file) const override;
  void draw(QPainter &painter, const std::string &file, const QRect &target) const override;

  // How many thumbnails were drawn (not taken from those kept).
  int thumbnailsDrawn() const { return drawn_; }
  // Thumbnails asked for and not yet begun are drawn only if asked for
  // again: the display has changed, and they may no longer be shown.
  void forgetRequests() { ++generation_; }
  // Waits until every thumbnail asked for is drawn and shown.
  void finishThumbnails() const;
  // The same for every page image source there is (for tests and screenshots).
  static void finishAllThumbnails();

private:
  void request(const QString &file, QSize pixels, qreal ratio, const QString &key) const;

  Drawing drawing_;
  mutable QCache<QString, QPixmap> kept_;
  mutable QSet<QString> asked_; // being drawn
  mutable int drawn_ = 0;
  mutable int requests_ = 0; // the newest request has the highest priority
  std::atomic<int> generation_ = 0;
  mutable QThreadPool workers_;
  QObject receiver_; // delivers drawn thumbnails in the window's thread; goes first
};

} // namespace rl::preview
