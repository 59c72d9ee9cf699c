/*
 * Drives the sketch layer of the exercise sheets through Qt Test: pure helpers (grid snapping,
 * stroke picking, the undoable model), then a real SheetWindow driven by synthetic mouse, key and
 * tooltip events. Widget tests build a ShownSheet, drag or press keys on it, and compare
 * SketchModel strokes in twips against expected values. Painting is checked by grabbing the window
 * and sampling pixel colours along strokes. The checker's verdict is read back from summary
 * labels. Each test must leave no top-level windows behind, which cleanup enforces.
 */
#include "drawings/sheetdata.h"
#include "drawings/sheettable.h"
#include "drawings/sketchcheck.h"
#include "drawings/units.h"
#include "sheets/sheetpainter.h"
#include "sheets/sheetsketch.h"
#include "sheets/sheetwindow.h"
#include "sheets/sketchmodel.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QUndoStack>

using namespace tessavue;
using namespace tessavue::sheetgeometry;

// Registers these types with the meta-type system so QTest::addColumn and QFETCH can carry them in
// data rows.
Q_DECLARE_METATYPE(const ExerciseSheet*)
Q_DECLARE_METATYPE(Qt::KeyboardModifiers)

namespace tessavue {
// Strokes are equal only when the shape, all four coordinates and the line style match, so
// QCOMPARE on stroke vectors checks each of these.
bool operator==(const SketchStroke& a, const SketchStroke& b)
{
    return a.shape == b.shape && a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2 &&
           a.style == b.style;
}

// QCOMPARE calls this when two stroke vectors differ, printing each stroke as shape, two corners
// and style, separated by semicolons, with an empty vector giving an empty string.
char* toString(const std::vector<SketchStroke>& strokes)
{
    QStringList parts;
    for (const SketchStroke& s : strokes)
        parts << QStringLiteral("%1 (%2,%3)-(%4,%5) %6")
                     .arg(s.shape == SketchShape::Ellipse ? "ellipse" : "line")
                     .arg(s.x1)
                     .arg(s.y1)
                     .arg(s.x2)
                     .arg(s.y2)
                     .arg(s.style == LineStyle::Dashed ? "dashed" : "solid");
    return QTest::toString(parts.join(QStringLiteral("; ")));
}

// Prints a grid point as "(x, y)" when a snapToGrid comparison fails.
char* toString(const GridPoint& p)
{
    return QTest::toString(QStringLiteral("(%1, %2)").arg(p.x).arg(p.y));
}
}  // namespace tessavue

namespace {
// Short name for the twips-to-pixel ratio, used by pixelsNear to turn twip coordinates into image
// pixels.
constexpr int kPx = kTwipsPerPixel;

using Strokes = std::vector<SketchStroke>;

// Builds a straight stroke in twips, solid unless a style is given.
SketchStroke line(int x1, int y1, int x2, int y2, LineStyle style = LineStyle::Solid)
{
    return {SketchShape::Line, x1, y1, x2, y2, style};
}

// A sheet window on its own, shown and active so that its shortcuts work.
struct ShownSheet {
    // Defaults to the sheet named "Form1", sizes the window to the content area and waits until it
    // is active, since the sketch shortcuts only respond in the active window.
    explicit ShownSheet(const char* name = "Form1") : window(*findSheet(name))
    {
        window.resize(kContentWidthPx, kContentHeightPx);
        window.show();
        window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&window));
    }
    SheetSketch& sketch() { return *window.sketch(); }
    const Strokes& strokes() { return sketch().model()->strokes(); }

    // Sends the event straight to the window rather than through the platform; moves report no
    // triggering button, while press and release report the left button, and held gives the
    // buttons still down.
    void mouse(QEvent::Type type, QPoint at, Qt::KeyboardModifiers mods,
               Qt::MouseButtons held = Qt::LeftButton)
    {
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, window.mapToGlobal(at), button, held, mods);
        QApplication::sendEvent(&window, &event);
    }
    // A drag in the sheet's pixels, with the keys held throughout.
    void drag(QPoint from, QPoint to, Qt::KeyboardModifiers mods = {})
    {
        mouse(QEvent::MouseButtonPress, from, mods);
        // The midpoint move makes the drag pass through an intermediate position before reaching
        // the end point.
        mouse(QEvent::MouseMove, (from + to) / 2, mods);
        mouse(QEvent::MouseMove, to, mods);
        // Release is sent with no buttons held, as after a real release.
        mouse(QEvent::MouseButtonRelease, to, mods, Qt::NoButton);
    }
    // A click is a drag that does not move, so it goes through the same press-move-release path.
    void click(QPoint at) { drag(at, at); }
    void key(int key, Qt::KeyboardModifiers mods = {})
    {
        // Keys go to whichever widget has focus, so they reach the sketch layer while keyboard
        // sketching and the button otherwise.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &window;
        QTest::keyClick(target, Qt::Key(key), mods);
    }

    SheetWindow window;
};

