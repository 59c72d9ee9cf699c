#pragma once

#include "shell/screen.h"

namespace tessavue {

// The introduction screen: what the program is for, and links to two outside learning
// resources.
class IntroScreen : public Screen {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(IntroScreen)
public:
    explicit IntroScreen(const QString& name, QWidget* parent = nullptr);

    // Large enough to show the whole page, which neither scrolls nor scales.
    QSize sizeHint() const override;
};

}  // namespace tessavue
