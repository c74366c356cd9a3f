// The home page and the maker's page, both in the program's help window.
#include "messages/maker.h"

#include "platform/ui/help.h"

namespace rl {

void OPENHOMEPAGE() {
  ui::showHelpContents();
}

void OPENMAKERPAGE() {
  ui::showHelpTopic(kMakerTopic);
}

} // namespace rl
