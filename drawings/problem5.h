// Problem 5: a block with an upright cylinder on the back left of its top face and a
// round hole through it from top to bottom near the front right corner. The curved
// outlines are bitmaps: ellipses and a half-ellipse on the pictorial, circles on the
// top view. Form5 is the menu sheet, Form17 its rotation twin; several places differ
// between the two (Form17's pictorial is lower and its side view narrower), so each
// sheet carries its own full table.
#pragma once

#include "sheetdata.h"

namespace tessavue::drawings {

namespace problem5 {
using enum RevealGroup;
using enum LineStyle;
using enum PictureKind;

// Both sheets of this problem place VIEW OBJECT 120 right of where every other sheet has it.
inline constexpr int kViewObjectLeft = 2400;

inline constexpr Segment kForm5Segments[] = {
    {0, 960, 7200, 4560, 7200, Solid, Object},
    {1, 960, 5520, 960, 7200, Solid, Object},
    {2, 4560, 5520, 4560, 7200, Solid, Object},
    {3, 960, 5520, 4560, 5520, Solid, Object},
    {4, 3600, 4680, 6120, 4680, Solid, Object},
    {5, 960, 5520, 2280, 4800, Solid, Object},
    {6, 4560, 5520, 6120, 4680, Solid, Object},
    {7, 4560, 7200, 6120, 6360, Solid, Object},
    {8, 6120, 6360, 6120, 4680, Solid, Object},
    {24, 3600, 4200, 3600, 4920, Solid, Object},
    {34, 2280, 4200, 2280, 4800, Solid, Object},
    {9, 7320, 7200, 10920, 7200, Solid, Front},
    {10, 8400, 4560, 8400, 5520, Solid, Front},
    {11, 7320, 5520, 7320, 7200, Solid, Front},
    {12, 10920, 5520, 10920, 7200, Solid, Front},
    {27, 9600, 5520, 9600, 7200, Dashed, Front},
    {33, 7320, 5520, 10920, 5520, Solid, Front},
    {35, 8400, 4560, 7320, 4560, Solid, Front},
    {41, 7320, 4560, 7320, 5520, Solid, Front},
    {42, 10680, 7200, 10680, 5520, Dashed, Front},
    {13, 10920, 1320, 10920, 3720, Solid, Top},
    {14, 7320, 1320, 7320, 3720, Solid, Top},
    {15, 7320, 3720, 10920, 3720, Solid, Top},
    {16, 7320, 1320, 10920, 1320, Solid, Top},
    {17, 14880, 7200, 12000, 7200, Solid, Side},
    {18, 14880, 4560, 14880, 7200, Solid, Side},
    {19, 13560, 5520, 12000, 5520, Solid, Side},
    {20, 12000, 7200, 12000, 5520, Solid, Side},
    {29, 12240, 5520, 12240, 7200, Dashed, Side},
    {30, 13200, 5520, 13200, 7200, Dashed, Side},
    {32, 13800, 4560, 14880, 4560, Solid, Side},
    {39, 13800, 5520, 13800, 4560, Solid, Side},
    {44, 14880, 5520, 13560, 5520, Solid, Side},
};

inline constexpr SheetPicture kForm5Pictures[] = {
    {0, HalfEllipse, 2280, 4560, Object},
    {2, Ellipse, 2280, 3840, Object},
    {3, Ellipse, 3360, 5040, Object},
    {1, Circle, 7320, 1200, Top},
    {4, Circle, 9600, 2520, Top},
};

// Not Form5's table moved: segments 0 and 1 trade roles here (0 is the front face's
// left edge, 1 its bottom edge, drawn right to left).
inline constexpr Segment kForm17Segments[] = {
    {0, 960, 6600, 960, 8280, Solid, Object},
    {1, 4560, 8280, 960, 8280, Solid, Object},
    {2, 4560, 6600, 4560, 8280, Solid, Object},
    {3, 960, 6600, 4560, 6600, Solid, Object},
    {4, 3600, 5760, 6120, 5760, Solid, Object},
    {5, 960, 6600, 2280, 5880, Solid, Object},
    {6, 4560, 6600, 6120, 5760, Solid, Object},
    {7, 4560, 8280, 6120, 7440, Solid, Object},
    {8, 6120, 7440, 6120, 5760, Solid, Object},
    {24, 3600, 5280, 3600, 6000, Solid, Object},
    {34, 2280, 5280, 2280, 5880, Solid, Object},
    {9, 7320, 7200, 10920, 7200, Solid, Front},
    {10, 8400, 4560, 8400, 5520, Solid, Front},
    {11, 7320, 5520, 7320, 7200, Solid, Front},
    {12, 10920, 5520, 10920, 7200, Solid, Front},
    {27, 9600, 5520, 9600, 7200, Dashed, Front},
    {33, 7320, 5520, 10920, 5520, Solid, Front},
    {35, 8400, 4560, 7320, 4560, Solid, Front},
    {41, 7320, 4560, 7320, 5520, Solid, Front},
    {42, 10680, 7200, 10680, 5520, Dashed, Front},
    {13, 10920, 1320, 10920, 3720, Solid, Top},
    {14, 7320, 1320, 7320, 3720, Solid, Top},
    {15, 7320, 3720, 10920, 3720, Solid, Top},
    {16, 7320, 1320, 10920, 1320, Solid, Top},
    {17, 14760, 7200, 12000, 7200, Solid, Side},
    {18, 14760, 4560, 14760, 7200, Solid, Side},
    {19, 13560, 5520, 12000, 5520, Solid, Side},
    {20, 12000, 7200, 12000, 5520, Solid, Side},
    {29, 12240, 5520, 12240, 7200, Dashed, Side},
    {30, 13200, 5520, 13200, 7200, Dashed, Side},
    {32, 13680, 4560, 14760, 4560, Solid, Side},
    {39, 13680, 5520, 13680, 4560, Solid, Side},
    {44, 14760, 5520, 13560, 5520, Solid, Side},
};

inline constexpr SheetPicture kForm17Pictures[] = {
    {0, HalfEllipse, 2280, 5640, Object},
    {2, Ellipse, 2280, 4920, Object},
    {3, Ellipse, 3360, 6120, Object},
    {1, Circle, 7320, 1320, Top},
    {4, Circle, 9600, 2520, Top},
};
}  // namespace problem5

inline constexpr ExerciseSheet kForm5{
    .name = "Form5",
    .number = 5,
    .instruction = InstructionText::Short,
    .panelLeft = 1800,
    .panelTop = 600,
    .viewObjectLeft = problem5::kViewObjectLeft,
    .captions = {{{8280, 3960, CaptionAlign::Centre},
                  {8280, 7440, CaptionAlign::Centre},
                  {12840, 7440, CaptionAlign::Left}}},
    .segments = problem5::kForm5Segments,
    .pictures = problem5::kForm5Pictures,
    .focusOrder = FocusOrder::FrontTopSideObject,
};

inline constexpr ExerciseSheet kForm17{
    .name = "Form17",
    .number = 17,
    .instruction = InstructionText::TwoProcedure,
    .panelLeft = 1560,
    .panelTop = 960,
    .viewObjectLeft = problem5::kViewObjectLeft,
    .captions = {{{8280, 3960, CaptionAlign::Centre},
                  {8280, 7440, CaptionAlign::Centre},
                  {12840, 7440, CaptionAlign::Left}}},
    .segments = problem5::kForm17Segments,
    .pictures = problem5::kForm17Pictures,
    .focusOrder = FocusOrder::ObjectSideTopFront,
};

}  // namespace tessavue::drawings
