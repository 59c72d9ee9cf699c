// Starting the platform's system information tool from the About box.
#pragma once

#include <functional>
#include <memory>

class QMessageBox;
class QWidget;

namespace tessavue {

class SystemTools;

// Starts the tool from the first place the platform records it: its full path, or
// else the shared-tools folder when that holds it. When neither leads to a started
// program, showUnavailable tells the user so.
void startSysInfo(const SystemTools& tools, const std::function<void()>& showUnavailable);

// The message that the tool cannot be started, with its single OK, ready to show.
std::unique_ptr<QMessageBox> sysInfoUnavailableBox(QWidget* parent);

// Shows that message and waits until the user has dismissed it.
void showSysInfoUnavailable(QWidget* parent);

}  // namespace tessavue