// Converts a twip position to the window pixel a drag should use.
QPoint px(int xTwips, int yTwips)
{
    return {twipsToPixels(xTwips), twipsToPixels(yTwips)};
}

// Pixels of a colour along the middle of a line given in twips.
int pixelsNear(const QImage& image, const SketchStroke& s, QRgb colour)
{
    int found = 0;
    // Samples the nine interior points at t = 0.1 to 0.9, skipping both ends where crossing
    // strokes meet, so the result is a count from 0 to 9.
    for (int i = 1; i < 10; ++i) {
        const double t = i / 10.0;
        const int x = int((s.x1 + t * (s.x2 - s.x1)) / kPx);
        const int y = int((s.y1 + t * (s.y2 - s.y1)) / kPx);
        bool hit = false;
        // A sample counts when any pixel in the 3x3 block around it has exactly the colour,
        // allowing for one pixel of rounding either way.
        for (int dy = -1; dy <= 1 && !hit; ++dy)
            for (int dx = -1; dx <= 1 && !hit; ++dx)
                hit = image.pixel(x + dx, y + dy) == colour;
        found += hit;
    }
    return found;
}

// Exact RGB values the sketch and the check marks are expected to paint in; pixelsNear compares
// grabbed pixels against them without tolerance.
const QRgb kBlue = qRgb(0x00, 0x72, 0xB2);
const QRgb kGreen = qRgb(0x00, 0x9E, 0x73);
const QRgb kVermillion = qRgb(0xD5, 0x5E, 0x00);
const QRgb kOrange = qRgb(0xE6, 0x9F, 0x00);
}  // namespace

class TestSketch : public QObject {
    Q_OBJECT
private slots:
    void cleanup();

    void snapToGrid_keepsToTheViewHalf_data();
    void snapToGrid_keepsToTheViewHalf();
    void strokeAt_picksTheNearestStrokeUnderThePoint_data();
    void strokeAt_picksTheNearestStrokeUnderThePoint();
    void model_undoesAndRedoesEveryStep();

    void untouchedSheet_paintsAndBehavesAsBefore_data();
    void untouchedSheet_paintsAndBehavesAsBefore();
    void drag_drawsASnappedStroke_data();
    void drag_drawsASnappedStroke();
    void escape_cancelsTheDrag();
    void click_selects_andKeysEditTheSelection();
    void contextMenu_offersTheCommands_andShiftF10OpensIt();
    void keyboard_sketchesWithoutTakingEnterFromTheButtons();
    void sketch_isDrawnInBlueUnderTheAnswer();
    void check_marksTheSketchAndSaysSoPerView_data();
    void check_marksTheSketchAndSaysSoPerView();
};

void TestSketch::cleanup()
{
    // Retries until every top-level widget from the test is gone, so a window left open by one
    // test cannot receive the next test's events.
    QTRY_VERIFY(QApplication::topLevelWidgets().isEmpty());
}

