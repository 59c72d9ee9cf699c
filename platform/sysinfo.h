// Starting the platform's system information tool.
#pragma once

namespace tessavue {

// Starts the tool in a normal window that takes the focus, without waiting for it.
// False when the platform knows no such tool or it could not be started.
bool startSystemInformation();

}  // namespace tessavue
