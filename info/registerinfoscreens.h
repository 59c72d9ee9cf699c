#pragma once

namespace tessavue {

class MainWindow;

// Makes the introduction, the help screen and the About box openable by name.
void registerInfoScreens(MainWindow& window);

}  // namespace tessavue
