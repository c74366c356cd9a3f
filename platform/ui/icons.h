#pragma once
// Icons and pictures. Names used in window and report layouts ("ghole.ico",
// "flag.gif", "Help4.ICO", "WHOLE.BMP") are the program's own art, vector
// drawings compiled in as Qt resources under ":/icons/<name>" and rendered
// sharp at any size; the case of the name does not matter, because the
// layouts write ".ico" and ".ICO" alike. Any other name, and every name with a
// folder in it, is a path of a picture file (picture_file.h: GIF, JPEG, BMP,
// ICO, PCX, Windows metafiles, PNG, SVG); the content decides the format, not
// the file name's extension.
#include "platform/gui/program_images.h"

#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QRectF>
#include <QSize>
#include <QString>

#include <string_view>

class QPainter;

namespace rl::ui {

// Program pictures that layouts describe without naming them.
inline constexpr char kPrinterIcon[] = "printer.ico";   // print preview: print
inline constexpr char kNoPrinterIcon[] = "noprint.ico"; // print preview: exit without printing
inline constexpr char kMagnifierIcon[] = "magnify.ico"; // print preview: zoom
inline constexpr char kZoomCursor[] = "zoom.cur";       // print preview: pointer over a page
inline constexpr char kMakerLogo[] = "logo.gif";        // About window

// The program image drawn into a transparent pixmap of the given size (its
// natural size when size is empty), proportions kept and centred; a null
// pixmap if there is no such program image.
QPixmap programPixmap(std::string_view name, QSize size = {});

// An icon from a program image (drawn from its vectors at each size asked
// for, with the style's disabled look) or a file; a null icon when nothing is
// readable.
QIcon loadIcon(std::string_view name);

// A picture at its natural size; a null image when nothing is readable.
QImage loadPicture(std::string_view nameOrPath);

// A pointer shape from a program image, its hot spot where the picture's
// purpose puts it (the lens centre of the zoom pointer); the arrow if there is
// no such program image.
QCursor programCursor(std::string_view name);

} // namespace rl::ui
