// Exercise 12: three blocks, L-shaped in plan: a low slab at the front left with a
// two-step block behind it, and a low block along the back at the right.
#pragma once

#include "sheetdata.h"

namespace tessavue::drawings {

namespace exercise12 {
using enum RevealGroup;
using enum LineStyle;

inline constexpr Segment kForm12Segments[] = {
    {0, 480, 8640, 3000, 8640, Solid, Object},
    {1, 480, 7680, 480, 8640, Solid, Object},
    {2, 1800, 5160, 1800, 7200, Solid, Object},
    {3, 1800, 5160, 3000, 5160, Solid, Object},
    {4, 3840, 5640, 3840, 4800, Solid, Object},
    {5, 1800, 5160, 2640, 4800, Solid, Object},
    {6, 480, 7680, 1800, 7200, Solid, Object},
    {7, 5280, 7200, 6120, 6840, Solid, Object},
    {8, 5280, 8160, 6120, 7800, Solid, Object},
    {9, 2640, 4800, 3840, 4800, Solid, Object},
    {10, 6120, 6840, 6120, 7800, Solid, Object},
    {11, 1800, 7200, 5280, 7200, Solid, Object},
    {12, 480, 7680, 3000, 7680, Solid, Object},
    {13, 3000, 7680, 3000, 8640, Solid, Object},
    {14, 4080, 7200, 4080, 6000, Solid, Object},
    {15, 3000, 5160, 3840, 4800, Solid, Object},
    {16, 4080, 6000, 4920, 5640, Solid, Object},
    {17, 3000, 6000, 3840, 5640, Solid, Object},
    {18, 3000, 5160, 3000, 6000, Solid, Object},
    {19, 4920, 6840, 6120, 6840, Solid, Object},
    {20, 3000, 6000, 4080, 6000, Solid, Object},
    {21, 3840, 5640, 4920, 5640, Solid, Object},
    {22, 4920, 5640, 4920, 6840, Solid, Object},
    {23, 4080, 7200, 4920, 6840, Solid, Object},
    {24, 4080, 7200, 4080, 8160, Solid, Object},
    {25, 3000, 7680, 4080, 7200, Solid, Object},
    {26, 3000, 8640, 4080, 8160, Solid, Object},
    {27, 4080, 8160, 5280, 8160, Solid, Object},
    {28, 5280, 7200, 5280, 8160, Solid, Object},
    {29, 10560, 6240, 10560, 6960, Solid, Front},
    {30, 8040, 4920, 8040, 6960, Solid, Front},
    {31, 8040, 6960, 10560, 6960, Solid, Front},
    {32, 9720, 6960, 9720, 5520, Solid, Front},
    {33, 8880, 5520, 9720, 5520, Solid, Front},
    {34, 8880, 5520, 8880, 4920, Solid, Front},
    {35, 8040, 4920, 8880, 4920, Solid, Front},
    {36, 8040, 6240, 10560, 6240, Solid, Front},
    {37, 8040, 1440, 8040, 3360, Solid, Top},
    {38, 8040, 3360, 9720, 3360, Solid, Top},
    {39, 8880, 1440, 8880, 2160, Solid, Top},
    {40, 8040, 2160, 10560, 2160, Solid, Top},
    {41, 8040, 1440, 10560, 1440, Solid, Top},
    {42, 10560, 1440, 10560, 2160, Solid, Top},
    {43, 9720, 1440, 9720, 3360, Solid, Top},
    {44, 12240, 6960, 14520, 6960, Solid, Side},
    {45, 12240, 6240, 12240, 6960, Solid, Side},
    {46, 13680, 4920, 13680, 6960, Solid, Side},
    {47, 14520, 4920, 14520, 6960, Solid, Side},
    {48, 13680, 4920, 14520, 4920, Solid, Side},
    {49, 12240, 6240, 14520, 6240, Solid, Side},
    {50, 13680, 5520, 14520, 5520, Solid, Side},
};
}  // namespace exercise12

// Its panelTop of 480 is the smallest of the three sheets here; Form10 and Form11 use 1080. The
// captions lie just past their views: 3960 beyond the top view's greatest y of 3360, and 7320 and
// 7440 beyond the 6960 where front and side end. Of its 51 segments, 22 are view lines (8 front, 7
// top, 7 side), more than Form10's 16 or Form11's 17.
inline constexpr ExerciseSheet kForm12{
    .name = "Form12",
    .number = 12,
    .instruction = InstructionText::TwoProcedure,
    .panelLeft = 1320,
    .panelTop = 480,
    .viewObjectLeft = sheetgeometry::kViewObjectLeft,
    .captions = {{{8520, 3960, CaptionAlign::Centre},
                  {8520, 7320, CaptionAlign::Centre},
                  {12240, 7440, CaptionAlign::Centre}}},
    .segments = exercise12::kForm12Segments,
    .pictures = {},
    .focusOrder = FocusOrder::FrontTopSideObject,
};

}  // namespace tessavue::drawings
