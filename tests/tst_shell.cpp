#include "app/assembly.h"
#include "shell/accessibility.h"
#include "shell/agreescreen.h"
#include "shell/appinfo.h"
#include "shell/mainwindow.h"
#include "shell/program.h"
#include "shell/screen.h"
#include "shell/statefile.h"
#include "shell/ui.h"
#include "shell/welcomepanel.h"

#include "programframe.h"
#include "testfiles.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

using namespace tessavue;
using testsupport::contentOf;
using testsupport::ProgramFrame;
using testsupport::put;

namespace {
int g_fakeScreensBuilt = 0;

class FakeScreen : public Screen {
public:
    FakeScreen(const QString& name, bool withMenu, Placement placement) : Screen(name)
    {
        ++g_fakeScreensBuilt;
        setPlacement(placement);
        if (withMenu) {
            QAction* exit = addMenuEntry("Exit", "mnuexit_" + name);
            connect(exit, &QAction::triggered, this, &Screen::closeScreen);
        }
    }
};

MainWindow::ScreenFactory fake(bool withMenu, Screen::Placement placement)
{
    return [=](const QString& name) { return new FakeScreen(name, withMenu, placement); };
}

QStringList captions(const QList<QAction*>& actions)
{
    QStringList result;
    for (const QAction* a : actions)
        result << a->text();
    return result;
}
// One start of the program on a program folder of its own, agree.dat and license.txt
// as given (a null content leaves the file out).
struct Start {
    explicit Start(const QByteArray& agree, const QByteArray& license = {})
        : state(dir.path(), {}),
          program(state, [this](MainWindow& window) { assembleProgram(window, state); })
    {
        if (!agree.isNull())
            put(dir.filePath("agree.dat"), agree);
        if (!license.isNull())
            put(dir.filePath("license.txt"), license);
    }
    AgreeScreen* agree() const { return program.agreeScreen(); }
    void acceptAndGoOn() const
    {
        agree()->findChild<QRadioButton*>("Option1")->click();
        agree()->findChild<QPushButton*>("Command1")->click();
    }

    QTemporaryDir dir;
    StateFolder state;
    Program program;
};
}  // namespace

class TestShell : public QObject {
    Q_OBJECT
private slots:
    void cleanup();

    void agreeField_decidesWhetherAgreementShows_data();
    void agreeField_decidesWhetherAgreementShows();
    void agreementText_endsEveryLineWithCrLf_data();
    void agreementText_endsEveryLineWithCrLf();

    void pendingAgreement_showsLicenseWithFocusAndTabOrder();
    void acceptedAgreement_writesYesAndOpensMainWindow();
    void declinedAgreement_endsWithoutWriting_data();
    void declinedAgreement_endsWithoutWriting();
    void agreementButtons_pressedByEnterWhenFocused_data();
    void agreementButtons_pressedByEnterWhenFocused();
    void acceptWhenAgreeCannotBeWritten_stillOpensMainWindow();
    void missingLicense_showsEmptyTextAndStillWorks();
    void acceptedBefore_goesStraightToMainWindow();

    void mainMenu_hasElevenEntriesInOrder();
    void mainMenuEntry_opensItsScreen_data();
    void mainMenuEntry_opensItsScreen();
    void openScreen_opensOnceAndKeepsState();
    void closedScreen_reopensFromScratch();
    void activeChildMenu_replacesMainMenu();
    void normalScreen_opensNormalOverMaximizedChild();
    void welcomePanel_showsVersionAndCannotBeClosed();
    void longLines_areLaidOutInPieces_data();
    void longLines_areLaidOutInPieces();
    void fonts_areInstalledUnderTheFamilyAsked_data();
    void fonts_areInstalledUnderTheFamilyAsked();
    void closingActiveChild_activatesThePreviousOne_data();
    void closingActiveChild_activatesThePreviousOne();
    void exitAfterAboutAndIntroduction_returnsToWelcomePanel();
    void caption_namesOnlyAMaximizedActiveChild_data();
    void caption_namesOnlyAMaximizedActiveChild();

    void accessibleNames_titleTheApplicationAndMakeTheAgreementADialog();
};

