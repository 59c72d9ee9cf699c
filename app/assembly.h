// Puts the program together: which screens the frame can open, under which names,
// and what each main-menu entry does.
#pragma once

namespace tessavue {

class MainWindow;
class StateFolder;

// Registers every screen with the empty frame, fills its main menu and runs its open
// step (the welcome panel opens). state must outlive window.
void assembleProgram(MainWindow& window, const StateFolder& state);

}  // namespace tessavue
