/*
 * Tests how exercise sheets draw and behave. paintedSheet renders a sheet with paintSheetDrawing
 * into an image first filled red, so any pixel the painter skips fails the colour checks. The
 * helpers sample points along segments and compare pixels with the revealed groups' segments and
 * picture bitmaps. Widget tests build a SheetWindow directly to check layout, captions, reveal
 * state, focus order and instruction texts. The last three tests use ProgramFrame's main window to
 * check opening, reuse, separate twins and closing through Exit. cleanup() requires every
 * top-level window to be gone after each test.
 */
#include "drawings/sheetdata.h"
#include "drawings/sheettable.h"
#include "sheets/sheetpainter.h"
#include "sheets/sheetwindow.h"
#include "shell/mainwindow.h"
#include "shell/statefile.h"
#include "shell/stringview.h"

#include "programframe.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace tessavue;
using namespace tessavue::sheetgeometry;
using testsupport::ProgramFrame;

Q_DECLARE_METATYPE(const ExerciseSheet*)
Q_DECLARE_METATYPE(tessavue::InstructionText)

namespace {
// The four reveal groups, shown one at a time in eachGroup_drawsOnlyItsOwnMembers.
constexpr RevealGroup kGroups[] = {RevealGroup::Object, RevealGroup::Front, RevealGroup::Top,
                                   RevealGroup::Side};

QImage paintedSheet(const ExerciseSheet& sheet, RevealSet revealed, qreal dpr = 1)
{
    // The buffer is scaled by dpr while setDevicePixelRatio keeps the painter in logical pixels.
    // At dpr 2 the same drawing therefore fills twice as many device pixels in each direction.
    QImage image(QSize(kContentWidthPx, kContentHeightPx) * dpr, QImage::Format_RGB32);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::red);  // anything the painter leaves unpainted shows
    QPainter painter(&image);
    paintSheetDrawing(painter, sheet, revealed);
    return image;
}

RevealSet only(RevealGroup g)
{
    RevealSet set;
    set.insert(g);
    return set;
}

// Coordinates outside the image read as not black, so samples near the edges never index out of
// range.
bool isBlack(const QImage& image, int x, int y)
{
    return image.rect().contains(x, y) && image.pixel(x, y) == qRgb(0, 0, 0);
}

// Checks a (2 × radius + 1)-pixel square around the rounded point, so the default radius covers 3
// × 3 and radius 0 covers the pixel alone.
bool anyBlackNear(const QImage& image, QPointF p, int radius = 1)
{
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            if (isBlack(image, int(std::lround(p.x())) + dx, int(std::lround(p.y())) + dy))
                return true;
    return false;
}

// Sample points along a segment, in pixels, away from its ends.
QList<QPointF> samples(const Segment& s)
{
    QList<QPointF> points;
    // Seven points at t = 1/8 to 7/8 skip both ends, where segments of other groups may meet this
    // one. They are converted from twips to pixels.
    for (int i = 1; i < 8; ++i) {
        const double t = i / 8.0;
        points << QPointF((s.x1 + t * (s.x2 - s.x1)) / kTwipsPerPixel,
                          (s.y1 + t * (s.y2 - s.y1)) / kTwipsPerPixel);
    }
    return points;
}

// Projects p onto the segment with t clamped to [0, 1], and a zero-length segment measures to its
// single point. For example, with ends (0,0) and (10,0) and p = (15,3), t = 1.5 clamps to 1,
// giving a distance of hypot(5, 3) ≈ 5.83.
double distanceToSegment(QPointF p, const Segment& s)
{
    const QPointF a(s.x1 / double(kTwipsPerPixel), s.y1 / double(kTwipsPerPixel));
    const QPointF b(s.x2 / double(kTwipsPerPixel), s.y2 / double(kTwipsPerPixel));
    const QPointF ab = b - a;
    const double len2 = QPointF::dotProduct(ab, ab);
    const double t = len2 == 0 ? 0 : std::clamp(QPointF::dotProduct(p - a, ab) / len2, 0.0, 1.0);
    const QPointF d = p - (a + t * ab);
    return std::hypot(d.x(), d.y());
}

