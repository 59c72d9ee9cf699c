/*
 * Lets the learner sketch lines and ellipses in the view half of a sheet window and checks them
 * against the sheet's answer. Mouse input reaches SheetSketch through an event filter on the
 * sheet; keyboard input goes through a grid cursor whose keys SketchLayer forwards. Both paths
 * build the same drag state (m_drag, m_dragModifiers) and finish in SketchModel, whose changed
 * signal drops the pick and any verdict. Event positions arrive in pixels and become twips for
 * snapping and storage; paint() turns them back into pixels in the sheet's coordinates. The layer
 * and its summary panel are made lazily by ensureLayer, which must run before anything repaints.
 */
#include "sheets/sheetsketch.h"

#include "sheets/sheetpainter.h"
#include "sheets/sheetwindow.h"
#include "shell/ui.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFrame>
#include <QHelpEvent>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QToolTip>
#include <QVBoxLayout>

#include <cmath>

namespace tessavue {

namespace {
// A colour-blind-safe palette; none of it is the answer's black.
const QColor kSketchColour(0x00, 0x72, 0xB2);
const QColor kRightColour(0x00, 0x9E, 0x73);
const QColor kWrongColour(0xD5, 0x5E, 0x00);
const QColor kMissingColour(0xE6, 0x9F, 0x00);
// The grid colour is used only for the snap dots and the hint colour only for the shortcut line at
// the top.
const QColor kGridColour(0xC8, 0xC8, 0xC8);
const QColor kHintColour(0x55, 0x55, 0x55);

// kMargin covers the widest extras: the halo pen is 8 wide (4 px from centre), the handles reach 3
// px plus half a pen, and the markers reach 3.5 plus half of their 1.5 pen, about 4.25 px.
constexpr int kPenWidth = 2;
// Room around a stroke for its pen, the selection halo, the end handles and the
// check's markers, in pixels.
constexpr int kMargin = 6;
// One marker per this many pixels of line, never fewer than one: a 60 px piece gives int(2.5) = 2
// markers, at a quarter and three quarters of its length.
constexpr double kMarkerSpacing = 24;
// Length of the pieces a line's repaint is cut into, in pixels.
constexpr double kRepaintPiece = 24;
// How near the pointer must come to a stroke to pick it, in twips (5 pixels).
constexpr double kPickTolerance = 75;

// The view half as a widget rectangle; the divider's own column stays outside.
const QRect kLayerRect(twipsToPixels(sheetgeometry::kDividerX) + 1, 0,
                       sheetgeometry::kContentWidthPx - twipsToPixels(sheetgeometry::kDividerX) - 1,
                       twipsToPixels(sheetgeometry::kDividerBottom));
// Both rectangles are in the sheet's pixel coordinates, the same ones paint() works in; the
// summary's is moved into the layer's coordinates when the panel is placed.
const QRect kHintRect(twipsToPixels(sketcharea::kLeft), 2, 560, 14);
const QRect kSummaryRect(twipsToPixels(sketcharea::kLeft), 534, 552, 80);

// Twips to pixels as doubles, keeping the fraction, so a stroke is drawn exactly where its twip
// coordinates lie rather than on a rounded pixel.
QPointF pixels(double x, double y)
{
    return {x / kTwipsPerPixel, y / kTwipsPerPixel};
}

QPointF pixels(GridPoint p)
{
    return pixels(p.x, p.y);
}

// Normalized so an ellipse comes out the same whichever corner the drag started from.
QRectF pixelBox(double x1, double y1, double x2, double y2)
{
    return QRectF(pixels(x1, y1), pixels(x2, y2)).normalized();
}

// QPen dash lengths count in pen widths, so at width 2 the {3, 2} pattern gives 6 px dashes with 4
// px gaps.
QPen strokePen(const QColor& colour, LineStyle style, int width = kPenWidth)
{
    QPen pen(colour, width, Qt::SolidLine, Qt::RoundCap);
    if (style == LineStyle::Dashed)
        pen.setDashPattern({3, 2});
    return pen;
}

// An ellipse is inscribed in the box that has the stroke's two points as opposite corners; a line
// simply joins them.
void drawShape(QPainter& painter, SketchShape shape, double x1, double y1, double x2, double y2)
{
    if (shape == SketchShape::Ellipse)
        painter.drawEllipse(pixelBox(x1, y1, x2, y2));
    else
        painter.drawLine(pixels(x1, y1), pixels(x2, y2));
}

// Points along a piece where the check puts its markers, so that a verdict never
// rests on colour alone.
QList<QPointF> markerPoints(SketchShape shape, const QRectF& box, QPointF a, QPointF b)
{
    QList<QPointF> points;
    if (shape == SketchShape::Ellipse) {
        const QPointF c = box.center();
        // Six points about one radian apart, starting a quarter radian off the axis, so none sits
        // exactly on the ends of the box's axes.
        for (double angle : {0.25, 1.25, 2.25, 3.25, 4.25, 5.25})
            points << c + QPointF(box.width() / 2 * std::cos(angle),
                                  box.height() / 2 * std::sin(angle));
        return points;
    }
    const double length = std::hypot(b.x() - a.x(), b.y() - a.y());
    const int count = std::max(1, int(length / kMarkerSpacing));
    for (int i = 0; i < count; ++i)
        points << a + (b - a) * ((i + 0.5) / count);
    return points;
}

// An extra stroke gets a cross 7 px across; any other wrong verdict gets a hollow circle, as the
// summary's headline explains.
void drawMarkers(QPainter& painter, StrokeVerdict verdict, const QList<QPointF>& points)
{
    painter.setPen(QPen(kWrongColour, 1.5));
    painter.setBrush(Qt::white);
    for (QPointF p : points) {
        if (verdict == StrokeVerdict::Extra) {
            painter.drawLine(p + QPointF(-3.5, -3.5), p + QPointF(3.5, 3.5));
            painter.drawLine(p + QPointF(-3.5, 3.5), p + QPointF(3.5, -3.5));
        } else {
            painter.drawEllipse(p, 3.5, 3.5);
        }
    }
    // Reset so that shapes drawn after the markers are not filled white.
    painter.setBrush(Qt::NoBrush);
}

QString viewName(RevealGroup view)
{
    // Side and Object share the side-view label.
    switch (view) {
        case RevealGroup::Front:
            return SheetSketch::tr("FRONT VIEW");
        case RevealGroup::Top:
            return SheetSketch::tr("TOP VIEW");
        case RevealGroup::Side:
        case RevealGroup::Object:
            break;
    }
    return SheetSketch::tr("SIDE VIEW");
}

QString viewSummary(const ViewJudgement& v)
{
    // The wrong-style count is mentioned only when it is not zero.
    if (v.empty)
        return SheetSketch::tr("%1: nothing sketched in this view yet").arg(viewName(v.view));
    if (v.wrongStyle > 0) {
        return SheetSketch::tr(
                   "%1: %2 of %3 lines right, %4 missing, %5 extra, %6 in the "
                   "wrong style")
            .arg(viewName(v.view))
            .arg(v.right)
            .arg(v.expected)
            .arg(v.missing)
            .arg(v.extra)
            .arg(v.wrongStyle);
    }
    return SheetSketch::tr("%1: %2 of %3 lines right, %4 missing, %5 extra")
        .arg(viewName(v.view))
        .arg(v.right)
        .arg(v.expected)
        .arg(v.missing)
        .arg(v.extra);
}

// The two points' box, rounded outward to whole pixels and grown by kMargin on every side; with a
// equal to b it is a small square round one point, as the cursor needs.
QRect lineArea(QPointF a, QPointF b)
{
    return QRectF(a, b).normalized().toAlignedRect().adjusted(-kMargin, -kMargin, kMargin, kMargin);
}
}  // namespace

// Paints the sketch over the sheet and takes the keys while the learner sketches
// with the keyboard. The pointer passes through it to the sheet underneath.
class SketchLayer final : public QWidget {
public:
    // The mouse goes through to the sheet, where the event filter sees it; no system background,
    // so the sheet's drawing shows beneath; no focus by Tab, only through setKeyboardSketching.
    // The geometry is in the sheet's coordinates because the sheet is the parent.
    SketchLayer(SheetSketch* sketch, QWidget* parent) : QWidget(parent), m_sketch(sketch)
    {
        setObjectName(QStringLiteral("sketchLayer"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        setAccessibleName(SheetSketch::tr("Sketch"));
        setGeometry(kLayerRect);
    }

protected:
    // paint() works in the sheet's coordinates: the painter is shifted back by the layer's
    // position and the dirty region forward by it, so layer pixel (0, 0) and sheet pixel pos()
    // name the same spot.
    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        painter.translate(-pos());
        m_sketch->paint(painter, event->region().translated(pos()));
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        // Keys the sketch does not take go to QWidget's default handling.
        if (!m_sketch->keyPress(event))
            QWidget::keyPressEvent(event);
    }
    void focusOutEvent(QFocusEvent* event) override
    {
        // A menu or another window taking the keys for a while does not end it.
        if (event->reason() != Qt::PopupFocusReason &&
            event->reason() != Qt::ActiveWindowFocusReason)
            m_sketch->setKeyboardSketching(false);
        QWidget::focusOutEvent(event);
    }
    // Returning true tells Qt the move is done, so Tab itself moves focus nowhere;
    // setKeyboardSketching puts it back.
    bool focusNextPrevChild(bool) override
    {
        // Tab leaves keyboard sketching and returns to the button it started from,
        // so the sheet's own focus order stays as it was.
        m_sketch->setKeyboardSketching(false);
        return true;
    }

private:
    SheetSketch* m_sketch;
};

// The sheet window is the QObject parent, so the sketch is destroyed with it.
SheetSketch::SheetSketch(SheetWindow* sheet) : QObject(sheet), m_sheet(sheet)
{
    setObjectName(QStringLiteral("sketch"));
    QUndoStack* stack = m_model.undoStack();

    auto* check = new QAction(tr("Check Sketch"), this);
    check->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)});
    connect(check, &QAction::triggered, this, &SheetSketch::check);

    QAction* undo = stack->createUndoAction(this, tr("Undo"));
    undo->setShortcuts(QKeySequence::Undo);
    QAction* redo = stack->createRedoAction(this, tr("Redo"));
    // The platform's redo keys, with Ctrl+Shift+Z put first when absent; Qt treats the first
    // shortcut as the primary one.
    QList<QKeySequence> redoKeys = QKeySequence::keyBindings(QKeySequence::Redo);
    const QKeySequence ctrlShiftZ(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    if (!redoKeys.contains(ctrlShiftZ))
        redoKeys.prepend(ctrlShiftZ);
    redo->setShortcuts(redoKeys);

    auto* remove = new QAction(tr("Delete Line"), this);
    remove->setShortcuts(QKeySequence::Delete);
    // Enabled only while a stroke is picked, as updateActions keeps it.
    connect(remove, &QAction::triggered, this, [this] { m_model.remove(m_selected); });

    auto* hidden = new QAction(tr("Hidden Line (Dashed)"), this);
    hidden->setCheckable(true);
    hidden->setShortcut(QKeySequence(tr("H")));
    connect(hidden, &QAction::triggered, this, [this] { m_model.toggleStyle(m_selected); });

    auto* clear = new QAction(tr("Clear Sketch"), this);
    connect(clear, &QAction::triggered, this, [this] { m_model.clear(); });

    auto* keyboard = new QAction(tr("Sketch with the Keyboard"), this);
    keyboard->setCheckable(true);
    connect(keyboard, &QAction::triggered, this, &SheetSketch::setKeyboardSketching);

    // action() indexes this list by Command, so its order must match that enum, and kNames must
    // give one name per entry in the same order.
    m_actions = {check, undo, redo, remove, hidden, clear, keyboard};
    constexpr const char* kNames[] = {"sketchCheck",   "sketchUndo",   "sketchRedo",
                                      "sketchDelete",  "sketchHidden", "sketchClear",
                                      "sketchKeyboard"};
    for (std::size_t i = 0; i < m_actions.size(); ++i)
        m_actions[i]->setObjectName(QLatin1String(kNames[i]));
    sheet->addContextAction(check);
    sheet->addContextSeparator();
    sheet->addContextAction(undo);
    sheet->addContextAction(redo);
    sheet->addContextSeparator();
    sheet->addContextAction(remove);
    sheet->addContextAction(hidden);
    sheet->addContextAction(clear);
    sheet->addContextSeparator();
    sheet->addContextAction(keyboard);

    // Escape ends a drag or keyboard sketching; Shift+F10 opens the context menu as
    // the Menu key does. Neither is a menu entry.
    m_cancel = new QAction(this);
    m_cancel->setShortcut(QKeySequence(Qt::Key_Escape));
    // Active while focus is anywhere inside the sheet, the layer included.
    m_cancel->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(m_cancel, &QAction::triggered, this, &SheetSketch::cancel);
    sheet->addAction(m_cancel);
    auto* menuKey = new QAction(this);
    menuKey->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10));
    menuKey->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    connect(menuKey, &QAction::triggered, this, &SheetSketch::openContextMenu);
    sheet->addAction(menuKey);

    connect(&m_model, &SketchModel::changed, this, &SheetSketch::modelChanged);
    sheet->installEventFilter(this);
    // Runs last because it touches every action and m_cancel, which must all exist by now.
    updateActions();
}

