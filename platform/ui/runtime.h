#pragma once
// The window runtime in one include, and how a window is written with it.
//
// 1. Declare the layout as a table, control numbers in declaration order
//    (layout.h). Name the numbers as constants beside it:
//
//      enum { OKAY = 2, CANCEL = 3 };
//      Layout chooseCourseLayout(ProgramState &s) {
//        Layout l("Choose Golf Course", {260, 125});
//        l.font({"MS Sans Serif", 8}).icon("ghole.ico");
//        l.list({5, 5, 250, 65}).listFormat("145L(1)~Course Name~@s50@#4#40L~Tee~@s40@#9#")
//            .statusHint("Course Names").use("?CHOOSECOURSELIST");           // 1
//        l.button("Okay", {80, 80, 33, 37}).withIcon("check3.ICO").tooltip("Okay")
//            .withFont({"", 6, kBold});                                       // 2
//        l.button("Exit", {140, 80, 33, 37}, CANCEL).withIcon("cancel4.ICO"); // 3
//        return l;
//      }
//
//    The window's own attributes sit on the layout: systemMenu(false) (no
//    close button; only the program closes it), frame(WindowFrame::Double)
//    or frame(WindowFrame::None) (no title bar), centred(false), timer(...),
//    alert({Key::MouseRight, ...}) for keys and clicks anywhere in it.
//    Every window opened over another is modal.
//
//    Entries, texts, check boxes, radio groups, combos, spins and progress
//    bars take a Binding (binding.h): bind(variable) or bind(record, &Record::FIELD).
//    Colours are blue-green-red numbers (kNavy = Colour{0x800000}); a size of
//    kNatural lets the control take its natural size.
//
// 2. Run it (window.h): build, feed lists, loop over events, dispatch by number.
//
//      Window w(chooseCourseLayout(s));
//      SortedListSource<CourseQueueEntry> rows(s.CQUEUE, &CourseQueueEntry::POINTER, ...);
//      w.setListSource(CHOOSECOURSELIST, &rows);
//      while (auto e = w.nextEvent()) {
//        if (e->kind == EventKind::Open) { w.select(CHOOSECOURSELIST, 1); w.focus(CHOOSECOURSELIST); }
//        else if (e->kind == EventKind::Accepted && e->control == OKAY) { ...; w.close(); }
//        else if (e->kind == EventKind::Accepted && e->control == CANCEL) w.close();
//      }   // a CloseRequest (system menu) ends the loop unless w.cancelClose()
//
//    The player's accepted input is already in the bound variable when the
//    event arrives; after changing variables call w.display() (or
//    w.display(number)). Program-side changes never report events; post()
//    reports one on purpose (e.g. Accepted for a menu item).
//
// 3. Ask the player (dialogs.h): message(text, caption, icon, buttons, default),
//    openFileDialog / saveFileDialog, popupMenu, beep.
//
// 4. Test it (test_driver.h): a TestDriver scripts each window by caption and
//    answers the dialogs; the steps act on the real widgets.
//
//      TestDriver driver;
//      driver.when("Choose Golf Course").chooseRow(CHOOSECOURSELIST, 2).press(OKAY);
//      driver.when("Add Round").type(DATE, "3/15/24").press(ROUNDSAVE)
//          .check([](Driven &w) { ... });
//      driver.answerMessage(kButtonYes);
//      CHOOSECOURSE();
//      EXPECT_TRUE(driver.finished()) << driver.unfinished();
//
//    Driven::savePng(path) saves what a window shows, for a look at it.
#include "platform/ui/binding.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/event.h"
#include "platform/ui/geometry.h"
#include "platform/ui/icons.h"
#include "platform/ui/layout.h"
#include "platform/ui/list_format.h"
#include "platform/gui/style.h"
#include "platform/ui/picture_source.h"
#include "platform/ui/window.h"
