// The frame as the program builds it, for the tests that work through its menus:
// every screen registered, the main menu filled, the welcome panel open, on a
// program folder of the test's own.
#pragma once

#include "app/assembly.h"
#include "sheets/sheetwindow.h"
#include "shell/mainwindow.h"
#include "shell/statefile.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTemporaryDir>

namespace testsupport {

struct ProgramFrame {
    // folder: the program folder; a fresh empty one when not given.
    explicit ProgramFrame(const QString& folder = {})
        : state(folder.isEmpty() ? dir.path() : folder, dir.path())
    {
        tessavue::assembleProgram(main, state);
        main.show();
    }

    // Triggers the main-menu entry with this object name ("mnuproj1", "xrand").
    void choose(const QString& menuName)
    {
        for (QAction* a : main.mainMenuEntries())
            if (a->objectName() == menuName)
                a->trigger();
    }

    // The names of the open exercise sheets, in the order they were opened.
    QStringList openSheets() const
    {
        QStringList names;
        for (QMdiSubWindow* w : main.mdiArea()->subWindowList())
            if (w->isVisible() && qobject_cast<tessavue::SheetWindow*>(w->widget()))
                names << w->widget()->objectName();
        return names;
    }

    // The name of the active child, empty when none is.
    QString activeScreen() const
    {
        const QMdiSubWindow* active = main.mdiArea()->currentSubWindow();
        return active ? active->widget()->objectName() : QString();
    }

    QTemporaryDir dir;
    tessavue::StateFolder state;
    tessavue::MainWindow main;
};

}  // namespace testsupport
