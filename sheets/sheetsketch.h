// Sketching the three views on a sheet and having them checked. Collects the
// pointer and keys, keeps the sketch's state for as long as the sheet is open, and
// paints the sketch on a layer over the sheet's own drawing. The sheet looks and
// behaves as before until the learner starts to sketch.
#pragma once

#include "drawings/sketchcheck.h"
#include "sheets/sketchmodel.h"

#include <QObject>
#include <QPointer>

#include <array>
#include <optional>

class QAction;
class QKeyEvent;
class QLabel;
class QMouseEvent;
class QPainter;
class QRect;
class QRegion;
class QWidget;

namespace tessavue {

class SheetWindow;
class SketchLayer;

class SheetSketch : public QObject {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(SheetSketch)
public:
    enum class Command {
        Check,
        Undo,
        Redo,
        DeleteLine,
        HiddenLine,
        Clear,
        KeyboardSketching,
    };

    explicit SheetSketch(SheetWindow* sheet);
    ~SheetSketch() override;

    SketchModel* model() { return &m_model; }
    QAction* action(Command command) const;
    // Null until the learner starts to sketch; the sheet shows nothing new before.
    QWidget* layer() const;

    int selected() const { return m_selected; }
    bool isKeyboardSketching() const { return m_cursor.has_value(); }
    std::optional<GridPoint> cursor() const { return m_cursor; }
    const std::optional<SketchJudgement>& judgement() const { return m_judgement; }
    // The check's result as shown: a headline, then one line per view.
    QList<QLabel*> summaryLabels() const;

    void check();

    // The sheet's area, in its own pixels, that a stroke covers when painted with
    // its widest pen and markers.
    static QRegion paintedArea(const SketchStroke& stroke);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class SketchLayer;

    struct Drag {
        GridPoint from;
        GridPoint to;
        bool keyboard = false;
    };

    SketchLayer* ensureLayer();
    void mousePress(QMouseEvent* event);
    void mouseMove(QMouseEvent* event);
    void mouseRelease(QMouseEvent* event);
    bool keyPress(QKeyEvent* event);
    bool showToolTip(const QPoint& pos, const QPoint& globalPos);

    void setDragEnd(GridPoint to, Qt::KeyboardModifiers modifiers);
    void finishDrag(Qt::KeyboardModifiers modifiers);
    void cancel();
    void select(int index);
    void moveCursor(GridPoint to);
    void setKeyboardSketching(bool on);
    void openContextMenu();
    void modelChanged();
    void updateActions();
    void showSummary();
    void repaintStroke(const SketchStroke& stroke);

    SketchStroke dragStroke(Qt::KeyboardModifiers modifiers) const;
    void paint(QPainter& painter, const QRegion& area) const;

    SheetWindow* m_sheet;
    SketchModel m_model;
    SketchLayer* m_layer = nullptr;
    QWidget* m_summary = nullptr;
    std::array<QLabel*, 4> m_summaryLines{};
    std::array<QAction*, 7> m_actions{};
    QAction* m_cancel = nullptr;
    std::optional<Drag> m_drag;
    Qt::KeyboardModifiers m_dragModifiers;
    std::optional<GridPoint> m_cursor;
    QPointer<QWidget> m_focusBeforeKeyboard;
    std::optional<SketchJudgement> m_judgement;
    int m_selected = -1;
    std::size_t m_strokeCount = 0;
};

}  // namespace tessavue
