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

int headlessWaitLimitSeconds() {
  return QGuiApplication::platformName() == QLatin1String("offscreen") ? 60 : 0;
}

} // namespace rl::ui
