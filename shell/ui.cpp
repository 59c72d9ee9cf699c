#include "shell/ui.h"

#include <QtMath>

namespace tessavue {

namespace {
QFont makeFont(const QString& family, double points, bool bold, bool italic)
{
    QFont font(family);
    font.setPixelSize(qRound(points * 96.0 / 72.0));
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}
}  // namespace

QFont sansSerifFont(double points, bool bold, bool italic)
{
    return makeFont(QStringLiteral("MS Sans Serif"), points, bold, italic);
}

QFont serifFont(double points, bool bold, bool italic)
{
    return makeFont(QStringLiteral("Times New Roman"), points, bold, italic);
}

QFont standardUiFont()
{
    return sansSerifFont(8.25);
}

void installFontSubstitutions()
{
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"),
                              QStringLiteral("Liberation Serif"));
}

}  // namespace tessavue