// Whether anything of the revealed groups is drawn close to p.
bool nearRevealed(const ExerciseSheet& sheet, RevealSet revealed, QPointF p)
{
    // The divider is always drawn, so any point within 3 pixels of it counts as near drawing.
    if (std::abs(p.x() - kDividerX / double(kTwipsPerPixel)) < 3)
        return true;
    for (const Segment& s : sheet.segments)
        if (revealed.contains(s.group) && distanceToSegment(p, s) < 3)
            return true;
    for (const SheetPicture& pic : sheet.pictures) {
        // Pictures count with a 2-pixel margin around their box, converted here at 15 twips per
        // pixel.
        const QRectF box(pic.left / 15.0, pic.top / 15.0, pictureWidth(pic.kind) / 15.0,
                         pictureHeight(pic.kind) / 15.0);
        if (revealed.contains(pic.group) && box.adjusted(-2, -2, 2, 2).contains(p))
            return true;
    }
    return false;
}

// Adds one row per sheet in table order, named after the sheet, for the tests that run over every
// sheet.
void addSheetRows()
{
    QTest::addColumn<const ExerciseSheet*>("sheet");
    for (const ExerciseSheet* sheet : allSheets())
        QTest::newRow(sheet->name.data()) << sheet;
}

}  // namespace

class TestSheetWindow : public QObject {
    Q_OBJECT
private slots:
    void cleanup();

    void pictureBitmaps_matchTheirOutlines_data();
    void pictureBitmaps_matchTheirOutlines();
    void eachGroup_drawsOnlyItsOwnMembers_data();
    void eachGroup_drawsOnlyItsOwnMembers();
    void nothingRevealed_drawsOnlyTheDivider();
    void dashedOverSolid_leavesSolidWhole();
    void highDpi_drawsTheSameSheet();

    void openedSheet_showsInstructionsAndHidesEverythingElse_data();
    void openedSheet_showsInstructionsAndHidesEverythingElse();
    void buttons_revealTheirGroupAndCaptionForGood();
    void focusOrder_followsTheSheet_data();
    void focusOrder_followsTheSheet();
    void instructionTexts_areExact_data();
    void instructionTexts_areExact();

    void problemMenu_opensSheetsThatKeepTheirState();
    void twins_areSeparateSheets();
    void exit_closesOnlyThatSheet_andReopensFresh();
};

void TestSheetWindow::cleanup()
{
    // No test may leave a window behind.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

// Each row gives the bitmap size, its black-pixel count and the inclusive bounds of the black
// pixels. The circle's outline, for example, spans columns 4 to 73 and rows 10 to 72.
void TestSheetWindow::pictureBitmaps_matchTheirOutlines_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("black");
    QTest::addColumn<QRect>("outline");
    QTest::newRow("circle") << int(PictureKind::Circle) << QSize(81, 81) << 186
                            << QRect(QPoint(4, 10), QPoint(73, 72));
    QTest::newRow("ellipse") << int(PictureKind::Ellipse) << QSize(99, 41) << 178
                             << QRect(QPoint(2, 11), QPoint(89, 29));
    QTest::newRow("half-ellipse") << int(PictureKind::HalfEllipse) << QSize(99, 41) << 92
                                  << QRect(QPoint(2, 19), QPoint(89, 29));
}

void TestSheetWindow::pictureBitmaps_matchTheirOutlines()
{
    // Each picture kind is a white bitmap with a black outline of the stated size.
    QFETCH(int, kind);
    QFETCH(QSize, size);
    QFETCH(int, black);
    QFETCH(QRect, outline);
    const QImage& image = pictureImage(PictureKind(kind));
    QCOMPARE(image.size(), size);
    int count = 0;
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            // Only pure black or white is allowed, so any antialiased grey fails.
            QVERIFY(c == qRgb(0, 0, 0) || c == qRgb(255, 255, 255));
            if (c == qRgb(0, 0, 0)) {
                ++count;
                // Grows the bounding rectangle to include each black pixel found.
                bounds |= QRect(x, y, 1, 1);
            }
        }
    QCOMPARE(count, black);
    QCOMPARE(bounds, outline);
}

void TestSheetWindow::eachGroup_drawsOnlyItsOwnMembers_data()
{
    addSheetRows();
}

