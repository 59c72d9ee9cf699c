#pragma once

#include "shell/screen.h"

#include <functional>

class QPushButton;

namespace tessavue {

class SystemTools;

// The About box: title, version and publisher, and a way to the system information
// tool. Whoever opens it decides what it stands in for while it is open.
class AboutBox : public Screen {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(AboutBox)
public:
    // Tells the user that no system information tool could be started.
    using UnavailableNotice = std::function<void(QWidget* parent)>;

    AboutBox(const QString& name, const SystemTools& tools, UnavailableNotice showUnavailable,
             QWidget* parent = nullptr);

signals:
    // OK (or Enter, or Escape) closed the box.
    void dismissed();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // OK: the box closes and tells its host.
    void dismiss();

    const SystemTools& m_tools;
    UnavailableNotice m_showUnavailable;
    QPushButton* m_ok;
    bool m_focusPlaced = false;
};

}  // namespace tessavue
