#include "info/openlink.h"

#include "platform/documentopener.h"

#include <QString>

namespace tessavue {

void openLink(const QString& text)
{
    // A link that leads nowhere is not worth interrupting the learner for.
    (void)openDocument(text);
}

}  // namespace tessavue
