// The start state of the program-wide variables.
#include "records/program_state.h"

#include "records/table_declarations.h"

#include <cstring>

namespace rl {

ProgramState::ProgramState()
    : CURRENTTAB(0), LISTBYSCORE(ListOrder::Course), CURRENTPOINTER(0), PENDINGADD(0),
      PENDINGINTRANSACTION(false), SAVEROUND(false), RDELETE(false), CDELETE(false),
      RCNDELETE(false), PRINTED(false), NEWFILE(false), COURSENUMBER(0), IWIDTH(0), IHEIGHT(0),
      GRAPHICNUMBER(0), GLOBALREQUEST(0), GLOBALRESPONSE(0) {
  clearRecord(RLG);
  clearRecord(COU);
  clearRecord(CHG);
  // Blanks go into every byte, the binary numbers included, so a stroke count here reads 8224
  // (0x2020), not 0.
  std::memset(&CURRENTRECORD, ' ', sizeof CURRENTRECORD);
  setText(ROUNDLEDGERFILE, "");
  setText(CHANGEFILE, "");
  setText(CURRENTTEXT, "");
  setText(CURRENTSORTKEY, "");
  setText(NEWSORTKEY, "");
  rounds.TABQUEUE.setOrder(tabQueueOrder());
  CQUEUE.setOrder(courseQueueOrder());
  COURSEQUEUE.setOrder(courseTabOrder());
  // The initializer list set only LISTBYSCORE; this call also gives ALLQUEUE its matching order.
  setListOrder(ListOrder::Course);
}

// Change the order through here: assigning LISTBYSCORE alone would leave ALLQUEUE adding entries
// by the previous key.
void ProgramState::setListOrder(ListOrder order) {
  LISTBYSCORE = order;
  rounds.ALLQUEUE.setOrder(allQueueOrder(order));
}

} // namespace rl
