// Page images as pictures: measured in inches at the screen's resolution,
// thumbnails drawn once per page and size by the workers and kept.
#include "reports/page_image_source.h"

#include "preview_pages.h"
#include "tests/support/gui_app.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

namespace rl {
namespace {

using preview::PageImageSource;

// How many pixels of the image are dark: a drawn page has its frame and number.
int darkPixels(const QImage &image) {
  int dark = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      dark += qGray(image.pixel(x, y)) < 128;
  return dark;
}

QImage drawn(const PageImageSource &source, const std::string &file, QSize size) {
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::gray);
  QPainter painter(&image);
  source.draw(painter, file, image.rect());
  return image;
}

TEST(PageImages, PagesMeasureTheirInchesAndUnreadableOnesCountAsBlankLetterPages) {
  test::ensureWideScreenApp();
  const test::TestPages pages(1);
  const PageImageSource source(PageImageSource::Drawing::Vectors);
  EXPECT_EQ(source.naturalSize(pages.file(1)), QSize(816, 1056)); // 8.5 x 11 in at 96 dpi
  EXPECT_EQ(source.naturalSize("/no/such/page.svg"), QSize(816, 1056));
  EXPECT_GT(darkPixels(drawn(source, pages.file(1), {200, 260})), 100);
  EXPECT_EQ(darkPixels(drawn(source, "/no/such/page.svg", {200, 260})), 0);
}

TEST(PageImages, ThumbnailsAreDrawnOncePerPageAndSize) {
  test::ensureWideScreenApp();
  const test::TestPages pages(2);
  const PageImageSource source(PageImageSource::Drawing::KeptThumbnails);
  EXPECT_EQ(darkPixels(drawn(source, pages.file(1), {100, 130})), 0); // blank until drawn
  drawn(source, pages.file(1), {100, 130}); // asked again while being drawn
  source.finishThumbnails();
  EXPECT_EQ(source.thumbnailsDrawn(), 1);
  for (int again = 0; again < 3; ++again)
    EXPECT_GT(darkPixels(drawn(source, pages.file(1), {100, 130})), 20);
  EXPECT_EQ(source.thumbnailsDrawn(), 1);
  drawn(source, pages.file(1), {50, 65});
  drawn(source, pages.file(2), {100, 130});
  source.finishThumbnails();
  EXPECT_EQ(source.thumbnailsDrawn(), 3);
}

} // namespace
} // namespace rl
