/*
 * Builds the program's screens and main menu from one table, kEntries, against an empty
 * MainWindow. Each row with a factory is registered under its fixed name, so the frame can create
 * that screen whenever the name is opened. Each row with a caption becomes a menu entry that
 * either opens its screen or runs its command with the window and the state folder. Sheet screens
 * are found by the name they were registered under. The last step opens the welcome panel.
 */
#include "app/assembly.h"

#include "drawings/sheettable.h"
#include "info/aboutbox.h"
#include "info/helpscreen.h"
#include "info/introscreen.h"
#include "info/sysinfolauncher.h"
#include "platform/sysinfo.h"
#include "sheets/rotation.h"
#include "app/sheetprintcommands.h"
#include "sheets/sheetwindow.h"
#include "shell/mainwindow.h"
#include "shell/statefile.h"
#include "shell/stringview.h"
#include "shell/welcomepanel.h"

#include <QApplication>
#include <QCoreApplication>

namespace tessavue {

namespace {
using Factory = Screen* (*)(const QString& name, MainWindow& window);
using Command = void (*)(MainWindow& window, const StateFolder& state);

// Shared by the welcome row, the About box and the final open step, so all three always refer to
// the same screen.
constexpr auto kWelcomePanel = "frmWelcome";

Screen* welcomePanel(const QString& name, MainWindow&)
{
    return new WelcomePanel(name);
}

Screen* introScreen(const QString& name, MainWindow&)
{
    return new IntroScreen(name);
}

Screen* helpScreen(const QString& name, MainWindow&)
{
    return new HelpScreen(name);
}

Screen* sheetWindow(const QString& name, MainWindow&)
{
    // The same factory serves Form1 to Form6 and every rotation sheet, so the sheet is looked up
    // by name; a name matching no sheet gives null instead of a screen.
    const ExerciseSheet* sheet = findSheet(name.toStdString());
    if (!sheet)
        return nullptr;
    auto* window = new SheetWindow(*sheet);
    // Every sheet window gets its print and export context actions here, before the frame receives
    // it.
    addPrintCommands(*window);
    return window;
}

Screen* aboutBox(const QString& name, MainWindow& window)
{
    // The About box takes the welcome panel's place until OK brings it back.
    const QString welcome = QString::fromLatin1(kWelcomePanel);
    window.closeScreen(welcome);
    auto* box = new AboutBox(name, startSystemInformation, showSysInfoUnavailable);
    // Passing window as the context object ties the connection to window's lifetime, so the reopen
    // step cannot run after window is gone.
    QObject::connect(box, &AboutBox::dismissed, &window,
                     [&window, welcome] { window.openScreen(welcome); });
    return box;
}

void rotationStep(MainWindow& window, const StateFolder& state)
{
    // The rotation keeps its progress in the exercises file of the state folder; an empty sheet
    // name from the step opens nothing.
    const RotationStep step = runRotationStep(state.pathFor(QString::fromLatin1(kExercisesFile)));
    if (!step.sheet.isEmpty())
        window.openScreen(step.sheet);
}

void endProgram(MainWindow&, const StateFolder&)
{
    // Ends the event loop with status 0, which main returns through QApplication::exec.
    QApplication::exit(0);
}

// Every screen by its fixed name, and the main menu in its order. A row without a
// caption is a screen the menu does not open; a row without a screen is a command.
struct Entry {
    // Fixed screen name, or null in a command row.
    const char* screen;
    // Creates the screen on demand; null in command rows, which register nothing.
    Factory factory;
    // Untranslated caption in the MainMenu context; null keeps the row out of the menu.
    const char* caption;
    const char* menuName;
    // When set, the menu entry runs this instead of opening screen.
    Command command;
};

// Row order is menu order; the welcome row is registered but has no caption, so the menu never
// lists it.
constexpr Entry kEntries[] = {
    {kWelcomePanel, welcomePanel, nullptr, nullptr, nullptr},
    {"frmHelp1", helpScreen, QT_TRANSLATE_NOOP("MainMenu", "Help"), "mnuHelp1", nullptr},
    {"Form19", introScreen, QT_TRANSLATE_NOOP("MainMenu", "Introduction"), "mnuresour", nullptr},
    {"Form1", sheetWindow, QT_TRANSLATE_NOOP("MainMenu", "Problem 1"), "mnuproj1", nullptr},
    {"Form2", sheetWindow, QT_TRANSLATE_NOOP("MainMenu", "Problem 2"), "mnuproj2", nullptr},
    {"Form3", sheetWindow, QT_TRANSLATE_NOOP("MainMenu", "Problem 3"), "mnuproj3", nullptr},
    {"Form4", sheetWindow, QT_TRANSLATE_NOOP("MainMenu", "Problem 4"), "mnuproj4", nullptr},
    {"Form5", sheetWindow, QT_TRANSLATE_NOOP("MainMenu", "Problem 5"), "mnuproj5", nullptr},
    {"Form6", sheetWindow, QT_TRANSLATE_NOOP("MainMenu", "Problem 6"), "mnu6", nullptr},
    {nullptr, nullptr, QT_TRANSLATE_NOOP("MainMenu", "12  Problems"), "xrand", rotationStep},
    {"frmAbout", aboutBox, QT_TRANSLATE_NOOP("MainMenu", "About"), "mnuAbout", nullptr},
    {nullptr, nullptr, QT_TRANSLATE_NOOP("MainMenu", "Exit"), "mnuExit", endProgram},
};
}  // namespace

void assembleProgram(MainWindow& window, const StateFolder& state)
{
    // Turns a two-argument factory into the one-argument form the frame stores; window is captured
    // by reference because the factory runs later, each time that name is opened.
    const auto registerScreen = [&window](const QString& name, Factory factory) {
        window.registerScreen(
            name, [&window, factory](const QString& screen) { return factory(screen, window); });
    };
    for (const Entry& entry : kEntries) {
        // Command rows get an empty name, which is only used when a factory is also set.
        const QString screen = entry.screen ? QString::fromLatin1(entry.screen) : QString();
        if (entry.factory)
            registerScreen(screen, entry.factory);
        if (!entry.caption)
            continue;
        std::function<void()> command;
        // state is captured by reference here, which is why the header requires it to outlive
        // window.
        if (entry.command)
            command = [&window, &state, run = entry.command] { run(window, state); };
        else
            command = [&window, screen] { window.openScreen(screen); };
        // QT_TRANSLATE_NOOP only marked the caption for extraction; the translation is looked up
        // here in the same MainMenu context.
        window.addMainMenuEntry(QCoreApplication::translate("MainMenu", entry.caption),
                                QString::fromLatin1(entry.menuName), std::move(command));
    }
    // The rotation's exercises open only through "12  Problems".
    for (const std::string_view sheet : kRotationTable)
        registerScreen(toQString(sheet), sheetWindow);

    // The frame's open step.
    window.openScreen(QString::fromLatin1(kWelcomePanel));
}

}  // namespace tessavue
