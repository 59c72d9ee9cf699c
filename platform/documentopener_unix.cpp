#include "platform/documentopener.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace tessavue {

bool openDocument(const QString& target)
{
    // fromUserInput reads a bare path as a local file and anything else as an address,
    // the way the Windows shell treats the same text.
    return QDesktopServices::openUrl(QUrl::fromUserInput(target));
}

}  // namespace tessavue
