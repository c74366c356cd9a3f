// One help window for the whole program. A window behind an application-
// modal dialog would not take input, so the help window is made a child
// window of the modal dialog that asks for help (and of nothing otherwise).
#include "platform/ui/help.h"

#include "platform/ui/help_viewer.h"

#include <QApplication>
#include <QPointer>

#include <utility>

namespace rl::ui {
namespace {

HelpHandler &handler() {
  static HelpHandler current;
  return current;
}

HelpViewer &viewer() {
  static QPointer<HelpViewer> window;
  QWidget *owner = QApplication::activeModalWidget();
  if (window && window->parentWidget() != owner) {
    const QRect place = window->geometry();
    window->setParent(owner, Qt::Window);
    window->setGeometry(place);
  }
  if (!window) window = new HelpViewer(HelpBook::builtIn(), owner);
  return *window;
}

void bringForward(HelpViewer &window) {
  window.show();
  window.raise();
  window.activateWindow();
}

void serve(const HelpRequest &request) {
  if (handler()) {
    handler()(request);
    return;
  }
  HelpViewer &window = viewer();
  const QString text = QString::fromStdString(request.text);
  switch (request.kind) {
  case HelpRequest::Kind::Contents:
    window.showContents();
    break;
  case HelpRequest::Kind::Search:
    window.showSearch(text);
    break;
  case HelpRequest::Kind::Topic:
    window.showTopic(text);
    break;
  }
  bringForward(window);
}

} // namespace

void showHelpContents() {
  serve({HelpRequest::Kind::Contents, {}});
}

void showHelpSearch(std::string_view words) {
  serve({HelpRequest::Kind::Search, std::string(words)});
}

void showHelpTopic(std::string_view keyword) {
  serve({HelpRequest::Kind::Topic, std::string(keyword)});
}

HelpHandler setHelpHandler(HelpHandler replacement) {
  return std::exchange(handler(), std::move(replacement));
}

} // namespace rl::ui
