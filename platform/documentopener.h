// Hands a document or web address to the desktop, which opens it in the program the
// user has chosen for it (a web address in the default browser).
#pragma once

class QString;

namespace tessavue {

// True when the desktop accepted the target. Callers may ignore the answer: a
// target nothing can open is simply not opened.
bool openDocument(const QString& target);

}  // namespace tessavue