SheetSketch::~SheetSketch() = default;

// The Command value is the index into m_actions.
QAction* SheetSketch::action(Command command) const
{
    return m_actions[std::size_t(command)];
}

QWidget* SheetSketch::layer() const
{
    return m_layer;
}

// Empty until a check has shown the panel, and again whenever a change hides it.
QList<QLabel*> SheetSketch::summaryLabels() const
{
    QList<QLabel*> labels;
    if (m_summary && !m_summary->isHidden()) {
        for (QLabel* label : m_summaryLines)
            labels << label;
    }
    return labels;
}

// Made on first need and raised over the sheet's other children so the sketch paints on top of
// them.
SketchLayer* SheetSketch::ensureLayer()
{
    if (m_layer)
        return m_layer;
    m_layer = new SketchLayer(this, m_sheet);
    m_layer->show();
    m_layer->raise();

    // The check's result: opaque, so it reads well over the sketch and the grid.
    auto* frame = new QFrame(m_layer);
    frame->setObjectName(QStringLiteral("sketchSummary"));
    frame->setFrameShape(QFrame::Box);
    frame->setAutoFillBackground(true);
    QPalette palette = frame->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    frame->setPalette(palette);
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The panel is a child of the layer, so its sheet rectangle is shifted by the layer's top-left
    // corner.
    frame->setGeometry(kSummaryRect.translated(-kLayerRect.topLeft()));
    auto* column = new QVBoxLayout(frame);
    column->setContentsMargins(4, 2, 4, 2);
    column->setSpacing(0);
    for (QLabel*& line : m_summaryLines) {
        line = new QLabel(frame);
        line->setTextFormat(Qt::PlainText);
        line->setFont(standardUiFont());
        column->addWidget(line);
    }
    m_summary = frame;
    // Hidden until a check fills it in.
    frame->hide();
    return m_layer;
}

