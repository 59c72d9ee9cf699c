#include "app/assembly.h"

#include "drawings/sheettable.h"
#include "info/aboutbox.h"
#include "info/helpscreen.h"
#include "info/introscreen.h"
#include "info/sysinfolauncher.h"
#include "platform/sysinfo.h"
#include "sheets/rotation.h"
#include "sheets/sheetwindow.h"
#include "shell/mainwindow.h"
#include "shell/statefile.h"
#include "shell/stringview.h"
#include "shell/welcomepanel.h"

#include <QApplication>

namespace tessavue {

namespace {
using Factory = Screen* (*)(const QString& name, MainWindow& window);
using Command = void (*)(MainWindow& window, const StateFolder& state);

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
    const ExerciseSheet* sheet = findSheet(name.toStdString());
    return sheet ? new SheetWindow(*sheet) : nullptr;
}

Screen* aboutBox(const QString& name, MainWindow& window)
{
    // The About box takes the welcome panel's place until OK brings it back.
    const QString welcome = QString::fromLatin1(kWelcomePanel);
    window.closeScreen(welcome);
    auto* box = new AboutBox(name, systemTools(), showSysInfoUnavailable);
    QObject::connect(box, &AboutBox::dismissed, &window,
                     [&window, welcome] { window.openScreen(welcome); });
    return box;
}

void rotationStep(MainWindow& window, const StateFolder& state)
{
    const RotationStep step = runRotationStep(state.pathFor(QString::fromLatin1(kExercisesFile)));
    if (!step.sheet.isEmpty())
        window.openScreen(step.sheet);
}

void endProgram(MainWindow&, const StateFolder&)
{
    QApplication::exit(0);
}

// Every screen by its fixed name, and the main menu in its order. A row without a
// caption is a screen the menu does not open; a row without a screen is a command.
struct Entry {
    const char* screen;
    Factory factory;
    const char* caption;
    const char* menuName;
    Command command;
};

constexpr Entry kEntries[] = {
    {kWelcomePanel, welcomePanel, nullptr, nullptr, nullptr},
    {"frmHelp1", helpScreen, "Help", "mnuHelp1", nullptr},
    {"Form19", introScreen, "Introduction", "mnuresour", nullptr},
    {"Form1", sheetWindow, "Problem 1", "mnuproj1", nullptr},
    {"Form2", sheetWindow, "Problem 2", "mnuproj2", nullptr},
    {"Form3", sheetWindow, "Problem 3", "mnuproj3", nullptr},
    {"Form4", sheetWindow, "Problem 4", "mnuproj4", nullptr},
    {"Form5", sheetWindow, "Problem 5", "mnuproj5", nullptr},
    {"Form6", sheetWindow, "Problem 6", "mnu6", nullptr},
    {nullptr, nullptr, "12  Problems", "xrand", rotationStep},
    {"frmAbout", aboutBox, "About", "mnuAbout", nullptr},
    {nullptr, nullptr, "Exit", "mnuExit", endProgram},
};
}  // namespace

void assembleProgram(MainWindow& window, const StateFolder& state)
{
    const auto registerScreen = [&window](const QString& name, Factory factory) {
        window.registerScreen(
            name, [&window, factory](const QString& screen) { return factory(screen, window); });
    };
    for (const Entry& entry : kEntries) {
        const QString screen = entry.screen ? QString::fromLatin1(entry.screen) : QString();
        if (entry.factory)
            registerScreen(screen, entry.factory);
        if (!entry.caption)
            continue;
        std::function<void()> command;
        if (entry.command)
            command = [&window, &state, run = entry.command] { run(window, state); };
        else
            command = [&window, screen] { window.openScreen(screen); };
        window.addMainMenuEntry(QString::fromLatin1(entry.caption),
                                QString::fromLatin1(entry.menuName), std::move(command));
    }
    // The rotation's exercises open only through "12  Problems".
    for (const std::string_view sheet : kRotationTable)
        registerScreen(toQString(sheet), sheetWindow);

    // The frame's open step.
    window.openScreen(QString::fromLatin1(kWelcomePanel));
}

}  // namespace tessavue
