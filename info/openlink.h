#pragma once

class QString;

namespace tessavue {

// Opens text (a web address) in the user's browser. Nothing is reported when it
// cannot be opened: the screen that asked simply stays as it was.
void openLink(const QString& text);

}  // namespace tessavue
