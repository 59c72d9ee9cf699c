/*
 * Keeps the learner's strokes on a 120-twip grid in the view half and records every edit as one
 * undo step. Free functions snap and step points on the grid, measure a point's distance to a line
 * or ellipse outline and pick the stroke under a point. Each SketchModel edit copies the current
 * strokes, changes the copy and pushes a StrokesCommand holding both lists. The stack's push runs
 * redo, which installs the new list through setStrokes and emits changed; undo installs the old
 * list the same way.
 */
#include "sheets/sketchmodel.h"

#include <QCoreApplication>
#include <QUndoCommand>

#include <algorithm>
#include <cmath>
#include <limits>

namespace tessavue {

namespace {
int snapAxis(double v, int low, int high)
{
    // lround rounds halves away from zero. With the 120 grid, 250 gives 2.08, then 2, then 240;
    // 180 gives 1.5, then 2, then 240.
    const int snapped = int(std::lround(v / sketcharea::kGrid)) * sketcharea::kGrid;
    return std::clamp(snapped, low, high);
}

double distanceToLine(const SketchStroke& s, double x, double y)
{
    const double dx = s.x2 - s.x1;
    const double dy = s.y2 - s.y1;
    const double len2 = dx * dx + dy * dy;
    // t is the point's projection along the segment, clamped to its ends. A zero-length stroke
    // measures from its first point. Example: for (0,0) to (240,0) and the point (360,50), t is
    // 1.5, clamped to 1, so the distance is hypot(120,50) = 130.
    double t = len2 > 0 ? ((x - s.x1) * dx + (y - s.y1) * dy) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(x - (s.x1 + t * dx), y - (s.y1 + t * dy));
}

double distanceToEllipse(const SketchStroke& s, double x, double y)
{
    const double cx = (s.x1 + s.x2) / 2.0;
    const double cy = (s.y1 + s.y2) / 2.0;
    const double rx = std::abs(s.x2 - s.x1) / 2.0;
    const double ry = std::abs(s.y2 - s.y1) / 2.0;
    // A flat ellipse is infinitely far from every point, so strokeAt never picks it with a finite
    // tolerance.
    if (rx <= 0 || ry <= 0)
        return std::numeric_limits<double>::infinity();
    // Near the outline the radial error scaled by the shorter radius is close enough
    // for picking a stroke under the pointer.
    const double r = std::hypot((x - cx) / rx, (y - cy) / ry);
    // Example: with rx 240 and ry 120, a point 360 to the right of the centre gives r = 1.5, so
    // the distance is 0.5 × 120 = 60.
    return std::abs(r - 1.0) * std::min(rx, ry);
}

// One step of the sketch's history: the strokes before and after it.
class StrokesCommand final : public QUndoCommand {
public:
    StrokesCommand(SketchModel* model, const QString& text, std::vector<SketchStroke> before,
                   std::vector<SketchStroke> after)
        : QUndoCommand(text), m_model(model), m_before(std::move(before)), m_after(std::move(after))
    {
    }
    // Both directions swap in a whole snapshot, so undo and redo do not depend on which edit was
    // made.
    void undo() override { m_model->setStrokes(m_before); }
    void redo() override { m_model->setStrokes(m_after); }

private:
    SketchModel* m_model;
    std::vector<SketchStroke> m_before;
    std::vector<SketchStroke> m_after;
};
}  // namespace

bool inSketchArea(double x, double y)
{
    // The bounds are half-open on purpose: x just right of the divider counts, and y stops short
    // of the divider's bottom. Points between the divider and kLeft snap to kLeft.
    return x > sheetgeometry::kDividerX && x <= sketcharea::kRight && y >= sketcharea::kTop &&
           y < sheetgeometry::kDividerBottom;
}

GridPoint snapToGrid(double x, double y)
{
    return {snapAxis(x, sketcharea::kLeft, sketcharea::kRight),
            snapAxis(y, sketcharea::kTop, sketcharea::kBottom)};
}

GridPoint stepOnGrid(GridPoint from, int dx, int dy)
{
    // Steps first and snaps after, so a move past the edge is clamped and the point stays on the
    // border.
    return snapToGrid(from.x + dx * sketcharea::kGrid, from.y + dy * sketcharea::kGrid);
}

double distanceToStroke(const SketchStroke& stroke, double x, double y)
{
    return stroke.shape == SketchShape::Ellipse ? distanceToEllipse(stroke, x, y)
                                                : distanceToLine(stroke, x, y);
}

int strokeAt(std::span<const SketchStroke> strokes, double x, double y, double tolerance)
{
    int found = -1;
    double best = tolerance;
    for (int i = 0; i < int(strokes.size()); ++i) {
        const double d = distanceToStroke(strokes[std::size_t(i)], x, y);
        // Because of <=, a later stroke at an equal distance replaces an earlier one, so the one
        // drawn last wins. Starting best at tolerance means nothing farther is ever chosen.
        if (d <= best) {
            best = d;
            found = i;
        }
    }
    return found;
}

bool makeStroke(GridPoint from, GridPoint to, SketchShape shape, LineStyle style,
                SketchStroke* stroke)
{
    const bool shows =
        shape == SketchShape::Ellipse ? from.x != to.x && from.y != to.y : from != to;
    // *stroke is left untouched when false is returned.
    if (!shows)
        return false;
    *stroke = {shape, from.x, from.y, to.x, to.y, style};
    return true;
}

SketchModel::SketchModel(QObject* parent) : QObject(parent)
{
}

void SketchModel::setStrokes(std::vector<SketchStroke> strokes)
{
    m_strokes = std::move(strokes);
    emit changed();
}

void SketchModel::change(const QString& text, std::vector<SketchStroke> after)
{
    // QUndoStack::push calls redo right away, and that redo is what sets m_strokes.
    m_undo.push(new StrokesCommand(this, text, m_strokes, std::move(after)));
}

void SketchModel::add(const SketchStroke& stroke)
{
    std::vector<SketchStroke> after = m_strokes;
    after.push_back(stroke);
    change(stroke.shape == SketchShape::Ellipse ? tr("Draw Ellipse") : tr("Draw Line"),
           std::move(after));
}

void SketchModel::remove(int index)
{
    // An index out of range is ignored, and no undo step is pushed.
    if (index < 0 || index >= int(m_strokes.size()))
        return;
    std::vector<SketchStroke> after = m_strokes;
    after.erase(after.begin() + index);
    change(tr("Delete Line"), std::move(after));
}

void SketchModel::toggleStyle(int index)
{
    if (index < 0 || index >= int(m_strokes.size()))
        return;
    std::vector<SketchStroke> after = m_strokes;
    LineStyle& style = after[std::size_t(index)].style;
    style = style == LineStyle::Solid ? LineStyle::Dashed : LineStyle::Solid;
    change(tr("Change Line Style"), std::move(after));
}

void SketchModel::clear()
{
    // An already empty sketch pushes no step, so Undo never offers an empty clear.
    if (m_strokes.empty())
        return;
    change(tr("Clear Sketch"), {});
}

}  // namespace tessavue
