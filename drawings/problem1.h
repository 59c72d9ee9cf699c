// Problem 1: a plain rectangular block. Form1 is the menu sheet, Form13 its
// rotation twin with the pictorial drawing 240 left and 840 lower.
#pragma once

#include "sheetdata.h"

namespace tessavue::drawings {

namespace problem1 {
using enum RevealGroup;
using enum LineStyle;

// Rows 0 to 8 draw the pictorial as a front face spanning x 960–4560 and y 5520–7200. Its top and
// right faces run back 1560 to the right and 840 up, as row 5 shows, from (960, 5520) to (2520,
// 4680). Rows 9 to 20 are three rectangles, one each for the front, top and side views.
inline constexpr Segment kForm1Segments[] = {
    {0, 960, 7200, 4560, 7200, Solid, Object},
    {1, 960, 5520, 960, 7200, Solid, Object},
    {2, 4560, 5520, 4560, 7200, Solid, Object},
    {3, 960, 5520, 4560, 5520, Solid, Object},
    {4, 2520, 4680, 6120, 4680, Solid, Object},
    {5, 960, 5520, 2520, 4680, Solid, Object},
    {6, 4560, 5520, 6120, 4680, Solid, Object},
    {7, 4560, 7200, 6120, 6360, Solid, Object},
    {8, 6120, 6360, 6120, 4680, Solid, Object},
    {9, 7320, 7200, 10920, 7200, Solid, Front},
    {10, 7320, 5520, 10920, 5520, Solid, Front},
    {11, 7320, 5520, 7320, 7200, Solid, Front},
    {12, 10920, 5520, 10920, 7200, Solid, Front},
    {13, 10920, 2400, 10920, 4320, Solid, Top},
    {14, 7320, 2400, 7320, 4320, Solid, Top},
    {15, 7320, 4320, 10920, 4320, Solid, Top},
    {16, 7320, 2400, 10920, 2400, Solid, Top},
    {17, 14640, 7200, 12240, 7200, Solid, Side},
    {18, 14640, 5520, 14640, 7200, Solid, Side},
    {19, 14640, 5520, 12240, 5520, Solid, Side},
    {20, 12240, 7200, 12240, 5520, Solid, Side},
};

// Rows 0 to 8 are Form1's with 240 taken from each x and 840 added to each y. For example, row 0
// starts at (720, 8040) where Form1's starts at (960, 7200). Rows 9 to 20 match Form1's row for
// row.
inline constexpr Segment kForm13Segments[] = {
    {0, 720, 8040, 4320, 8040, Solid, Object},
    {1, 720, 6360, 720, 8040, Solid, Object},
    {2, 4320, 6360, 4320, 8040, Solid, Object},
    {3, 720, 6360, 4320, 6360, Solid, Object},
    {4, 2280, 5520, 5880, 5520, Solid, Object},
    {5, 720, 6360, 2280, 5520, Solid, Object},
    {6, 4320, 6360, 5880, 5520, Solid, Object},
    {7, 4320, 8040, 5880, 7200, Solid, Object},
    {8, 5880, 7200, 5880, 5520, Solid, Object},
    {9, 7320, 7200, 10920, 7200, Solid, Front},
    {10, 7320, 5520, 10920, 5520, Solid, Front},
    {11, 7320, 5520, 7320, 7200, Solid, Front},
    {12, 10920, 5520, 10920, 7200, Solid, Front},
    {13, 10920, 2400, 10920, 4320, Solid, Top},
    {14, 7320, 2400, 7320, 4320, Solid, Top},
    {15, 7320, 4320, 10920, 4320, Solid, Top},
    {16, 7320, 2400, 10920, 2400, Solid, Top},
    {17, 14640, 7200, 12240, 7200, Solid, Side},
    {18, 14640, 5520, 14640, 7200, Solid, Side},
    {19, 14640, 5520, 12240, 5520, Solid, Side},
    {20, 12240, 7200, 12240, 5520, Solid, Side},
};
}  // namespace problem1

// The first caption sits at y 4800, 480 under the top view's lower edge at 4320. The side caption
// is left aligned at x 12840, 600 in from the side view's left edge at 12240.
inline constexpr ExerciseSheet kForm1{
    .name = "Form1",
    .number = 1,
    .instruction = InstructionText::Short,
    .panelLeft = 1800,
    .panelTop = 960,
    .viewObjectLeft = sheetgeometry::kViewObjectLeft,
    .captions = {{{8160, 4800, CaptionAlign::Centre},
                  {8280, 7440, CaptionAlign::Centre},
                  {12840, 7440, CaptionAlign::Left}}},
    .segments = problem1::kForm1Segments,
    .pictures = {},
    .focusOrder = FocusOrder::FrontTopSideObject,
};

// Twin of Form1, numbered 12 higher. Only the instruction text, panel position, segment table and
// focus order differ, and the focus order is Form1's reversed. The captions are copied, so moving
// a view means editing both sheets.
inline constexpr ExerciseSheet kForm13{
    .name = "Form13",
    .number = 13,
    .instruction = InstructionText::TwoProcedure,
    .panelLeft = 1440,
    .panelTop = 1080,
    .viewObjectLeft = sheetgeometry::kViewObjectLeft,
    .captions = {{{8160, 4800, CaptionAlign::Centre},
                  {8280, 7440, CaptionAlign::Centre},
                  {12840, 7440, CaptionAlign::Left}}},
    .segments = problem1::kForm13Segments,
    .pictures = {},
    .focusOrder = FocusOrder::ObjectSideTopFront,
};

}  // namespace tessavue::drawings
