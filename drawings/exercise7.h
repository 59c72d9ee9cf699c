// Exercise 7: an L-shaped block, a tall section at the left and a lower one at the
// right, with a slot cut down through the lower section from its front face. The
// slot's back face, seen from the side, is the sheet's only hidden edge.
#pragma once

#include "sheetdata.h"

namespace tessavue::drawings {

namespace exercise7 {
using enum RevealGroup;
using enum LineStyle;

// Rows run in id order and are grouped by reveal group: 0 to 24 draw the pictorial (Object), 25 to
// 32 the front view, 33 to 41 the top view and 42 to 47 the side view. Each row gives its id, the
// two end points as x, y pairs, a line style and its group. Row 47, the hidden edge, sits at x
// 12840. That is 720 inside the side view's left edge at 12120, the same as the slot's depth in
// the top view (3480 − 2760). It spans y 5760 to 7080, the lower section's height in the front
// view.
inline constexpr Segment kForm7Segments[] = {
    {0, 720, 8520, 2520, 8520, Solid, Object},
    {1, 720, 5520, 720, 8520, Solid, Object},
    {2, 4320, 6840, 4320, 8520, Solid, Object},
    {3, 720, 5520, 1800, 5520, Solid, Object},
    {4, 3360, 6000, 5880, 6000, Solid, Object},
    {5, 720, 5520, 2280, 4680, Solid, Object},
    {6, 4320, 6840, 5880, 6000, Solid, Object},
    {7, 4320, 8520, 5880, 7680, Solid, Object},
    {8, 5880, 7680, 5880, 6000, Solid, Object},
    {9, 2520, 6840, 3360, 6360, Solid, Object},
    {10, 1800, 6840, 1800, 5520, Solid, Object},
    {11, 3600, 6840, 4320, 6360, Solid, Object},
    {12, 1800, 6840, 3360, 6000, Solid, Object},
    {13, 1800, 5520, 3360, 4680, Solid, Object},
    {14, 3360, 6000, 3360, 4680, Solid, Object},
    {15, 2520, 8520, 2520, 6840, Solid, Object},
    {16, 1800, 6840, 2520, 6840, Solid, Object},
    {17, 2520, 8520, 3360, 8040, Solid, Object},
    {18, 3600, 6840, 3600, 8520, Solid, Object},
    {19, 3360, 6360, 4320, 6360, Solid, Object},
    {20, 3360, 8040, 3360, 6360, Solid, Object},
    {21, 4320, 8520, 3600, 8520, Solid, Object},
    {22, 2280, 4680, 3360, 4680, Solid, Object},
    {23, 3600, 6840, 4320, 6840, Solid, Object},
    {24, 3360, 8040, 3600, 8040, Solid, Object},
    {25, 9960, 5760, 9960, 7080, Solid, Front},
    {26, 7680, 7080, 7680, 4920, Solid, Front},
    {27, 7680, 7080, 10800, 7080, Solid, Front},
    {28, 8760, 4920, 8760, 5760, Solid, Front},
    {29, 8760, 5760, 10800, 5760, Solid, Front},
    {30, 10800, 7080, 10800, 5760, Solid, Front},
    {31, 7680, 4920, 8760, 4920, Solid, Front},
    {32, 9360, 5760, 9360, 7080, Solid, Front},
    {33, 8640, 1320, 7560, 1320, Solid, Top},
    {34, 7560, 3480, 10680, 3480, Solid, Top},
    {35, 7560, 3480, 7560, 1320, Solid, Top},
    {36, 8640, 1320, 8640, 3480, Solid, Top},
    {37, 8640, 2160, 10680, 2160, Solid, Top},
    {38, 10680, 3480, 10680, 2160, Solid, Top},
    {39, 9360, 2760, 9960, 2760, Solid, Top},
    {40, 9360, 2760, 9360, 3480, Solid, Top},
    {41, 9960, 2760, 9960, 3480, Solid, Top},
    {42, 12120, 7080, 14160, 7080, Solid, Side},
    {43, 12120, 4920, 12120, 7080, Solid, Side},
    {44, 14160, 4920, 14160, 7080, Solid, Side},
    {45, 12120, 4920, 14160, 4920, Solid, Side},
    {46, 12120, 5760, 14160, 5760, Solid, Side},
    {47, 12840, 5760, 12840, 7080, Dashed, Side},
};
}  // namespace exercise7

// The three captions sit under the top, front and side views in turn. The first, at y 3960, clears
// the top view's lower edge at 3480, and the other two, at y 7440, clear the bottom edge at 7080
// that the front and side views share. The pictures list is empty because every outline on this
// sheet is a straight segment. VIEW OBJECT's left edge comes from the shared sheetgeometry
// constant, unlike Problem 5, whose sheets set their own.
inline constexpr ExerciseSheet kForm7{
    .name = "Form7",
    .number = 7,
    .instruction = InstructionText::TwoProcedure,
    .panelLeft = 1560,
    .panelTop = 840,
    .viewObjectLeft = sheetgeometry::kViewObjectLeft,
    .captions = {{{8040, 3960, CaptionAlign::Centre},
                  {8280, 7440, CaptionAlign::Centre},
                  {12240, 7440, CaptionAlign::Centre}}},
    .segments = exercise7::kForm7Segments,
    .pictures = {},
    .focusOrder = FocusOrder::ObjectSideTopFront,
};

}  // namespace tessavue::drawings
