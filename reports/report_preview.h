#pragma once
// The print preview: every report's pages are shown here before anything is
// printed. The player pages through them as a grid of thumbnails or one page
// zoomed, may save them as a PDF file, and leaves with Print or Exit.
#include "records/program_state.h"

#include <QString>
#include <QStringList>

namespace rl {

// Shows the page images of PRINTPREVIEWQUEUE (file names in page order, at
// least one) in the "Report Preview" window until the player prints or
// leaves. Sets GLOBALRESPONSE to 1 when the player chose Print, else 2; the
// caller prints. reportName gives the PDF file its default name.
void REPORTPREVIEW(ProgramState &state, const QStringList &PRINTPREVIEWQUEUE,
                   const QString &reportName = {});

// The preview of the pages and, when the player chose Print there, the
// system print dialog and the pages to the printer chosen; the print job and
// the PDF file carry the title. A failure to print is told in a message box.
// Every printed page of the program goes this way: the reports and the
// Handicap Index window's scoring record. It needs no program state.
void previewAndPrint(const QStringList &pages, const QString &title);

} // namespace rl
