// The frame that hosts every screen but the agreement as a child window, and the
// window model they all follow: one instance per name, opening an open screen does
// nothing, closing discards, the active child's own menu stands in for the main menu.
// It knows no screen by name: whoever assembles the program registers the screens
// and fills the main menu.
#pragma once

#include <QMainWindow>

#include <functional>

class QAction;
class QMdiArea;
class QMdiSubWindow;

namespace tessavue {

class Screen;

class MainWindow : public QMainWindow {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(MainWindow)
public:
    // Builds the screen registered under a name, in its initial state.
    using ScreenFactory = std::function<Screen*(const QString& name)>;

    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    void registerScreen(const QString& name, ScreenFactory factory);
    // Appends a command to the main menu, which stands in the menu bar whenever the
    // active child has no menu of its own.
    QAction* addMainMenuEntry(const QString& caption, const QString& objectName,
                              std::function<void()> command);

    // Opens the named screen in its initial state; does nothing at all when it is
    // already open. Returns the screen, open before or new.
    Screen* openScreen(const QString& name);
    void closeScreen(const QString& name);
    Screen* findScreen(const QString& name) const;

    QMdiArea* mdiArea() const { return m_mdiArea; }
    const QList<QAction*>& mainMenuEntries() const { return m_mainMenu; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void childActivated(QMdiSubWindow* active);
    QMdiSubWindow* successorOf(QMdiSubWindow* closing) const;
    void childClosed(const QString& name, QMdiSubWindow* frame, QMdiSubWindow* successor);
    void showMenuOf(QMdiSubWindow* active);
    void updateCaption();

    QMdiArea* m_mdiArea;
    QList<QAction*> m_mainMenu;
    QHash<QString, ScreenFactory> m_factories;
    QHash<QString, QMdiSubWindow*> m_open;
    // The open children, the one activated last at the end.
    QList<QMdiSubWindow*> m_activationHistory;
    bool m_closing = false;
};

}  // namespace tessavue