// Returning true keeps the event from the sheet. Only a left press or double-click inside the
// sketch area starts a drag, a double-click counting as a press; moves and releases are taken only
// during a mouse drag, so the mouse never disturbs a keyboard drag.
bool SheetSketch::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_sheet)
        return false;
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: {
            auto* mouse = static_cast<QMouseEvent*>(event);
            const QPointF p = mouse->position() * kTwipsPerPixel;
            if (mouse->button() != Qt::LeftButton || !inSketchArea(p.x(), p.y()))
                return false;
            mousePress(mouse);
            return true;
        }
        case QEvent::MouseMove:
            if (!m_drag || m_drag->keyboard)
                return false;
            mouseMove(static_cast<QMouseEvent*>(event));
            return true;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton || !m_drag ||
                m_drag->keyboard)
                return false;
            mouseRelease(static_cast<QMouseEvent*>(event));
            return true;
        case QEvent::ToolTip: {
            auto* help = static_cast<QHelpEvent*>(event);
            return showToolTip(help->pos(), help->globalPos());
        }
        default:
            return false;
    }
}

bool SheetSketch::showToolTip(const QPoint& pos, const QPoint& globalPos)
{
    // Only while nothing is sketched and the pointer is over the sketch area; otherwise false, and
    // the sheet handles its tool tip itself.
    if (!m_model.isEmpty() || !inSketchArea(pos.x() * kTwipsPerPixel, pos.y() * kTwipsPerPixel))
        return false;
    QToolTip::showText(globalPos,
                       tr("You can sketch the views here: drag to draw a line, hold Shift for "
                          "a hidden line, Ctrl for a circle or ellipse. Right-click for more."),
                       m_sheet);
    return true;
}