void TestShell::cleanup()
{
    // Each test closes what it opened; a leaked window would distort the next one.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestShell::agreeField_decidesWhetherAgreementShows_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("pending");
    QTest::newRow("no") << QByteArray("no\r\n") << true;
    QTest::newRow("spaced no") << QByteArray("  no  \r\n") << true;
    QTest::newRow("quoted no") << QByteArray("\"no\"") << true;
    QTest::newRow("no with tail") << QByteArray("no,whatever") << true;
    QTest::newRow("yes") << QByteArray("yes\r\n") << false;
    QTest::newRow("No") << QByteArray("No") << false;
    QTest::newRow("NO") << QByteArray("NO") << false;
    QTest::newRow("n") << QByteArray("n") << false;
    QTest::newRow("number") << QByteArray("0") << false;
    QTest::newRow("empty first line") << QByteArray("\r\nno") << false;
    QTest::newRow("empty file") << QByteArray() << false;
}

void TestShell::agreeField_decidesWhetherAgreementShows()
{
    // Exactly "no" shows the agreement; anything else counts as accepted.
    QFETCH(QByteArray, content);
    QFETCH(bool, pending);
    QTemporaryDir dir;
    put(dir.filePath("agree.dat"), content);
    QCOMPARE(agreementPending(readStateFile(dir.filePath("agree.dat"))), pending);
    // A file that cannot be read leaves the terms unaccepted.
    QVERIFY(agreementPending(readStateFile(dir.filePath("missing.dat"))));
}

void TestShell::agreementText_endsEveryLineWithCrLf_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("text");
    QTest::newRow("crlf") << QByteArray("a\r\nb\r\n") << "a\r\nb\r\n";
    QTest::newRow("no final line end") << QByteArray("a\r\nb") << "a\r\nb\r\n";
    QTest::newRow("lf") << QByteArray("a\nb\n") << "a\r\nb\r\n";
    QTest::newRow("cr") << QByteArray("a\rb\r") << "a\r\nb\r\n";
    QTest::newRow("blank lines") << QByteArray("a\r\n\r\n\nb") << "a\r\n\r\n\r\nb\r\n";
    QTest::newRow("empty") << QByteArray() << "";
}

void TestShell::agreementText_endsEveryLineWithCrLf()
{
    // The text shown is every line followed by CR LF, in file order.
    QFETCH(QByteArray, file);
    QFETCH(QString, text);
    QTemporaryDir dir;
    put(dir.filePath("license.txt"), file);
    QCOMPARE(readAgreementText(dir.filePath("license.txt")), text);
}

void TestShell::pendingAgreement_showsLicenseWithFocusAndTabOrder()
{
    // At first start the agreement shows the licence, focus in the text, Tab going
    // through the options to the buttons.
    Start start("no\r\n", "First line\r\nSecond line\r\n");
    Program& program = start.program;
    program.start();
    AgreeScreen* agree = program.agreeScreen();
    QVERIFY(agree);
    QVERIFY(!program.mainWindow());
    QVERIFY(QTest::qWaitForWindowExposed(agree));
    QCOMPARE(agree->windowTitle(), QString("License"));
    QCOMPARE(agree->size(), QSize(628, 566));

    auto* text = agree->findChild<QPlainTextEdit*>("Text1");
    QCOMPARE(text->toPlainText(), QString("First line\nSecond line\n"));
    auto* accept = agree->findChild<QRadioButton*>("Option1");
    auto* refuse = agree->findChild<QRadioButton*>("Option2");
    QCOMPARE(accept->text(), QString("I accept terms of the  License."));
    QCOMPARE(refuse->text(), QString("I do not accept terms of the  License."));
    QVERIFY(!accept->isChecked() && !refuse->isChecked());
    auto* notice = agree->findChild<QLabel*>("Label2");
    QCOMPARE(notice->text(),
             QString(40, ' ') + "You must read the License Agreement in order to continue.");
    QCOMPARE(notice->x(), -80);

    agree->activateWindow();
    QTRY_COMPARE(QApplication::focusWidget(), text);
    const QStringList expected{"Option1", "Option2", "Command1", "Command2", "Text1"};
    for (const QString& name : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), name);
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QString("Command2"));
    accept->setChecked(true);
    refuse->setChecked(true);
    QVERIFY(!accept->isChecked());
    agree->hide();
}

