#include "sheets/sheetpainter.h"

#include <QImage>
#include <QPainter>

namespace tessavue {

namespace {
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

void paintSheetDrawing(QPainter& painter, const ExerciseSheet& sheet, RevealSet revealed)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.fillRect(painter.window(), Qt::white);

    // Pictures lie beneath every segment: a line crossing a picture's box stays whole.
    for (const SheetPicture& picture : sheet.pictures) {
        if (revealed.contains(picture.group))
            painter.drawImage(QPoint(twipsToPixels(picture.left), twipsToPixels(picture.top)),
                              pictureImage(picture.kind));
    }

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

    painter.setPen(solid);
    painter.drawLine(twipsToPixels(sheetgeometry::kDividerX), 0,
                     twipsToPixels(sheetgeometry::kDividerX),
                     twipsToPixels(sheetgeometry::kDividerBottom));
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
