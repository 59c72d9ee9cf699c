#include "shell/mainwindow.h"

#include "shell/screen.h"
#include "shell/welcomepanel.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

namespace tessavue {

namespace {
// Tells the window model the moment a screen is closed, not when Qt gets round to
// deleting it, so that a screen closed and reopened in one action starts afresh.
class ScreenFrame final : public QMdiSubWindow {
public:
    using QMdiSubWindow::QMdiSubWindow;
    std::function<void()> onClosed;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        QMdiSubWindow::closeEvent(event);
        if (event->isAccepted() && onClosed)
            onClosed();
    }
};
}  // namespace

MainWindow::MainWindow(const StateFolder& state, QWidget* parent)
    : QMainWindow(parent), m_state(state), m_mdiArea(new QMdiArea(this))
{
    setObjectName(QStringLiteral("MDIForm1"));
    setWindowTitle(QStringLiteral("MDIForm1"));
    m_mdiArea->setBackground(palette().brush(QPalette::Dark));
    // Each screen opens in its own window state: a normal one must not be maximized
    // just because the active child is, nor turn a maximized one back to normal.
    m_mdiArea->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    setCentralWidget(m_mdiArea);

    const auto opener = [this](const char* screen) {
        return [this, name = QString::fromLatin1(screen)] { openScreen(name); };
    };
    addMainMenuEntry(QCoreApplication::translate("MainMenu", "Help"), QStringLiteral("mnuHelp1"),
                     opener("frmHelp1"));
    addMainMenuEntry(QCoreApplication::translate("MainMenu", "Introduction"),
                     QStringLiteral("mnuresour"), opener("Form19"));
    addMainMenuEntry(QCoreApplication::translate("MainMenu", "Problem 1"),
                     QStringLiteral("mnuproj1"), opener("Form1"));
    addMainMenuEntry(QCoreApplication::translate("MainMenu", "Problem 2"),
                     QStringLiteral("mnuproj2"), opener("Form2"));
    addMainMenuEntry(QCoreApplication::translate("MainMenu", "Problem 3"),
                     QStringLiteral("mnuproj3"), opener("Form3"));
    addMainMenuEntry(QCoreApplication::translate("MainMenu", "Problem 4"),
                     QStringLiteral("mnuproj4"), opener("Form4"));
    addMainMenuEntry(QCoreApplication::translate("MainMenu", "Problem 5"),
                     QStringLiteral("mnuproj5"), opener("Form5"));
    addMainMenuEntry(QCoreApplication::translate("MainMenu", "Problem 6"), QStringLiteral("mnu6"),
                     opener("Form6"));
    addMainMenuEntry(QCoreApplication::translate("MainMenu", "12  Problems"),
                     QStringLiteral("xrand"), [this] {
                         if (m_rotationStep) m_rotationStep();
                     });
    addMainMenuEntry(QCoreApplication::translate("MainMenu", "About"), QStringLiteral("mnuAbout"),
                     opener("frmAbout"));
    addMainMenuEntry(QCoreApplication::translate("MainMenu", "Exit"), QStringLiteral("mnuExit"),
                     [] { QApplication::exit(0); });

    registerScreen(QStringLiteral("frmWelcome"), [] { return new WelcomePanel; });

    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, &MainWindow::showMenuOf);
    showMenuOf(nullptr);
}

MainWindow::~MainWindow()
{
    // The base destructor closes the children; by then this window's own members are
    // gone, so nothing of theirs may call back into it.
    disconnect(m_mdiArea, nullptr, this, nullptr);
    for (QMdiSubWindow* frame : std::as_const(m_open))
        static_cast<ScreenFrame*>(frame)->onClosed = nullptr;
}

void MainWindow::addMainMenuEntry(const QString& caption, const QString& name,
                                  std::function<void()> command)
{
    // Owned by the window, not the menu bar, so swapping menus never deletes them.
    auto* action = new QAction(caption, this);
    action->setObjectName(name);
    connect(action, &QAction::triggered, this, std::move(command));
    m_mainMenu.append(action);
}

void MainWindow::registerScreen(const QString& name, ScreenFactory factory)
{
    m_factories.insert(name, std::move(factory));
}

void MainWindow::setRotationStep(std::function<void()> step)
{
    m_rotationStep = std::move(step);
}

Screen* MainWindow::screen(const QString& name) const
{
    QMdiSubWindow* frame = m_open.value(name);
    return frame ? static_cast<Screen*>(frame->widget()) : nullptr;
}

Screen* MainWindow::openScreen(const QString& name)
{
    if (Screen* open = screen(name))
        return open;
    const auto factory = m_factories.constFind(name);
    if (factory == m_factories.cend())
        return nullptr;

    Screen* content = (*factory)();
    auto* frame = new ScreenFrame;
    frame->setObjectName(name);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->setWidget(content);
    frame->setWindowTitle(content->windowTitle());
    if (!content->hasControlBox())
        frame->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    else if (content->placement() == Screen::Placement::FixedSize)
        frame->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                              | Qt::WindowCloseButtonHint);
    frame->onClosed = [this, name, frame] {
        if (m_open.value(name) == frame)
            m_open.remove(name);
    };
    m_open.insert(name, frame);
    m_mdiArea->addSubWindow(frame);

    if (content->placement() == Screen::Placement::Maximized) {
        frame->showMaximized();
        m_mdiArea->setActiveSubWindow(frame);
    } else {
        frame->showNormal();
        m_mdiArea->setActiveSubWindow(frame);
        if (content->placement() == Screen::Placement::FixedSize)
            frame->setFixedSize(frame->sizeHint());
    }
    return content;
}

void MainWindow::closeScreen(const QString& name)
{
    if (QMdiSubWindow* frame = m_open.value(name))
        frame->close();
}

void MainWindow::showMenuOf(QMdiSubWindow* active)
{
    const auto* screen = active ? qobject_cast<const Screen*>(active->widget()) : nullptr;
    const QList<QAction*>& entries =
        screen && !screen->menuEntries().isEmpty() ? screen->menuEntries() : m_mainMenu;
    QMenuBar* bar = menuBar();
    if (bar->actions() == entries)
        return;
    bar->clear();
    bar->addActions(entries);
}

void MainWindow::start()
{
    openScreen(QStringLiteral("frmWelcome"));
}

}  // namespace tessavue
