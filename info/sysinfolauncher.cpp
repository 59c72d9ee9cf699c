#include "info/sysinfolauncher.h"

#include "platform/sysinfo.h"
#include "shell/appinfo.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace tessavue {

void startSysInfo(const SystemTools& tools, const std::function<void()>& showUnavailable)
{
    const Registry& registry = tools.registry();

    std::string path;
    if (getKeyValue(registry, kHkeyLocalMachine, kSysInfoPathKey, kSysInfoPathValue, path)) {
        // Once the path is recorded it is the only place looked at: a value that is not
        // text leaves the path empty, and the failed start says so.
        if (!tools.startProgram(path))
            showUnavailable();
        return;
    }

    std::string folder;
    if (getKeyValue(registry, kHkeyLocalMachine, kSharedToolsKey, kSharedToolsValue, folder)) {
        const std::string program = folder + kSysInfoProgram;
        if (tools.fileExists(program) && tools.startProgram(program))
            return;
    }
    showUnavailable();
}

std::unique_ptr<QMessageBox> sysInfoUnavailableBox(QWidget* parent)
{
    auto box = std::make_unique<QMessageBox>(
        QMessageBox::NoIcon, QString::fromLatin1(kApplicationTitle),
        QCoreApplication::translate("About", "System Information Is Unavailable At This Time"),
        QMessageBox::Ok, parent);
    box->setTextFormat(Qt::PlainText);
    return box;
}

void showSysInfoUnavailable(QWidget* parent)
{
    sysInfoUnavailableBox(parent)->exec();
}

}  // namespace tessavue
