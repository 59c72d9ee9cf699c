// The push button of every screen. Enter and keypad Enter press the button that has
// the focus exactly as Space does, and no button ever takes a default role by
// receiving the focus or draws the frame of one: a screen that names a default
// button handles the keys that reach it itself.
#pragma once

#include <QPushButton>

namespace tessavue {

class PushButton final : public QPushButton {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(PushButton)
public:
    explicit PushButton(const QString& caption, QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tessavue
