#pragma once

#include "shell/screen.h"

#include <functional>

class QPushButton;

namespace tessavue {

class MainWindow;

// "frmAbout": title, version and publisher, and a way to the system information tool.
// It stands in for the welcome panel while it is open.
class AboutBox : public Screen {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AboutBox)
public:
    // Tells the user that no system information tool could be started.
    using UnavailableNotice = std::function<void(QWidget* parent)>;

    // Starts the system information tool; false when none could be started.
    using ToolStarter = std::function<bool()>;

    AboutBox(MainWindow& window, ToolStarter startTool, UnavailableNotice showUnavailable,
             QWidget* parent = nullptr);

    QPushButton* okButton() const { return m_ok; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // OK: the box closes and the welcome panel returns.
    void dismiss();

    MainWindow& m_window;
    ToolStarter m_startTool;
    UnavailableNotice m_showUnavailable;
    QPushButton* m_ok;
    bool m_focusPlaced = false;
};

}  // namespace tessavue
