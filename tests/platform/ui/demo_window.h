#pragma once
// A small window with one control of each common kind, declared as the
// program's windows are: a menu, a button, entries with pictures, a list over
// a sorted list with a column format, a sheet whose tabs come and go at run
// time, a radio group, a check box, a spin box, a combo box and a status bar.
#include "platform/sorted_list.h"
#include "platform/ui/layout.h"
#include "platform/ui/list_format.h"

#include <cstdint>
#include <string>

namespace rl::test {

#pragma pack(push, 1)
struct DemoRow {
  char COURSE[40];
  std::uint8_t SCORE;
  std::int32_t DATE;
};
#pragma pack(pop)

// Control numbers, as declaration order gives them; course tabs are created
// at run time as FIRSTCOURSETAB + i.
enum DemoControl {
  FILEMENU = 1,
  NEWITEM = 2,
  EXITITEM = 3,
  VIEWMENU = 4,
  BOLDITEM = 5,
  SAVE = 10,
  FEES = 11,
  NAME = 12,
  PLAYED = 13,
  SHEET = 14,
  ALLTAB = 15,
  NOTESTAB = 16,
  NOTE = 17,
  FIRSTCOURSETAB = 20,
  LIST = 40,
  ORDER = 41,
  BYCOURSE = 42,
  BYSCORE = 43,
  WALKED = 44,
  PAGES = 45,
  TEE = 46,
};

struct DemoState {
  Decimal fees;
  char name[20];
  std::int32_t played = 0;
  std::uint8_t order = 1;
  std::uint8_t walked = 0;
  std::int32_t pages = 1;
  std::string tee;
  std::uint8_t bold = 0;
  SortedList<DemoRow> rows{orderBy<DemoRow>(&DemoRow::COURSE)};
};

inline constexpr char kByCourse[] = "120L(2)~Course~@s20@#1#30R~Score~@n3@#2#40L~Date~@d01@#3#";
inline constexpr char kByScore[] = "30R~Score~@n3@#2#120L(2)~Course~@s20@#1#";

inline ui::Layout demoLayout(DemoState &s) {
  using namespace rl::ui;
  Layout layout("Demo Window", {300, 190});
  layout.font({"MS Sans Serif", 8, kPlain}).icon("ghole.ico").statusZones({-1, 60});
  layout.menu("&File");
  layout.item("&New").keys("Ctrl+N").statusHint("Start afresh");
  layout.separator();
  layout.item("E&xit");
  layout.end();
  layout.menu("&View");
  layout.item("&Bold").withBinding(bind(s.bold));
  layout.end();
  layout.button("Save", {250, 10, 33, 37}, SAVE)
      .withIcon("save.ICO")
      .tooltip("Save and exit")
      .withFont({"", 6, kBold});
  layout.entry(bind(s.fees), "n$9.2B", {40, 10, 50, 10});
  layout.entry(bind(s.name), "s20", {40, 25, 90, 10});
  layout.entry(bind(s.played), "d1", {40, 40, 50, 10});
  layout.sheet({3, 55, 240, 120});
  layout.tab("ALL");
  layout.end();
  layout.tab("Notes");
  layout.text("Only on the notes tab", {120, 160})
      .textColour(kNavy)
      .withFont({"Arial", 10, kBold | kItalic});
  layout.end();
  layout.list({8, 72, 230, 80}, LIST)
      .listFormat(kByCourse)
      .alert({Key::Insert, Key::Delete, Key::MouseDouble});
  layout.radioGroup(bind(s.order), {}).use("?ORDER");
  layout.radio("Course", Decimal(1), {10, 158});
  layout.radio("Score", Decimal(2), {60, 158});
  layout.check("Walked", bind(s.walked), {250, 60});
  layout.spin(bind(s.pages), "n2", {1, 10}, {250, 80, 30, 12});
  layout.combo(bind(s.tee), "s30", {250, 100, 45, 10})
      .dropDownValues(splitValues("Blue|White|Red"), 7);
  return layout;
}

} // namespace rl::test
