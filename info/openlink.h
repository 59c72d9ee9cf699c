#pragma once

#include <QLoggingCategory>

class QString;

namespace tessavue {

// Links that could not be opened. Silent unless QT_LOGGING_RULES turns it on
// ("tessavue.links=true"): users of the program never see a log.
Q_DECLARE_LOGGING_CATEGORY(lcLinks)

// Opens text (a web address) in the user's browser. Nothing is reported when it
// cannot be opened: the screen that asked simply stays as it was.
void openLink(const QString& text);

}  // namespace tessavue
