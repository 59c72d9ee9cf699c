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

void paintSheetDrawing(QPainter& painter, const ExerciseSheet& sheet, RevealSet revealed);

// The segments of the revealed groups alone, over whatever is painted already; the
// sketch layer draws them again over the learner's lines so the answer stays on top.
void paintSegments(QPainter& painter, const ExerciseSheet& sheet, RevealSet revealed);

// The pixel rectangle, in the sheet's client coordinates, that holds every member of
// one group; what a reveal needs to repaint.
QRect groupBounds(const ExerciseSheet& sheet, RevealGroup group);

// The bitmap of a picture kind, loaded once.
const QImage& pictureImage(PictureKind kind);

}  // namespace tessavue
