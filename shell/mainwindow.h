// The frame that hosts every screen but the agreement as a child window, and the
// window model they all follow: one instance per name, opening an open screen does
// nothing, closing discards, the active child's own menu stands in for the main menu.
#pragma once

#include <QMainWindow>

#include <functional>

class QAction;
class QMdiArea;
class QMdiSubWindow;

namespace tessavue {

class Screen;
class StateFolder;

class MainWindow : public QMainWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainWindow)
public:
    using ScreenFactory = std::function<Screen*()>;

    explicit MainWindow(const StateFolder& state, QWidget* parent = nullptr);
    ~MainWindow() override;

    void registerScreen(const QString& name, ScreenFactory factory);
    void setRotationStep(std::function<void()> step);

    // Opens the named screen in its initial state; does nothing at all when it is
    // already open. Returns the screen, open before or new.
    Screen* openScreen(const QString& name);
    void closeScreen(const QString& name);
    Screen* screen(const QString& name) const;

    const StateFolder& stateFolder() const { return m_state; }
    QMdiArea* mdiArea() const { return m_mdiArea; }
    const QList<QAction*>& mainMenuEntries() const { return m_mainMenu; }

    // The open step: the welcome panel opens inside the frame.
    void start();

private:
    void addMainMenuEntry(const QString& caption, const QString& name,
                          std::function<void()> command);
    void showMenuOf(QMdiSubWindow* active);

    const StateFolder& m_state;
    QMdiArea* m_mdiArea;
    QList<QAction*> m_mainMenu;
    QHash<QString, ScreenFactory> m_factories;
    QHash<QString, QMdiSubWindow*> m_open;
    std::function<void()> m_rotationStep;
};

}  // namespace tessavue
