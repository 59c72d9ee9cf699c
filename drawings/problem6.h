// Problem 6: a base block with two wedges on its top face, one at the back left rising
// toward the back and one at the front right rising toward the front; in the side view
// their sloping tops form a V. Form6 is the menu sheet, Form18 its rotation twin with
// the pictorial drawing 240 right and 960 higher.
#pragma once

#include "sheetdata.h"

namespace tessavue::drawings {

namespace problem6 {
using enum RevealGroup;
using enum LineStyle;

// Segments per reveal group, with indices 0 to 44 each used once but listed by group rather than
// by number. In the Front view, dashed edge 33 (x 9720 to 10920 at y 5520) only meets solid 10 at
// x 9720. In the Side view, dashed 42 (x 12240 to 13200) only meets solid 19 at x 13200. So
// answerOf subtracts nothing from either, and both stay whole expected dashed lines. The sloping
// Side edges 32 and 39 both leave y 5520 and rise to y 4560 at the view's outer edges.
inline constexpr Segment kForm6Segments[] = {
    {0, 720, 8160, 4320, 8160, Solid, Object},
    {1, 720, 6480, 720, 8160, Solid, Object},
    {2, 4320, 6480, 4320, 8160, Solid, Object},
    {3, 720, 6480, 3000, 6480, Solid, Object},
    {4, 4440, 5640, 5880, 5640, Solid, Object},
    {5, 720, 6480, 1800, 5880, Solid, Object},
    {6, 4800, 6240, 5880, 5640, Solid, Object},
    {7, 4320, 8160, 5880, 7320, Solid, Object},
    {8, 5880, 7320, 5880, 5640, Solid, Object},
    {21, 1800, 5880, 3000, 5880, Solid, Object},
    {22, 3000, 5520, 3000, 6480, Solid, Object},
    {23, 2280, 4680, 3720, 4680, Solid, Object},
    {24, 3720, 4680, 3480, 5520, Solid, Object},
    {25, 1800, 5880, 2280, 4680, Solid, Object},
    {34, 3720, 4680, 3720, 5520, Solid, Object},
    {36, 4320, 5520, 4320, 6480, Solid, Object},
    {37, 4320, 5520, 3000, 5520, Solid, Object},
    {38, 4800, 6240, 4320, 5520, Solid, Object},
    {9, 7320, 7200, 10920, 7200, Solid, Front},
    {10, 7320, 5520, 9720, 5520, Solid, Front},
    {11, 7320, 5520, 7320, 7200, Solid, Front},
    {12, 10920, 5520, 10920, 7200, Solid, Front},
    {27, 9720, 4560, 9720, 5520, Solid, Front},
    {28, 9720, 4560, 10920, 4560, Solid, Front},
    {29, 10920, 4560, 10920, 5520, Solid, Front},
    {33, 9720, 5520, 10920, 5520, Dashed, Front},
    {35, 8520, 4560, 7320, 4560, Solid, Front},
    {40, 8520, 4560, 8520, 5520, Solid, Front},
    {41, 7320, 4560, 7320, 5520, Solid, Front},
    {13, 10920, 1800, 10920, 3720, Solid, Top},
    {14, 7320, 1800, 7320, 3720, Solid, Top},
    {15, 7320, 3720, 10920, 3720, Solid, Top},
    {16, 7320, 1800, 10920, 1800, Solid, Top},
    {26, 9600, 3000, 10920, 3000, Solid, Top},
    {30, 9600, 3000, 9600, 3720, Solid, Top},
    {31, 8520, 1800, 8520, 2520, Solid, Top},
    {43, 8520, 2520, 7320, 2520, Solid, Top},
    {17, 14640, 7200, 12240, 7200, Solid, Side},
    {18, 14640, 4560, 14640, 7200, Solid, Side},
    {19, 13800, 5520, 13200, 5520, Solid, Side},
    {20, 12240, 7200, 12240, 4560, Solid, Side},
    {32, 13800, 5520, 14640, 4560, Solid, Side},
    {39, 13200, 5520, 12240, 4560, Solid, Side},
    {42, 13200, 5520, 12240, 5520, Dashed, Side},
    {44, 14640, 5520, 13800, 5520, Solid, Side},
};

// Only the Object entries differ from kForm6Segments, each moved by x + 240 and y − 960, so
// segment 0 runs (960, 7200) to (4560, 7200) instead of (720, 8160) to (4320, 8160). The Front,
// Top and Side entries match kForm6's one for one. Since answerOf and viewBounds read only those
// groups, a sketch is judged against the same answer and the same view areas on both sheets.
inline constexpr Segment kForm18Segments[] = {
    {0, 960, 7200, 4560, 7200, Solid, Object},
    {1, 960, 5520, 960, 7200, Solid, Object},
    {2, 4560, 5520, 4560, 7200, Solid, Object},
    {3, 960, 5520, 3240, 5520, Solid, Object},
    {4, 4680, 4680, 6120, 4680, Solid, Object},
    {5, 960, 5520, 2040, 4920, Solid, Object},
    {6, 5040, 5280, 6120, 4680, Solid, Object},
    {7, 4560, 7200, 6120, 6360, Solid, Object},
    {8, 6120, 6360, 6120, 4680, Solid, Object},
    {21, 2040, 4920, 3240, 4920, Solid, Object},
    {22, 3240, 4560, 3240, 5520, Solid, Object},
    {23, 2520, 3720, 3960, 3720, Solid, Object},
    {24, 3960, 3720, 3720, 4560, Solid, Object},
    {25, 2040, 4920, 2520, 3720, Solid, Object},
    {34, 3960, 3720, 3960, 4560, Solid, Object},
    {36, 4560, 4560, 4560, 5520, Solid, Object},
    {37, 4560, 4560, 3240, 4560, Solid, Object},
    {38, 5040, 5280, 4560, 4560, Solid, Object},
    {9, 7320, 7200, 10920, 7200, Solid, Front},
    {10, 7320, 5520, 9720, 5520, Solid, Front},
    {11, 7320, 5520, 7320, 7200, Solid, Front},
    {12, 10920, 5520, 10920, 7200, Solid, Front},
    {27, 9720, 4560, 9720, 5520, Solid, Front},
    {28, 9720, 4560, 10920, 4560, Solid, Front},
    {29, 10920, 4560, 10920, 5520, Solid, Front},
    {33, 9720, 5520, 10920, 5520, Dashed, Front},
    {35, 8520, 4560, 7320, 4560, Solid, Front},
    {40, 8520, 4560, 8520, 5520, Solid, Front},
    {41, 7320, 4560, 7320, 5520, Solid, Front},
    {13, 10920, 1800, 10920, 3720, Solid, Top},
    {14, 7320, 1800, 7320, 3720, Solid, Top},
    {15, 7320, 3720, 10920, 3720, Solid, Top},
    {16, 7320, 1800, 10920, 1800, Solid, Top},
    {26, 9600, 3000, 10920, 3000, Solid, Top},
    {30, 9600, 3000, 9600, 3720, Solid, Top},
    {31, 8520, 1800, 8520, 2520, Solid, Top},
    {43, 8520, 2520, 7320, 2520, Solid, Top},
    {17, 14640, 7200, 12240, 7200, Solid, Side},
    {18, 14640, 4560, 14640, 7200, Solid, Side},
    {19, 13800, 5520, 13200, 5520, Solid, Side},
    {20, 12240, 7200, 12240, 4560, Solid, Side},
    {32, 13800, 5520, 14640, 4560, Solid, Side},
    {39, 13200, 5520, 12240, 4560, Solid, Side},
    {42, 13200, 5520, 12240, 5520, Dashed, Side},
    {44, 14640, 5520, 13800, 5520, Solid, Side},
};
}  // namespace problem6

// With these captions and segments, viewBounds puts the Top view's bottom at 4455 (caption top
// 3960 + 495) and the Front and Side tops at 4560. ViewAreas therefore splits Top from the views
// below where twice y reaches 9015, that is at y 4507.5. Front's right edge 10920 and Side's left
// edge 12240 put the Front/Side border at x 11580. The Short panel spans x 1920 to 5775 and y 960
// to 4095, above the object's highest point at y 4680.
inline constexpr ExerciseSheet kForm6{
    .name = "Form6",
    .number = 6,
    .instruction = InstructionText::Short,
    .panelLeft = 1920,
    .panelTop = 960,
    .viewObjectLeft = sheetgeometry::kViewObjectLeft,
    .captions = {{{8280, 3960, CaptionAlign::Centre},
                  {8280, 7440, CaptionAlign::Centre},
                  {12840, 7440, CaptionAlign::Left}}},
    .segments = problem6::kForm6Segments,
    .pictures = {},
    .focusOrder = FocusOrder::ObjectSideTopFront,
};

// The captions match kForm6's, so the view borders fall in the same places. The TwoProcedure panel
// is 4215 wide, spanning x 1320 to 5535 and y 240 to 3375, which is still above the raised
// object's highest point at y 3720. The focus order runs the reverse of kForm6's.
inline constexpr ExerciseSheet kForm18{
    .name = "Form18",
    .number = 18,
    .instruction = InstructionText::TwoProcedure,
    .panelLeft = 1320,
    .panelTop = 240,
    .viewObjectLeft = sheetgeometry::kViewObjectLeft,
    .captions = {{{8280, 3960, CaptionAlign::Centre},
                  {8280, 7440, CaptionAlign::Centre},
                  {12840, 7440, CaptionAlign::Left}}},
    .segments = problem6::kForm18Segments,
    .pictures = {},
    .focusOrder = FocusOrder::FrontTopSideObject,
};

}  // namespace tessavue::drawings