void TestSketch::snapToGrid_keepsToTheViewHalf_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<int>("snappedX");
    QTest::addColumn<int>("snappedY");
    // The rows imply a 120-twip grid: 7379 is 59 past 7320, under half a step, so it snaps down;
    // 7381 is 61 past and snaps up to 7440.
    QTest::newRow("on the grid") << 7320.0 << 5520.0 << 7320 << 5520;
    QTest::newRow("just below half a step") << 7379.0 << 5579.0 << 7320 << 5520;
    QTest::newRow("just above half a step") << 7381.0 << 5581.0 << 7440 << 5640;
    // A point on the divider is pushed to 6480, the leftmost column the view half allows, and y
    // 100 rounds to 120.
    QTest::newRow("on the divider") << 6360.0 << 100.0 << 6480 << 120;
    QTest::newRow("top edge") << 14000.0 << 0.0 << 14040 << 0;
    // y 300 is exactly 2.5 steps and goes up to 360; x 14879 snaps to 14880, the right edge.
    QTest::newRow("right edge") << 14879.0 << 300.0 << 14880 << 360;
    // Into the buttons the y is held at 9120 instead of rounding to 9240.
    QTest::newRow("into the buttons") << 9000.0 << 9239.0 << 9000 << 9120;
}

void TestSketch::snapToGrid_keepsToTheViewHalf()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(int, snappedX);
    QFETCH(int, snappedY);
    QCOMPARE(snapToGrid(x, y), (GridPoint{snappedX, snappedY}));
}

void TestSketch::strokeAt_picksTheNearestStrokeUnderThePoint_data()
{
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<int>("expected");
    // A horizontal line, an ellipse beside it, and a line drawn later across the first.
    QTest::newRow("on the line") << 8000.0 << 1230.0 << 0;
    QTest::newRow("beyond the line's end") << 6800.0 << 1200.0 << -1;
    QTest::newRow("ellipse outline") << 12000.0 << 1260.0 << 1;
    // The ellipse's box centre is (12000, 1800); only the outline is a hit, so the inside picks
    // nothing.
    QTest::newRow("ellipse centre") << 12000.0 << 1800.0 << -1;
    QTest::newRow("too far off") << 8000.0 << 1300.0 << -1;
    // At (9000, 1250) the vertical line is 0 away and the horizontal 50, so the nearer wins; at y
    // 1200 both are 0 away and the later stroke, index 2, is picked.
    QTest::newRow("crossing: the nearer") << 9000.0 << 1250.0 << 2;
    QTest::newRow("crossing: drawn last") << 9000.0 << 1200.0 << 2;
}

void TestSketch::strokeAt_picksTheNearestStrokeUnderThePoint()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(int, expected);
    const Strokes strokes = {line(7200, 1200, 9600, 1200),
                             {SketchShape::Ellipse, 11040, 1200, 12960, 2400, LineStyle::Solid},
                             line(9000, 600, 9000, 2400)};
    QCOMPARE(strokeAt(strokes, x, y, 75), expected);
}

void TestSketch::model_undoesAndRedoesEveryStep()
{
    // Each edit is one step; undoing walks back through every state and redoing forth.
    SketchModel model;
    // states[0] is the empty sketch; each edit appends the resulting state, giving six states for
    // five edits.
    std::vector<Strokes> states{model.strokes()};
    model.add(line(7320, 5520, 10920, 5520));
    states.push_back(model.strokes());
    model.add({SketchShape::Ellipse, 8400, 5760, 9600, 6960, LineStyle::Solid});
    states.push_back(model.strokes());
    model.toggleStyle(0);
    states.push_back(model.strokes());
    model.remove(1);
    states.push_back(model.strokes());
    model.clear();
    states.push_back(model.strokes());
    QCOMPARE(states[3],
             (Strokes{line(7320, 5520, 10920, 5520, LineStyle::Dashed),
                      {SketchShape::Ellipse, 8400, 5760, 9600, 6960, LineStyle::Solid}}));
    QCOMPARE(states[4], (Strokes{line(7320, 5520, 10920, 5520, LineStyle::Dashed)}));
    QVERIFY(model.isEmpty());

    // Edits that change nothing leave no step behind.
    const int steps = model.undoStack()->count();
    // Clearing an empty model, removing a missing index and toggling index -1 change nothing, so
    // none of them may push an undo command.
    model.clear();
    model.remove(3);
    model.toggleStyle(-1);
    QCOMPARE(model.undoStack()->count(), steps);

    // Undo from the last state back to states[0], then redo forward to states[5], comparing every
    // intermediate state on the way.
    for (int i = int(states.size()) - 2; i >= 0; --i) {
        model.undoStack()->undo();
        QCOMPARE(model.strokes(), states[std::size_t(i)]);
    }
    for (std::size_t i = 1; i < states.size(); ++i) {
        model.undoStack()->redo();
        QCOMPARE(model.strokes(), states[i]);
    }
}

