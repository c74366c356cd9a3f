#pragma once
// The words of a refusal of typed text: what was typed, and what the box
// takes, as its display picture and the variable it is bound to allow.
//
//   typedRefusal("x5", "Strokes", Picture("n2"), bind(strokes))
//   -> "\"x5\" cannot be taken: Strokes takes a whole number from 0 to 99."
#include "platform/picture.h"
#include "platform/ui/binding.h"

#include <string>
#include <string_view>

namespace rl::ui {

// What a box with this picture, bound this way, takes: "a whole number from
// 0 to 99", "up to 40 characters", ... A box without a picture takes text.
std::string whatBoxTakes(const Picture *picture, const Binding &binding);

std::string typedRefusal(std::string_view typed, std::string_view box, const Picture *picture,
                         const Binding &binding);

} // namespace rl::ui
