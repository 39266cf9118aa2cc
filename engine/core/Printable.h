#pragma once
// Text from outside the game (a file name, a script line, a stored key) made safe to print in a
// message: control bytes, C1 controls and bytes that are not UTF-8 are written as \xNN, so a
// hostile input cannot move the cursor, recolour the terminal or hide the rest of the line.
// Well-formed UTF-8 text passes unchanged.

#include <string>
#include <string_view>

namespace engine {

std::string Printable(std::string_view text);

}  // namespace engine
