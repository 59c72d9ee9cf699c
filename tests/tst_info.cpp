/*
 * A Qt Test suite that drives the program's information screens (the introduction, the general
 * help page and the About box) through the main window's menu entries and checks what a user sees
 * and can do there. Before each row, init builds a fresh ProgramFrame and shows it until it is
 * active; cleanup destroys it and waits until no top-level widget remains. For the whole run, URL
 * handlers for http and https route every address the desktop is asked to open into a UrlRecorder,
 * so link clicks are counted and no browser starts. An application-wide event filter records each
 * label as it was at its first Show event. A message handler captures the "tessavue.links" log
 * category, and a grab of the About box lets its separator be checked pixel by pixel.
 */
#include "info/aboutbox.h"
#include "info/infotexts.h"
#include "info/openlink.h"
#include "shell/appinfo.h"
#include "shell/mainwindow.h"
#include "shell/screen.h"
#include "shell/statefile.h"
#include "shell/ui.h"
#include "shell/welcomepanel.h"

#include "programframe.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QWindow>

#include <memory>

using namespace tessavue;

namespace {
// Stands in for the browser: every address handed to the desktop lands here.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    // Addresses in the order they arrived. init clears the list for each row. Duplicates are kept,
    // so two clicks show up as two entries.
    QList<QUrl> opened;
public slots:
    // This must be a slot, because QDesktopServices calls it by the name "open" with a single QUrl
    // argument.
    void open(const QUrl& url) { opened << url; }
};

// What a label looked like the first time it was shown.
struct FirstLook {
    QString text;
    QColor color;
    bool underlined = false;
    Qt::CursorShape cursor = Qt::ArrowCursor;
    // Compared with the box converted from twips. sizeHint is kept beside it for labels that size
    // themselves to their text.
    QRect geometry;
    QSize sizeHint;
};

// Records the state of every label whose direct parent is a Screen at the moment it first receives
// a Show event. Later shows of the same label are ignored, so the record holds what the user saw
// first.
class FirstShowRecorder : public QObject {
public:
    // The key is the screen's name, a slash, and the label's object name, for example
    // "Form19/Label4".
    QHash<QString, FirstLook> seen;  // "screen/label"

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* label = qobject_cast<QLabel*>(watched);
        // qobject_cast yields null for anything that is not a label, so screen stays null as well.
        // A label nested deeper than directly under a Screen is never recorded.
        auto* screen = label ? qobject_cast<Screen*>(label->parentWidget()) : nullptr;
        if (event->type() == QEvent::Show && screen) {
            const QString key = screen->name() + QLatin1Char('/') + label->objectName();
            // The first show wins. A label that is hidden and shown again keeps its earliest look.
            if (!seen.contains(key))
                seen.insert(key, {label->text(), label->palette().color(QPalette::WindowText),
                                  label->font().underline(), label->cursor().shape(),
                                  label->geometry(), label->sizeHint()});
        }
        // Returning false lets every event go on to its target, so the filter only watches and
        // never changes behaviour.
        return false;
    }
};

// The expected introduction caption: 42 spaces, then the title, then the paragraphs. It is
// compared literally, so it must match the label character for character, spelling and spacing
// included.
QString introductionText()
{
    return QString(42, QLatin1Char(' ')) + QStringLiteral("Tessavue Projections\n\n")
           + QStringLiteral(
               "The purpose of Tessavue Projections is to introduce the novice to the method "
               "used by draftsmen, scientists, and engineers to put their creations in pictorial "
               "view so that other may completely understand how their creations are viewed in "
               "the real world.\n\n"
               "Usually Tessavue Projections are dimensioned so that others may duplicate the "
               "models which are represented. We have eliminated the dimensions to simply the "
               "procedure.\n\n"
               "As an introduction to the exercises contained in this program we strong suggest "
               "that you review the principles of tessavue projection by clicking on Engineering "
               "Essential by Velmorand   Source A below.\n\n"
               "Source A:\n\n");
}

