/*
 * Starts the system information tool through a given function and, on failure, shows a modal
 * plain-text message under the application title.
 */
#include "info/sysinfolauncher.h"

#include "shell/appinfo.h"

#include <QCoreApplication>
#include <QMessageBox>

namespace tessavue {

void startSysInfo(const std::function<bool()>& start, const std::function<void()>& showUnavailable)
{
    if (!start())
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
    // The temporary unique_ptr deletes the box once exec returns, after the user has dismissed it.
    sysInfoUnavailableBox(parent)->exec();
}

}  // namespace tessavue
