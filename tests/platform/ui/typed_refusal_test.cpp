// What a refusal of typed text says a box takes, from its picture and the
// variable it is bound to.
#include "platform/ui/typed_refusal.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace rl::ui {
namespace {

TEST(TypedRefusal, SaysWhatThePictureAndTheVariableAllow) {
  std::uint8_t byte = 0;
  std::int16_t shortInt = 0;
  double real = 0;
  char text[40] = {};
  const struct {
    const char *picture;
    Binding binding;
    const char *takes;
  } cases[] = {
      // The narrower of picture and variable sets the limits.
      {"n2", bind(byte), "a whole number from 0 to 99"},
      {"n3", bind(byte), "a whole number from 0 to 255"},
      {"n5", bind(shortInt), "a whole number from 0 to 9,999"},
      {"n-7", bind(shortInt), "a whole number from -32,768 to 32,767"},
      // Decimals the variable cannot keep are refused, not dropped.
      {"n$9.2B", bind(shortInt), "an amount from $0 to $9,999, without cents"},
      {"n-5.1", bind(real), "a number from -99.9 to 999.9 with up to 1 decimal"},
      {"s30", bind(text), "up to 30 characters"},
      {"t1", bind(real), "a time of day as hours:minutes, from 00:00 to 23:59"},
  };
  for (const auto &c : cases) {
    const Picture picture(c.picture);
    EXPECT_EQ(whatBoxTakes(&picture, c.binding), c.takes) << c.picture;
  }
  const Picture strokes("n2");
  EXPECT_EQ(typedRefusal(" x5 ", "Strokes", &strokes, bind(byte)),
            "\"x5\" cannot be taken: Strokes takes a whole number from 0 to 99.");
}

} // namespace
} // namespace rl::ui