void TestSketch::untouchedSheet_paintsAndBehavesAsBefore_data()
{
    QTest::addColumn<const ExerciseSheet*>("sheet");
    // One row per sheet, named by the sheet's own name.
    for (const ExerciseSheet* sheet : allSheets())
        QTest::newRow(sheet->name.data()) << sheet;
}

void TestSketch::untouchedSheet_paintsAndBehavesAsBefore()
{
    // Hovering, a right click and Enter on a button leave no trace: no layer, the
    // sheet's pixels exactly as its drawing paints them, its menu bar as it was.
    QFETCH(const ExerciseSheet*, sheet);
    SheetWindow window(*sheet);
    window.resize(kContentWidthPx, kContentHeightPx);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Reveals all four groups so the window should match paintSheetDrawing with RevealSet::all().
    for (RevealGroup g :
         {RevealGroup::Object, RevealGroup::Front, RevealGroup::Top, RevealGroup::Side})
        window.reveal(g);
    // The one thing it shows: a tooltip over the empty view half, none over the left.
    QHelpEvent left(QEvent::ToolTip, QPoint(300, 400), window.mapToGlobal(QPoint(300, 400)));
    QApplication::sendEvent(&window, &left);
    QVERIFY(!QToolTip::isVisible());
    QHelpEvent hover(QEvent::ToolTip, QPoint(900, 20), window.mapToGlobal(QPoint(900, 20)));
    QApplication::sendEvent(&window, &hover);
    QVERIFY(QToolTip::isVisible());
    QVERIFY(QToolTip::text().contains("sketch"));
    QToolTip::hideText();
    // Enter on a button and a right click in the view half must not create the layer or add
    // strokes.
    QTest::keyClick(window.firstButton(), Qt::Key_Return);
    QMouseEvent right(QEvent::MouseButtonPress, QPointF(900, 20),
                      window.mapToGlobal(QPointF(900, 20)), Qt::RightButton, Qt::RightButton, {});
    QApplication::sendEvent(&window, &right);
    QVERIFY(!window.sketch()->layer());
    QVERIFY(window.sketch()->model()->isEmpty());
    QCOMPARE(window.menuEntries().size(), 1);

    QImage expected(kContentWidthPx, kContentHeightPx, QImage::Format_RGB32);
    {
        QPainter painter(&expected);
        paintSheetDrawing(painter, *sheet, RevealSet::all());
    }
    // Only the top 616 pixels are compared, against a reference painted off screen.
    const QImage shot = window.grab(QRect(0, 0, kContentWidthPx, 616))
                            .toImage()
                            .convertToFormat(QImage::Format_RGB32);
    // Pixels covered by child widgets are skipped; only the drawing painted by the window itself
    // is compared.
    QRegion widgets;
    for (QWidget* child : window.findChildren<QWidget*>())
        widgets += child->geometry();
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (!widgets.contains(QPoint(x, y)))
                QVERIFY2(shot.pixel(x, y) == expected.pixel(x, y),
                         qPrintable(QString("(%1, %2)").arg(x).arg(y)));
    QTRY_VERIFY(window.sketch()->layer() == nullptr);
}

