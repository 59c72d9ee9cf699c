#include "platform/documentopener.h"

#include <QByteArray>
#include <QString>

#include <windows.h>
// Needs windows.h before it.
#include <shellapi.h>

namespace tessavue {

bool openDocument(const QString& target)
{
    // The ANSI entry point takes the text in the system's 8-bit code page, which is
    // what toLocal8Bit gives on Windows. No owner window and no verb: the shell runs
    // the target's default action in a normal window.
    const QByteArray file = target.toLocal8Bit();
    const HINSTANCE result =
        ShellExecuteA(nullptr, nullptr, file.constData(), nullptr, nullptr, SW_SHOWNORMAL);
    // Values above 32 mean success; anything lower is an error code.
    return reinterpret_cast<INT_PTR>(result) > 32;
}

}  // namespace tessavue
