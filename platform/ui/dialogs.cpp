// Message boxes, file dialogs and pop-up menus over Qt's standard dialogs.
#include "platform/ui/dialogs.h"

#include "platform/ui/automation.h"
#include "platform/ui/layout.h"
#include "platform/ui/widgets.h"
#include "platform/ui/window.h"

#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>

#include <stdexcept>

#include <cctype>
#include <vector>

namespace rl::ui {

namespace {

QMessageBox::Icon qtIcon(MessageIcon icon) {
  switch (icon) {
  case MessageIcon::Information:
    return QMessageBox::Information;
  case MessageIcon::Question:
    return QMessageBox::Question;
  case MessageIcon::Exclamation:
    return QMessageBox::Warning;
  case MessageIcon::Hand:
    return QMessageBox::Critical;
  case MessageIcon::None:
    break;
  }
  return QMessageBox::NoIcon;
}

// A pattern that matches its letters in either case: "*.rlg" -> "*.[rR][lL][gG]".
std::string anyCase(std::string_view pattern) {
  if (pattern == "*.*") return "*";
  std::string out;
  for (const char ch : pattern) {
    const auto c = static_cast<unsigned char>(ch);
    if (std::isalpha(c)) {
      out += '[';
      out += static_cast<char>(std::tolower(c));
      out += static_cast<char>(std::toupper(c));
      out += ']';
    } else {
      out += ch;
    }
  }
  return out;
}

// The ending a pattern gives every name it matches: "*.pdf" -> "pdf"; empty
// for a pattern such as "*.*" or "*.rl?".
std::string plainSuffix(std::string_view pattern) {
  if (pattern.substr(0, 2) != "*.") return {};
  const std::string_view suffix = pattern.substr(2);
  return suffix.find_first_of("*?[;") == std::string_view::npos ? std::string(suffix)
                                                                : std::string();
}

// Runs a modal dialog or menu. Without a screen nobody can answer it, so
// after the headless limit it is closed and the wait counts as a fault.
// The window a dialog belongs to: the active one, else the innermost window
// of the program (a dialog opened as another window closes finds none
// active).
QWidget *dialogParent() {
  if (QWidget *active = QApplication::activeWindow()) return active;
  const auto &open = Window::openWindows();
  return open.empty() ? nullptr : open.back()->widget();
}

template <class Modal, class Run> auto runModal(Modal &modal, std::string_view what, Run run) {
  QTimer watchdog;
  bool timedOut = false;
  if (const int limit = headlessWaitLimitSeconds(); limit > 0) {
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, &modal, [&] {
      timedOut = true;
      modal.close();
    });
    watchdog.start(limit * 1000);
  }
  auto result = run();
  if (timedOut)
    throw std::runtime_error(std::string(what) + " waits for a person on a display without one");
  // The keyboard goes back to the window below, however the dialog was left
  // (Escape leaves some with no window active): its menus answer the first
  // click.
  if (QWidget *below = modal.parentWidget()) {
    below->activateWindow();
    below->raise();
  }
  return result;
}

void enterFolderOf(const QString &path) {
  QDir::setCurrent(QFileInfo(path).absolutePath());
}

std::optional<std::string> runFileDialog(const FileDialog &spec, bool save) {
  if (auto *automation = Automation::current()) {
    auto answer = automation->answerFile(spec, save);
    if (answer) enterFolderOf(qs(*answer));
    return answer;
  }
  QFileDialog dialog(dialogParent(), qs(spec.title), QDir::currentPath(),
                     qs(qtFileFilter(spec.filter)));
  dialog.setOption(QFileDialog::HideNameFilterDetails);
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialog.setFileMode(save || !spec.mustExist ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  if (save && !spec.confirmOverwrite) dialog.setOption(QFileDialog::DontConfirmOverwrite);
  if (!spec.startName.empty()) dialog.selectFile(qs(spec.startName));
  if (save) {
    // A name typed without an ending gets the chosen file type's, as on any
    // desktop: "plot" saved as a PDF document is "plot.pdf". The dialog names
    // a type by its whole filter or, hiding the details, by its name alone.
    const auto followType = [&dialog, patterns = splitValues(spec.filter)](const QString &type) {
      const QStringList types = dialog.nameFilters();
      std::string suffix;
      for (qsizetype i = 0; i < types.size() && std::size_t(2 * i + 1) < patterns.size(); ++i)
        if (types[i] == type || types[i].startsWith(type + " ("))
          suffix = plainSuffix(patterns[std::size_t(2 * i + 1)]);
      dialog.setDefaultSuffix(qs(suffix));
    };
    followType(dialog.selectedNameFilter());
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, followType);
  }
  const int result = runModal(dialog, spec.title, [&] { return dialog.exec(); });
  if (result != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  const QString chosen = QFileInfo(dialog.selectedFiles().front()).absoluteFilePath();
  enterFolderOf(chosen);
  return chosen.toStdString();
}

} // namespace

bool printDialog(QPrinter &printer, const std::string &note) {
  if (auto *automation = Automation::current()) {
    const auto answer = automation->answerPrint();
    if (!answer) return false;
    if (!answer->outputFile.empty()) {
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(qs(answer->outputFile));
    } else {
      printer.setOutputFormat(QPrinter::NativeFormat);
      printer.setPrinterName(qs(answer->printerName));
    }
    return true;
  }
  QPrintDialog dialog(&printer, dialogParent());
  if (!note.empty()) dialog.setWindowTitle(qs("Print (" + note + ")"));
  return runModal(dialog, "Print", [&] { return dialog.exec(); }) == QDialog::Accepted;
}

int message(std::string_view text, std::string_view caption, MessageIcon icon, int buttons,
            int defaultButton) {
  if (buttons == 0) buttons = kButtonOk;
  if (auto *automation = Automation::current())
    return automation->answerMessage(text, caption, icon, buttons, defaultButton);
  std::string lines(text);
  for (char &c : lines)
    if (c == '|') c = '\n';
  QMessageBox box(qtIcon(icon), qs(caption), qs(lines), QMessageBox::NoButton, dialogParent());
  const std::pair<int, QMessageBox::StandardButton> kinds[] = {
      {kButtonOk, QMessageBox::Ok},
      {kButtonYes, QMessageBox::Yes},
      {kButtonNo, QMessageBox::No},
      {kButtonCancel, QMessageBox::Cancel}};
  QAbstractButton *first = nullptr;
  for (const auto &[code, standard] : kinds) {
    if (!(buttons & code)) continue;
    QPushButton *button = box.addButton(standard);
    if (!first) first = button;
    if (code == defaultButton) box.setDefaultButton(button);
  }
  if (!box.defaultButton()) box.setDefaultButton(static_cast<QPushButton *>(first));
  // The box sizes itself to its text and buttons when shown; a spacer as
  // wide as the caption needs keeps a short text from cutting the caption.
  if (auto *grid = qobject_cast<QGridLayout *>(box.layout()))
    grid->addItem(new QSpacerItem(captionWidth(caption), 0), grid->rowCount(), 0, 1,
                  grid->columnCount());
  // Escape (and closing the box) answers Cancel, else No, else OK.
  const int escape = (buttons & kButtonCancel) ? kButtonCancel
                     : (buttons & kButtonNo)   ? kButtonNo
                                               : kButtonOk;
  for (const auto &[code, standard] : kinds)
    if (code == escape) box.setEscapeButton(box.button(standard));
  runModal(box, caption, [&] { return box.exec(); });
  for (const auto &[code, standard] : kinds)
    if (box.clickedButton() && box.standardButton(box.clickedButton()) == standard) return code;
  return escape;
}

int captionWidth(std::string_view caption) {
  QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
  font.setBold(true);
  const QFontMetrics metrics(font);
  // The icon, minimize, maximize and close: each about as wide as a line of
  // the title font, with the frame's padding round them.
  const int decorations = 4 * (metrics.height() + 6);
  return metrics.horizontalAdvance(qs(caption)) + decorations;
}

std::string qtFileFilter(std::string_view filter) {
  const auto parts = splitValues(filter);
  std::string out;
  for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
    if (!out.empty()) out += ";;";
    // The patterns as given for the eye, then the ones Qt matches with; the
    // dialog hides the last group (HideNameFilterDetails).
    std::string shown;
    std::string matched;
    for (const auto &pattern : splitValues(parts[i + 1], ';')) {
      if (!shown.empty()) shown += ' ', matched += ' ';
      shown += std::string(pattern);
      matched += anyCase(pattern);
    }
    out += std::string(parts[i]) + " (" + shown + ") (" + matched + ')';
  }
  return out;
}

std::optional<std::string> openFileDialog(const FileDialog &dialog) {
  return runFileDialog(dialog, false);
}
std::optional<std::string> saveFileDialog(const FileDialog &dialog) {
  return runFileDialog(dialog, true);
}

int popupMenu(std::string_view entries) {
  if (auto *automation = Automation::current()) return automation->answerPopup(entries);
  QMenu menu;
  int counted = 0;
  for (const auto &entry : splitValues(entries)) {
    if (entry == "-") {
      menu.addSeparator();
      continue;
    }
    const bool marked = !entry.empty() && (entry.front() == '-' || entry.front() == '+');
    QAction *action = menu.addAction(qs(marked ? entry.substr(1) : entry));
    action->setData(++counted);
    if (marked) {
      action->setCheckable(true);
      action->setChecked(entry.front() == '+');
    }
  }
  const QAction *chosen = runModal(menu, entries, [&] { return menu.exec(QCursor::pos()); });
  return chosen ? chosen->data().toInt() : 0;
}

void beep() {
  QApplication::beep();
}

} // namespace rl::ui
