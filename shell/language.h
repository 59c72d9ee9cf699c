// Chooses the user's language at start, before any window is built.
#pragma once

class QCoreApplication;

namespace tessavue {

// Installs this program's translation and Qt's own (standard dialogs and buttons)
// for the first of the system locale's languages that has one. English is the
// language the texts are written in, so an English or C locale installs nothing.
// Returns whether a translation of this program was installed.
bool installTranslations(QCoreApplication& app);

}  // namespace tessavue