void TestSketch::drag_drawsASnappedStroke_data()
{
    QTest::addColumn<QPoint>("from");
    QTest::addColumn<QPoint>("to");
    QTest::addColumn<Qt::KeyboardModifiers>("mods");
    QTest::addColumn<Strokes>("expected");
    // Taking 15 twips per pixel as the rows imply, (489, 369) is (7335, 5535) and snaps to (7320,
    // 5520); (731, 366) is (10965, 5490) and snaps to (10920, 5520).
    QTest::newRow("line, ends snapped")
        << QPoint(489, 369) << QPoint(731, 366) << Qt::KeyboardModifiers()
        << Strokes{line(7320, 5520, 10920, 5520)};
    QTest::newRow("shift: hidden line")
        << QPoint(488, 368) << QPoint(488, 480) << Qt::KeyboardModifiers(Qt::ShiftModifier)
        << Strokes{line(7320, 5520, 7320, 7200, LineStyle::Dashed)};
    // The two snapped corners bound the ellipse: (560, 384) gives (8400, 5760) and (640, 464)
    // gives (9600, 6960).
    QTest::newRow("ctrl: ellipse in the box")
        << QPoint(560, 384) << QPoint(640, 464) << Qt::KeyboardModifiers(Qt::ControlModifier)
        << Strokes{{SketchShape::Ellipse, 8400, 5760, 9600, 6960, LineStyle::Solid}};
    QTest::newRow("ctrl+shift: hidden ellipse")
        << QPoint(560, 384) << QPoint(640, 424)
        << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier)
        << Strokes{{SketchShape::Ellipse, 8400, 5760, 9600, 6360, LineStyle::Dashed}};
    // x 200 px is 3000 twips and is clamped to 6480; y 100 px is 1500 twips, halfway between
    // steps, and rounds up to 1560.
    QTest::newRow("into the left half: kept on the view half")
        << QPoint(496, 100) << QPoint(200, 100) << Qt::KeyboardModifiers()
        << Strokes{line(7440, 1560, 6480, 1560)};
    // 384 and 386 px both snap to y 5760, so the box has no height and no ellipse is kept.
    QTest::newRow("flat ellipse: nothing")
        << QPoint(560, 384) << QPoint(640, 386) << Qt::KeyboardModifiers(Qt::ControlModifier)
        << Strokes{};
    // Both ends snap to (8400, 5760), so the drag counts as a click and draws nothing.
    QTest::newRow("within one grid step: a click")
        << QPoint(560, 384) << QPoint(562, 386) << Qt::KeyboardModifiers() << Strokes{};
}

void TestSketch::drag_drawsASnappedStroke()
{
    QFETCH(QPoint, from);
    QFETCH(QPoint, to);
    QFETCH(Qt::KeyboardModifiers, mods);
    QFETCH(Strokes, expected);
    ShownSheet s;
    // Nothing of the sketch shows before the first press; the grid does after it.
    QVERIFY(!s.sketch().layer());
    s.drag(from, to, mods);
    QVERIFY(s.sketch().layer() && s.sketch().layer()->isVisible());
    QCOMPARE(s.strokes(), expected);
    // Each drawn stroke must be exactly one undo step, and a drag that draws nothing must push
    // none.
    QCOMPARE(s.sketch().model()->undoStack()->count(), int(expected.size()));
}

void TestSketch::escape_cancelsTheDrag()
{
    ShownSheet s;
    // Escape arrives while the button is still down; the later release must not commit the stroke.
    s.mouse(QEvent::MouseButtonPress, QPoint(488, 368), {});
    s.mouse(QEvent::MouseMove, QPoint(728, 368), {});
    s.key(Qt::Key_Escape);
    s.mouse(QEvent::MouseButtonRelease, QPoint(728, 368), {}, Qt::NoButton);
    QVERIFY(s.strokes().empty());
    // The next drag draws as usual.
    s.drag(QPoint(488, 368), QPoint(728, 368));
    QCOMPARE(s.strokes(), (Strokes{line(7320, 5520, 10920, 5520)}));
}

