// What a learner sketches on a sheet's view half, kept apart from any widget: the
// grid every stroke snaps to, finding the stroke under a point, and the list of
// strokes with its undo history.
#pragma once

#include "drawings/sketchcheck.h"

#include <QObject>
#include <QUndoStack>

#include <span>
#include <vector>

namespace tessavue {

// The view half: right of the divider, above the buttons, in twips. Every answer
// line of every sheet lies on the same 120-twip grid, so sketches snap to it.
namespace sketcharea {
inline constexpr int kGrid = 120;
inline constexpr int kLeft = sheetgeometry::kDividerX + kGrid;
inline constexpr int kRight = 14880;
inline constexpr int kTop = 0;
inline constexpr int kBottom = sheetgeometry::kDividerBottom - kGrid;
}  // namespace sketcharea

struct GridPoint {
    int x = 0, y = 0;
    constexpr bool operator==(const GridPoint&) const = default;
};

// Whether a point, in twips, lies where the views are sketched.
bool inSketchArea(double x, double y);

// The grid point nearest to (x, y), kept inside the view half.
GridPoint snapToGrid(double x, double y);

// A grid point moved by whole grid steps, kept inside the view half.
GridPoint stepOnGrid(GridPoint from, int dx, int dy);

// How far (x, y) lies from a stroke's drawn outline, in twips.
double distanceToStroke(const SketchStroke& stroke, double x, double y);

// The stroke whose outline passes within `tolerance` of (x, y), the nearest one
// and of equals the one drawn last (it lies on top); -1 for none.
int strokeAt(std::span<const SketchStroke> strokes, double x, double y, double tolerance);

// A stroke from one grid point to another; nothing when it would not show (a line
// of no length, an ellipse without width or height).
bool makeStroke(GridPoint from, GridPoint to, SketchShape shape, LineStyle style,
                SketchStroke* stroke);

// The learner's strokes. Every change is one undoable step on the stack.
class SketchModel : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SketchModel)
public:
    explicit SketchModel(QObject* parent = nullptr);

    const std::vector<SketchStroke>& strokes() const { return m_strokes; }
    bool isEmpty() const { return m_strokes.empty(); }
    QUndoStack* undoStack() { return &m_undo; }

    void add(const SketchStroke& stroke);
    void remove(int index);
    void toggleStyle(int index);
    void clear();

    // Sets the strokes as they are; for the undo steps only.
    void setStrokes(std::vector<SketchStroke> strokes);

signals:
    void changed();

private:
    void change(const QString& text, std::vector<SketchStroke> after);

    std::vector<SketchStroke> m_strokes;
    QUndoStack m_undo;
};

}  // namespace tessavue