void SheetSketch::mousePress(QMouseEvent* event)
{
    ensureLayer();
    // A press ends a keyboard drag in progress; cancel drops the drag only, so keyboard sketching
    // stays on.
    if (m_drag && m_drag->keyboard)
        cancel();
    const QPointF p = event->position() * kTwipsPerPixel;
    const GridPoint at = snapToGrid(p.x(), p.y());
    // The drag starts with both ends on the same snapped point.
    m_drag = Drag{at, at, false};
    m_dragModifiers = event->modifiers();
    m_layer->update();  // the grid appears
    updateActions();
}

void SheetSketch::mouseMove(QMouseEvent* event)
{
    const QPointF p = event->position() * kTwipsPerPixel;
    setDragEnd(snapToGrid(p.x(), p.y()), event->modifiers());
}

void SheetSketch::mouseRelease(QMouseEvent* event)
{
    const QPointF p = event->position() * kTwipsPerPixel;
    setDragEnd(snapToGrid(p.x(), p.y()), event->modifiers());
    // Both ends snapping to one grid point is a click; the pick uses the unsnapped position with
    // its own tolerance.
    if (m_drag->from == m_drag->to) {
        // A click: pick the stroke under the pointer, or none.
        m_drag.reset();
        select(strokeAt(m_model.strokes(), p.x(), p.y(), kPickTolerance));
        updateActions();
        return;
    }
    finishDrag(event->modifiers());
}