void TestShell::acceptedAgreement_writesYesAndOpensMainWindow()
{
    // Accepting records "yes" and leads to the frame; the next start skips the screen.
    Start start("no\r\n");
    {
        Program& program = start.program;
        program.start();
        AgreeScreen* agree = program.agreeScreen();
        agree->findChild<QRadioButton*>("Option1")->click();
        QTest::mouseClick(agree->findChild<QPushButton*>("Command1"), Qt::LeftButton);
        QVERIFY(program.mainWindow());
        QVERIFY(program.mainWindow()->isVisible());
        QVERIFY(!program.agreeScreen());
        QCOMPARE(readStateFile(start.dir.filePath("agree.dat")), std::optional<QString>("yes"));
    }
    Program again(start.state, {});
    again.start();
    QVERIFY(!again.agreeScreen());
    QVERIFY(again.mainWindow());
}

void TestShell::declinedAgreement_endsWithoutWriting_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("button");
    QTest::newRow("next, nothing selected") << "" << "Command1";
    QTest::newRow("next, refused") << "Option2" << "Command1";
    QTest::newRow("cancel") << "" << "Command2";
    QTest::newRow("cancel after accepting") << "Option1" << "Command2";
    QTest::newRow("close button") << "Option1" << "";
}

void TestShell::declinedAgreement_endsWithoutWriting()
{
    // Every way out but an accepted "Next >" ends the program and leaves "no".
    QFETCH(QString, option);
    QFETCH(QString, button);
    Start start("no\r\n");
    Program& program = start.program;
    QSignalSpy ended(&program, &Program::ended);
    program.start();
    AgreeScreen* agree = program.agreeScreen();
    QVERIFY(QTest::qWaitForWindowExposed(agree));
    if (!option.isEmpty())
        agree->findChild<QRadioButton*>(option)->click();
    if (button.isEmpty())
        agree->close();
    else
        QTest::mouseClick(agree->findChild<QPushButton*>(button), Qt::LeftButton);
    QCOMPARE(ended.count(), 1);
    QVERIFY(!program.mainWindow());
    QCOMPARE(contentOf(start.dir.filePath("agree.dat")), QByteArray("no\r\n"));
    agree->hide();
}

void TestShell::agreementButtons_pressedByEnterWhenFocused_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("next, accepted, Return")
        << "Option1" << "Command1" << int(Qt::Key_Return) << int(Qt::NoModifier) << true;
    QTest::newRow("next, accepted, keypad Enter")
        << "Option1" << "Command1" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << true;
    QTest::newRow("next, refused, Return")
        << "Option2" << "Command1" << int(Qt::Key_Return) << int(Qt::NoModifier) << false;
    QTest::newRow("cancel, keypad Enter")
        << "Option1" << "Command2" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << false;
}

void TestShell::agreementButtons_pressedByEnterWhenFocused()
{
    // Enter presses the focused button as Space does, and the focus makes neither
    // button a default one.
    QFETCH(QString, option);
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(bool, accepted);
    QTemporaryDir dir;
    put(dir.filePath("agree.dat"), "no\r\n");
    const StateFolder state(dir.path(), {});
    Program program(state, {});
    QSignalSpy ended(&program, &Program::ended);
    program.start();
    AgreeScreen* agree = program.agreeScreen();
    agree->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(agree));
    agree->findChild<QRadioButton*>(option)->click();
    auto* pressed = agree->findChild<QPushButton*>(button);
    pressed->setFocus(Qt::TabFocusReason);
    QTRY_COMPARE(QApplication::focusWidget(), pressed);
    QVERIFY(!pressed->isDefault());
    QTest::keyClick(pressed, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
    QCOMPARE(bool(program.mainWindow()), accepted);
    QCOMPARE(ended.count(), accepted ? 0 : 1);
    QCOMPARE(readStateFile(dir.filePath("agree.dat")),
             std::optional<QString>(accepted ? "yes" : "no"));
    if (program.agreeScreen())
        program.agreeScreen()->hide();
}

