// The record layer's process-wide state, made on first use so that it
// exists before any table of a static object opens.
#include "recordfile/process_state.h"

namespace rl {

RecordLayerState &recordLayer() {
  static RecordLayerState state;
  return state;
}

} // namespace rl