void TestSketch::click_selects_andKeysEditTheSelection()
{
    ShownSheet s;
    // Stroke 0 is the horizontal line at y 5520, stroke 1 the vertical line at x 7320.
    s.drag(px(7320, 5520), px(10920, 5520));
    s.drag(px(7320, 5520), px(7320, 7200));
    // (600, 370) px is (9000, 5550) twips, 30 from stroke 0, so it is picked.
    s.click(QPoint(600, 370));
    QCOMPARE(s.sketch().selected(), 0);
    s.key(Qt::Key_H);
    QCOMPARE(s.strokes()[0].style, LineStyle::Dashed);
    QVERIFY(s.sketch().action(SheetSketch::Command::HiddenLine)->isChecked());
    // (487, 420) px is (7305, 6300) twips, 15 from the vertical stroke.
    s.click(QPoint(487, 420));
    QCOMPARE(s.sketch().selected(), 1);
    s.click(QPoint(600, 370));
    s.key(Qt::Key_Delete);
    QCOMPARE(s.strokes(), (Strokes{line(7320, 5520, 7320, 7200)}));
    // The pick goes with its line: a second Delete must not take the other one.
    QCOMPARE(s.sketch().selected(), -1);
    s.key(Qt::Key_Delete);
    // Nothing picked: the keys that edit a selection do nothing.
    s.click(QPoint(900, 100));
    s.key(Qt::Key_H);
    s.key(Qt::Key_Delete);
    QCOMPARE(s.strokes().size(), std::size_t(1));

    // The H and Delete pressed with nothing picked left no step, so the first undo brings back the
    // deleted line and the second reverts the dashed style.
    s.key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(s.strokes().size(), std::size_t(2));
    s.key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(s.strokes()[0].style, LineStyle::Solid);
    s.key(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(s.strokes()[0].style, LineStyle::Dashed);

    s.sketch().action(SheetSketch::Command::Clear)->trigger();
    QVERIFY(s.strokes().empty());
    QVERIFY(!s.sketch().action(SheetSketch::Command::Clear)->isEnabled());
    // Clear is a single step: one undo restores both strokes.
    s.key(Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(s.strokes().size(), std::size_t(2));
}

void TestSketch::contextMenu_offersTheCommands_andShiftF10OpensIt()
{
    ShownSheet s;
    QStringList names;
    for (QAction* a : s.window.contextActions())
        if (!a->isSeparator())
            names << a->objectName();
    for (const char* name : {"sketchCheck", "sketchUndo", "sketchRedo", "sketchDelete",
                             "sketchHidden", "sketchClear", "sketchKeyboard"})
        QVERIFY2(names.contains(QLatin1String(name)), name);
    // The sheet's own menu is still its one entry.
    QCOMPARE(s.window.menuEntries().size(), 1);

    QStringList shown;
    // The zero-delay timer runs only once an event loop runs; the assertion after keyClick passes
    // only if the Shift+F10 popup was up when it fired, and closing the popup lets keyClick
    // return.
    QTimer::singleShot(0, [&] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            for (QAction* a : menu->actions())
                shown << a->objectName();
            menu->close();
        }
    });
    QTest::keyClick(s.window.firstButton(), Qt::Key_F10, Qt::ShiftModifier);
    QVERIFY(shown.contains(QLatin1String("sketchCheck")));
    // After the menu closes, focus must be back on the button it was opened from.
    QCOMPARE(s.window.focusWidget(), s.window.firstButton());
}