// The infotext constants are plain char strings, and the expectations read them as Latin-1.
QString latin1(const char* text)
{
    return QString::fromLatin1(text);
}

// Pure blue, which the link labels are expected to be drawn in.
const QColor kBlue(0, 0, 255);
}  // namespace

class TestInfo : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void labels_showFinalLookFromFirstShow_data();
    void labels_showFinalLookFromFirstShow();
    void linkLabel_opensItsOwnCaptionOnEachClick_data();
    void linkLabel_opensItsOwnCaptionOnEachClick();
    void failedLink_isLoggedOnlyWhenAskedFor_data();
    void failedLink_isLoggedOnlyWhenAskedFor();
    void exitEntry_closesScreenAndReopensItFresh_data();
    void exitEntry_closesScreenAndReopensItFresh();
    void aboutBox_standsInForWelcomePanelUntilOk_data();
    void aboutBox_standsInForWelcomePanelUntilOk();
    void aboutBox_isFixedWithEtchedSeparator();

private:
    // Triggers every main-menu action whose object name equals entry, then returns whatever
    // findScreen reports for the screen name.
    Screen* openFromMainMenu(const char* entry, const char* screen);

    // A member for the whole run, because the handlers registered once in initTestCase point at
    // this object.
    UrlRecorder m_urls;
    // Rebuilt for every row by init. It is a unique_ptr so that cleanup can destroy it before
    // checking for leftover windows.
    std::unique_ptr<testsupport::ProgramFrame> m_frame;
    // Borrowed from m_frame. cleanup clears it before the frame goes away, so it never points at a
    // deleted window.
    MainWindow* m_window = nullptr;
};

void TestInfo::initTestCase()
{
    // With both schemes taken, any http or https caption lands in m_urls instead of an external
    // program.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &m_urls, "open");
    QDesktopServices::setUrlHandler(QStringLiteral("http"), &m_urls, "open");
}

void TestInfo::cleanupTestCase()
{
    // Unregistered so the desktop services keep no pointer to m_urls once the test object is gone.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
}

void TestInfo::init()
{
    m_urls.opened.clear();
    m_frame = std::make_unique<testsupport::ProgramFrame>();
    m_window = &m_frame->main;
    // Room for the introduction's whole page, which reaches 729 pixels down.
    m_window->resize(1280, 1024);
    m_window->show();
    // The mouse tests deliver events through the window handle and the About test checks keyboard
    // focus, so both need the window active first.
    QVERIFY(QTest::qWaitForWindowActive(m_window));
}

