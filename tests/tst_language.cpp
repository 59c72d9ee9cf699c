// The language the program speaks is chosen from the environment it starts in. Each
// case starts a child process with its own LANG and LANGUAGE, which builds the frame
// the way the program does and reports the texts it shows.
#include "app/assembly.h"
#include "shell/language.h"
#include "shell/mainwindow.h"
#include "shell/program.h"
#include "shell/screen.h"
#include "shell/statefile.h"

#include "testfiles.h"

#include <QAction>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

using namespace tessavue;

namespace {
// Environment variable that marks a process as the child. main() checks it first. Its value is the
// folder the parent filled with agree.dat and exercises.dat.
constexpr auto kChildFolder = "TESSAVUE_LANGUAGE_CHILD";

// Collects the action texts in list order, so that after strings() turns them back into a
// QStringList the parent checks both the wording and the order of the menu.
QJsonArray textsOf(const QList<QAction*>& actions)
{
    QJsonArray texts;
    for (const QAction* action : actions) texts.append(action->text());
    return texts;
}

// Returns the text of a named QLabel or QPushButton. A widget that is missing or of another type
// yields a "<missing name>" marker, so the parent's comparison fails and names the widget instead
// of the child dereferencing null.
QString childText(const QWidget* screen, const char* name)
{
    const auto* widget = screen->findChild<const QWidget*>(QLatin1String(name));
    if (const auto* label = qobject_cast<const QLabel*>(widget)) return label->text();
    if (const auto* button = qobject_cast<const QPushButton*>(widget)) return button->text();
    return QStringLiteral("<missing %1>").arg(QLatin1String(name));
}

// The child: starts as the program starts, with the agreement accepted, opens
// Problem 1 from the menu and prints what the user would read.
int runChild(int argc, char* argv[], const QString& folder)
{
    QApplication app(argc, argv);
    // Translations are installed before Program builds any window, so texts set while the frame is
    // assembled already go through them. The returned flag is reported as "translated".
    const bool translated = installTranslations(app);
    const StateFolder state(folder, {});
    Program program(state, [&state](MainWindow& window) { assembleProgram(window, state); });
    program.start();
    // A null main window ends the child with code 2. The parent's exit-code comparison then fails
    // before any JSON is read.
    MainWindow* window = program.mainWindow();
    if (!window) return 2;
    QJsonObject report;
    report[QStringLiteral("translated")] = translated;
    // The menu is captured before any sheet opens, because afterwards the parent expects the bar
    // to hold only the sheet's single closing entry.
    report[QStringLiteral("menu")] = textsOf(window->menuBar()->actions());
    // Triggers the entry named mnuproj1 as a user's click would. If Form1 does not then exist, the
    // child exits with 3.
    for (QAction* entry : window->mainMenuEntries())
        if (entry->objectName() == QLatin1String("mnuproj1")) entry->trigger();
    const Screen* sheet = window->findScreen(QStringLiteral("Form1"));
    if (!sheet) return 3;
    report[QStringLiteral("sheetMenu")] = textsOf(window->menuBar()->actions());
    QJsonArray sheetTexts;
    // Object names of the sheet's four buttons, three captions and instruction panel. Their order
    // must match kEnglishSheet and kGermanSheet entry for entry.
    for (const char* name : {"Command4", "Command1", "Command2", "Command3", "Label1_0", "Label1_1",
                             "Label1_2", "Label3"})
        sheetTexts.append(childText(sheet, name));
    report[QStringLiteral("sheet")] = sheetTexts;
    // Qt's own texts, as its standard dialogs show them.
    report[QStringLiteral("qtCancel")] = QCoreApplication::translate("QPlatformTheme", "Cancel");
    // Prints one compact JSON line on stdout, which is the only channel the parent reads. It is
    // flushed when the process exits after main returns 0.
    std::fputs(QJsonDocument(report).toJson(QJsonDocument::Compact).constData(), stdout);
    return 0;
}

// Both menu lists hold the same eleven positions, so a single comparison checks order and
// translation together.
const QStringList kEnglishMenu = {"Help",         "Introduction", "Problem 1", "Problem 2",
                                  "Problem 3",    "Problem 4",    "Problem 5", "Problem 6",
                                  "12  Problems", "About",        "Exit"};
const QStringList kGermanMenu = {"Hilfe",        "Einführung", "Aufgabe 1", "Aufgabe 2",
                                 "Aufgabe 3",    "Aufgabe 4",  "Aufgabe 5", "Aufgabe 6",
                                 "12  Aufgaben", "Info",       "Beenden"};
const QStringList kEnglishSheet = {
    "VIEW OBJECT",
    "FRONT VIEW",
    "TOP VIEW",
    "SIDE VIEW",
    "TOP VIEW",
    "FRONT VIEW",
    "SIDE VIEW",
    "Read the Introduction before starting\n\nClick on VIEW OBJECT.\n\n"
    "Draw the FONT VIEW, TOP VIEW, AND SIDE VIEW\n\nClick on each view to check your work."};
const QStringList kGermanSheet = {
    "Objekt zeigen",
    "Vorderansicht",
    "Draufsicht",
    "Seitenansicht",
    "Draufsicht",
    "Vorderansicht",
    "Seitenansicht",
    "Lesen Sie zuerst die Einführung\n\nKlicken Sie auf Objekt zeigen.\n\n"
    "Zeichnen Sie Vorderansicht, Draufsicht und Seitenansicht\n\n"
    "Klicken Sie auf jede Ansicht, um Ihre Arbeit zu prüfen."};

// Turns a JSON array back into strings. A missing key gives an empty array and so an empty list,
// which fails its comparison instead of crashing.
QStringList strings(const QJsonValue& value)
{
    QStringList result;
    for (const QJsonValue& item : value.toArray()) result << item.toString();
    return result;
}
}  // namespace

