// The record types every exercise sheet is built from. Plain constant data:
// no Qt, no widgets, so the drawings can be checked and benchmarked on their own.
#pragma once

#include "drawings/units.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace tessavue {

// One group per reveal button; the order is the caption order of Label1(0..2) shifted
// by Object, which has no caption.
enum class RevealGroup : std::uint8_t { Object, Front, Top, Side };
inline constexpr int kRevealGroupCount = 4;

enum class LineStyle : std::uint8_t { Solid, Dashed };

enum class PictureKind : std::uint8_t { Circle, Ellipse, HalfEllipse };

enum class InstructionText : std::uint8_t { Short, TwoProcedure };

// The order in which Tab visits the four buttons; the focus starts on the first.
enum class FocusOrder : std::uint8_t {
    ObjectSideTopFront,  // VIEW OBJECT, SIDE VIEW, TOP VIEW, FRONT VIEW
    FrontTopSideObject,  // FRONT VIEW, TOP VIEW, SIDE VIEW, VIEW OBJECT
};

enum class CaptionAlign : std::uint8_t { Left, Centre };

// All places are twips (15 to a pixel at 96 dpi), origin at the client area's top left.
struct Segment {
    int index;  // element number within the sheet; need not be consecutive
    int x1, y1, x2, y2;
    LineStyle style;
    RevealGroup group;
};

struct SheetPicture {
    int index;
    PictureKind kind;
    int left, top;
    RevealGroup group;
};

// Text and group of a caption are fixed by its slot (TOP, FRONT, SIDE); only the
// place and alignment vary between sheets.
struct ViewCaption {
    int left, top;
    CaptionAlign align;
};

enum class CaptionSlot : std::uint8_t { Top = 0, Front = 1, Side = 2 };

struct ExerciseSheet {
    std::string_view name;
    int number;  // 1 to 18, the number in the name; it also numbers the "Exit" entry
    InstructionText instruction;
    int panelLeft, panelTop;
    int viewObjectLeft;
    std::array<ViewCaption, 3> captions;  // indexed by CaptionSlot
    std::span<const Segment> segments;
    std::span<const SheetPicture> pictures;
    FocusOrder focusOrder;
};

// Fixed geometry shared by every sheet.
namespace sheetgeometry {
inline constexpr int kDividerX = 6360;
inline constexpr int kDividerBottom = 9240;
inline constexpr int kButtonTop = 9240;
inline constexpr int kButtonHeight = 735;
inline constexpr int kButtonWidth = 1815;
inline constexpr int kSideButtonWidth = 1695;
inline constexpr int kFrontButtonLeft = 7320;
inline constexpr int kTopButtonLeft = 10080;
inline constexpr int kSideButtonLeft = 12720;
inline constexpr int kViewObjectLeft = 2280;
inline constexpr int kCaptionWidth = 1815;
inline constexpr int kCaptionHeight = 495;
inline constexpr int kPanelHeight = 3135;
inline constexpr int kShortPanelWidth = 3855;
inline constexpr int kTwoProcedurePanelWidth = 4215;
inline constexpr int kCircleSize = 1215;  // 81 x 81 pixels
inline constexpr int kEllipseWidth = 1485;  // 99 x 41 pixels
inline constexpr int kEllipseHeight = 615;
inline constexpr int kContentWidthPx = 993;   // X 14880 is pixel column 992
inline constexpr int kContentHeightPx = 665;  // bottom of the buttons

constexpr int panelWidth(InstructionText t)
{
    return t == InstructionText::Short ? kShortPanelWidth : kTwoProcedurePanelWidth;
}
constexpr int pictureWidth(PictureKind k)
{
    return k == PictureKind::Circle ? kCircleSize : kEllipseWidth;
}
constexpr int pictureHeight(PictureKind k)
{
    return k == PictureKind::Circle ? kCircleSize : kEllipseHeight;
}
}  // namespace sheetgeometry

}  // namespace tessavue