void TestInfo::cleanup()
{
    m_window = nullptr;
    // Deleting the frame deletes the main window and everything it owns.
    m_frame.reset();
    // No screen, message box or menu may be left behind as a window of its own.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

Screen* TestInfo::openFromMainMenu(const char* entry, const char* screen)
{
    // Every action with a matching name fires, not just the first one.
    for (QAction* action : m_window->mainMenuEntries()) {
        if (action->objectName() == QLatin1String(entry))
            action->trigger();
    }
    return m_window->findScreen(QLatin1String(screen));
}

void TestInfo::labels_showFinalLookFromFirstShow_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("color");  // invalid: the standard label colour, unchecked
    QTest::addColumn<QRect>("box");     // in twips
    QTest::addColumn<bool>("link");
    // When fitsText is true the label must take its own sizeHint and have word wrap off; when it
    // is false it must fill its box exactly and wrap.
    QTest::addColumn<bool>("fitsText");

    const auto row = [](const char* entry, const char* screen, const char* label,
                        const QString& text, const QColor& color, const QRect& box, bool link,
                        bool fitsText) {
        // Each row is named after its screen and label, for example "Form19 Label2".
        QTest::addRow("%s %s", screen, label)
            << latin1(entry) << latin1(screen) << latin1(label) << text << color << box << link
            << fitsText;
    };
    // An invalid colour, which makes the test skip the colour check for that row.
    const QColor none;
    const QColor black(Qt::black);

    // At the 15 twips per pixel implied by the About box size check, Label4's top-left corner of
    // 2160, 480 twips becomes pixel 144, 32.
    row("mnuresour", "Form19", "Label4", introductionText(), black, {2160, 480, 9735, 5055},
        false, false);
    // Label2 and Label3 carry the same caption, so each is checked for its own place.
    row("mnuresour", "Form19", "Label2", latin1(infotext::kSourceA), kBlue,
        {2160, 5760, 7815, 615}, true, false);
    row("mnuresour", "Form19", "Label5",
        QStringLiteral("After solving the problems in this program we suggest you click on "
                       "Google Examples Source B below for many more problems.\n\n\nSource B."),
        black, {2040, 6840, 9855, 2055}, false, false);
    row("mnuresour", "Form19", "Label1", latin1(infotext::kSourceB), kBlue,
        {2160, 9000, 6255, 1095}, true, false);
    // This box ends at 10200 + 735 = 10935 twips, which is 729 pixels: the depth that the
    // 1024-pixel window in init leaves room for.
    row("mnuresour", "Form19", "Label3", latin1(infotext::kSourceA), kBlue,
        {2040, 10200, 3855, 735}, true, false);

    // This label is expected to show empty text on its first show.
    row("mnuHelp1", "frmHelp1", "Label1", QString(), none, {3120, 1680, 7455, 255}, false,
        false);
    row("mnuHelp1", "frmHelp1", "Label3", QStringLiteral("2. Other software is available at:  "),
        none, {3120, 2280, 4215, 375}, false, false);
    // The label sizes itself to its text, so only the top-left of this box is compared.
    row("mnuHelp1", "frmHelp1", "lblLink", latin1(infotext::kPublisherSoftware), kBlue,
        {7440, 2280, 4575, 375}, true, true);
    row("mnuHelp1", "frmHelp1", "Label4",
        QStringLiteral("3. This program was designed by Brondel Associates"), none,
        {3120, 3000, 8055, 375}, false, false);
    row("mnuHelp1", "frmHelp1", "Label5", QStringLiteral("4. Direct all questions to:"), none,
        {3120, 3600, 5415, 255}, false, false);
    row("mnuHelp1", "frmHelp1", "Label6", QStringLiteral("Brondel Associates"), none,
        {4440, 4200, 4215, 255}, false, false);
    row("mnuHelp1", "frmHelp1", "Label7", latin1(infotext::kPublisherStreet), none,
        {4440, 4560, 3015, 495}, false, false);
    row("mnuHelp1", "frmHelp1", "Label8", latin1(infotext::kPublisherCity), none,
        {4440, 4920, 1575, 375}, false, false);
    row("mnuHelp1", "frmHelp1", "Label9", latin1(infotext::kPublisherPhone), none,
        {4440, 5280, 1935, 375}, false, false);

    row("mnuAbout", "frmAbout", "lblTitle", QStringLiteral("Tessavue Projections"), black,
        {1650, 240, 3135, 480}, false, false);
    row("mnuAbout", "frmAbout", "lblVersion", QStringLiteral("Version 1.0.0"), none,
        {1650, 780, 4095, 225}, false, false);
    row("mnuAbout", "frmAbout", "lblDescription",
        latin1(infotext::kCreditLine) + QStringLiteral("\n\nBRONDEL ASSOCIATES\n")
            + latin1(infotext::kPublisherStreet) + QLatin1Char('\n')
            + latin1(infotext::kPublisherCity),
        black, {1650, 1125, 2895, 1050}, false, false);
    row("mnuAbout", "frmAbout", "lblDisclaimer", latin1(infotext::kLegalNotice), black,
        {255, 2880, 3870, 825}, false, false);
    row("mnuAbout", "frmAbout", "lblLink", latin1(infotext::kPublisherHome), kBlue,
        {1560, 2400, 3135, 255}, true, true);
}

