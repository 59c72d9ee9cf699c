// Prints the drawing data of every exercise sheet as JSON, so that the end-to-end
// tests check the real window against the very records the program is built from.
#include "drawings/sheetdata.h"
#include "drawings/sheettable.h"

#include <cstdio>
#include <string_view>

namespace {
using namespace tessavue;

// Any value past the three listed cases, including one outside the enum, falls out of the switch
// and prints as "Side".
const char* groupName(RevealGroup group)
{
    switch (group) {
    case RevealGroup::Object:
        return "Object";
    case RevealGroup::Front:
        return "Front";
    case RevealGroup::Top:
        return "Top";
    case RevealGroup::Side:
        break;
    }
    return "Side";
}

// The same pattern: HalfEllipse and any unlisted value both print "HalfEllipse".
const char* kindName(PictureKind kind)
{
    switch (kind) {
    case PictureKind::Circle:
        return "Circle";
    case PictureKind::Ellipse:
        return "Ellipse";
    case PictureKind::HalfEllipse:
        break;
    }
    return "HalfEllipse";
}

void printSheet(const ExerciseSheet& sheet, bool last)
{
    // The name is a string_view and need not end in a zero byte, so it is printed with an explicit
    // length.
    std::printf("  \"%.*s\": {\n", int(sheet.name.size()), sheet.name.data());
    std::printf("    \"instruction\": \"%s\",\n",
                sheet.instruction == InstructionText::Short ? "Short" : "TwoProcedure");
    // The panel is written as left, top, width, height; the width depends on the instruction kind,
    // and the height is one constant for every sheet.
    std::printf("    \"panel\": [%d, %d, %d, %d],\n", sheet.panelLeft, sheet.panelTop,
                sheetgeometry::panelWidth(sheet.instruction), sheetgeometry::kPanelHeight);
    std::printf("    \"viewObjectLeft\": %d,\n", sheet.viewObjectLeft);
    std::printf("    \"focusOrder\": \"%s\",\n", sheet.focusOrder == FocusOrder::ObjectSideTopFront
                                                     ? "ObjectSideTopFront"
                                                     : "FrontTopSideObject");
    std::printf("    \"captions\": [");
    for (std::size_t i = 0; i < sheet.captions.size(); ++i) {
        const ViewCaption& c = sheet.captions[i];
        // The first caption gets no leading separator; each later one is prefixed with ", ".
        std::printf("%s[%d, %d, \"%s\"]", i ? ", " : "", c.left, c.top,
                    c.align == CaptionAlign::Centre ? "Centre" : "Left");
    }
    std::printf("],\n    \"segments\": [\n");
    for (std::size_t i = 0; i < sheet.segments.size(); ++i) {
        const Segment& s = sheet.segments[i];
        // Each segment is [index, x1, y1, x2, y2, style, group]; every entry but the last gets a
        // trailing comma, so the array stays valid JSON.
        std::printf("      [%d, %d, %d, %d, %d, \"%s\", \"%s\"]%s\n", s.index, s.x1, s.y1, s.x2,
                    s.y2, s.style == LineStyle::Dashed ? "Dashed" : "Solid", groupName(s.group),
                    i + 1 < sheet.segments.size() ? "," : "");
    }
    std::printf("    ],\n    \"pictures\": [\n");
    for (std::size_t i = 0; i < sheet.pictures.size(); ++i) {
        const SheetPicture& p = sheet.pictures[i];
        std::printf("      [%d, \"%s\", %d, %d, \"%s\"]%s\n", p.index, kindName(p.kind), p.left,
                    p.top, groupName(p.group), i + 1 < sheet.pictures.size() ? "," : "");
    }
    std::printf("    ]\n  }%s\n", last ? "" : ",");
}
}  // namespace

int main()
{
    // Sheets come out in the order allSheets gives them, as members of one JSON object keyed by
    // name.
    const auto sheets = allSheets();
    std::printf("{\n");
    for (std::size_t i = 0; i < sheets.size(); ++i)
        printSheet(*sheets[i], i + 1 == sheets.size());
    std::printf("}\n");
    return 0;
}
