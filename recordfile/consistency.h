#pragma once
// A failed consistency check inside the engine. It unwinds from wherever the
// damage was found (a page decoder, a descent, a page move) to the public
// entry point of RecordFile, which turns it into error 90 and the file's
// failure mark. It never leaves the engine.
namespace rl {

struct ConsistencyFailure {
  int check;
};

[[noreturn]] inline void failCheck(int check) {
  throw ConsistencyFailure{check};
}

} // namespace rl
