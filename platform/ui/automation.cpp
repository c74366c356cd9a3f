// The one automation hook of the process.
#include "platform/ui/automation.h"

#include <QGuiApplication>

namespace rl::ui {

namespace {
Automation *installed = nullptr;
}

Automation *Automation::current() {
  return installed;
}
void Automation::install(Automation *automation) {
  installed = automation;
}

} // namespace rl::ui