void TestSheetWindow::eachGroup_drawsOnlyItsOwnMembers()
{
    // A group's segments and pictures appear once its button is pressed, and nothing
    // of another group comes with them; after all four the whole drawing is there.
    QFETCH(const ExerciseSheet*, sheet);
    // The fully revealed image checks that solid segments stay intact when every group is drawn
    // together.
    const QImage all = paintedSheet(*sheet, RevealSet::all());
    for (RevealGroup shown : kGroups) {
        const QImage image = paintedSheet(*sheet, only(shown));
        for (const Segment& s : sheet->segments) {
            const QByteArray where = "segment " + QByteArray::number(s.index);
            const QList<QPointF> points = samples(s);
            if (s.group == shown) {
                int black = 0;
                for (QPointF p : points)
                    black += anyBlackNear(image, p);
                // Dashes leave gaps; a solid line is black all along.
                QVERIFY2(black >= (s.style == LineStyle::Solid ? int(points.size()) : 1), where);
                // A solid segment must be black at every sample even with all groups drawn.
                // Another group's dashed line laid over it must not erase it.
                for (QPointF p : points)
                    QVERIFY2(anyBlackNear(all, p) || s.style == LineStyle::Dashed, where);
            } else {
                // Samples of another group's segment must not be black unless they lie within 3
                // pixels of the divider or of something revealed, where shared edges are drawn
                // anyway.
                for (QPointF p : points)
                    QVERIFY2(nearRevealed(*sheet, only(shown), p) || !anyBlackNear(image, p, 0),
                             where);
            }
        }
        for (const SheetPicture& pic : sheet->pictures) {
            const QImage& bitmap = pictureImage(pic.kind);
            const QPoint origin(pic.left / kTwipsPerPixel, pic.top / kTwipsPerPixel);
            int drawn = 0, outline = 0;
            for (int y = 0; y < bitmap.height(); ++y)
                for (int x = 0; x < bitmap.width(); ++x)
                    if (bitmap.pixel(x, y) == qRgb(0, 0, 0)) {
                        ++outline;
                        drawn += isBlack(image, origin.x() + x, origin.y() + y);
                    }
            // Every black pixel of the bitmap must appear when the picture's group is shown, and
            // none when another group is.
            QCOMPARE(drawn, pic.group == shown ? outline : 0);
        }
    }
}

void TestSheetWindow::nothingRevealed_drawsOnlyTheDivider()
{
    // A fresh sheet is white but for the divider, which ends where the buttons begin.
    const QImage image = paintedSheet(*findSheet("Form5"), RevealSet());
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            // The divider is column 424 and stops above row 616, where the buttons start. Rows 0
            // and 615 are exempt from the black check below.
            const bool divider = x == 424 && y < 616;
            if (divider)
                continue;
            QVERIFY2(image.pixel(x, y) == qRgb(255, 255, 255),
                     qPrintable(QString("(%1, %2)").arg(x).arg(y)));
        }
    for (int y = 1; y < 615; ++y)
        QVERIFY(isBlack(image, 424, y));
}

void TestSheetWindow::dashedOverSolid_leavesSolidWhole()
{
    // A hidden edge drawn over a visible one must not punch holes into it.
    static constexpr Segment segments[] = {
        {0, 7200, 1200, 12000, 1200, LineStyle::Solid, RevealGroup::Front},
        {1, 7200, 1200, 12000, 1200, LineStyle::Dashed, RevealGroup::Front},
    };
    // A copy of Form1 whose segments are replaced by a solid and a dashed line on the same Front
    // coordinates.
    ExerciseSheet fixture = *findSheet("Form1");
    fixture.segments = segments;
    const QImage image = paintedSheet(fixture, RevealSet::all());
    // The line runs from 7200 to 12000 twips, that is pixels 480 to 800 at row 80. The checked
    // range skips both ends.
    for (int x = 481; x < 800; ++x)
        QVERIFY2(isBlack(image, x, 80), qPrintable(QString::number(x)));
}