SketchStroke SheetSketch::dragStroke(Qt::KeyboardModifiers modifiers) const
{
    // Ctrl gives an ellipse only for mouse drags; Shift gives a dashed stroke either way. m_drag
    // must be set.
    const bool ellipse = !m_drag->keyboard && (modifiers & Qt::ControlModifier);
    return {ellipse ? SketchShape::Ellipse : SketchShape::Line,
            m_drag->from.x,
            m_drag->from.y,
            m_drag->to.x,
            m_drag->to.y,
            (modifiers & Qt::ShiftModifier) ? LineStyle::Dashed : LineStyle::Solid};
}

// Returned in the sheet's pixel coordinates; repaintStroke moves it into the layer's.
QRegion SheetSketch::paintedArea(const SketchStroke& stroke)
{
    const QPointF a = pixels(stroke.x1, stroke.y1);
    const QPointF b = pixels(stroke.x2, stroke.y2);
    if (stroke.shape == SketchShape::Ellipse)
        return lineArea(a, b);
    // A slanted line covers little of its bounding box: a chain of short pieces' boxes
    // keeps a drag's repaint to the line itself.
    const double length = std::hypot(b.x() - a.x(), b.y() - a.y());
    // For example a 60 px line gives ceil(2.5) = 3 pieces of 20 px, each box grown by kMargin.
    const int pieces = std::max(1, int(std::ceil(length / kRepaintPiece)));
    QRegion region;
    for (int i = 0; i < pieces; ++i)
        region +=
            lineArea(a + (b - a) * (double(i) / pieces), a + (b - a) * (double(i + 1) / pieces));
    return region;
}

void SheetSketch::repaintStroke(const SketchStroke& stroke)
{
    m_layer->update(paintedArea(stroke).translated(-m_layer->pos()));
}

void SheetSketch::setDragEnd(GridPoint to, Qt::KeyboardModifiers modifiers)
{
    // Nothing changes while the pointer stays nearest the same grid point with the same modifiers,
    // so most moves cost no repaint. A modifier change matters because it can turn a line into an
    // ellipse or a dashed stroke.
    if (m_drag->to == to && m_dragModifiers == modifiers)
        return;
    // Only what the dragged line covered and now covers is painted again.
    repaintStroke(dragStroke(m_dragModifiers));
    // The old shape was queued for repaint before the change and the new one after, so the old
    // preview is erased and the new one drawn.
    m_drag->to = to;
    m_dragModifiers = modifiers;
    repaintStroke(dragStroke(m_dragModifiers));
}

void SheetSketch::finishDrag(Qt::KeyboardModifiers modifiers)
{
    const SketchStroke shown = dragStroke(modifiers);
    SketchStroke stroke;
    // When makeStroke declines, nothing is added, but the preview is still erased.
    const bool made = makeStroke(m_drag->from, m_drag->to, shown.shape, shown.style, &stroke);
    m_drag.reset();
    repaintStroke(shown);
    if (made)
        m_model.add(stroke);
    updateActions();
}

// The first Escape ends a drag; the next one ends keyboard sketching.
void SheetSketch::cancel()
{
    if (m_drag) {
        const SketchStroke shown = dragStroke(m_dragModifiers);
        m_drag.reset();
        repaintStroke(shown);
    } else {
        setKeyboardSketching(false);
    }
    updateActions();
}

// -1 means no pick. The whole layer is repainted because the halo can be anywhere.
void SheetSketch::select(int index)
{
    if (index == m_selected)
        return;
    m_selected = index;
    if (m_layer)
        m_layer->update();
    updateActions();
}

