// Exercise 9: a rectangular block with its upper right edge bevelled. Segment 12 is a
// lone line near the top of the left half, as long as the pictorial's back top edge;
// it belongs to the pictorial and is shown with it, so it is kept as drawn.
#pragma once

#include "sheetdata.h"

namespace tessavue::drawings {

namespace exercise9 {
using enum RevealGroup;
using enum LineStyle;

inline constexpr Segment kForm9Segments[] = {
    {0, 960, 8760, 4320, 8760, Solid, Object},
    {1, 960, 5760, 960, 8760, Solid, Object},
    {2, 2880, 5760, 4200, 7200, Solid, Object},
    {3, 960, 5760, 2880, 5760, Solid, Object},
    {4, 4200, 7200, 4200, 8760, Solid, Object},
    {5, 960, 5760, 2640, 5040, Solid, Object},
    {6, 2880, 5760, 4560, 5040, Solid, Object},
    {7, 4200, 7200, 5880, 6480, Solid, Object},
    {8, 4200, 8760, 5880, 8040, Solid, Object},
    {9, 4560, 5040, 5880, 6480, Solid, Object},
    {10, 5880, 6480, 5880, 8040, Solid, Object},
    {11, 2640, 5040, 4560, 5040, Solid, Object},
    {12, 2760, 480, 4680, 480, Solid, Object},
    {13, 7440, 4680, 9240, 4680, Solid, Front},
    {14, 7440, 4680, 7440, 6960, Solid, Front},
    {15, 7440, 6960, 10800, 6960, Solid, Front},
    {16, 9240, 4680, 10800, 5520, Solid, Front},
    {17, 10800, 5520, 10800, 6960, Solid, Front},
    {18, 7560, 1560, 10920, 1560, Solid, Top},
    {19, 7560, 1560, 7560, 3840, Solid, Top},
    {20, 7560, 3840, 10920, 3840, Solid, Top},
    {21, 9240, 1560, 9240, 3840, Solid, Top},
    {22, 10920, 1560, 10920, 3840, Solid, Top},
    {23, 11880, 4680, 14880, 4680, Solid, Side},
    {24, 11880, 4680, 11880, 6960, Solid, Side},
    {25, 11880, 6960, 14880, 6960, Solid, Side},
    {26, 14880, 5520, 11880, 5520, Solid, Side},
    {27, 14880, 4680, 14880, 6960, Solid, Side},
};
}  // namespace exercise9

inline constexpr ExerciseSheet kForm9{
    .name = "Form9",
    .number = 9,
    .instruction = InstructionText::TwoProcedure,
    .panelLeft = 1440,
    .panelTop = 1080,
    .viewObjectLeft = sheetgeometry::kViewObjectLeft,
    .captions = {{{8040, 3960, CaptionAlign::Centre},
                  {8280, 7320, CaptionAlign::Centre},
                  {12240, 7440, CaptionAlign::Centre}}},
    .segments = exercise9::kForm9Segments,
    .pictures = {},
    .focusOrder = FocusOrder::ObjectSideTopFront,
};

}  // namespace tessavue::drawings