void TestInfo::labels_showFinalLookFromFirstShow()
{
    // The open step sets every caption, colour and underline before anything shows:
    // no label is ever seen with a placeholder, and each sits in its place.
    QFETCH(QString, entry);
    QFETCH(QString, screen);
    QFETCH(QString, label);
    QFETCH(QString, text);
    QFETCH(QColor, color);
    QFETCH(QRect, box);
    QFETCH(bool, link);
    QFETCH(bool, fitsText);

    FirstShowRecorder recorder;
    // The filter is installed only around the open step, so it sees exactly the Show events that
    // opening causes. It is removed before any assertion can end the test.
    qApp->installEventFilter(&recorder);
    Screen* opened = openFromMainMenu(entry.toLatin1(), screen.toLatin1());
    qApp->removeEventFilter(&recorder);
    QVERIFY(opened);

    // A missing key means the label was never shown as a direct child of that screen during the
    // open step.
    const auto look = recorder.seen.constFind(screen + QLatin1Char('/') + label);
    QVERIFY2(look != recorder.seen.cend(), "label never shown");
    QCOMPARE(look->text, text);
    // Rows that give no colour accept whatever the standard palette gives.
    if (color.isValid())
        QCOMPARE(look->color, color);
    QCOMPARE(look->underlined, link);
    // A link is marked by both an underline and the pointing-hand cursor; every other label keeps
    // the arrow.
    QCOMPARE(look->cursor, link ? Qt::PointingHandCursor : Qt::ArrowCursor);

    const QRect place = twipsRect(box.x(), box.y(), box.width(), box.height());
    QCOMPARE(look->geometry.topLeft(), place.topLeft());
    // The position is always the converted box. The size is the label's own hint when it fits its
    // text, and the box size otherwise.
    QCOMPARE(look->geometry.size(), fitsText ? look->sizeHint : place.size());

    auto* shown = opened->findChild<QLabel*>(label);
    QVERIFY(shown);
    QCOMPARE(shown->text(), text);
    // The label wraps exactly when it does not size itself to its text.
    QCOMPARE(shown->wordWrap(), !fitsText);
    // Screen readers announce the caption.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(shown);
    QVERIFY(accessible);
    // The accessible name must equal the caption.
    QCOMPARE(accessible->text(QAccessible::Name), text);
}

void TestInfo::linkLabel_opensItsOwnCaptionOnEachClick_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("link");

    QTest::newRow("Form19 Label1") << "mnuresour" << "Form19" << "Label1" << true;
    QTest::newRow("Form19 Label2") << "mnuresour" << "Form19" << "Label2" << true;
    QTest::newRow("Form19 Label3") << "mnuresour" << "Form19" << "Label3" << true;
    QTest::newRow("Form19 Label4 is no link") << "mnuresour" << "Form19" << "Label4" << false;
    QTest::newRow("Form19 Label5 is no link") << "mnuresour" << "Form19" << "Label5" << false;
    QTest::newRow("frmHelp1 lblLink") << "mnuHelp1" << "frmHelp1" << "lblLink" << true;
    QTest::newRow("frmHelp1 Label3 is no link") << "mnuHelp1" << "frmHelp1" << "Label3" << false;
    QTest::newRow("frmAbout lblLink") << "mnuAbout" << "frmAbout" << "lblLink" << true;
}