void SheetSketch::moveCursor(GridPoint to)
{
    const GridPoint from = *m_cursor;
    m_cursor = to;
    // Both the old and the new crosshair are repainted; the layer exists because keyboard
    // sketching made it.
    m_layer->update(lineArea(pixels(from), pixels(from)).translated(-m_layer->pos()));
    m_layer->update(lineArea(pixels(to), pixels(to)).translated(-m_layer->pos()));
    // The keyboard drag's far end follows the cursor, keeping the modifiers it started with, which
    // are none, so the preview stays solid until Enter.
    if (m_drag && m_drag->keyboard)
        setDragEnd(to, m_dragModifiers);
}

void SheetSketch::setKeyboardSketching(bool on)
{
    // The cursor's presence is the mode; a call for the current state still refreshes the actions,
    // which puts a checkable action's toggled check mark back in step.
    if (on == m_cursor.has_value()) {
        updateActions();
        return;
    }
    if (on) {
        ensureLayer();
        m_focusBeforeKeyboard = QApplication::focusWidget();
        // The cursor starts on the grid point nearest the sketch area's centre.
        m_cursor = snapToGrid((sketcharea::kLeft + sketcharea::kRight) / 2.0,
                              (sketcharea::kTop + sketcharea::kBottom) / 2.0);
        m_layer->setFocus(Qt::OtherFocusReason);
    } else {
        if (m_drag && m_drag->keyboard)
            m_drag.reset();
        m_cursor.reset();
        // Focus is moved back only if the layer still holds it, so focus that went elsewhere on
        // purpose stays there; when the remembered widget is gone, the sheet's first button takes
        // it.
        if (m_layer->hasFocus()) {
            QWidget* back = m_focusBeforeKeyboard ? m_focusBeforeKeyboard.data()
                                                  : static_cast<QWidget*>(m_sheet->firstButton());
            back->setFocus(Qt::OtherFocusReason);
        }
    }
    m_layer->update();
    updateActions();
}

bool SheetSketch::keyPress(QKeyEvent* event)
{
    if (!m_cursor)
        return false;
    const GridPoint c = *m_cursor;
    switch (event->key()) {
        case Qt::Key_Left:
            moveCursor(stepOnGrid(c, -1, 0));
            return true;
        case Qt::Key_Right:
            moveCursor(stepOnGrid(c, 1, 0));
            return true;
        case Qt::Key_Up:
            moveCursor(stepOnGrid(c, 0, -1));
            return true;
        case Qt::Key_Down:
            moveCursor(stepOnGrid(c, 0, 1));
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            // Ctrl+Enter is left to the check's shortcut.
            if (event->modifiers() & Qt::ControlModifier)
                return false;
            // The first Enter anchors a line at the cursor; the second ends it there, Shift
            // choosing a dashed stroke. Enter during a mouse drag is swallowed and does nothing.
            if (!m_drag) {
                m_drag = Drag{c, c, true};
                m_dragModifiers = {};
                updateActions();
            } else if (m_drag->keyboard) {
                setDragEnd(c, event->modifiers() & Qt::ShiftModifier);
                finishDrag(event->modifiers() & Qt::ShiftModifier);
            }
            return true;
        case Qt::Key_Space:
            // The pick reaches half a grid step from the cursor.
            select(strokeAt(m_model.strokes(), c.x, c.y, sketcharea::kGrid / 2.0));
            return true;
        default:
            return false;
    }
}

void SheetSketch::openContextMenu()
{
    // Where the keyboard is: the grid cursor, the picked stroke, or the focused
    // button, as the Menu key would place it.
    QPoint pos;
    // The position is in the sheet's coordinates and stays at (0, 0) when none of the three
    // applies; the event is delivered at once.
    if (m_cursor) {
        pos = pixels(*m_cursor).toPoint();
    } else if (m_selected >= 0) {
        const SketchStroke& s = m_model.strokes()[std::size_t(m_selected)];
        pos = pixels((s.x1 + s.x2) / 2.0, (s.y1 + s.y2) / 2.0).toPoint();
    } else if (QWidget* focus = QApplication::focusWidget();
               focus && m_sheet->isAncestorOf(focus)) {
        pos = focus->mapTo(m_sheet, focus->rect().center());
    }
    QContextMenuEvent event(QContextMenuEvent::Keyboard, pos, m_sheet->mapToGlobal(pos));
    QCoreApplication::sendEvent(m_sheet, &event);
}

