// Exercise 10: a block of one height, L-shaped in plan; the right part stands only
// along the back, so its front face is set back from the left part's.
#pragma once

#include "sheetdata.h"

namespace tessavue::drawings {

namespace exercise10 {
using enum RevealGroup;
using enum LineStyle;

// Each entry is the segment's number, which equals its place in the array, then two end points,
// the line style and the group; every coordinate is a multiple of 120. Object lines come first (0
// to 14), then the front view (15 to 19), the top (20 to 25) and the side (26 to 30). The views
// line up: front and top both span x 7920 to 10680, front and side share y 5400 to 6840, and the
// top's depth, 3720 - 1680 = 2040, equals the side's width, 14160 - 12120.
inline constexpr Segment kForm10Segments[] = {
    {0, 840, 8760, 2400, 8760, Solid, Object},
    {1, 840, 5760, 840, 8760, Solid, Object},
    {2, 2400, 5760, 2400, 8760, Solid, Object},
    {3, 840, 5760, 2280, 5760, Solid, Object},
    {4, 3360, 5400, 3360, 8400, Solid, Object},
    {5, 840, 5760, 2520, 5040, Solid, Object},
    {6, 2400, 5760, 3360, 5400, Solid, Object},
    {7, 5040, 5400, 5760, 5040, Solid, Object},
    {8, 5040, 8400, 5760, 8040, Solid, Object},
    {9, 2520, 5040, 5760, 5040, Solid, Object},
    {10, 5760, 5040, 5760, 8040, Solid, Object},
    {11, 2400, 8760, 3360, 8400, Solid, Object},
    {12, 3360, 5400, 5040, 5400, Solid, Object},
    {13, 5040, 5400, 5040, 8400, Solid, Object},
    {14, 3360, 8400, 5040, 8400, Solid, Object},
    {15, 7920, 6840, 10680, 6840, Solid, Front},
    {16, 9000, 6840, 9000, 5400, Solid, Front},
    {17, 7920, 5400, 10680, 5400, Solid, Front},
    {18, 7920, 6840, 7920, 5400, Solid, Front},
    {19, 10680, 5400, 10680, 6840, Solid, Front},
    {20, 7920, 3720, 9120, 3720, Solid, Top},
    {21, 9120, 3720, 9120, 2280, Solid, Top},
    {22, 7920, 1680, 10680, 1680, Solid, Top},
    {23, 7920, 3720, 7920, 1680, Solid, Top},
    {24, 10680, 1680, 10680, 2280, Solid, Top},
    {25, 9120, 2280, 10680, 2280, Solid, Top},
    {26, 12120, 6840, 14160, 6840, Solid, Side},
    {27, 13440, 6840, 13440, 5400, Solid, Side},
    {28, 12120, 5400, 14160, 5400, Solid, Side},
    {29, 12120, 6840, 12120, 5400, Solid, Side},
    {30, 14160, 5400, 14160, 6840, Solid, Side},
};
}  // namespace exercise10

// Each caption sits just past its view's greatest y: 3960 beyond the top view's 3720, and 7320 and
// 7440 beyond the 6840 at which the front and side views end. With no pictures, the segments alone
// make up the sheet; 16 of its 31 segments are Front, Top or Side lines, the count the sketch
// benchmark adds up when it looks for the largest sheet.
inline constexpr ExerciseSheet kForm10{
    .name = "Form10",
    .number = 10,
    .instruction = InstructionText::TwoProcedure,
    .panelLeft = 1560,
    .panelTop = 1080,
    .viewObjectLeft = sheetgeometry::kViewObjectLeft,
    .captions = {{{8040, 3960, CaptionAlign::Centre},
                  {8280, 7320, CaptionAlign::Centre},
                  {12240, 7440, CaptionAlign::Centre}}},
    .segments = exercise10::kForm10Segments,
    .pictures = {},
    .focusOrder = FocusOrder::FrontTopSideObject,
};

}  // namespace tessavue::drawings