void TestInfo::linkLabel_opensItsOwnCaptionOnEachClick()
{
    // A left click on a link label hands that label's caption to the desktop, every
    // time; other buttons, a press released elsewhere and other labels open nothing, and
    // the screen stays as it was.
    QFETCH(QString, entry);
    QFETCH(QString, screen);
    QFETCH(QString, label);
    QFETCH(bool, link);

    Screen* opened = openFromMainMenu(entry.toLatin1(), screen.toLatin1());
    QVERIFY(opened);
    auto* clicked = opened->findChild<QLabel*>(label);
    QVERIFY(clicked);
    const QString caption = clicked->text();
    // Through the window, as the system delivers them: a label out of sight gets nothing.
    QWindow* window = m_window->windowHandle();
    // A point two pixels inside the label's corner, mapped into the main window's coordinates
    // because the events go to the window handle.
    const QPoint inside = clicked->mapTo(m_window, QPoint(2, 2));

    QTest::mouseClick(window, Qt::LeftButton, {}, inside);
    // Two left clicks on a link must record two identical addresses.
    QTest::mouseClick(window, Qt::LeftButton, {}, inside);
    // A right click must add nothing.
    QTest::mouseClick(window, Qt::RightButton, {}, inside);
    // Letting go beside the label takes the click back.
    QTest::mousePress(window, Qt::LeftButton, {}, inside);
    // Pressed inside and released at -3, -3, which is outside the label, so nothing may open.
    QTest::mouseRelease(window, Qt::LeftButton, {}, clicked->mapTo(m_window, QPoint(-3, -3)));

    // The expected address is the caption run through QUrl::fromUserInput. Link captions must come
    // out with the https scheme.
    const QUrl url = QUrl::fromUserInput(caption);
    const QList<QUrl> expected = link ? QList<QUrl>{url, url} : QList<QUrl>{};
    QCOMPARE(m_urls.opened, expected);
    if (link)
        QCOMPARE(url.scheme(), QStringLiteral("https"));
    // The screen is still open and still active, and its caption is unchanged.
    QCOMPARE(m_window->findScreen(screen), opened);
    QCOMPARE(m_window->mdiArea()->activeSubWindow()->widget(), opened);
    QCOMPARE(clicked->text(), caption);
}

namespace {
// These are globals because a Qt message handler is a plain function with no context pointer.
QStringList g_linkLog;
QtMessageHandler g_previousHandler = nullptr;

void recordLinkLog(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // Messages in the "tessavue.links" category are captured and kept from the output. Everything
    // else goes on to the previous handler, so other output still reaches the test log.
    if (QLatin1String(context.category) == QLatin1String("tessavue.links"))
        g_linkLog << message;
    else if (g_previousHandler)
        g_previousHandler(type, context, message);
}
}  // namespace

void TestInfo::failedLink_isLoggedOnlyWhenAskedFor_data()
{
    QTest::addColumn<QString>("rules");
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("logged");
    // No handler is registered for this scheme in this test, so the rows expect opening it to
    // fail.
    const QString nowhere = QStringLiteral("tessavue-nowhere:page");
    QTest::newRow("silent by default") << QString() << nowhere << false;
    QTest::newRow("turned on") << QStringLiteral("tessavue.links=true") << nowhere << true;
    QTest::newRow("other categories only") << QStringLiteral("tessavue.state=true") << nowhere
                                           << false;
    // This https address reaches the UrlRecorder and counts as opened, so nothing is logged even
    // with the category on.
    QTest::newRow("opened link") << QStringLiteral("tessavue.links=true")
                                 << QStringLiteral("https://example.com/") << false;
}

void TestInfo::failedLink_isLoggedOnlyWhenAskedFor()
{
    // A link that cannot be opened leaves a line for a developer who asks for it
    // (QT_LOGGING_RULES) and nothing otherwise.
    QFETCH(QString, rules);
    QFETCH(QString, address);
    QFETCH(bool, logged);
    g_linkLog.clear();
    // The rules are set before the handler is installed. Setting an empty string clears them again
    // at the end, so no row's rules carry over into the next.
    QLoggingCategory::setFilterRules(rules);
    // The handler is in place only around openLink, and the previous one is restored right after.
    g_previousHandler = qInstallMessageHandler(recordLinkLog);
    openLink(address);
    qInstallMessageHandler(g_previousHandler);
    QLoggingCategory::setFilterRules(QString());
    // The exact expected line puts the address in quotes, for example: could not open
    // "tessavue-nowhere:page".
    const QStringList expected{QStringLiteral("could not open \"%1\"").arg(address)};
    QCOMPARE(g_linkLog, logged ? expected : QStringList());
}

void TestInfo::exitEntry_closesScreenAndReopensItFresh_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("exitName");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("maximized");

    // The introduction's frame title is its screen name and it opens normal-sized; the help page
    // opens maximized with its own title.
    QTest::newRow("introduction") << "mnuresour" << "Form19" << "mnuexit19" << "Form19" << false;
    QTest::newRow("help") << "mnuHelp1" << "frmHelp1" << "mnuExit"
                          << "Help 1 -- General Information" << true;
}

