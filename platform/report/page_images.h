#pragma once
// Page images: a report's finished pages held as SVG files in a temporary
// folder, one file per page, listed in page order. Each image is sized in
// inches with its view box in thousandths of an inch, so it prints and shows
// at any scale. The folder and its files go when the object goes.
//
//   PageImages images;                       // a fresh temporary folder
//   Report report(layout, images);           // each finished page is written
//   ... report.print(band) ... report.end();
//   REPORTPREVIEW(state, images.files());    // full paths in page order
//   printPageImages(images.files(), printer);
#include "platform/report/page.h"

#include <QRectF>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class QPainter;
class QPrinter;

namespace rl::report {

class PageImages : public PageSink {
public:
  PageImages();
  ~PageImages() override;

  // Writes the page as the next image. A page that cannot be written (no
  // temporary folder, a full disk) is left out and the failure kept in error().
  void addPage(const Page &page) override;

  const QStringList &files() const { return files_; }
  // Empty while every page was written; else what went wrong, with the file.
  const QString &error() const { return error_; }

private:
  QTemporaryDir folder_;
  QStringList files_;
  QString error_;
};

// Draws the page image in file scaled into target (proportions kept, centred);
// draws nothing when the file is not a readable image.
void drawPageImage(QPainter &painter, const QString &file, const QRectF &target);

// Sets up a printer for the images before the print dialog shows it: the
// document's name (the job's title), the first page's paper size and
// orientation, the whole sheet as the drawing area.
void preparePrinter(QPrinter &printer, const QStringList &files, const QString &documentName);

// The paper the pages print on at their full size, for the print dialog to
// say: "Letter, 8.5 x 11 in"; empty without a readable first page.
QString paperNote(const QStringList &files);

// Prints the images on the printer the caller set up (in the system print
// dialog, for example), one per sheet, each at its size and centred, on
// paper of the first page's size whatever paper the printer was set to;
// honours the printer's page range. Printed to a PDF file, the file's copied
// text reads as printed. False, with a reason in error, when the printer
// cannot start or the file cannot be written.
bool printPageImages(const QStringList &files, QPrinter &printer, QString *error = nullptr);

// Writes the images as one PDF file, one page per image at its size. False,
// with a reason naming the file in error, when it cannot be written.
bool writePageImagesPdf(const QStringList &files, const QString &pdfPath, QString *error);

} // namespace rl::report
