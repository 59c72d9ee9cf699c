// Exercise 8: a block cut into three steps that descend from left to right, like a
// short flight of stairs running the full depth.
#pragma once

#include "sheetdata.h"

namespace tessavue::drawings {

namespace exercise8 {
using enum RevealGroup;
using enum LineStyle;

// No row is Dashed, so no step edge is hidden in any view; all 41 rows are Solid. In the front
// view the three treads are each 960 wide and rise 720 apiece. Their tops are at 4680, 5400 and
// 6120, over x 7800–8760, 8760–9720 and 9720–10680. The side view's horizontals 38 to 40 repeat
// those heights. Its width, 14040 − 11760 = 2280, matches the top view's depth, 3600 − 1320.
inline constexpr Segment kForm8Segments[] = {
    {0, 960, 8880, 4200, 8880, Solid, Object},
    {1, 960, 5880, 960, 8880, Solid, Object},
    {2, 5520, 7800, 5520, 6720, Solid, Object},
    {3, 960, 5880, 2040, 5880, Solid, Object},
    {4, 4200, 8880, 4200, 7800, Solid, Object},
    {5, 4440, 6720, 4440, 5640, Solid, Object},
    {6, 3120, 7800, 4200, 7800, Solid, Object},
    {7, 3360, 5640, 4440, 5640, Solid, Object},
    {8, 960, 5880, 2280, 4800, Solid, Object},
    {9, 2040, 5880, 3360, 4800, Solid, Object},
    {10, 2040, 6720, 2040, 5880, Solid, Object},
    {11, 2040, 6720, 3360, 5640, Solid, Object},
    {12, 3120, 6720, 4440, 5640, Solid, Object},
    {13, 3120, 7800, 4440, 6720, Solid, Object},
    {14, 4200, 7800, 5520, 6720, Solid, Object},
    {15, 3120, 7800, 3120, 6720, Solid, Object},
    {16, 2040, 6720, 3120, 6720, Solid, Object},
    {17, 4200, 8880, 5520, 7800, Solid, Object},
    {18, 3360, 5640, 3360, 4800, Solid, Object},
    {19, 2280, 4800, 3360, 4800, Solid, Object},
    {20, 4440, 6720, 5520, 6720, Solid, Object},
    {21, 7800, 6960, 7800, 4680, Solid, Front},
    {22, 9720, 5400, 9720, 6120, Solid, Front},
    {23, 7800, 6960, 10680, 6960, Solid, Front},
    {24, 9720, 6120, 10680, 6120, Solid, Front},
    {25, 10680, 6960, 10680, 6120, Solid, Front},
    {26, 7800, 4680, 8760, 4680, Solid, Front},
    {27, 8760, 5400, 9720, 5400, Solid, Front},
    {28, 8760, 5400, 8760, 4680, Solid, Front},
    {29, 7800, 3600, 7800, 1320, Solid, Top},
    {30, 7800, 3600, 10680, 3600, Solid, Top},
    {31, 7800, 1320, 10680, 1320, Solid, Top},
    {32, 8760, 3600, 8760, 1320, Solid, Top},
    {33, 10680, 1320, 10680, 3600, Solid, Top},
    {34, 9720, 1320, 9720, 3600, Solid, Top},
    {35, 14040, 6960, 11760, 6960, Solid, Side},
    {36, 14040, 6960, 14040, 4680, Solid, Side},
    {37, 11760, 6960, 11760, 4680, Solid, Side},
    {38, 11760, 5400, 14040, 5400, Solid, Side},
    {39, 11760, 4680, 14040, 4680, Solid, Side},
    {40, 11760, 6120, 14040, 6120, Solid, Side},
};
}  // namespace exercise8

// The front caption is at y 7320, 120 higher than Exercise 7's 7440 and 360 below this front
// view's bottom edge at 6960. The side caption keeps x 12240 with Centre alignment, as in Exercise
// 7, while the Problem sheets use 12840 with Left. The focus order lists the views front, top,
// side, then object, the reverse of Exercise 7's.
inline constexpr ExerciseSheet kForm8{
    .name = "Form8",
    .number = 8,
    .instruction = InstructionText::TwoProcedure,
    .panelLeft = 1080,
    .panelTop = 960,
    .viewObjectLeft = sheetgeometry::kViewObjectLeft,
    .captions = {{{8040, 3960, CaptionAlign::Centre},
                  {8280, 7320, CaptionAlign::Centre},
                  {12240, 7440, CaptionAlign::Centre}}},
    .segments = exercise8::kForm8Segments,
    .pictures = {},
    .focusOrder = FocusOrder::FrontTopSideObject,
};

}  // namespace tessavue::drawings