void TestInfo::exitEntry_closesScreenAndReopensItFresh()
{
    // While the screen is active its single "Exit" replaces the main menu; Exit closes
    // it, the main menu returns, and opening it again builds the same page anew.
    QFETCH(QString, entry);
    QFETCH(QString, screen);
    QFETCH(QString, exitName);
    QFETCH(QString, caption);
    QFETCH(bool, maximized);

    Screen* first = openFromMainMenu(entry.toLatin1(), screen.toLatin1());
    QVERIFY(first);
    QMdiSubWindow* frame = m_window->mdiArea()->activeSubWindow();
    QCOMPARE(frame->widget(), first);
    QCOMPARE(frame->windowTitle(), caption);
    QCOMPARE(frame->isMaximized(), maximized);

    auto* exit = first->findChild<QAction*>(exitName);
    QVERIFY(exit);
    // While this screen is active, the menu bar holds nothing but its Exit action.
    QCOMPARE(m_window->menuBar()->actions(), QList<QAction*>{exit});
    QCOMPARE(exit->text(), QStringLiteral("Exit"));

    QStringList texts;
    // A snapshot of "objectName=text" pairs in findChildren order. The reopened screen must give
    // the same list, order included.
    for (const QLabel* label : first->findChildren<QLabel*>())
        texts << label->objectName() + QLatin1Char('=') + label->text();

    exit->trigger();
    QVERIFY(!m_window->findScreen(screen));
    // After Exit, the main menu entries come back in their original order.
    QCOMPARE(m_window->menuBar()->actions(), m_window->mainMenuEntries());

    Screen* again = openFromMainMenu(entry.toLatin1(), screen.toLatin1());
    QVERIFY(again);
    QStringList againTexts;
    for (const QLabel* label : again->findChildren<QLabel*>())
        againTexts << label->objectName() + QLatin1Char('=') + label->text();
    QCOMPARE(againTexts, texts);
}

void TestInfo::aboutBox_standsInForWelcomePanelUntilOk_data()
{
    QTest::addColumn<int>("key");  // 0: a mouse click on OK
    QTest::addColumn<bool>("fromSysInfo");

    // Key 0 means the OK button is clicked with the mouse instead.
    QTest::newRow("click") << 0 << false;
    QTest::newRow("Return") << int(Qt::Key_Return) << false;
    QTest::newRow("Enter") << int(Qt::Key_Enter) << false;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << false;
    QTest::newRow("Escape from System Info") << int(Qt::Key_Escape) << true;
}

void TestInfo::aboutBox_standsInForWelcomePanelUntilOk()
{
    // Opening the About box closes the welcome panel; OK, by click, Enter or Escape,
    // closes it and the welcome panel opens again with its version text. A second
    // "About" meanwhile changes nothing.
    QFETCH(int, key);
    QFETCH(bool, fromSysInfo);

    // The welcome panel is already open when the frame starts.
    QVERIFY(m_window->findScreen(QStringLiteral("frmWelcome")));
    Screen* about = openFromMainMenu("mnuAbout", "frmAbout");
    QVERIFY(about);
    QVERIFY(!m_window->findScreen(QStringLiteral("frmWelcome")));
    QCOMPARE(m_window->mdiArea()->activeSubWindow()->windowTitle(),
             QStringLiteral("About Tessavue Projections"));
    QCOMPARE(m_window->menuBar()->actions(), m_window->mainMenuEntries());

    auto* ok = about->findChild<QPushButton*>(QStringLiteral("cmdOK"));
    QVERIFY(ok);
    // QTRY is used because focus may only arrive after pending events are processed.
    QTRY_COMPARE(QApplication::focusWidget(), ok);
    QVERIFY(ok->isDefault());

    // A second About returns the same screen, not a new one, and the welcome panel stays closed.
    QCOMPARE(openFromMainMenu("mnuAbout", "frmAbout"), about);
    QVERIFY(!m_window->findScreen(QStringLiteral("frmWelcome")));

    if (fromSysInfo) {
        // With focus on cmdSysInfo, Escape must still act as OK.
        about->findChild<QPushButton*>(QStringLiteral("cmdSysInfo"))->setFocus();
        QVERIFY(QApplication::focusWidget() != ok);
    }
    if (key == 0)
        QTest::mouseClick(ok, Qt::LeftButton);
    else
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));

    QVERIFY(!m_window->findScreen(QStringLiteral("frmAbout")));
    auto* welcome = qobject_cast<WelcomePanel*>(m_window->findScreen(QStringLiteral("frmWelcome")));
    QVERIFY(welcome);
    // The welcome panel comes back as a new screen that shows the version text.
    QCOMPARE(welcome->versionLabelText(), QStringLiteral("Version 1.0.0"));
    QCOMPARE(m_window->mdiArea()->activeSubWindow()->widget(), welcome);
}