void TestShell::acceptWhenAgreeCannotBeWritten_stillOpensMainWindow()
{
    // A folder that refuses the write must not stop the user who just accepted.
    Start start({});
    QVERIFY(QDir(start.dir.path()).mkdir("agree.dat"));  // unreadable and unwritable
    start.program.start();
    QVERIFY(start.agree());
    start.acceptAndGoOn();
    QVERIFY(start.program.mainWindow());
    QVERIFY(QFileInfo(start.dir.filePath("agree.dat")).isDir());
}

void TestShell::missingLicense_showsEmptyTextAndStillWorks()
{
    // Without its text the agreement still shows and can be accepted.
    Start start("no");
    start.program.start();
    QCOMPARE(start.agree()->findChild<QPlainTextEdit*>("Text1")->toPlainText(), QString());
    start.acceptAndGoOn();
    QVERIFY(start.program.mainWindow());
}

void TestShell::acceptedBefore_goesStraightToMainWindow()
{
    // Anything but "no" opens the frame with its welcome panel, and no agreement.
    Start start("yes\r\n");
    Program& program = start.program;
    program.start();
    QVERIFY(!program.agreeScreen());
    MainWindow* main = program.mainWindow();
    QVERIFY(main && main->isVisible());
    QCOMPARE(main->objectName(), QString("MDIForm1"));
    // Like any MDI frame, the caption names the maximized active child after its own.
    QCOMPARE(main->windowTitle(), QString("MDIForm1 - [Welcome]"));
    QVERIFY(main->findScreen("frmWelcome"));
    QCOMPARE(main->mdiArea()->subWindowList().size(), 1);
}

void TestShell::mainMenu_hasElevenEntriesInOrder()
{
    // The menu bar is one row of eleven commands with exact captions and no access keys.
    ProgramFrame frame;
    MainWindow& main = frame.main;
    const QStringList expected{"Help",         "Introduction", "Problem 1", "Problem 2",
                               "Problem 3",    "Problem 4",    "Problem 5", "Problem 6",
                               "12  Problems", "About",        "Exit"};
    QCOMPARE(captions(main.menuBar()->actions()), expected);
    for (QAction* a : main.menuBar()->actions())
        QVERIFY(!a->menu());
}

void TestShell::mainMenuEntry_opensItsScreen_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("title");
    QTest::newRow("Help") << "mnuHelp1" << "frmHelp1" << "Help 1 -- General Information";
    QTest::newRow("Introduction") << "mnuresour" << "Form19" << "Form19";
    for (int i = 1; i <= 6; ++i) {
        const QString entry = i == 6 ? QString("mnu6") : QString("mnuproj%1").arg(i);
        const QString sheet = QString("Form%1").arg(i);
        QTest::addRow("Problem %d", i) << entry << sheet << sheet;
    }
    QTest::newRow("About") << "mnuAbout" << "frmAbout" << "About Tessavue Projections";
}

void TestShell::mainMenuEntry_opensItsScreen()
{
    // Each entry, found by its object name, opens its own screen as the active child.
    QFETCH(QString, entry);
    QFETCH(QString, screen);
    QFETCH(QString, title);
    ProgramFrame frame;
    frame.choose(entry);
    QCOMPARE(frame.activeScreen(), screen);
    QCOMPARE(frame.main.findScreen(screen)->windowTitle(), title);
}

void TestShell::openScreen_opensOnceAndKeepsState()
{
    // A second open of an open screen neither resets it nor brings it to the front.
    MainWindow main;
    main.registerScreen("A", fake(true, Screen::Placement::Normal));
    main.registerScreen("B", fake(true, Screen::Placement::Normal));
    main.show();
    g_fakeScreensBuilt = 0;
    Screen* a = main.openScreen("A");
    a->setProperty("touched", true);
    Screen* b = main.openScreen("B");
    QCOMPARE(main.mdiArea()->activeSubWindow()->widget(), b);
    QCOMPARE(main.openScreen("A"), a);
    QCOMPARE(g_fakeScreensBuilt, 2);
    QVERIFY(a->property("touched").toBool());
    QCOMPARE(main.mdiArea()->activeSubWindow()->widget(), b);
    QCOMPARE(main.mdiArea()->subWindowList().size(), 2);
    QVERIFY(!main.openScreen("Unknown"));
}

