#pragma once

namespace varn {

// Registers everything the program is made of with the layers below it: the
// resources (string table, pictures) and each instrument family's settings
// window. It also lets a write past the file-size limit fail rather than
// end the process. The program, the benches and the tests call it once at
// start-up.
void fRegisterProgramParts();

// Puts every piece of the program's shared state back to its start value:
// the link (port closed, nothing learnt about the line), the shared
// variables, the main window's public variables, the status texts, the
// device mirrors, both families' settings models, the transfers' images,
// the monitor's run state and records, and the progress and monitor
// windows as registered. No window may be open. The tests run it between
// cases, so that no case depends on what ran before it.
void fResetProgramState();

} // namespace varn
