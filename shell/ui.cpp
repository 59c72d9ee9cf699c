/*
 * Builds pixel-sized QFonts from point sizes, at a fixed 96 pixels per inch, on the sans-serif and
 * serif families the platform layer names.
 */
#include "shell/ui.h"

#include "platform/fonts.h"

#include <QtMath>

namespace tessavue {

namespace {
QFont makeFont(const QString& family, double points, bool bold, bool italic)
{
    QFont font(family);
    // For example 8.25 pt becomes 8.25 × 96 / 72 = 11 px, and 14.25 pt becomes 19 px.
    font.setPixelSize(qRound(points * 96.0 / 72.0));
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}
}  // namespace

QFont sansSerifFont(double points, bool bold, bool italic)
{
    return makeFont(QString::fromLatin1(sansSerifFamily()), points, bold, italic);
}

QFont serifFont(double points, bool bold, bool italic)
{
    return makeFont(QString::fromLatin1(serifFamily()), points, bold, italic);
}

QFont standardUiFont()
{
    return sansSerifFont(8.25);
}

}  // namespace tessavue
