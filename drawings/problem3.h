// Problem 3: the block of Problem 1 with a round hole running through it from front
// to back; the hole's outline is a circle bitmap. Form3 is the menu sheet, Form15 its
// rotation twin with the pictorial drawing, circle included, 1560 lower.
#pragma once

#include "sheetdata.h"

namespace tessavue::drawings {

namespace problem3 {
using enum RevealGroup;
using enum LineStyle;
using enum PictureKind;

inline constexpr Segment kForm3Segments[] = {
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
    {30, 9480, 2400, 9480, 4320, Dashed, Top},
    {31, 8520, 2400, 8520, 4320, Dashed, Top},
    {17, 14640, 7200, 12240, 7200, Solid, Side},
    {18, 14640, 5520, 14640, 7200, Solid, Side},
    {19, 14640, 5520, 12240, 5520, Solid, Side},
    {20, 12240, 7200, 12240, 5520, Solid, Side},
    {32, 12240, 6720, 14640, 6720, Dashed, Side},
    {33, 12240, 6000, 14640, 6000, Dashed, Side},
};

// Each row gives an id, a bitmap kind, an x, y position and a reveal group. The two circles are
// tagged Object and Front, the two views in which the hole shows as a circle.
inline constexpr SheetPicture kForm3Pictures[] = {
    {0, Circle, 2040, 5760, Object},
    {1, Circle, 8400, 5760, Front},
};

// Form3's rows with 1560 added to each pictorial y; for example, row 0 is at y 8760 instead of
// 7200. The x values, and rows 9 onward, are unchanged.
inline constexpr Segment kForm15Segments[] = {
    {0, 960, 8760, 4560, 8760, Solid, Object},
    {1, 960, 7080, 960, 8760, Solid, Object},
    {2, 4560, 7080, 4560, 8760, Solid, Object},
    {3, 960, 7080, 4560, 7080, Solid, Object},
    {4, 2520, 6240, 6120, 6240, Solid, Object},
    {5, 960, 7080, 2520, 6240, Solid, Object},
    {6, 4560, 7080, 6120, 6240, Solid, Object},
    {7, 4560, 8760, 6120, 7920, Solid, Object},
    {8, 6120, 7920, 6120, 6240, Solid, Object},
    {9, 7320, 7200, 10920, 7200, Solid, Front},
    {10, 7320, 5520, 10920, 5520, Solid, Front},
    {11, 7320, 5520, 7320, 7200, Solid, Front},
    {12, 10920, 5520, 10920, 7200, Solid, Front},
    {13, 10920, 2400, 10920, 4320, Solid, Top},
    {14, 7320, 2400, 7320, 4320, Solid, Top},
    {15, 7320, 4320, 10920, 4320, Solid, Top},
    {16, 7320, 2400, 10920, 2400, Solid, Top},
    {30, 9480, 2400, 9480, 4320, Dashed, Top},
    {31, 8520, 2400, 8520, 4320, Dashed, Top},
    {17, 14640, 7200, 12240, 7200, Solid, Side},
    {18, 14640, 5520, 14640, 7200, Solid, Side},
    {19, 14640, 5520, 12240, 5520, Solid, Side},
    {20, 12240, 7200, 12240, 5520, Solid, Side},
    {32, 12240, 6720, 14640, 6720, Dashed, Side},
    {33, 12240, 6000, 14640, 6000, Dashed, Side},
};

// Only the pictorial circle moves, by the same 1560 as its lines: y 5760 becomes 7320 while x
// stays 2040. The front-view circle stays at (8400, 5760) because the front view itself does not
// move.
inline constexpr SheetPicture kForm15Pictures[] = {
    {0, Circle, 2040, 7320, Object},
    {1, Circle, 8400, 5760, Front},
};
}  // namespace problem3

// Menu sheet for Problem 3. Its top-view caption sits at x 8280, 120 right of Problems 1 and 2.
// Both sheets of this problem carry a picture table as well as a segment table.
inline constexpr ExerciseSheet kForm3{
    .name = "Form3",
    .number = 3,
    .instruction = InstructionText::Short,
    .panelLeft = 1440,
    .panelTop = 960,
    .viewObjectLeft = sheetgeometry::kViewObjectLeft,
    .captions = {{{8280, 4800, CaptionAlign::Centre},
                  {8280, 7440, CaptionAlign::Centre},
                  {12840, 7440, CaptionAlign::Left}}},
    .segments = problem3::kForm3Segments,
    .pictures = problem3::kForm3Pictures,
    .focusOrder = FocusOrder::ObjectSideTopFront,
};

// Twin of Form3, numbered 12 higher, with the two-procedure text, its panel at (1560, 840) and
// Form3's focus order reversed. Its captions are copied from Form3.
inline constexpr ExerciseSheet kForm15{
    .name = "Form15",
    .number = 15,
    .instruction = InstructionText::TwoProcedure,
    .panelLeft = 1560,
    .panelTop = 840,
    .viewObjectLeft = sheetgeometry::kViewObjectLeft,
    .captions = {{{8280, 4800, CaptionAlign::Centre},
                  {8280, 7440, CaptionAlign::Centre},
                  {12840, 7440, CaptionAlign::Left}}},
    .segments = problem3::kForm15Segments,
    .pictures = problem3::kForm15Pictures,
    .focusOrder = FocusOrder::FrontTopSideObject,
};

}  // namespace tessavue::drawings