void SheetSketch::modelChanged()
{
    // A stroke added or taken away moves the indices, so the pick is dropped; a
    // stale verdict would mislead.
    if (m_model.strokes().size() != m_strokeCount)
        m_selected = -1;
    m_strokeCount = m_model.strokes().size();
    m_judgement.reset();
    if (m_layer) {
        m_summary->hide();
        m_layer->update();
    } else {
        // The first change makes the layer, whose panel starts hidden.
        ensureLayer();
    }
    updateActions();
}

void SheetSketch::updateActions()
{
    const bool picked = m_selected >= 0;
    action(Command::DeleteLine)->setEnabled(picked);
    action(Command::HiddenLine)->setEnabled(picked);
    // Reading the picked stroke needs m_selected within the strokes, which modelChanged ensures by
    // dropping the pick when the count changes.
    action(Command::HiddenLine)
        ->setChecked(picked &&
                     m_model.strokes()[std::size_t(m_selected)].style == LineStyle::Dashed);
    action(Command::Clear)->setEnabled(!m_model.isEmpty());
    action(Command::KeyboardSketching)->setChecked(m_cursor.has_value());
    // Escape is live only while there is something for it to end.
    m_cancel->setEnabled(m_drag.has_value() || m_cursor.has_value());
}

void SheetSketch::check()
{
    // A half-drawn stroke is never judged.
    if (m_drag)
        return;
    ensureLayer();
    m_judgement = judgeSketch(m_sheet->sheet(), m_model.strokes());
    showSummary();
    m_layer->update();
}

