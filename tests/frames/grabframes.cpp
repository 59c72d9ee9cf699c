// Linked with the program's own main(): walks the program through its screens the
// way a user would and saves what each one shows when it first appears, as PNG files
// in the folder named by TESSAVUE_GRAB_DIR. Nothing in the program knows about it; a
// startup function queues the walk, which runs once the event loop has started.
//
// It finds everything by the names the user sees or the program has always given
// its windows, menu entries and buttons, so the same file builds against older trees
// too: scripts/compare-frames.sh grabs two revisions and compares them pixel for pixel.
//
// The program folder must hold agree.dat with "no" (the agreement screen is grabbed
// first, then accepted), exercises.dat and license.txt.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMetaObject>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>

#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void fail(const char* what)
{
    std::fprintf(stderr, "grabframes: %s\n", what);
    std::fflush(stderr);
    std::_Exit(1);
}

void settle()
{
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
}

void save(QWidget* window, const char* name)
{
    const QDir folder(qEnvironmentVariable("TESSAVUE_GRAB_DIR"));
    if (!window->grab().save(folder.filePath(QString::fromLatin1(name) + QLatin1String(".png"))))
        fail("cannot write a PNG into TESSAVUE_GRAB_DIR");
}

template <typename T>
T* topLevel(const char* name)
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible() && widget->objectName() == QLatin1String(name))
            if (auto* found = qobject_cast<T*>(widget)) return found;
    }
    return nullptr;
}

template <typename T>
T* child(QObject* parent, const char* name)
{
    T* found = parent->findChild<T*>(QLatin1String(name));
    if (!found) fail(name);
    return found;
}

// Opens a screen from the main menu and returns its window inside the frame.
QWidget* open(QMainWindow* frame, const char* menuEntry)
{
    child<QAction>(frame, menuEntry)->trigger();
    settle();
    QMdiSubWindow* active = frame->findChild<QMdiArea*>()->activeSubWindow();
    if (!active) fail(menuEntry);
    return active->widget();
}

void closeActive(QMainWindow* frame)
{
    if (QMdiSubWindow* active = frame->findChild<QMdiArea*>()->activeSubWindow()) active->close();
    settle();
}

void revealAll(QWidget* sheet)
{
    for (QPushButton* button : sheet->findChildren<QPushButton*>()) button->click();
    settle();
}

void walk()
{
    settle();
    QWidget* agreement = topLevel<QWidget>("frmAgree");
    if (!agreement) fail("no agreement screen: agree.dat must hold \"no\"");
    save(agreement, "agreement");
    child<QRadioButton>(agreement, "Option1")->click();
    child<QAbstractButton>(agreement, "Command1")->click();
    settle();

    auto* frame = topLevel<QMainWindow>("MDIForm1");
    if (!frame) fail("no main window after accepting");
    save(frame, "welcome");

    struct Step {
        const char* menuEntry;
        const char* file;
        bool reveal;
    };
    // A menu sheet and a rotation sheet: the two instruction panels' fonts.
    constexpr Step kSteps[] = {
        {"mnuproj1", "problem1-revealed", true},
        {"xrand", "exercise1-revealed", true},
        {"mnuresour", "introduction", false},
        {"mnuHelp1", "help", false},
        {"mnuAbout", "about", false},
    };
    for (const Step& step : kSteps) {
        QWidget* screen = open(frame, step.menuEntry);
        if (step.reveal) revealAll(screen);
        save(frame, step.file);
        closeActive(frame);
    }
    std::fflush(stdout);
    std::_Exit(0);
}

void queueWalk()
{
    if (qEnvironmentVariableIsEmpty("TESSAVUE_GRAB_DIR")) fail("TESSAVUE_GRAB_DIR is not set");
    QMetaObject::invokeMethod(QCoreApplication::instance(), &walk, Qt::QueuedConnection);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(queueWalk)