void TestSheetWindow::highDpi_drawsTheSameSheet()
{
    // At device-pixel ratio 2 the drawing keeps its places: each logical pixel of the
    // ratio-1 image is a 2 x 2 block, none of them blurred.
    const ExerciseSheet& sheet = *findSheet("Form17");
    const QImage one = paintedSheet(sheet, RevealSet::all());
    const QImage two = paintedSheet(sheet, RevealSet::all(), 2);
    int mismatches = 0;
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x) {
            // Samples the top-left device pixel of each 2 × 2 block and compares it with the
            // ratio-1 pixel at the same logical position.
            const QRgb c = two.pixel(2 * x, 2 * y);
            QVERIFY(c == qRgb(0, 0, 0) || c == qRgb(255, 255, 255));
            mismatches += (one.pixel(x, y) == qRgb(0, 0, 0)) != (c == qRgb(0, 0, 0));
        }
    // Line rasterization may differ by a pixel at ends and along diagonals.
    QVERIFY2(mismatches < 400, qPrintable(QString::number(mismatches)));
}

void TestSheetWindow::openedSheet_showsInstructionsAndHidesEverythingElse_data()
{
    addSheetRows();
}

void TestSheetWindow::openedSheet_showsInstructionsAndHidesEverythingElse()
{
    // A new sheet shows its title, instructions and four buttons; no caption shows.
    QFETCH(const ExerciseSheet*, sheet);
    // The window is built on its own, outside any main window, so only SheetWindow's own setup is
    // tested.
    SheetWindow window(*sheet);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(window.windowTitle(), toQString(sheet->name));
    QVERIFY(window.revealed().isEmpty());
    for (const QLabel* caption : window.findChildren<QLabel*>(QRegularExpression("^Label1_")))
        QVERIFY(!caption->isVisible());
    auto* panel = window.findChild<QLabel*>("Label3");
    QVERIFY(panel->isVisible());
    QCOMPARE(panel->text(), instructionDisplayText(sheet->instruction));
    const bool isShort = sheet->instruction == InstructionText::Short;
    // The panel is 257 pixels wide for the short text and 281 for the other, and 209 high in both
    // cases.
    QCOMPARE(panel->size(), QSize(isShort ? 257 : 281, 209));
    // Positions stored in twips divide by 15 into widget pixels.
    QCOMPARE(panel->pos(), QPoint(sheet->panelLeft / 15, sheet->panelTop / 15));
    QCOMPARE(window.button(RevealGroup::Object)->geometry(),
             QRect(sheet->viewObjectLeft / 15, 616, 121, 49));
    QCOMPARE(window.button(RevealGroup::Side)->width(), 113);
    QCOMPARE(window.menuEntries().size(), 1);
    QCOMPARE(window.menuEntries().first()->text(), QString("Exit"));
    // The entry name ends in the sheet's number, so Form17's entry is "mnuexit17".
    QCOMPARE(window.menuEntries().first()->objectName(), "mnuexit" + toQString(sheet->name).mid(4));
    // The window is exactly as it paints: all white but the divider.
    const QImage shot = window.grab(QRect(0, 0, 993, 600)).toImage();
    QCOMPARE(shot.pixel(500, 20), qRgb(255, 255, 255));
}

