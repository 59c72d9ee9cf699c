#include "info/openlink.h"

#include "platform/documentopener.h"

#include <QString>

namespace tessavue {

// Below the threshold by default: only an explicit rule makes it speak.
Q_LOGGING_CATEGORY(lcLinks, "tessavue.links", QtCriticalMsg)

void openLink(const QString& text)
{
    // A link that leads nowhere is not worth interrupting the learner for; a
    // developer who asks for the log learns of it.
    if (!openDocument(text))
        qCWarning(lcLinks) << "could not open" << text;
}

}  // namespace tessavue
