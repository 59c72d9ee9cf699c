/*
 * Places a sheet on a landscape page. paperPageLayout fixes the paper and its margins, and
 * layoutPage divides the printable area into a title strip, a footer strip and the room between
 * them, where the sheet is scaled to fit. localPageSize and paperLocale pick Letter or A4 from the
 * environment's locale.
 */
#include "print/pagelayout.h"

#include "drawings/sheetdata.h"

#include <QLocale>
#include <QMarginsF>
#include <QPageLayout>

#include <algorithm>

namespace tessavue {

namespace {
// The strip heights are in inches and the margin on every side is in millimetres; layoutPage
// converts the inches with its unitsPerInch.
constexpr qreal kTitleInches = 0.45;
constexpr qreal kFooterInches = 0.3;
constexpr qreal kMarginMillimetres = 10;
}  // namespace

QSizeF sheetPaperSize()
{
    // The divider's last pixel row is part of the drawing.
    return {sheetgeometry::kContentWidthPx, twipsToPixels(sheetgeometry::kDividerBottom) + 1};
}

PageBoxes layoutPage(const QRectF& printable, qreal unitsPerInch)
{
    PageBoxes boxes{};
    const qreal titleHeight = kTitleInches * unitsPerInch;
    const qreal footerHeight = kFooterInches * unitsPerInch;
    boxes.title = QRectF(printable.left(), printable.top(), printable.width(), titleHeight);
    boxes.footer = QRectF(printable.left(), printable.bottom() - footerHeight, printable.width(),
                          footerHeight);
    // This is the room between the strips. A printable area too short for both strips gives zero
    // height, and so a scale of zero.
    const QRectF room(printable.left(), boxes.title.bottom(), printable.width(),
                      std::max<qreal>(0, boxes.footer.top() - boxes.title.bottom()));
    const QSizeF sheet = sheetPaperSize();
    // Taking the smaller ratio keeps the aspect. For example, a 1000 by 700 area at 100 units per
    // inch leaves room of 1000 by 625; a 500 by 500 sheet then scales by 1.25 to 625 by 625,
    // starting 187.5 in from the left at the room's top.
    boxes.scale = std::min(room.width() / sheet.width(), room.height() / sheet.height());
    const QSizeF size = sheet * boxes.scale;
    boxes.sheet =
        QRectF(QPointF(room.left() + (room.width() - size.width()) / 2, room.top()), size);
    return boxes;
}

QPageLayout paperPageLayout(QPageSize::PageSizeId size)
{
    const QMarginsF margins(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres,
                            kMarginMillimetres);
    return QPageLayout(QPageSize(size), QPageLayout::Landscape, margins, QPageLayout::Millimeter);
}

QPageSize::PageSizeId localPageSize(const QLocale& locale)
{
    // The territories whose paper is US Letter.
    static constexpr QLocale::Territory kLetter[] = {
        QLocale::Belize,       QLocale::Canada,      QLocale::Chile,      QLocale::Colombia,
        QLocale::CostaRica,    QLocale::Guatemala,   QLocale::Mexico,     QLocale::Nicaragua,
        QLocale::Panama,       QLocale::Philippines, QLocale::PuertoRico, QLocale::ElSalvador,
        QLocale::UnitedStates, QLocale::Venezuela,
    };
    return std::ranges::find(kLetter, locale.territory()) != std::end(kLetter) ? QPageSize::Letter
                                                                               : QPageSize::A4;
}

QLocale paperLocale()
{
    for (const char* variable : {"LC_ALL", "LC_PAPER", "LANG"}) {
        const QByteArray value = qgetenv(variable);
        if (!value.isEmpty())
            return QLocale(QString::fromLocal8Bit(value).section(QLatin1Char('.'), 0, 0));
    }
    return QLocale::system();
}

}  // namespace tessavue
