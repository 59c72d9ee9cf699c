// Turns the welcome panel's computer drawing into a square application icon:
// the white around the drawing becomes transparent (the white inside it, the screen
// and the cabinet, stays white, so the icon reads on dark panels too), and the
// drawing is centred and scaled to the requested size.
//
// Usage: tessavue-makeicon DRAWING.pbm ICON.png SIZE
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPoint>
#include <QString>

#include <cstdio>

namespace {

// Every white pixel that a path of white pixels joins to the border.
void clearOutside(QImage& image)
{
    const QRgb white = qRgb(255, 255, 255);
    QList<QPoint> pending;
    const auto visit = [&](int x, int y) {
        if (image.rect().contains(x, y) && image.pixel(x, y) == white) {
            image.setPixel(x, y, qRgba(0, 0, 0, 0));
            pending.append(QPoint(x, y));
        }
    };
    for (int x = 0; x < image.width(); ++x) {
        visit(x, 0);
        visit(x, image.height() - 1);
    }
    for (int y = 0; y < image.height(); ++y) {
        visit(0, y);
        visit(image.width() - 1, y);
    }
    while (!pending.isEmpty()) {
        const QPoint p = pending.takeLast();
        visit(p.x() + 1, p.y());
        visit(p.x() - 1, p.y());
        visit(p.x(), p.y() + 1);
        visit(p.x(), p.y() - 1);
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    if (argc != 4) {
        std::fprintf(stderr, "usage: tessavue-makeicon DRAWING ICON.png SIZE\n");
        return 2;
    }
    const int size = QString::fromLocal8Bit(argv[3]).toInt();
    QImage drawing(QString::fromLocal8Bit(argv[1]));
    if (drawing.isNull() || size < 16) {
        std::fprintf(stderr, "tessavue-makeicon: cannot read %s, or size %s too small\n", argv[1],
                     argv[3]);
        return 1;
    }
    drawing = drawing.convertToFormat(QImage::Format_ARGB32);
    clearOutside(drawing);

    // A small margin, as icon themes leave around their drawings.
    const int room = size - 2 * (size / 32);
    const QImage scaled = drawing.scaled(room, room, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QImage icon(size, size, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    painter.drawImage((size - scaled.width()) / 2, (size - scaled.height()) / 2, scaled);
    painter.end();
    if (!icon.save(QString::fromLocal8Bit(argv[2]), "PNG")) {
        std::fprintf(stderr, "tessavue-makeicon: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
