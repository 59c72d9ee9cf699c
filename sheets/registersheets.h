#pragma once

namespace tessavue {

class MainWindow;

// Makes every exercise sheet openable by name and wires "12  Problems".
void registerSheets(MainWindow& window);

}  // namespace tessavue
