// A screen hosted by the main window: a named child window with, optionally, a
// menu of its own that takes the main menu's place while the screen is active.
#pragma once

#include <QWidget>

class QAction;

namespace tessavue {

class Screen : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(Screen)
public:
    enum class Placement {
        Maximized,  // fills the frame's client area
        Normal,     // size and place chosen by the window system
        FixedSize,  // a dialog border that cannot be resized
    };

    explicit Screen(const QString& name, QWidget* parent = nullptr);

    QString name() const { return objectName(); }
    const QList<QAction*>& menuEntries() const { return m_menuEntries; }
    Placement placement() const { return m_placement; }
    // False for screens the user may not close, minimize or restore.
    bool hasControlBox() const { return m_controlBox; }

    // Closes this screen the way the window's own close control would.
    void closeScreen();

protected:
    QAction* addMenuEntry(const QString& caption, const QString& objectName);
    void setPlacement(Placement placement) { m_placement = placement; }
    void setControlBox(bool enabled) { m_controlBox = enabled; }

private:
    QList<QAction*> m_menuEntries;
    Placement m_placement = Placement::Maximized;
    bool m_controlBox = true;
};

}  // namespace tessavue
