#include "shell/screen.h"

#include <QAction>
#include <QMdiSubWindow>

namespace tessavue {

Screen::Screen(const QString& name, QWidget* parent) : QWidget(parent)
{
    setObjectName(name);
    setWindowTitle(name);
}

void Screen::closeScreen()
{
    // Inside the frame the sub-window is the real window; closing it discards both.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
        frame->close();
    else
        close();
}

QAction* Screen::addMenuEntry(const QString& caption, const QString& objectName)
{
    auto* action = new QAction(caption, this);
    action->setObjectName(objectName);
    m_menuEntries.append(action);
    return action;
}

}  // namespace tessavue