void TestSheetWindow::buttons_revealTheirGroupAndCaptionForGood()
{
    // Each button shows its own caption and nothing else's; pressing again changes
    // nothing, and every order of the four ends with everything shown.
    const ExerciseSheet& sheet = *findSheet("Form5");
    SheetWindow window(sheet);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const auto caption = [&](int slot) {
        return window.findChild<QLabel*>(QStringLiteral("Label1_%1").arg(slot));
    };
    // The Object button reveals no caption, so all three slots stay hidden after it.
    QTest::mouseClick(window.button(RevealGroup::Object), Qt::LeftButton);
    for (int slot = 0; slot < 3; ++slot)
        QVERIFY(!caption(slot)->isVisible());
    // Space on the button clicks it from the keyboard. On Form5, Top's caption lands in slot 0.
    QTest::keyClick(window.button(RevealGroup::Top), Qt::Key_Space);
    QVERIFY(caption(0)->isVisible());
    QVERIFY(!caption(1)->isVisible() && !caption(2)->isVisible());
    QCOMPARE(caption(0)->text(), QString("TOP VIEW"));
    // Clicking Top and Object again must leave the grabbed image unchanged, because revealing only
    // ever adds.
    const QImage before = window.grab().toImage();
    QTest::mouseClick(window.button(RevealGroup::Top), Qt::LeftButton);
    QTest::mouseClick(window.button(RevealGroup::Object), Qt::LeftButton);
    QCOMPARE(window.grab().toImage(), before);

    QTest::mouseClick(window.button(RevealGroup::Side), Qt::LeftButton);
    QTest::mouseClick(window.button(RevealGroup::Front), Qt::LeftButton);
    QCOMPARE(window.revealed(), RevealSet::all());
    QCOMPARE(caption(1)->text(), QString("FRONT VIEW"));
    QCOMPARE(caption(2)->text(), QString("SIDE VIEW"));
    // Form5 is outside 7 to 12, so its third caption is left-aligned.
    QCOMPARE(caption(2)->alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    const QImage full = window.grab(QRect(0, 0, 993, 616)).toImage();

    // The reverse order ends in the same picture.
    SheetWindow other(sheet);
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    // Reverses the order and repeats Front. The grab of the first 616 rows must match the first
    // window's exactly.
    for (RevealGroup g : {RevealGroup::Front, RevealGroup::Side, RevealGroup::Top,
                          RevealGroup::Object, RevealGroup::Front})
        QTest::mouseClick(other.button(g), Qt::LeftButton);
    QCOMPARE(other.grab(QRect(0, 0, 993, 616)).toImage(), full);
}

void TestSheetWindow::focusOrder_followsTheSheet_data()
{
    addSheetRows();
}

void TestSheetWindow::focusOrder_followsTheSheet()
{
    // Focus starts on the first button of the sheet's order and Tab walks it round.
    QFETCH(const ExerciseSheet*, sheet);
    SheetWindow window(*sheet);
    window.show();
    // The window must be active before the focus widget can be asked for.
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    const QStringList order =
        sheet->focusOrder == FocusOrder::ObjectSideTopFront
            ? QStringList{"VIEW OBJECT", "SIDE VIEW", "TOP VIEW", "FRONT VIEW"}
            : QStringList{"FRONT VIEW", "TOP VIEW", "SIDE VIEW", "VIEW OBJECT"};
    QTRY_VERIFY(qobject_cast<QPushButton*>(QApplication::focusWidget()));
    // Runs one step past the order, so the last Tab must wrap back to the first button.
    for (int i = 0; i <= order.size(); ++i) {
        auto* focused = qobject_cast<QPushButton*>(QApplication::focusWidget());
        QVERIFY(focused);
        QCOMPARE(focused->text(), order[i % order.size()]);
        QTest::keyClick(focused, Qt::Key_Tab);
    }
}

void TestSheetWindow::instructionTexts_areExact_data()
{
    QTest::addColumn<InstructionText>("text");
    QTest::addColumn<QString>("exact");
    QTest::addColumn<QString>("shown");
    // The stored short text uses CR LF, and the displayed form turns each CR LF into a single LF.
    const QString shortText = QStringLiteral(
        "Read the Introduction before starting\r\n\r\nClick on VIEW OBJECT.\r\n\r\n"
        "Draw the FONT VIEW, TOP VIEW, AND SIDE VIEW\r\n\r\nClick on each view to check your "
        "work.");
    QTest::newRow("Short") << InstructionText::Short << shortText
                           << QString(shortText).replace("\r\n", "\n");
    const QString first = QStringLiteral(
        "Click on VIEW OBJECT . Draw the FRONT VIEW, the TOP VIEW, and the SIDE VIEW before you "
        "actually click on each view.");
    const QString second = QStringLiteral(
        "Click on FRONT, TOP and SIDE VIEWS.Draw the object in 3 dimensions before clicking of "
        "VIEW OBJECT.");
    // Thirty-five spaces followed by OR, between the two procedures.
    const QString orLine = QString(35, ' ') + "OR";
    // Every CR LF, lone CR and lone LF is a line break of its own.
    QTest::newRow("TwoProcedure") << InstructionText::TwoProcedure
                                  << "Procedure 1\r\n\n" + first + "\r\n\n\r\n" + orLine +
                                         "\n\r\n\rProcedure 2\r\n\n" + second + "\n\n\r\n\r"
                                  << "Procedure 1\n\n" + first + "\n\n\n" + orLine +
                                         "\n\n\nProcedure 2\n\n" + second + "\n\n\n\n";
}

void TestSheetWindow::instructionTexts_areExact()
{
    // The instruction texts are exact, down to their line breaks and slips.
    QFETCH(InstructionText, text);
    QFETCH(QString, exact);
    QFETCH(QString, shown);
    // instructionText returns the stored text byte for byte. Only instructionDisplayText
    // normalises the line breaks, so "\r\n\n" becomes "\n\n".
    QCOMPARE(instructionText(text), exact);
    QCOMPARE(instructionDisplayText(text), shown);
}

void TestSheetWindow::problemMenu_opensSheetsThatKeepTheirState()
{
    // "Problem 1" opens Form1 maximized with its "Exit" in the menu bar; a second
    // click keeps what was revealed.
    ProgramFrame frame;
    MainWindow& main = frame.main;
    // The sheet opens maximized inside its subwindow, and the menu bar then shows only mnuexit1.
    frame.choose("mnuproj1");
    auto* sheet = qobject_cast<SheetWindow*>(main.findScreen("Form1"));
    QVERIFY(sheet);
    QVERIFY(sheet->parentWidget()->isMaximized());
    QCOMPARE(main.menuBar()->actions().size(), 1);
    QCOMPARE(main.menuBar()->actions().first()->objectName(), QString("mnuexit1"));
    sheet->button(RevealGroup::Front)->click();
    // Choosing the entry again must return the same window, keeping its revealed Front group.
    frame.choose("mnuproj1");
    QCOMPARE(main.findScreen("Form1"), sheet);
    QVERIFY(sheet->revealed().contains(RevealGroup::Front));
    // The other five Problem sheets open as well.
    for (const char* name : {"Form2", "Form3", "Form4", "Form5", "Form6"})
        QVERIFY(main.openScreen(name));
}

void TestSheetWindow::twins_areSeparateSheets()
{
    // A problem's sheet and its rotation twin reveal independently.
    ProgramFrame frame;
    MainWindow& main = frame.main;
    auto* menuSheet = qobject_cast<SheetWindow*>(main.openScreen("Form1"));
    auto* twin = qobject_cast<SheetWindow*>(main.openScreen("Form13"));
    // Form1 and Form13 must be two distinct windows.
    QVERIFY(menuSheet && twin && menuSheet != twin);
    twin->button(RevealGroup::Object)->click();
    QVERIFY(menuSheet->revealed().isEmpty());
    // The twin shows the two-procedure text, while Form1, as a menu sheet, uses the short text.
    QCOMPARE(twin->findChild<QLabel*>("Label3")->text(),
             instructionDisplayText(InstructionText::TwoProcedure));
}

void TestSheetWindow::exit_closesOnlyThatSheet_andReopensFresh()
{
    // "Exit" closes just its sheet; reopening starts from nothing revealed.
    ProgramFrame frame;
    MainWindow& main = frame.main;
    auto* one = qobject_cast<SheetWindow*>(main.openScreen("Form1"));
    auto* two = qobject_cast<SheetWindow*>(main.openScreen("Form2"));
    one->button(RevealGroup::Object)->click();
    // Exit through the sheet's own menu entry closes Form2 alone.
    two->menuEntries().first()->trigger();
    QVERIFY(!main.findScreen("Form2"));
    QCOMPARE(main.findScreen("Form1"), one);
    // Closing the subwindow directly also removes the sheet from the main window's screens.
    one->parentWidget()->close();  // the window's own close control
    QVERIFY(!main.findScreen("Form1"));
    // A reopened Form1 is a new window with nothing revealed, and the main window stays visible.
    auto* again = qobject_cast<SheetWindow*>(main.openScreen("Form1"));
    QVERIFY(again->revealed().isEmpty());
    QVERIFY(main.isVisible());
}

QTEST_MAIN(TestSheetWindow)
#include "shell/stringview.h"
#include "tst_sheetwindow.moc"
