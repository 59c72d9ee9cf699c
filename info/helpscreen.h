#pragma once

#include "shell/screen.h"

namespace tessavue {

// The help screen: one page of general information about the program and its publisher.
class HelpScreen : public Screen {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(HelpScreen)
public:
    explicit HelpScreen(const QString& name, QWidget* parent = nullptr);
};

}  // namespace tessavue
