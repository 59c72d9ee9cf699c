// The program's command line: --help, --version and the PDF export of worksheets.
// Without arguments of its own the program starts as usual.
#pragma once

#include <optional>

namespace tessavue {

class StateFolder;

// Before the application object exists: a run with arguments of the program's own
// never opens a window, so it is put on the offscreen platform and needs no display.
void prepareCommandLine(int argc, char* argv[]);

// After: nullopt for a plain start; otherwise the command line has been carried out
// and this is the exit status (0 done, 1 bad input or a failed write, 2 the licence
// has not been accepted).
std::optional<int> runCommandLine(const StateFolder& state);

}  // namespace tessavue
