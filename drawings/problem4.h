// Problem 4: a block with a rectangular passage from front to back and an opening in
// its top face that reaches down into the passage. Form4 is the menu sheet, Form16 its
// rotation twin, which has one extra pictorial line above the instruction panel.
#pragma once

#include "sheetdata.h"

namespace tessavue::drawings {

namespace problem4 {
using enum RevealGroup;
using enum LineStyle;

// Rows 0 to 33 follow Problem 2 with three differences: the pictorial's right edges 7 and 8 meet
// at y 6120 rather than 6360, the passage's front-view rectangle starts at x 8040, and slanted row
// 25 ends at x 2640. The opening adds pictorial rows 34, 35 and 37 to 39. In the top view it adds
// solid rectangle 40, 41, 46 and 47 over x 8040–10320 and y 2880–3720. In the front view dashes 44
// and 45 run from the top edge at 5520 down to 6720, and side dashes 42 and 43 span those heights.
// kForm16Segments repeats every row, so edit both tables.
inline constexpr Segment kForm4Segments[] = {
    {0, 960, 7200, 4560, 7200, Solid, Object},
    {1, 960, 5520, 960, 7200, Solid, Object},
    {2, 4560, 5520, 4560, 7200, Solid, Object},
    {3, 960, 5520, 4560, 5520, Solid, Object},
    {4, 2520, 4680, 6120, 4680, Solid, Object},
    {5, 960, 5520, 2520, 4680, Solid, Object},
    {6, 4560, 5520, 6120, 4680, Solid, Object},
    {7, 4560, 7200, 6120, 6120, Solid, Object},
    {8, 6120, 6120, 6120, 4680, Solid, Object},
    {21, 1560, 6720, 3960, 6720, Solid, Object},
    {22, 1560, 6000, 1560, 6720, Solid, Object},
    {23, 1560, 6000, 3960, 6000, Solid, Object},
    {24, 3960, 6000, 3960, 6720, Solid, Object},
    {25, 1560, 6720, 2640, 6000, Solid, Object},
    {34, 2040, 5280, 4080, 5280, Solid, Object},
    {35, 2760, 4920, 4920, 4920, Solid, Object},
    {37, 4920, 4920, 4080, 5280, Solid, Object},
    {38, 2040, 5280, 2760, 4920, Solid, Object},
    {39, 2760, 4920, 2760, 5280, Solid, Object},
    {9, 7320, 7200, 10920, 7200, Solid, Front},
    {10, 7320, 5520, 10920, 5520, Solid, Front},
    {11, 7320, 5520, 7320, 7200, Solid, Front},
    {12, 10920, 5520, 10920, 7200, Solid, Front},
    {26, 8040, 6720, 10320, 6720, Solid, Front},
    {27, 8040, 6000, 8040, 6720, Solid, Front},
    {28, 8040, 6000, 10320, 6000, Solid, Front},
    {29, 10320, 6000, 10320, 6720, Solid, Front},
    {44, 10320, 5520, 10320, 6720, Dashed, Front},
    {45, 8040, 5520, 8040, 6720, Dashed, Front},
    {13, 10920, 2400, 10920, 4320, Solid, Top},
    {14, 7320, 2400, 7320, 4320, Solid, Top},
    {15, 7320, 4320, 10920, 4320, Solid, Top},
    {16, 7320, 2400, 10920, 2400, Solid, Top},
    {30, 10320, 2400, 10320, 4320, Dashed, Top},
    {31, 8040, 2400, 8040, 4320, Dashed, Top},
    {40, 8040, 2880, 10320, 2880, Solid, Top},
    {41, 8040, 3720, 10320, 3720, Solid, Top},
    {46, 10320, 2880, 10320, 3720, Solid, Top},
    {47, 8040, 2880, 8040, 3720, Solid, Top},
    {17, 14640, 7200, 12240, 7200, Solid, Side},
    {18, 14640, 5520, 14640, 7200, Solid, Side},
    {19, 14640, 5520, 12240, 5520, Solid, Side},
    {20, 12240, 7200, 12240, 5520, Solid, Side},
    {32, 12240, 6720, 14640, 6720, Dashed, Side},
    {33, 12240, 6000, 14640, 6000, Dashed, Side},
    {42, 14160, 5520, 14160, 6720, Dashed, Side},
    {43, 12840, 5520, 12840, 6720, Dashed, Side},
};

// The same drawing plus segment 36, a stray Object line that sits just above the
// instruction panel rather than on the pictorial.
inline constexpr Segment kForm16Segments[] = {
    {0, 960, 7200, 4560, 7200, Solid, Object},
    {1, 960, 5520, 960, 7200, Solid, Object},
    {2, 4560, 5520, 4560, 7200, Solid, Object},
    {3, 960, 5520, 4560, 5520, Solid, Object},
    {4, 2520, 4680, 6120, 4680, Solid, Object},
    {5, 960, 5520, 2520, 4680, Solid, Object},
    {6, 4560, 5520, 6120, 4680, Solid, Object},
    {7, 4560, 7200, 6120, 6120, Solid, Object},
    {8, 6120, 6120, 6120, 4680, Solid, Object},
    {21, 1560, 6720, 3960, 6720, Solid, Object},
    {22, 1560, 6000, 1560, 6720, Solid, Object},
    {23, 1560, 6000, 3960, 6000, Solid, Object},
    {24, 3960, 6000, 3960, 6720, Solid, Object},
    {25, 1560, 6720, 2640, 6000, Solid, Object},
    {34, 2040, 5280, 4080, 5280, Solid, Object},
    {35, 2760, 4920, 4920, 4920, Solid, Object},
    {36, 1680, 720, 4080, 720, Solid, Object},
    {37, 4920, 4920, 4080, 5280, Solid, Object},
    {38, 2040, 5280, 2760, 4920, Solid, Object},
    {39, 2760, 4920, 2760, 5280, Solid, Object},
    {9, 7320, 7200, 10920, 7200, Solid, Front},
    {10, 7320, 5520, 10920, 5520, Solid, Front},
    {11, 7320, 5520, 7320, 7200, Solid, Front},
    {12, 10920, 5520, 10920, 7200, Solid, Front},
    {26, 8040, 6720, 10320, 6720, Solid, Front},
    {27, 8040, 6000, 8040, 6720, Solid, Front},
    {28, 8040, 6000, 10320, 6000, Solid, Front},
    {29, 10320, 6000, 10320, 6720, Solid, Front},
    {44, 10320, 5520, 10320, 6720, Dashed, Front},
    {45, 8040, 5520, 8040, 6720, Dashed, Front},
    {13, 10920, 2400, 10920, 4320, Solid, Top},
    {14, 7320, 2400, 7320, 4320, Solid, Top},
    {15, 7320, 4320, 10920, 4320, Solid, Top},
    {16, 7320, 2400, 10920, 2400, Solid, Top},
    {30, 10320, 2400, 10320, 4320, Dashed, Top},
    {31, 8040, 2400, 8040, 4320, Dashed, Top},
    {40, 8040, 2880, 10320, 2880, Solid, Top},
    {41, 8040, 3720, 10320, 3720, Solid, Top},
    {46, 10320, 2880, 10320, 3720, Solid, Top},
    {47, 8040, 2880, 8040, 3720, Solid, Top},
    {17, 14640, 7200, 12240, 7200, Solid, Side},
    {18, 14640, 5520, 14640, 7200, Solid, Side},
    {19, 14640, 5520, 12240, 5520, Solid, Side},
    {20, 12240, 7200, 12240, 5520, Solid, Side},
    {32, 12240, 6720, 14640, 6720, Dashed, Side},
    {33, 12240, 6000, 14640, 6000, Dashed, Side},
    {42, 14160, 5520, 14160, 6720, Dashed, Side},
    {43, 12840, 5520, 12840, 6720, Dashed, Side},
};
}  // namespace problem4

// Problem 4's menu sheet, with the short instruction text, its panel at (1680, 960) and a focus
// order that starts with the pictorial. The captions match Problems 1 and 2. The first is at y
// 4800, 480 below the top view's lower edge at 4320, and the side caption is left aligned at x
// 12840. The pictures list is empty because every edge of this object, opening included, is drawn
// with segments.
inline constexpr ExerciseSheet kForm4{
    .name = "Form4",
    .number = 4,
    .instruction = InstructionText::Short,
    .panelLeft = 1680,
    .panelTop = 960,
    .viewObjectLeft = sheetgeometry::kViewObjectLeft,
    .captions = {{{8160, 4800, CaptionAlign::Centre},
                  {8280, 7440, CaptionAlign::Centre},
                  {12840, 7440, CaptionAlign::Left}}},
    .segments = problem4::kForm4Segments,
    .pictures = {},
    .focusOrder = FocusOrder::ObjectSideTopFront,
};

// Twin of Form4, numbered 12 higher, with the two-procedure text and Form4's focus order reversed.
// It points at its own table, kForm16Segments, not at kForm4Segments. That table's row 36 runs
// from x 1680 to 4080 at y 720, which is 120 less than this sheet's panelTop of 840. If panelTop
// or panelLeft change, that row's place relative to the panel changes with them. The captions are
// copied from Form4 and must be kept in step by hand.
inline constexpr ExerciseSheet kForm16{
    .name = "Form16",
    .number = 16,
    .instruction = InstructionText::TwoProcedure,
    .panelLeft = 1560,
    .panelTop = 840,
    .viewObjectLeft = sheetgeometry::kViewObjectLeft,
    .captions = {{{8160, 4800, CaptionAlign::Centre},
                  {8280, 7440, CaptionAlign::Centre},
                  {12840, 7440, CaptionAlign::Left}}},
    .segments = problem4::kForm16Segments,
    .pictures = {},
    .focusOrder = FocusOrder::FrontTopSideObject,
};

}  // namespace tessavue::drawings