void TestSketch::keyboard_sketchesWithoutTakingEnterFromTheButtons()
{
    ShownSheet s;
    QPushButton* first = s.window.firstButton();
    QCOMPARE(QApplication::focusWidget(), first);
    s.key(Qt::Key_Return);
    s.key(Qt::Key_Enter);
    QVERIFY(!s.sketch().layer());
    QVERIFY(!s.sketch().isKeyboardSketching());

    s.sketch().action(SheetSketch::Command::KeyboardSketching)->trigger();
    QVERIFY(s.sketch().isKeyboardSketching());
    QCOMPARE(QApplication::focusWidget(), s.sketch().layer());
    // The cursor is a grid point in twips; the expected strokes are written relative to it.
    const GridPoint start = *s.sketch().cursor();
    s.key(Qt::Key_Return);
    for (int i = 0; i < 3; ++i)
        s.key(Qt::Key_Right);
    s.key(Qt::Key_Return);
    // Return starts a stroke at the cursor and the next Return ends it; Shift+Enter ends it
    // dashed, here from y+120 up to y-120.
    s.key(Qt::Key_Down);
    s.key(Qt::Key_Return);
    s.key(Qt::Key_Up);
    s.key(Qt::Key_Up);
    s.key(Qt::Key_Enter, Qt::ShiftModifier);
    QCOMPARE(s.strokes(), (Strokes{line(start.x, start.y, start.x + 360, start.y),
                                   line(start.x + 360, start.y + 120, start.x + 360, start.y - 120,
                                        LineStyle::Dashed)}));
    // Space picks the line under the cursor.
    s.key(Qt::Key_Left);
    // The cursor goes from (x+360, y-120) to (x+240, y), a point on the first line, so Space picks
    // stroke 0.
    s.key(Qt::Key_Down);
    s.key(Qt::Key_Space);
    QCOMPARE(s.sketch().selected(), 0);

    // Escape leaves; the focus is back on the button and Tab walks the four buttons.
    s.key(Qt::Key_Escape);
    QVERIFY(!s.sketch().isKeyboardSketching());
    QCOMPARE(QApplication::focusWidget(), first);
    QList<QWidget*> visited;
    // Four Tabs must visit only push buttons and end where they started.
    for (int i = 0; i < 4; ++i) {
        s.key(Qt::Key_Tab);
        visited << QApplication::focusWidget();
    }
    QCOMPARE(visited.last(), first);
    for (QWidget* w : visited)
        QVERIFY(qobject_cast<QPushButton*>(w));

    // Tab also leaves keyboard sketching, back to where it began.
    s.sketch().action(SheetSketch::Command::KeyboardSketching)->trigger();
    s.key(Qt::Key_Tab);
    QVERIFY(!s.sketch().isKeyboardSketching());
    QCOMPARE(QApplication::focusWidget(), first);
}

void TestSketch::sketch_isDrawnInBlueUnderTheAnswer()
{
    // A sketched line is blue; the revealed answer's black lies over it.
    ShownSheet s;
    // Both lines run the same length; one lies on the answer's front edge and one 720 twips below,
    // clear of it.
    const SketchStroke bottom = line(7320, 7200, 10920, 7200);  // Form1's front view
    const SketchStroke apart = line(7320, 7920, 10920, 7920);
    s.drag(px(bottom.x1, bottom.y1), px(bottom.x2, bottom.y2));
    s.drag(px(apart.x1, apart.y1), px(apart.x2, apart.y2));
    s.window.reveal(RevealGroup::Front);
    const QImage shot = s.window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The stray line shows blue at all nine samples.
    QCOMPARE(pixelsNear(shot, apart, kBlue), 9);
    QCOMPARE(pixelsNear(shot, bottom, qRgb(0, 0, 0)), 9);
    // On the shared line both black and blue are found in every 3x3 block, so the blue stays
    // visible beside the answer's black line.
    QCOMPARE(pixelsNear(shot, bottom, kBlue), 9);
}

void TestSketch::check_marksTheSketchAndSaysSoPerView_data()
{
    QTest::addColumn<int>("dx");
    QTest::addColumn<int>("dy");
    QTest::newRow("at the answer's place") << 0 << 0;
    // Higher, the front view's top edge lies past the top view's caption.
    QTest::newRow("a step left, two up") << -120 << -240;
}

