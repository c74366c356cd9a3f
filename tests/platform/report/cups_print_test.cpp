// Printing through a real CUPS scheduler: the report's page images go to a
// cups-pdf queue through Qt's print support, as a printer chosen in the print
// dialog would get them, and the PDF that arrives must hold the pages' texts.
#include "platform/report/page_images.h"

#include "example_report.h"
#include "platform/report/report.h"
#include "tests/support/gui_app.h"
#include "tests/support/pdf_text.h"
#include "tests/support/private_cups.h"

#include <gtest/gtest.h>

#include <QPrinter>

namespace {

using namespace rl;
using namespace rl::report;

TEST(CupsPrint, PagesPrintedToACupsQueueArriveWithTheirTexts) {
  test::PrivateCups cups; // before the first question to CUPS
  if (!cups.start()) GTEST_SKIP() << "No private CUPS scheduler: " << cups.whyNot().toStdString();
  test::ensureGuiApp();

  test::ExampleReport example;
  PageImages images;
  example.printRounds(images, 23);
  ASSERT_EQ(images.files().size(), 2);

  QPrinter printer(QPrinter::HighResolution);
  printer.setPrinterName(cups.queue());
  ASSERT_TRUE(printer.isValid()) << cups.queue().toStdString() << cups.log().toStdString();
  ASSERT_EQ(printer.outputFormat(), QPrinter::NativeFormat);
  preparePrinter(printer, images.files(), "Rounds by course");
  QString error;
  ASSERT_TRUE(printPageImages(images.files(), printer, &error)) << error.toStdString();

  const QString pdf = cups.waitForPdf();
  ASSERT_FALSE(pdf.isEmpty()) << "no PDF arrived" << cups.log().toStdString();
  const QString text = test::pdfText(pdf);
  EXPECT_TRUE(text.contains("Roundledger")) << text.toStdString();
  EXPECT_TRUE(text.contains("Course 22"));
  EXPECT_TRUE(text.contains("Course 23"));
  EXPECT_TRUE(text.contains("/home/golfer/Player1.RLG"));
  EXPECT_EQ(text.count('\f'), 2) << "two pages";
}

} // namespace
