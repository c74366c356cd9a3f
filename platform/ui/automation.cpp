// The one automation hook of the process.
#include "platform/ui/automation.h"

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
