// Desktops without a registry still have system information tools, only under other
// names. A small stand-in registry answers the lookup of the tool's path with the
// command of the first such tool installed, so the caller's search runs unchanged.
#include "platform/sysinfo.h"

#include <QFileInfo>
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

QString fromLocal(const std::string& text)
{
    return QString::fromLocal8Bit(text.data(), qsizetype(text.size()));
}

// One word of a command as QProcess::splitCommand reads it back.
QString quoted(QString word)
{
    if (!word.contains(QLatin1Char(' ')) && !word.contains(QLatin1Char('"')))
        return word;
    word.replace(QLatin1String("\""), QLatin1String("\"\"\""));
    return QLatin1Char('"') + word + QLatin1Char('"');
}

// The command that starts the first installed tool, the current desktop's own first;
// empty when none is installed. Looked up afresh each time, so a tool installed while
// the program runs is found.
QString findToolCommand()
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

    for (const Tool* tool : order) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(tool->program));
        if (path.isEmpty())
            continue;
        QString command = quoted(path);
        if (*tool->argument)
            command += QLatin1Char(' ') + QString::fromLatin1(tool->argument);
        return command;
    }
    return {};
}

class ToolKey final : public RegistryKey {
public:
    explicit ToolKey(std::string command) : m_command(std::move(command)) {}

    std::optional<RegistryValue> queryValue(const std::string& valueName) const override
    {
        if (valueName != kSysInfoPathValue)
            return std::nullopt;
        return RegistryValue{kRegistryText, m_command};
    }

private:
    std::string m_command;
};

// Only the tool's path is known here; the shared-tools folder, which would hold a
// Windows program, never exists.
class ToolRegistry final : public Registry {
public:
    std::unique_ptr<RegistryKey> openKey(std::uint32_t root,
                                         const std::string& keyName) const override
    {
        if (root != kHkeyLocalMachine || keyName != kSysInfoPathKey)
            return nullptr;
        const QString command = findToolCommand();
        if (command.isEmpty())
            return nullptr;
        return std::make_unique<ToolKey>(command.toLocal8Bit().toStdString());
    }
};

class DesktopTools final : public SystemTools {
public:
    const Registry& registry() const override { return m_registry; }

    bool fileExists(const std::string& path) const override
    {
        return QFileInfo(fromLocal(path)).isFile();
    }

    bool startProgram(const std::string& path) const override
    {
        // The path may carry the tool's argument, so it is read as a command.
        const QStringList words = QProcess::splitCommand(fromLocal(path));
        if (words.isEmpty())
            return false;
        return QProcess::startDetached(words.first(), words.mid(1));
    }

private:
    ToolRegistry m_registry;
};

}  // namespace

const SystemTools& systemTools()
{
    static const DesktopTools tools;
    return tools;
}

}  // namespace tessavue
