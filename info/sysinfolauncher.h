// Starting the platform's system information tool from the About box.
#pragma once

#include <functional>
#include <memory>

class QMessageBox;
class QWidget;

namespace tessavue {

// Starts the platform's system information tool with start; when that reports no
// started program, showUnavailable tells the user so.
void startSysInfo(const std::function<bool()>& start, const std::function<void()>& showUnavailable);

// The message that the tool cannot be started, with its single OK, ready to show.
std::unique_ptr<QMessageBox> sysInfoUnavailableBox(QWidget* parent);

// Shows that message and waits until the user has dismissed it.
void showSysInfoUnavailable(QWidget* parent);

}  // namespace tessavue
