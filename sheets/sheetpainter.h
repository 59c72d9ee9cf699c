// Draws a sheet's drawings: the pictures and segments of the revealed groups, over
// a white background, with the divider. Captions, the instruction panel and the
// buttons are widgets of their own.
#pragma once

#include "drawings/sheetdata.h"
#include "sheets/revealset.h"

class QPainter;
class QImage;
class QRect;

namespace tessavue {

// Where the drawing goes. On screen every picture is its bitmap, pixel for pixel, over
// a white background. On paper the painter maps sheet pixels onto the page: the
// paper's own white stays, lines keep the width of one sheet pixel, and each picture
// becomes a smooth outline in the same box, so that print is crisp at any resolution.
enum class SheetMedium : unsigned char { Screen, Paper };

void paintSheetDrawing(QPainter& painter, const ExerciseSheet& sheet, RevealSet revealed,
                       SheetMedium medium = SheetMedium::Screen);

// The segments of the revealed groups alone, over whatever is painted already; the
// sketch layer draws them again over the learner's lines so the answer stays on top.
void paintSegments(QPainter& painter, const ExerciseSheet& sheet, RevealSet revealed);

// The pixel rectangle, in the sheet's client coordinates, that holds every member of
// one group; what a reveal needs to repaint.
QRect groupBounds(const ExerciseSheet& sheet, RevealGroup group);

// The bitmap of a picture kind, loaded once.
const QImage& pictureImage(PictureKind kind);

}  // namespace tessavue
