#include "shell/mainwindow.h"

#include "shell/screen.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>

#include <algorithm>

namespace tessavue {

namespace {
const QString kFrameTitle = QStringLiteral("MDIForm1");

// Tells the window model the moment a screen is closed, not when Qt gets round to
// deleting it, so that a screen closed and reopened in one action starts afresh.
class ScreenFrame final : public QMdiSubWindow {
public:
    using QMdiSubWindow::QMdiSubWindow;
    // Runs before the close; returns the child to activate once this one is gone.
    std::function<QMdiSubWindow*()> beforeClose;
    std::function<void(bool closed, QMdiSubWindow* successor)> afterClose;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        QMdiSubWindow* successor = beforeClose ? beforeClose() : nullptr;
        QMdiSubWindow::closeEvent(event);
        if (afterClose)
            afterClose(event->isAccepted(), successor);
    }
};
}  // namespace

MainWindow::MainWindow(QWidget* parent) : QMainWindow(parent), m_mdiArea(new QMdiArea(this))
{
    setObjectName(kFrameTitle);
    setWindowTitle(kFrameTitle);
    m_mdiArea->setBackground(palette().brush(QPalette::Dark));
    // Each screen opens in its own window state: a normal one must not be maximized
    // just because the active child is, nor turn a maximized one back to normal.
    m_mdiArea->setOption(QMdiArea::DontMaximizeSubWindowOnActivation);
    setCentralWidget(m_mdiArea);

    connect(m_mdiArea, &QMdiArea::subWindowActivated, this, &MainWindow::childActivated);
    showMenuOf(nullptr);
}

MainWindow::~MainWindow()
{
    // The base destructor closes the children; by then this window's own members are
    // gone, so nothing of theirs may call back into it.
    disconnect(m_mdiArea, nullptr, this, nullptr);
    for (QMdiSubWindow* frame : std::as_const(m_open)) {
        auto* screenFrame = static_cast<ScreenFrame*>(frame);
        screenFrame->beforeClose = nullptr;
        screenFrame->afterClose = nullptr;
        disconnect(frame, nullptr, this, nullptr);
    }
}

QAction* MainWindow::addMainMenuEntry(const QString& caption, const QString& objectName,
                                      std::function<void()> command)
{
    // Owned by the window, not the menu bar, so swapping menus never deletes them.
    auto* action = new QAction(caption, this);
    action->setObjectName(objectName);
    connect(action, &QAction::triggered, this, std::move(command));
    m_mainMenu.append(action);
    showMenuOf(m_mdiArea->currentSubWindow());
    return action;
}

void MainWindow::registerScreen(const QString& name, ScreenFactory factory)
{
    m_factories.insert(name, std::move(factory));
}

Screen* MainWindow::findScreen(const QString& name) const
{
    QMdiSubWindow* frame = m_open.value(name);
    return frame ? static_cast<Screen*>(frame->widget()) : nullptr;
}

Screen* MainWindow::openScreen(const QString& name)
{
    if (Screen* open = findScreen(name))
        return open;
    const auto factory = m_factories.constFind(name);
    if (factory == m_factories.cend())
        return nullptr;

    Screen* content = (*factory)(name);
    auto* frame = new ScreenFrame;
    frame->setObjectName(name);
    frame->setAttribute(Qt::WA_DeleteOnClose);
    frame->setWidget(content);
    frame->setWindowTitle(content->windowTitle());
    if (!content->hasControlBox())
        frame->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    else if (content->placement() == Screen::Placement::FixedSize)
        frame->setWindowFlags(Qt::SubWindow | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                              Qt::WindowCloseButtonHint);
    frame->beforeClose = [this, frame] {
        m_closing = true;
        return successorOf(frame);
    };
    frame->afterClose = [this, name, frame](bool closed, QMdiSubWindow* successor) {
        m_closing = false;
        if (closed)
            childClosed(name, frame, successor);
    };
    connect(frame, &QMdiSubWindow::windowStateChanged, this, &MainWindow::updateCaption);
    connect(frame, &QWidget::windowTitleChanged, this, &MainWindow::updateCaption);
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

void MainWindow::childActivated(QMdiSubWindow* active)
{
    // While a child closes, Qt activates whichever it likes; the history, not Qt's
    // choice, decides who follows.
    if (active && !m_closing) {
        m_activationHistory.removeOne(active);
        m_activationHistory.append(active);
    }
    showMenuOf(active);
    updateCaption();
}

QMdiSubWindow* MainWindow::successorOf(QMdiSubWindow* closing) const
{
    // As in any MDI frame, closing the active child activates the one that was active
    // before it; closing another leaves the active one as it is.
    if (closing != m_mdiArea->currentSubWindow())
        return m_mdiArea->currentSubWindow();
    for (auto it = m_activationHistory.crbegin(); it != m_activationHistory.crend(); ++it) {
        if (*it != closing)
            return *it;
    }
    return nullptr;
}

void MainWindow::childClosed(const QString& name, QMdiSubWindow* frame, QMdiSubWindow* successor)
{
    if (m_open.value(name) == frame)
        m_open.remove(name);
    m_activationHistory.removeOne(frame);
    if (successor && m_activationHistory.contains(successor) &&
        m_mdiArea->currentSubWindow() != successor)
        m_mdiArea->setActiveSubWindow(successor);
    showMenuOf(m_mdiArea->currentSubWindow());
    updateCaption();
}

void MainWindow::showMenuOf(QMdiSubWindow* active)
{
    const auto* screen = active ? qobject_cast<const Screen*>(active->widget()) : nullptr;
    const QList<QAction*>& entries =
        screen && !screen->menuEntries().isEmpty() ? screen->menuEntries() : m_mainMenu;
    QMenuBar* bar = menuBar();
    // Not QList's ==: Qt 6.4 hands two empty lists' null data to memcmp.
    const QList<QAction*> shown = bar->actions();
    if (std::ranges::equal(shown, entries))
        return;
    bar->clear();
    bar->addActions(entries);
}

void MainWindow::updateCaption()
{
    // One rule through every open, close and activation: a maximized active child
    // adds its title, as "MDIForm1 - [Welcome]"; otherwise the frame's own.
    const QMdiSubWindow* active = m_mdiArea->currentSubWindow();
    const QString caption =
        active && active->isMaximized()
            ? QStringLiteral("%1 - [%2]").arg(kFrameTitle, active->windowTitle())
            : kFrameTitle;
    if (windowTitle() != caption)
        setWindowTitle(caption);
}

void MainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // Qt's sub-windows write their own idea of the caption into the frame while they
    // maximize and close; the rule above has the last word.
    if (event->type() == QEvent::WindowTitleChange)
        updateCaption();
}

}  // namespace tessavue