void TestShell::closedScreen_reopensFromScratch()
{
    // Closing discards a screen; the next open builds it anew.
    MainWindow main;
    main.registerScreen("A", fake(true, Screen::Placement::Maximized));
    main.show();
    g_fakeScreensBuilt = 0;
    main.openScreen("A")->setProperty("touched", true);
    main.findScreen("A")->menuEntries().first()->trigger();
    QVERIFY(!main.findScreen("A"));
    Screen* again = main.openScreen("A");
    QCOMPARE(g_fakeScreensBuilt, 2);
    QVERIFY(!again->property("touched").toBool());
    // Closed and reopened within one action, too.
    main.closeScreen("A");
    QVERIFY(main.openScreen("A"));
    QCOMPARE(g_fakeScreensBuilt, 3);
    QTRY_COMPARE(main.mdiArea()->subWindowList().size(), 1);
}

void TestShell::activeChildMenu_replacesMainMenu()
{
    // The active child's own menu stands in the menu bar; without one, the main menu.
    ProgramFrame frame;
    MainWindow& main = frame.main;
    main.registerScreen("A", fake(true, Screen::Placement::Maximized));
    main.show();
    QCOMPARE(main.menuBar()->actions(), main.mainMenuEntries());
    Screen* a = main.openScreen("A");
    QCOMPARE(main.menuBar()->actions(), a->menuEntries());
    main.mdiArea()->setActiveSubWindow(
        qobject_cast<QMdiSubWindow*>(main.findScreen("frmWelcome")->parentWidget()));
    QCOMPARE(main.menuBar()->actions(), main.mainMenuEntries());
    main.mdiArea()->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(a->parentWidget()));
    QCOMPARE(captions(main.menuBar()->actions()), QStringList{"Exit"});
    main.menuBar()->actions().first()->trigger();
    QTRY_COMPARE(main.menuBar()->actions(), main.mainMenuEntries());
    QVERIFY(main.findScreen("frmWelcome"));
}

void TestShell::normalScreen_opensNormalOverMaximizedChild()
{
    // A screen meant to open normal does so even while a maximized child is active.
    ProgramFrame frame;
    MainWindow& main = frame.main;
    main.registerScreen("N", fake(true, Screen::Placement::Normal));
    main.show();
    QVERIFY(main.findScreen("frmWelcome")->parentWidget()->isMaximized());
    Screen* normal = main.openScreen("N");
    QVERIFY(!normal->parentWidget()->isMaximized());
    QCOMPARE(main.mdiArea()->activeSubWindow(), normal->parentWidget());
    // The maximized panel behind it stays as it was.
    QVERIFY(main.findScreen("frmWelcome")->parentWidget()->isMaximized());
}

void TestShell::welcomePanel_showsVersionAndCannotBeClosed()
{
    // The panel carries the version text and offers no control to close it.
    ProgramFrame frame;
    MainWindow& main = frame.main;
    main.show();
    auto* welcome = qobject_cast<WelcomePanel*>(main.findScreen("frmWelcome"));
    QVERIFY(welcome);
    QCOMPARE(welcome->versionLabelText(), QString("Version 1.0.0"));
    QCOMPARE(welcome->findChild<QLabel*>("Label3")->text(), QString("Tessavue Projections"));
    QCOMPARE(welcome->palette().color(QPalette::Window), QColor(192, 255, 255));
    QCOMPARE(welcome->findChild<QLabel*>("Picture1")->pixmap().size(), QSize(239, 203));
    const Qt::WindowFlags flags = welcome->parentWidget()->windowFlags();
    QVERIFY(!(flags & Qt::WindowCloseButtonHint));
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowSystemMenuHint));
    QVERIFY(welcome->menuEntries().isEmpty());
}

void TestShell::longLines_areLaidOutInPieces_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("words") << QByteArray("licence ").repeated(kAgreementReadCap / 8);
    QTest::newRow("no blank at all") << QByteArray(kAgreementReadCap, 'x');
}

