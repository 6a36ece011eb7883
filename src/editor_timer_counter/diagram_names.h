#pragma once
// The names of the timer/counter window's output diagrams, built from its
// settings. A name either stands for a diagram the program draws or for
// none, and then the picture area is left empty.
#include <QString>

#include <cstdint>

namespace varn {

// Timer set: "610/image_<function>_<output code>_<flag>_0", numbers in
// decimal (function -1 while none is chosen).
QString fDiagramName_J2(int function, int code, int flag);

// Counter set: "620/image_<group>_<input class>_<output code>_1": group 0
// for functions 3 and 4, else the function minus 4; input class the input
// mode below 2, else 2; the output code one upper-case hexadecimal digit.
QString fDiagramName_J4(std::uint8_t function, std::uint8_t input, std::uint8_t output);

} // namespace varn
