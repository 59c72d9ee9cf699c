#include "sheets/sheetpainter.h"

#include <QImage>
#include <QPainter>
#include <QRectF>

namespace tessavue {

namespace {
// The outline of each bitmap as a box of pixel indices (the outermost black pixels'
// rows and columns), where the paper version draws its curve through pixel centres.
QRectF outlineBox(PictureKind kind)
{
    return kind == PictureKind::Circle ? QRectF(4, 10, 69, 62) : QRectF(2, 11, 87, 18);
}

void paintPictureOutline(QPainter& painter, const SheetPicture& picture)
{
    const QPointF topLeft(twipsToPixels(picture.left), twipsToPixels(picture.top));
    // The bitmaps are opaque; so is the paper version, over the picture's whole box.
    painter.fillRect(QRectF(topLeft - QPointF(0.5, 0.5),
                            QSizeF(twipsToPixels(sheetgeometry::pictureWidth(picture.kind)),
                                   twipsToPixels(sheetgeometry::pictureHeight(picture.kind)))),
                     Qt::white);
    const QRectF box = outlineBox(picture.kind).translated(topLeft);
    if (picture.kind == PictureKind::HalfEllipse)
        painter.drawArc(box, 180 * 16, 180 * 16);  // the lower half, ends included
    else
        painter.drawEllipse(box);
}

QImage loadPicture(const char* resource)
{
    // Converted once so that painting blits instead of expanding a mono bitmap.
    return QImage(QString::fromLatin1(resource)).convertToFormat(QImage::Format_RGB32);
}
}  // namespace

const QImage& pictureImage(PictureKind kind)
{
    static const QImage circle = loadPicture(":/circle.pbm");
    static const QImage ellipse = loadPicture(":/ellipse.pbm");
    static const QImage halfEllipse = loadPicture(":/halfellipse.pbm");
    switch (kind) {
    case PictureKind::Circle:
        return circle;
    case PictureKind::Ellipse:
        return ellipse;
    case PictureKind::HalfEllipse:
        break;
    }
    return halfEllipse;
}

void paintSheetDrawing(QPainter& painter, const ExerciseSheet& sheet, RevealSet revealed,
                       SheetMedium medium)
{
    const bool paper = medium == SheetMedium::Paper;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, paper);
    if (paper) {
        // A one-pixel line at x covers the pixel column from x to x + 1 on screen;
        // on paper the same stroke runs along that column's centre.
        painter.translate(0.5, 0.5);
    } else {
        painter.fillRect(painter.window(), Qt::white);
    }

    const QPen solid(Qt::black, 1, Qt::SolidLine, Qt::FlatCap);
    const QPen dashed(Qt::black, 1, Qt::DashLine, Qt::FlatCap);

    // Pictures lie beneath every segment: a line crossing a picture's box stays whole.
    painter.setPen(solid);
    for (const SheetPicture& picture : sheet.pictures) {
        if (!revealed.contains(picture.group))
            continue;
        if (paper)
            paintPictureOutline(painter, picture);
        else
            painter.drawImage(QPoint(twipsToPixels(picture.left), twipsToPixels(picture.top)),
                              pictureImage(picture.kind));
    }

    paintSegments(painter, sheet, revealed);

    painter.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(twipsToPixels(sheetgeometry::kDividerX), 0,
                     twipsToPixels(sheetgeometry::kDividerX),
                     twipsToPixels(sheetgeometry::kDividerBottom));
    painter.restore();
}

void paintSegments(QPainter& painter, const ExerciseSheet& sheet, RevealSet revealed)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    // Dash gaps stay transparent, so a solid edge under a hidden one stays solid.
    painter.setBackgroundMode(Qt::TransparentMode);
    const QPen solid(Qt::black, 1, Qt::SolidLine, Qt::FlatCap);
    const QPen dashed(Qt::black, 1, Qt::DashLine, Qt::FlatCap);
    for (const Segment& segment : sheet.segments) {
        if (!revealed.contains(segment.group))
            continue;
        painter.setPen(segment.style == LineStyle::Dashed ? dashed : solid);
        painter.drawLine(twipsToPixels(segment.x1), twipsToPixels(segment.y1),
                         twipsToPixels(segment.x2), twipsToPixels(segment.y2));
    }
    painter.restore();
}

QRect groupBounds(const ExerciseSheet& sheet, RevealGroup group)
{
    QRect bounds;
    for (const Segment& segment : sheet.segments) {
        if (segment.group == group)
            bounds |= QRect(QPoint(twipsToPixels(segment.x1), twipsToPixels(segment.y1)),
                            QPoint(twipsToPixels(segment.x2), twipsToPixels(segment.y2)))
                          .normalized()
                          .adjusted(0, 0, 1, 1);
    }
    for (const SheetPicture& picture : sheet.pictures) {
        if (picture.group == group)
            bounds |= QRect(twipsToPixels(picture.left), twipsToPixels(picture.top),
                            twipsToPixels(sheetgeometry::pictureWidth(picture.kind)),
                            twipsToPixels(sheetgeometry::pictureHeight(picture.kind)));
    }
    return bounds;
}

}  // namespace tessavue
