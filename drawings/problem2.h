// Problem 2: the block of Problem 1 with a rectangular passage running through it
// from front to back. Form2 is the menu sheet, Form14 its rotation twin; their
// drawings are the same, only the instruction panel and the focus order differ.
#pragma once

#include "sheetdata.h"

namespace tessavue::drawings {

namespace problem2 {
using enum RevealGroup;
using enum LineStyle;

// Rows are grouped by reveal group, not by id: the passage rows 21 to 33 follow the block rows of
// their own group, so a row's id is not its position, and 21 to 25 come before 9. The passage is
// 720 high wherever it is drawn: pictorial rows 21 to 24 span y 6000–6720, the front-view
// rectangle 26 to 29 spans the same heights, and so do side-view dashes 32 and 33. Row 25 is the
// only slanted passage line.
inline constexpr Segment kForm2Segments[] = {
    {0, 960, 7200, 4560, 7200, Solid, Object},
    {1, 960, 5520, 960, 7200, Solid, Object},
    {2, 4560, 5520, 4560, 7200, Solid, Object},
    {3, 960, 5520, 4560, 5520, Solid, Object},
    {4, 2520, 4680, 6120, 4680, Solid, Object},
    {5, 960, 5520, 2520, 4680, Solid, Object},
    {6, 4560, 5520, 6120, 4680, Solid, Object},
    {7, 4560, 7200, 6120, 6360, Solid, Object},
    {8, 6120, 6360, 6120, 4680, Solid, Object},
    {21, 1560, 6720, 3960, 6720, Solid, Object},
    {22, 1560, 6000, 1560, 6720, Solid, Object},
    {23, 1560, 6000, 3960, 6000, Solid, Object},
    {24, 3960, 6000, 3960, 6720, Solid, Object},
    {25, 1560, 6720, 2880, 6000, Solid, Object},
    {9, 7320, 7200, 10920, 7200, Solid, Front},
    {10, 7320, 5520, 10920, 5520, Solid, Front},
    {11, 7320, 5520, 7320, 7200, Solid, Front},
    {12, 10920, 5520, 10920, 7200, Solid, Front},
    {26, 7920, 6720, 10320, 6720, Solid, Front},
    {27, 7920, 6000, 7920, 6720, Solid, Front},
    {28, 7920, 6000, 10320, 6000, Solid, Front},
    {29, 10320, 6000, 10320, 6720, Solid, Front},
    {13, 10920, 2400, 10920, 4320, Solid, Top},
    {14, 7320, 2400, 7320, 4320, Solid, Top},
    {15, 7320, 4320, 10920, 4320, Solid, Top},
    {16, 7320, 2400, 10920, 2400, Solid, Top},
    {30, 10320, 2400, 10320, 4320, Dashed, Top},
    {31, 8040, 2400, 8040, 4320, Dashed, Top},
    {17, 14640, 7200, 12240, 7200, Solid, Side},
    {18, 14640, 5520, 14640, 7200, Solid, Side},
    {19, 14640, 5520, 12240, 5520, Solid, Side},
    {20, 12240, 7200, 12240, 5520, Solid, Side},
    {32, 12240, 6720, 14640, 6720, Dashed, Side},
    {33, 12240, 6000, 14640, 6000, Dashed, Side},
};
}  // namespace problem2

// Problem 2's menu sheet, with the short instruction text, its panel at (1680, 720) and a focus
// order that starts with the pictorial. Its three captions are the same as Problem 1's.
inline constexpr ExerciseSheet kForm2{
    .name = "Form2",
    .number = 2,
    .instruction = InstructionText::Short,
    .panelLeft = 1680,
    .panelTop = 720,
    .viewObjectLeft = sheetgeometry::kViewObjectLeft,
    .captions = {{{8160, 4800, CaptionAlign::Centre},
                  {8280, 7440, CaptionAlign::Centre},
                  {12840, 7440, CaptionAlign::Left}}},
    .segments = problem2::kForm2Segments,
    .pictures = {},
    .focusOrder = FocusOrder::ObjectSideTopFront,
};

// Shares kForm2Segments rather than a copy, so any edit to that table shows on both sheets. This
// twin reverses Form2's focus order and uses the two-procedure instruction text, with its panel at
// (1560, 960).
inline constexpr ExerciseSheet kForm14{
    .name = "Form14",
    .number = 14,
    .instruction = InstructionText::TwoProcedure,
    .panelLeft = 1560,
    .panelTop = 960,
    .viewObjectLeft = sheetgeometry::kViewObjectLeft,
    .captions = {{{8160, 4800, CaptionAlign::Centre},
                  {8280, 7440, CaptionAlign::Centre},
                  {12840, 7440, CaptionAlign::Left}}},
    .segments = problem2::kForm2Segments,  // the very same lines as Form2
    .pictures = {},
    .focusOrder = FocusOrder::FrontTopSideObject,
};

}  // namespace tessavue::drawings