class TestLanguage : public QObject {
    Q_OBJECT
private slots:
    void startsInTheLanguageOfItsEnvironment_data();
    void startsInTheLanguageOfItsEnvironment();
};

// Each row sets LANG, an optional LANGUAGE, and whether German is expected. The rows cover
// LANGUAGE overriding LANG in both directions, a regional variant falling back to German, the C
// locale ignoring LANGUAGE, and a language with no translation ending in English.
void TestLanguage::startsInTheLanguageOfItsEnvironment_data()
{
    QTest::addColumn<QString>("lang");
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("german");

    QTest::newRow("German desktop") << "de_DE.UTF-8"
                                    << "de" << true;
    QTest::newRow("German without LANGUAGE") << "de_DE.UTF-8"
                                             << "" << true;
    QTest::newRow("Austrian falls back to German") << "de_AT.UTF-8"
                                                   << "" << true;
    QTest::newRow("German preferred on an English desktop") << "en_US.UTF-8"
                                                            << "de:en" << true;
    QTest::newRow("C locale") << "C"
                              << "" << false;
    QTest::newRow("C locale ignores LANGUAGE") << "C"
                                               << "de" << false;
    QTest::newRow("English") << "en_US.UTF-8"
                             << "" << false;
    QTest::newRow("English preferred on a German desktop") << "de_DE.UTF-8"
                                                           << "en:de" << false;
    QTest::newRow("language without a translation") << "fr_FR.UTF-8"
                                                    << "fr" << false;
}

void TestLanguage::startsInTheLanguageOfItsEnvironment()
{
    QFETCH(QString, lang);
    QFETCH(QString, language);
    QFETCH(bool, german);

    // agree.dat answers the agreement with yes so start() reaches the main window, and
    // exercises.dat gives the rotation a start value. Both are written before the child starts.
    QTemporaryDir folder;
    testsupport::put(folder.filePath("agree.dat"), "yes\r\n");
    testsupport::put(folder.filePath("exercises.dat"), "1\r\n");

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // All four locale variables are removed first. Otherwise the machine's own settings, LC_ALL
    // above all, could override the LANG a row sets.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG", "LANGUAGE"})
        env.remove(QLatin1String(name));
    env.insert(QStringLiteral("LANG"), lang);
    // An empty language means the variable stays unset rather than set to an empty string. This is
    // what the "without LANGUAGE" rows test.
    if (!language.isEmpty()) env.insert(QStringLiteral("LANGUAGE"), language);
    env.insert(QLatin1String(kChildFolder), folder.path());
    // The offscreen platform lets the child create and show widgets with no display attached.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    QProcess child;
    child.setProcessEnvironment(env);
    // The child is this same test binary. kChildFolder in its environment makes main() run
    // runChild instead of the tests.
    child.start(QCoreApplication::applicationFilePath(), {});
    // A child that hangs for 60 seconds, or exits nonzero (2 for no window, 3 for no sheet), fails
    // the row before its output is parsed.
    QVERIFY(child.waitForFinished(60000));
    QCOMPARE(child.exitCode(), 0);
    // Output that does not parse yields an empty object, so every value below reads as a default
    // and the comparisons fail.
    const QJsonObject report = QJsonDocument::fromJson(child.readAllStandardOutput()).object();

    QCOMPARE(report.value("translated").toBool(), german);
    QCOMPARE(strings(report.value("menu")), german ? kGermanMenu : kEnglishMenu);
    // With a sheet open, the menu bar holds exactly one entry, the sheet's own.
    QCOMPARE(strings(report.value("sheetMenu")),
             QStringList{german ? QStringLiteral("Schließen") : QStringLiteral("Exit")});
    QCOMPARE(strings(report.value("sheet")), german ? kGermanSheet : kEnglishSheet);
    // Checks Qt's own catalogue under the QPlatformTheme context, separately from the program's
    // texts.
    QCOMPARE(report.value("qtCancel").toString(),
             german ? QStringLiteral("Abbrechen") : QStringLiteral("Cancel"));
}

int main(int argc, char* argv[])
{
    // The same executable serves as parent and child. A non-empty folder value selects the child
    // path before QApplication is created here.
    const QString folder = qEnvironmentVariable(kChildFolder);
    if (!folder.isEmpty()) return runChild(argc, argv, folder);
    QApplication app(argc, argv);
    TestLanguage test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_language.moc"
