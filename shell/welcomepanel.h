#pragma once

#include "shell/screen.h"

class QLabel;

namespace tessavue {

// Fills the frame while nothing else is in front; the user cannot close it.
class WelcomePanel : public Screen {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(WelcomePanel)
public:
    explicit WelcomePanel(const QString& name, QWidget* parent = nullptr);

    QString versionLabelText() const;

private:
    QLabel* m_version;
};

}  // namespace tessavue