void TestInfo::aboutBox_isFixedWithEtchedSeparator()
{
    // The box keeps a 5865 x 4125 twip client area that cannot be resized or closed
    // by the frame, shows the small logo, and draws its separator as a grey line over
    // a white one.
    Screen* about = openFromMainMenu("mnuAbout", "frmAbout");
    QVERIFY(about);
    // 5865 and 4125 twips divided by 15 give 391 by 275 pixels.
    QCOMPARE(about->size(), QSize(391, 275));
    QMdiSubWindow* frame = m_window->mdiArea()->activeSubWindow();
    // Equal minimum and maximum sizes keep the frame from being resized.
    QCOMPARE(frame->minimumSize(), frame->maximumSize());
    QVERIFY(!frame->isMaximized());
    QVERIFY(!(frame->windowFlags() & Qt::WindowCloseButtonHint));
    // 1467 and 1452 twips are 97.8 and 96.8 pixels: the nearest pixel, not the floor.
    QCOMPARE(about->findChild<QPushButton*>(QStringLiteral("cmdOK"))->geometry(),
             QRect(283, 192, 98, 23));
    // 1452 twips is 96.8 pixels, which rounds to 97.
    QCOMPARE(about->findChild<QPushButton*>(QStringLiteral("cmdSysInfo"))->geometry(),
             QRect(284, 221, 97, 23));

    auto* icon = about->findChild<QLabel*>(QStringLiteral("picIcon"));
    QVERIFY(icon);
    QCOMPARE(icon->pixmap().size(), QSize(83, 71));
    // The label spans 87 by 75 pixels, which is larger than the 83 by 71 pixmap it shows.
    QCOMPARE(icon->geometry(), twipsRect(120, 240, 1305, 1125));
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(icon);
    QVERIFY(accessible);
    // The image must carry a non-empty accessible name, since it has no caption.
    QVERIFY(!accessible->text(QAccessible::Name).isEmpty());

    // The screen is rendered offscreen, so the pixels do not depend on the desktop.
    const QImage image = about->grab().toImage();
    const QColor grey(128, 128, 128);
    const QColor white(Qt::white);
    // The grey row is y 184 and the white row just below it is y 185.
    QCOMPARE(image.pixelColor(200, 184), grey);
    QCOMPARE(image.pixelColor(200, 185), white);
    QCOMPARE(image.pixelColor(15, 184), grey);  // the grey line starts a pixel further left
    QVERIFY(image.pixelColor(15, 185) != white);
    // The white line ends at x 377; x 378 is already something else.
    QCOMPARE(image.pixelColor(377, 185), white);
    QVERIFY(image.pixelColor(378, 185) != white);
    // The pixels above the grey line and below the white line differ from them, so each line is
    // exactly one pixel thick.
    QVERIFY(image.pixelColor(200, 183) != grey);
    QVERIFY(image.pixelColor(200, 186) != white);
}

QTEST_MAIN(TestInfo)
#include "tst_info.moc"