void TestShell::longLines_areLaidOutInPieces()
{
    // A licence of one enormous line is shown in pieces short enough to lay out at
    // once; nothing of the text is lost, and the breaks fall after blanks where
    // there are any.
    QFETCH(QByteArray, line);
    AgreeScreen agree(agreementText(line));
    const QTextDocument* document = agree.findChild<QPlainTextEdit*>("Text1")->document();
    QVERIFY(document->blockCount() > 1);
    QString joined;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        QVERIFY(block.length() <= 1001);
        if (line.contains(' ') && block.next().isValid())
            QVERIFY(block.text().endsWith(' '));
        joined += block.text();
    }
    QCOMPARE(joined, QString::fromLatin1(line));
}

void TestShell::fonts_areInstalledUnderTheFamilyAsked_data()
{
    QTest::addColumn<QFont>("font");
    QTest::newRow("standard user-interface font") << standardUiFont();
    QTest::newRow("sans serif 12 bold") << sansSerifFont(12, true);
    QTest::newRow("sans serif 12 bold italic") << sansSerifFont(12, true, true);
    QTest::newRow("serif 48 bold italic") << serifFont(48, true, true);
    QTest::newRow("serif 14.25 bold italic") << serifFont(14.25, true, true);
}

void TestShell::fonts_areInstalledUnderTheFamilyAsked()
{
    // The program asks for its faces by the names they are installed under; a name
    // the font system had to replace would lay texts out in some other face.
    QFETCH(QFont, font);
    const QFontInfo resolved(font);
    QCOMPARE(resolved.family(), font.family());
    QCOMPARE(resolved.bold(), font.bold());
    QCOMPARE(resolved.italic(), font.italic());
    QCOMPARE(resolved.pixelSize(), font.pixelSize());
}

void TestShell::closingActiveChild_activatesThePreviousOne_data()
{
    // Steps: "+X" opens X, "*X" activates X, "-X" closes X. The last child left
    // active must be the one named, whatever order Qt created the children in.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("active");
    QTest::newRow("the one opened before") << QStringList{"+A", "+B", "+C", "-C"} << "B";
    QTest::newRow("activated later than created")
        << QStringList{"+A", "+B", "+C", "*A", "-A"} << "C";
    QTest::newRow("back through history")
        << QStringList{"+A", "+B", "+C", "*A", "*B", "-B", "-A"} << "C";
    QTest::newRow("closing another keeps the active one")
        << QStringList{"+A", "+B", "+C", "*A", "-B"} << "A";
    QTest::newRow("reopened counts as new")
        << QStringList{"+A", "+B", "-A", "+A", "*B", "-B"} << "A";
    QTest::newRow("last one closed") << QStringList{"+A", "-A"} << "";
}

void TestShell::closingActiveChild_activatesThePreviousOne()
{
    QFETCH(QStringList, steps);
    QFETCH(QString, active);
    MainWindow main;
    main.addMainMenuEntry("Main", "mnuMain", [] {});
    for (const char* name : {"A", "B", "C"})
        main.registerScreen(name, fake(true, Screen::Placement::Normal));
    main.show();
    for (const QString& step : steps) {
        const QString name = step.mid(1);
        if (step.startsWith('+'))
            QVERIFY(main.openScreen(name));
        else if (step.startsWith('*'))
            main.mdiArea()->setActiveSubWindow(
                qobject_cast<QMdiSubWindow*>(main.findScreen(name)->parentWidget()));
        else
            main.closeScreen(name);
    }
    const QMdiSubWindow* current = main.mdiArea()->currentSubWindow();
    QCOMPARE(current ? current->widget()->objectName() : QString(), active);
    // The menu bar follows the child that became active.
    QCOMPARE(captions(main.menuBar()->actions()), QStringList{current ? "Exit" : "Main"});
}

void TestShell::exitAfterAboutAndIntroduction_returnsToWelcomePanel()
{
    // Introduction open, a click on the welcome panel, About, OK, Problem 1, its
    // "Exit": the welcome panel was active before the sheet, so it is again, with the
    // main menu -- not the introduction, which only Qt's creation order would pick.
    ProgramFrame frame;
    MainWindow& main = frame.main;
    frame.choose("mnuresour");
    QCOMPARE(frame.activeScreen(), QString("Form19"));
    main.mdiArea()->setActiveSubWindow(
        qobject_cast<QMdiSubWindow*>(main.findScreen("frmWelcome")->parentWidget()));
    frame.choose("mnuAbout");
    main.findScreen("frmAbout")->findChild<QPushButton*>("cmdOK")->click();
    QVERIFY(main.findScreen("frmWelcome"));
    frame.choose("mnuproj1");
    QCOMPARE(frame.activeScreen(), QString("Form1"));
    main.menuBar()->actions().first()->trigger();  // the sheet's "Exit"
    QVERIFY(!main.findScreen("Form1"));
    QCOMPARE(frame.activeScreen(), QString("frmWelcome"));
    QCOMPARE(main.menuBar()->actions(), main.mainMenuEntries());
    QCOMPARE(main.windowTitle(), QString("MDIForm1 - [Welcome]"));
}

