/*
 * Paints one sheet for paper in sheet pixels. paintSheetPage layers the grid (worksheets only),
 * the sheet's drawing with the groups the page kind reveals, the instruction panel and the three
 * view captions, in that order, so each later layer sits on top. sheetHeading names the sheet for
 * page titles, either by its place in the rotation table or by its own number.
 */
#include "print/sheetpage.h"

#include "drawings/sheetdata.h"
#include "print/pagelayout.h"
#include "sheets/rotation.h"
#include "sheets/sheetpainter.h"
#include "sheets/sheetwindow.h"
#include "shell/ui.h"

#include <QCoreApplication>
#include <QPainter>

#include <algorithm>

namespace tessavue {

namespace {
// The texts' own translation context.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(tessavue::SheetPage)
};

// The spacing of the sketching grid, in sheet pixels.
constexpr int kGridCell = twipsToPixels(120);

struct CaptionText {
    CaptionSlot slot;
    const char* text;
};

// The captions' fixed words, each tied to the slot whose place and alignment the sheet supplies.
constexpr CaptionText kCaptionTexts[] = {
    {CaptionSlot::Top, "TOP VIEW"},
    {CaptionSlot::Front, "FRONT VIEW"},
    {CaptionSlot::Side, "SIDE VIEW"},
};

void paintInstructions(QPainter& painter, const ExerciseSheet& sheet)
{
    const bool isShort = sheet.instruction == InstructionText::Short;
    const QRect panel =
        twipsRect(sheet.panelLeft, sheet.panelTop, sheetgeometry::panelWidth(sheet.instruction),
                  sheetgeometry::kPanelHeight);
    // Short instructions get one fill and a bold 12-point sans serif; any other text gets another
    // fill and the standard interface font.
    painter.fillRect(panel, isShort ? QColor(192, 255, 255) : QColor(255, 255, 192));
    painter.setFont(isShort ? sansSerifFont(12, true) : standardUiFont());
    painter.setPen(Qt::black);
    // Cut off at the panel's bottom edge, as on the sheet.
    painter.drawText(panel, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                     instructionDisplayText(sheet.instruction));
}

void paintCaptions(QPainter& painter, const ExerciseSheet& sheet, const QColor& colour)
{
    painter.setFont(sansSerifFont(12));
    painter.setPen(colour);
    for (const CaptionText& caption : kCaptionTexts) {
        // captions is indexed by the slot's enum value.
        const ViewCaption& place = sheet.captions[std::size_t(caption.slot)];
        const QRect box = twipsRect(place.left, place.top, sheetgeometry::kCaptionWidth,
                                    sheetgeometry::kCaptionHeight);
        painter.fillRect(box, Qt::white);  // the caption's box is opaque on the sheet
        const Qt::Alignment align =
            place.align == CaptionAlign::Centre ? Qt::AlignHCenter : Qt::AlignLeft;
        painter.drawText(box, align | Qt::AlignTop, QString::fromLatin1(caption.text));
    }
}

void paintSketchGrid(QPainter& painter)
{
    const QSizeF size = sheetPaperSize();
    const int left = twipsToPixels(sheetgeometry::kDividerX);
    const int right = int(size.width()) - 1;
    const int bottom = int(size.height()) - 1;
    painter.save();
    painter.translate(0.5, 0.5);  // through pixel centres, like the drawing's lines
    painter.setPen(QPen(QColor(kGridGrey, kGridGrey, kGridGrey), 0.5));
    // Vertical lines start one cell right of the divider, so none overlays it. right and bottom
    // are last pixel indices, so a line can fall on the final row or column.
    for (int x = left + kGridCell; x <= right; x += kGridCell)
        painter.drawLine(QLineF(x, 0, x, bottom));
    // Horizontal lines span only the view half, from the divider to the right edge.
    for (int y = 0; y <= bottom; y += kGridCell)
        painter.drawLine(QLineF(left, y, right, y));
    painter.restore();
}
}  // namespace

QString sheetHeading(const ExerciseSheet& sheet)
{
    const auto rotation = std::ranges::find(kRotationTable, sheet.name);
    if (rotation != kRotationTable.end()) {
        // The position is 1-based: the table's third entry heads as "Exercise 3".
        return Text::tr("Exercise %1").arg(rotation - kRotationTable.begin() + 1);
    }
    // The main menu's sheets are Form1 to Form6, Problem 1 to 6.
    return Text::tr("Problem %1").arg(sheet.number);
}

void paintSheetPage(QPainter& painter, const ExerciseSheet& sheet, PageKind kind)
{
    const bool answers = kind == PageKind::AnswerKey;
    RevealSet shown;
    // A worksheet reveals only the object group; an answer key reveals all four groups.
    shown.insert(RevealGroup::Object);
    if (answers)
        shown = RevealSet::all();
    // Beneath the drawing, so that the divider stays whole.
    if (!answers)
        paintSketchGrid(painter);
    paintSheetDrawing(painter, sheet, shown, SheetMedium::Paper);
    paintInstructions(painter, sheet);
    paintCaptions(
        painter, sheet,
        answers ? QColor(Qt::black)
                : QColor(kWorksheetCaptionGrey, kWorksheetCaptionGrey, kWorksheetCaptionGrey));
}

}  // namespace tessavue
