// Judging a learner's sketch of the three views against a sheet's answer. Plain logic
// over the drawing records: no Qt, so it can be tested and benchmarked on its own.
//
// A sketch is judged by its lines and their arrangement, not by where it stands or how
// big it is: each view's answer may be moved anywhere in its area and stretched by a
// factor from 0.5 to 2 along either axis and still be judged right.
#pragma once

#include "drawings/sheetdata.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace tessavue {

enum class SketchShape : std::uint8_t { Line, Ellipse };

// One stroke of the learner's sketch, in the sheet's twips. A line runs from (x1, y1)
// to (x2, y2); an ellipse fills the box with those two opposite corners.
struct SketchStroke {
    SketchShape shape = SketchShape::Line;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    LineStyle style = LineStyle::Solid;
};

enum class StrokeVerdict : std::uint8_t { Right, Extra, WrongStyle };

// A stretch of one stroke that earned one verdict. A stroke may be split: a line
// that covers an answer line and runs on beyond it is right there and extra beyond.
struct JudgedPiece {
    int stroke = 0;  // index into the strokes judged
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    StrokeVerdict verdict = StrokeVerdict::Right;
};

// An answer line or curve that the sketch lacks, placed where it belongs in the
// learner's own drawing of that view (the answer moved and stretched to fit it).
struct MissingPiece {
    RevealGroup view = RevealGroup::Front;
    SketchShape shape = SketchShape::Line;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    LineStyle style = LineStyle::Solid;
};

struct ViewJudgement {
    RevealGroup view = RevealGroup::Front;  // Front, Top or Side
    int expected = 0;    // answer lines and curves of the view
    int right = 0;       // of those, drawn as they should be
    int missing = 0;     // of those, not drawn, or drawn only in part
    int wrongStyle = 0;  // of those, drawn visible where hidden belongs or the reverse
    int extra = 0;       // sketched lines and curves lying wholly or partly off the answer
    bool empty = true;   // nothing was sketched in this view
    bool allRight() const { return !empty && right == expected && extra == 0; }
};

struct SketchJudgement {
    std::vector<JudgedPiece> pieces;
    std::vector<MissingPiece> missing;
    std::array<ViewJudgement, 3> views{};  // Front, Top, Side
    bool allRight() const
    {
        for (const ViewJudgement& v : views) {
            if (!v.allRight())
                return false;
        }
        return true;
    }
};

// The view whose area holds the point (x, y) of the view half, as the sheet arranges
// its views (top above, front below left, side below right); Object outside the half.
RevealGroup viewAreaAt(const ExerciseSheet& sheet, int x, int y);

// The box of a picture's black outline, in twips: what an Ellipse stroke is judged
// against. A half-ellipse's box is that of the whole ellipse it halves, since a sketch
// draws whole ellipses only.
struct OutlineBox {
    int left = 0, top = 0, right = 0, bottom = 0;
};
OutlineBox pictureOutline(const SheetPicture& picture);

// Judges every view from scratch. Strokes outside the view half are not judged (no
// piece). A view with no stroke is empty: its expected lines all count as missing, but
// none is placed, since there is no drawing to place them in.
SketchJudgement judgeSketch(const ExerciseSheet& sheet, std::span<const SketchStroke> strokes);

// Judges all the strokes as one view's drawing, wherever they lie; the other two views
// come out empty.
SketchJudgement judgeView(const ExerciseSheet& sheet, RevealGroup view,
                          std::span<const SketchStroke> strokes);

}  // namespace tessavue