void SheetSketch::showSummary()
{
    const SketchJudgement& j = *m_judgement;
    int viewsRight = 0;
    bool anything = false;
    for (const ViewJudgement& v : j.views) {
        viewsRight += v.allRight() ? 1 : 0;
        anything = anything || !v.empty;
    }
    QLabel* headline = m_summaryLines[0];
    QFont bold = standardUiFont();
    bold.setBold(true);
    headline->setFont(j.allRight() ? sansSerifFont(12, true) : bold);
    QPalette palette = headline->palette();
    // Three headlines: everything right, nothing sketched in any view, or a count of the views
    // right with a key to the colours and markers.
    if (j.allRight()) {
        headline->setText(tr("\u2714 All three views right!"));
        palette.setColor(QPalette::WindowText, kRightColour.darker(130));
    } else if (!anything) {
        headline->setText(tr("Nothing sketched yet: draw the views right of the divider."));
        palette.setColor(QPalette::WindowText, Qt::black);
    } else {
        headline->setText(tr("%1 of 3 views right. Green: right; red with \u00d7: extra; red "
                             "with \u25cb: wrong style; orange dots: missing.")
                              .arg(viewsRight));
        palette.setColor(QPalette::WindowText, Qt::black);
    }
    headline->setPalette(palette);
    // All right: the whole panel turns green, so it cannot be missed.
    QPalette panel = m_summary->palette();
    panel.setColor(QPalette::Window, j.allRight() ? QColor(0xD8, 0xF3, 0xEA) : QColor(Qt::white));
    m_summary->setPalette(panel);
    // Front, top, side: the order the judgement gives them in.
    for (std::size_t i = 0; i < j.views.size(); ++i)
        m_summaryLines[i + 1]->setText(viewSummary(j.views[i]));
    QStringList all;
    // Each line's accessible name mirrors its text, and the panel's description carries all of
    // them, one per line.
    for (QLabel* line : m_summaryLines) {
        line->setAccessibleName(line->text());
        all << line->text();
    }
    m_summary->setAccessibleName(headline->text());
    m_summary->setAccessibleDescription(all.join(QLatin1Char('\n')));
    m_summary->show();
    m_summary->raise();
    // The alert lets screen readers announce the verdict without the learner moving focus.
    QAccessibleEvent alert(m_summary, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

// area is in the sheet's pixel coordinates. The layers go from the bottom up: grid dots, hint, the
// pick's halo and handles, judged pieces, missing pieces, unjudged strokes, the drag preview, the
// revealed answer, and the cursor last so it is never covered.
void SheetSketch::paint(QPainter& painter, const QRegion& area) const
{
    painter.setRenderHint(QPainter::Antialiasing);

    // One light dot on every grid point, so the snap can be seen.
    static const QImage dot = [] {
        QImage tile(8, 8, QImage::Format_ARGB32_Premultiplied);
        tile.fill(Qt::transparent);
        tile.setPixelColor(0, 0, kGridColour);
        return tile;
    }();
    const QRect grid(twipsToPixels(sketcharea::kLeft), 0,
                     twipsToPixels(sketcharea::kRight - sketcharea::kLeft) + 1,
                     twipsToPixels(sketcharea::kBottom) + 1);
    // The tile repeats every 8 px; anchoring it at the sheet's origin makes separately painted
    // rectangles show one continuous grid.
    painter.setBrushOrigin(0, 0);
    // Rectangle by rectangle: a slanted line's repaint is a chain of small ones.
    const QBrush dots(dot);
    for (const QRect& r : area)
        painter.fillRect(grid & r, dots);

    if (area.intersects(kHintRect)) {
        painter.setPen(kHintColour);
        painter.setFont(standardUiFont());
        painter.drawText(kHintRect, Qt::AlignLeft | Qt::AlignVCenter,
                         tr("Ctrl+Enter: check \u00b7 Ctrl+Z: undo \u00b7 Shift: hidden line "
                            "\u00b7 Ctrl: ellipse \u00b7 right-click: more"));
    }

    const std::vector<SketchStroke>& strokes = m_model.strokes();
    if (m_selected >= 0) {
        const SketchStroke& s = strokes[std::size_t(m_selected)];
        QColor halo = kSketchColour;
        halo.setAlpha(60);
        painter.setPen(QPen(halo, 8, Qt::SolidLine, Qt::RoundCap));
        drawShape(painter, s.shape, s.x1, s.y1, s.x2, s.y2);
        painter.setPen(QPen(kSketchColour, 1));
        painter.setBrush(Qt::white);
        for (QPointF end : {pixels(s.x1, s.y1), pixels(s.x2, s.y2)})
            painter.drawRect(QRectF(end - QPointF(3, 3), QSizeF(6, 6)));
        painter.setBrush(Qt::NoBrush);
    }

    // A stroke with judged pieces is drawn only as those pieces; a piece naming no current stroke
    // is skipped.
    std::vector<bool> judged(strokes.size(), false);
    if (m_judgement) {
        for (const JudgedPiece& piece : m_judgement->pieces) {
            if (piece.stroke < 0 || piece.stroke >= int(strokes.size()))
                continue;
            const SketchStroke& s = strokes[std::size_t(piece.stroke)];
            judged[std::size_t(piece.stroke)] = true;
            const QColor colour =
                piece.verdict == StrokeVerdict::Right ? kRightColour : kWrongColour;
            painter.setPen(strokePen(colour, s.style));
            drawShape(painter, s.shape, piece.x1, piece.y1, piece.x2, piece.y2);
            if (piece.verdict != StrokeVerdict::Right)
                drawMarkers(painter, piece.verdict,
                            markerPoints(s.shape, pixelBox(piece.x1, piece.y1, piece.x2, piece.y2),
                                         pixels(piece.x1, piece.y1), pixels(piece.x2, piece.y2)));
        }
        // Missing pieces come from the answer, not from any stroke, and are drawn dotted in their
        // own colour.
        QPen dotted(kMissingColour, kPenWidth, Qt::DotLine, Qt::RoundCap);
        painter.setPen(dotted);
        for (const MissingPiece& m : m_judgement->missing)
            drawShape(painter, m.shape, m.x1, m.y1, m.x2, m.y2);
    }
    for (std::size_t i = 0; i < strokes.size(); ++i) {
        if (judged[i])
            continue;
        const SketchStroke& s = strokes[i];
        painter.setPen(strokePen(kSketchColour, s.style));
        drawShape(painter, s.shape, s.x1, s.y1, s.x2, s.y2);
    }

    if (m_drag) {
        const SketchStroke s = dragStroke(m_dragModifiers);
        painter.setPen(strokePen(kSketchColour, s.style));
        drawShape(painter, s.shape, s.x1, s.y1, s.x2, s.y2);
    }

    // The answer, where revealed, lies over the sketch so the two can be compared.
    paintSegments(painter, m_sheet->sheet(), m_sheet->revealed());

    if (m_cursor) {
        const QPointF c = pixels(*m_cursor);
        painter.setPen(QPen(kSketchColour, 1.5));
        painter.drawEllipse(c, 4, 4);
        painter.drawLine(c - QPointF(6, 0), c + QPointF(6, 0));
        painter.drawLine(c - QPointF(0, 6), c + QPointF(0, 6));
    }
}

}  // namespace tessavue