void TestSketch::check_marksTheSketchAndSaysSoPerView()
{
    // Form1's front view less one line and plus a stray, drawn where the row puts it:
    // the right lines turn green, the stray vermillion, the gap shows orange where it
    // belongs in the learner's drawing.
    QFETCH(int, dx);
    QFETCH(int, dy);
    // Shifts a stroke by the row's offset in twips, keeping its style.
    const auto moved = [dx, dy](SketchStroke l) {
        return line(l.x1 + dx, l.y1 + dy, l.x2 + dx, l.y2 + dy, l.style);
    };
    // Converts a twip position, shifted by the row's offset, to window pixels.
    const auto at = [dx, dy](int x, int y) { return px(x + dx, y + dy); };
    ShownSheet s;
    QVERIFY(s.sketch().summaryLabels().isEmpty());
    // Ctrl+Return runs the check; with nothing drawn it still yields four labels, the summary
    // first, then one per view.
    s.key(Qt::Key_Return, Qt::ControlModifier);
    QList<QLabel*> labels = s.sketch().summaryLabels();
    QCOMPARE(labels.size(), 4);
    QVERIFY(labels[1]->accessibleName().startsWith("FRONT VIEW: nothing sketched"));
    QVERIFY(labels[2]->accessibleName().startsWith("TOP VIEW: nothing sketched"));

    // The top, bottom and left edges of the front view; the right edge at x 10920 is the one left
    // out.
    const Strokes front = {moved(line(7320, 5520, 10920, 5520)),
                           moved(line(7320, 7200, 10920, 7200)),
                           moved(line(7320, 5520, 7320, 7200))};
    const SketchStroke stray = moved(line(8400, 5760, 9600, 6480));
    for (const SketchStroke& l : front)
        s.drag(px(l.x1, l.y1), px(l.x2, l.y2));
    s.drag(px(stray.x1, stray.y1), px(stray.x2, stray.y2));
    s.key(Qt::Key_Return, Qt::ControlModifier);
    labels = s.sketch().summaryLabels();
    QCOMPARE(labels[1]->accessibleName(),
             QString("FRONT VIEW: 3 of 4 lines right, 1 missing, 1 extra"));
    QVERIFY(labels[0]->text().startsWith("0 of 3 views right"));
    const QImage shot = s.window.grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (const SketchStroke& l : front)
        QCOMPARE(pixelsNear(shot, l, kGreen), 9);
    // The stray must show vermillion at eight or more of the nine samples, and the missing edge
    // orange at five or more, at the same offset as the learner's lines.
    QVERIFY(pixelsNear(shot, stray, kVermillion) >= 8);
    QVERIFY(pixelsNear(shot, moved(line(10920, 5520, 10920, 7200)), kOrange) >= 5);

    // An edit drops the verdict; checking again judges afresh.
    s.drag(at(10920, 5520), at(10920, 7200));
    QVERIFY(s.sketch().summaryLabels().isEmpty());
    // (9000, 6120) is the midpoint of the stray from (8400, 5760) to (9600, 6480), so this click
    // picks it for Delete.
    s.click(at(9000, 6120));
    s.key(Qt::Key_Delete);
    // Top and side segments are drawn at the sheet's own coordinates without the row's offset;
    // only the front view was shifted.
    for (const Segment& seg : s.window.sheet().segments) {
        if (seg.group == RevealGroup::Top || seg.group == RevealGroup::Side)
            s.drag(px(seg.x1, seg.y1), px(seg.x2, seg.y2));
    }
    s.key(Qt::Key_Return, Qt::ControlModifier);
    labels = s.sketch().summaryLabels();
    // With the front edge added, the stray removed and the top and side views copied from the
    // sheet, all three views must be judged right.
    QCOMPARE(labels[0]->text(), QString("\u2714 All three views right!"));
    QCOMPARE(labels[3]->accessibleName(),
             QString("SIDE VIEW: 4 of 4 lines right, 0 missing, 0 extra"));
}

// Creates the application the widget tests need and runs every private slot, each data row
// separately, with cleanup after each.
QTEST_MAIN(TestSketch)
#include "tst_sketch.moc"
