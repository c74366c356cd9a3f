#pragma once
// The layouts of the print preview window and its two dialogs, and their
// control numbers.
#include "platform/ui/layout.h"

#include <cstdint>

namespace rl::preview {

// The window's state, as its procedure and bindings share it.
struct PreviewState {
  std::int32_t IMAGECOUNT = 0;
  std::int32_t CURRENTPAGE = 1; // first page shown (thumbnails) or the page shown (zoom)
  std::int32_t PAGESACROSS = 1;
  std::int32_t PAGESDOWN = 1;
  // The display mode: exactly one is 1.
  std::uint8_t ZOOMNOZOOM = 1;
  std::uint8_t ZOOMPAGEWIDTH = 0;
  std::uint8_t ZOOM50 = 0;
  std::uint8_t ZOOM75 = 0;
  std::uint8_t ZOOM100 = 0;
  std::uint8_t ZOOM200 = 0;
  std::uint8_t ZOOM300 = 0;
  double ZOOMMODIFIER = 1;
  std::int32_t IMAGEWIDTH = 0; // of the first page, dialog units
  std::int32_t IMAGEHEIGHT = 0;
  double IMAGEASPECTRATIO = 1;
  std::int32_t THUMBNAILSPRESENT = 0;
  bool ZOOMPRESENT = false;
  std::int32_t DISPLAYEDPAGESACROSS = 0;
  std::int32_t DISPLAYEDPAGESDOWN = 0;
  std::int32_t THUMBNAILWIDTH = 0;
  std::int32_t THUMBNAILHEIGHT = 0;
  double THUMBNAILASPECTRATIO = 1;
  std::int32_t TOTALXSEPARATION = 0;
  std::int32_t TOTALYSEPARATION = 0;
  std::uint8_t RETURNVALUE = 0;
};

// The preview window, in declaration order.
inline constexpr int FILEMENU = 1;
inline constexpr int PRINT = 2;
inline constexpr int SAVEPDF = 3;
inline constexpr int EXIT = 4;
inline constexpr int VIEWMENU = 5;
inline constexpr int NEXT = 6;
inline constexpr int PREVIOUS = 7;
inline constexpr int JUMP = 8;
inline constexpr int CHANGEDISPLAY = 9;
inline constexpr int ZOOMMENU = 10;
inline constexpr int ZOOMNOZOOM = 11;
inline constexpr int ZOOMPAGEWIDTH = 12;
inline constexpr int ZOOM50 = 13;
inline constexpr int ZOOM75 = 14;
inline constexpr int ZOOM100 = 15;
inline constexpr int ZOOM200 = 16;
inline constexpr int ZOOM300 = 17;
inline constexpr int PRINTBUTTON = 18;
inline constexpr int EXITBUTTON = 19;
inline constexpr int ZOOMBUTTON = 20;
inline constexpr int CURRENTPAGE = 22; // after its prompt
inline constexpr int PAGESACROSS = 24;
inline constexpr int PAGESDOWN = 26;
// Controls made at run time.
inline constexpr int MEASUREPICTURE = 100; // measures the first page, then goes
inline constexpr int ZOOMPICTURE = 102;
inline constexpr int FIRSTFRAME = 104;   // frame of thumbnail cell k: 104 + k - 1
inline constexpr int FIRSTPICTURE = 204; // picture of thumbnail cell k: 204 + k - 1
inline constexpr int kMaxPages = 10;     // across and down
inline constexpr int kToolBarHeight = 18;

ui::Layout previewLayout(PreviewState &s);

// The jump dialog.
inline constexpr int JUMPPAGE = 2;
inline constexpr int OKBUTTON = 3;
inline constexpr int CANCELBUTTON = 4;
ui::Layout jumpLayout(std::int32_t &page, std::int32_t pageCount);

// The display dialog.
inline constexpr int INPUTPAGESACROSS = 3; // in their group boxes
inline constexpr int INPUTPAGESDOWN = 5;
inline constexpr int OK = 6;
ui::Layout selectDisplayLayout(std::int32_t &pagesAcross, std::int32_t &pagesDown);

} // namespace rl::preview
