// Desktops without a registry still have system information tools, only under other
// names: the current desktop's own comes first, then the others in a fixed order.
#include "platform/sysinfo.h"

#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <vector>

namespace tessavue {

namespace {

struct Tool {
    const char* program;
    const char* argument;  // empty for none
    const char* desktop;   // the desktop it belongs to, as XDG_CURRENT_DESKTOP names it
};

// In order of preference once the current desktop's own tool has had its turn.
constexpr Tool kTools[] = {
    {"kinfocenter", "", "KDE"},
    {"gnome-control-center", "info-overview", "GNOME"},
    {"hardinfo", "", ""},
};

std::vector<const Tool*> toolsInOrder()
{
    const QStringList desktops =
        qEnvironmentVariable("XDG_CURRENT_DESKTOP").split(QLatin1Char(':'), Qt::SkipEmptyParts);
    std::vector<const Tool*> order;
    for (const Tool& tool : kTools) {
        if (desktops.contains(QLatin1String(tool.desktop), Qt::CaseInsensitive))
            order.push_back(&tool);
    }
    for (const Tool& tool : kTools) {
        if (std::find(order.begin(), order.end(), &tool) == order.end())
            order.push_back(&tool);
    }
    return order;
}

}  // namespace

bool startSystemInformation()
{
    // Looked up afresh each time, so a tool installed while the program runs is found.
    // The tool starts by its full path with its arguments as a list: no command text
    // is ever split, whatever characters the folders on PATH hold.
    for (const Tool* tool : toolsInOrder()) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(tool->program));
        if (path.isEmpty())
            continue;
        QStringList arguments;
        if (*tool->argument)
            arguments << QString::fromLatin1(tool->argument);
        return QProcess::startDetached(path, arguments);
    }
    return false;
}

}  // namespace tessavue
