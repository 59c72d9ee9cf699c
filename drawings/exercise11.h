// Exercise 11: a rectangular block with a sloping cut at its upper front right,
// closed at its left end by a triangular wall.
#pragma once

#include "sheetdata.h"

namespace tessavue::drawings {

namespace exercise11 {
using enum RevealGroup;
using enum LineStyle;

inline constexpr Segment kForm11Segments[] = {
    {0, 840, 8880, 4560, 8880, Solid, Object},
    {1, 840, 5880, 840, 8880, Solid, Object},
    {2, 2880, 5880, 2880, 6960, Solid, Object},
    {3, 840, 5880, 2880, 5880, Solid, Object},
    {4, 5760, 5160, 5040, 5520, Solid, Object},
    {5, 840, 5880, 2520, 5160, Solid, Object},
    {6, 2880, 6960, 3360, 5520, Solid, Object},
    {7, 2880, 5880, 3360, 5520, Solid, Object},
    {8, 4560, 8880, 5760, 8400, Solid, Object},
    {9, 2520, 5160, 5760, 5160, Solid, Object},
    {10, 5760, 5160, 5760, 8400, Solid, Object},
    {11, 2880, 6960, 4560, 6960, Solid, Object},
    {12, 3360, 5520, 5040, 5520, Solid, Object},
    {13, 4560, 6960, 4560, 8880, Solid, Object},
    {14, 4560, 6960, 5040, 5520, Solid, Object},
    {15, 10560, 6720, 10560, 5160, Solid, Front},
    {16, 8280, 5160, 8280, 6720, Solid, Front},
    {17, 9480, 5760, 10560, 5760, Solid, Front},
    {18, 9480, 5760, 9480, 5160, Solid, Front},
    {19, 8280, 6720, 10560, 6720, Solid, Front},
    {20, 8280, 5160, 10560, 5160, Solid, Front},
    {21, 10560, 3120, 10560, 1560, Solid, Top},
    {22, 8280, 1560, 8280, 3120, Solid, Top},
    {23, 8280, 1560, 10560, 1560, Solid, Top},
    {24, 9480, 3120, 9480, 2280, Solid, Top},
    {25, 8280, 3120, 10560, 3120, Solid, Top},
    {26, 9480, 2280, 10560, 2280, Solid, Top},
    {27, 12240, 5160, 12240, 6720, Solid, Side},
    {28, 12240, 5160, 14040, 5160, Solid, Side},
    {29, 14040, 6720, 14040, 5160, Solid, Side},
    {30, 12240, 6720, 14040, 6720, Solid, Side},
    {31, 13200, 5160, 12240, 5760, Solid, Side},
};
}  // namespace exercise11

// The caption y values again lie just past their views: 3960 beyond the top view's greatest y of
// 3120, and 7320 and 7440 beyond the 6720 where front and side end. Its focus order runs from the
// object through side and top to the front, the reverse of the order Form10 and Form12 use; 17 of
// its 32 segments are view lines.
inline constexpr ExerciseSheet kForm11{
    .name = "Form11",
    .number = 11,
    .instruction = InstructionText::TwoProcedure,
    .panelLeft = 1320,
    .panelTop = 1080,
    .viewObjectLeft = sheetgeometry::kViewObjectLeft,
    .captions = {{{8400, 3960, CaptionAlign::Centre},
                  {8640, 7320, CaptionAlign::Centre},
                  {12240, 7440, CaptionAlign::Centre}}},
    .segments = exercise11::kForm11Segments,
    .pictures = {},
    .focusOrder = FocusOrder::ObjectSideTopFront,
};

}  // namespace tessavue::drawings
