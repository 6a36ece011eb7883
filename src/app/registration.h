#pragma once

namespace varn {

// Registers everything the program is made of with the layers below it: the
// resources (string table, pictures) and each instrument family's settings
// window. The program and the tests call it once at start-up.
void fRegisterProgramParts();

} // namespace varn
