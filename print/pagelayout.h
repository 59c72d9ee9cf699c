// Where a sheet goes on a printed page. Pure geometry, in whatever unit the page is
// measured in, so that the tests can find a sheet pixel on a rasterised page.
#pragma once

#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QRectF>
#include <QSizeF>

#include <optional>

namespace tessavue {

// The part of a sheet that goes on paper, in sheet pixels: its full width and height
// down to the divider's end. The buttons below it have no meaning on paper.
QSizeF sheetPaperSize();

struct PageBoxes {
    QRectF title;   // a strip along the top of the printable area
    QRectF sheet;   // the sheet, as large as fits, aspect kept, centred across
    QRectF footer;  // a strip along the bottom
    qreal scale;    // page units per sheet pixel
};

// Splits the printable area of a landscape page measured in page units of which
// unitsPerInch make an inch.
PageBoxes layoutPage(const QRectF& printable, qreal unitsPerInch);

// Every page is landscape with the same margins.
QPageLayout paperPageLayout(QPageSize::PageSizeId size);

// The paper size people use where the locale's territory is: Letter in the Americas'
// Letter countries and the Philippines, A4 elsewhere.
QPageSize::PageSizeId localPageSize(const QLocale& locale);

// The locale that decides the paper size: LC_ALL, then LC_PAPER, then LANG.
QLocale paperLocale();

}  // namespace tessavue