void TestShell::caption_namesOnlyAMaximizedActiveChild_data()
{
    // Steps: a main-menu entry's object name, "exit" for the active child's "Exit",
    // "welcome" for a click on the welcome panel, "ok" for the About box's OK.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("captions");  // after each step
    const QString welcome = "MDIForm1 - [Welcome]";
    QTest::newRow("a sheet and its Exit")
        << QStringList{"mnuproj1", "exit"} << QStringList{"MDIForm1 - [Form1]", welcome};
    QTest::newRow("two sheets, one closed")
        << QStringList{"mnuproj1", "mnuproj2", "exit", "welcome"}
        << QStringList{"MDIForm1 - [Form1]", "MDIForm1 - [Form2]", "MDIForm1 - [Form1]", welcome};
    QTest::newRow("normal children name nothing")
        << QStringList{"mnuresour", "welcome", "mnuAbout", "ok", "mnuresour"}
        << QStringList{"MDIForm1", welcome, "MDIForm1", welcome, welcome};
    QTest::newRow("help over a sheet")
        << QStringList{"mnuproj3", "mnuHelp1", "exit", "exit"}
        << QStringList{"MDIForm1 - [Form3]", "MDIForm1 - [Help 1 -- General Information]",
                       "MDIForm1 - [Form3]", welcome};
}

void TestShell::caption_namesOnlyAMaximizedActiveChild()
{
    // One rule through every open, close and activation: "MDIForm1 - [title]" while
    // the active child is maximized, plain "MDIForm1" otherwise.
    QFETCH(QStringList, steps);
    QFETCH(QStringList, captions);
    ProgramFrame frame;
    MainWindow& main = frame.main;
    QCOMPARE(main.windowTitle(), QString("MDIForm1 - [Welcome]"));
    for (qsizetype i = 0; i < steps.size(); ++i) {
        const QString& step = steps[i];
        if (step == "exit")
            main.menuBar()->actions().first()->trigger();
        else if (step == "welcome")
            main.mdiArea()->setActiveSubWindow(
                qobject_cast<QMdiSubWindow*>(main.findScreen("frmWelcome")->parentWidget()));
        else if (step == "ok")
            main.findScreen("frmAbout")->findChild<QPushButton*>("cmdOK")->click();
        else
            frame.choose(step);
        QCOMPARE(main.windowTitle(), captions[i]);
    }
}

void TestShell::accessibleNames_titleTheApplicationAndMakeTheAgreementADialog()
{
    installAccessibleNames();
    QAccessibleInterface* app = QAccessible::queryAccessibleInterface(qApp);
    QVERIFY(app);
    QCOMPARE(app->role(), QAccessible::Application);
    QCOMPARE(app->text(QAccessible::Name), QString("Tessavue Projections"));
    // The application name names the per-user data folder; the title must not move it.
    QCOMPARE(QCoreApplication::applicationName(), QString("tst_shell"));

    AgreeScreen agree(QString{});
    QAccessibleInterface* screen = QAccessible::queryAccessibleInterface(&agree);
    QVERIFY(screen);
    QCOMPARE(screen->role(), QAccessible::Dialog);
    QCOMPARE(screen->text(QAccessible::Name), QString("License"));
    // Its controls are still found, under their own names.
    QStringList names;
    for (int i = 0; i < screen->childCount(); ++i)
        names << screen->child(i)->text(QAccessible::Name);
    QVERIFY2(
        names.contains("Next >") && names.contains("Cancel") && names.contains("License Agreement"),
        qPrintable(names.join(", ")));
}

QTEST_MAIN(TestShell)
#include "tst_shell.moc"
