/*
 * Turns a Booklet into paper pages. pageKinds decides which kinds of page each sheet gets, and
 * paintBooklet walks the sheets and kinds in order, painting a title, a footer and the scaled
 * sheet on each page. bookletPdf runs that painting into a PDF held in memory. writeBookletPdf
 * builds that PDF whole and only then writes it through a QSaveFile, returning an empty string on
 * success and a reason for the user on failure. bookletTitle supplies the title the PDF carries.
 */
#include "print/booklet.h"

#include "drawings/sheetdata.h"
#include "print/pagelayout.h"
#include "shell/appinfo.h"
#include "shell/stringview.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace tessavue {

namespace {
// The texts' own translation context.
struct Text {
    Q_DECLARE_TR_FUNCTIONS(tessavue::Booklet)
};

QFont paperFont(qreal points, bool bold = false)
{
    // Point sized: the title and footer are measured on the page, not on the sheet.
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// The heading and sheet name go on the left and the page's kind on the right, both aligned to the
// top of the same title box.
void paintTitle(QPainter& painter, const QRectF& box, const ExerciseSheet& sheet, PageKind kind)
{
    painter.setPen(Qt::black);
    painter.setFont(paperFont(14, true));
    painter.drawText(box, Qt::AlignLeft | Qt::AlignTop,
                     Text::tr("%1 \u2013 %2").arg(sheetHeading(sheet), toQString(sheet.name)));
    painter.setFont(paperFont(12));
    painter.drawText(box, Qt::AlignRight | Qt::AlignTop,
                     kind == PageKind::Worksheet ? Text::tr("Worksheet") : Text::tr("Answer key"));
}

// The program name and version go at the bottom left and "Page N of M" at the bottom right; page
// counts from 1 across the whole booklet, not per sheet.
void paintFooter(QPainter& painter, const QRectF& box, int page, int pages)
{
    painter.setPen(Qt::black);
    painter.setFont(paperFont(9));
    painter.drawText(box, Qt::AlignLeft | Qt::AlignBottom,
                     Text::tr("%1 %2").arg(QString::fromLatin1(kApplicationTitle), versionText()));
    painter.drawText(box, Qt::AlignRight | Qt::AlignBottom,
                     Text::tr("Page %1 of %2").arg(page).arg(pages));
}
}  // namespace

// Both, and any value outside the listed cases, falls through to a worksheet page followed by an
// answer key page.
QList<PageKind> pageKinds(SheetContent content)
{
    switch (content) {
    case SheetContent::Worksheet:
        return {PageKind::Worksheet};
    case SheetContent::AnswerKey:
        return {PageKind::AnswerKey};
    case SheetContent::Both:
        break;
    }
    return {PageKind::Worksheet, PageKind::AnswerKey};
}

bool paintBooklet(QPagedPaintDevice& device, const Booklet& booklet)
{
    const QList<PageKind> kinds = pageKinds(booklet.content);
    // One page per sheet and kind: three sheets with Both give 6 pages, numbered 1 to 6 in the
    // footers.
    const int pages = int(booklet.sheets.size() * kinds.size());
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    // The painter's origin is the printable area's top-left corner.
    const int dpi = device.logicalDpiY();
    // Only the paint rectangle's size is used, placed at the origin. layoutPage takes the device's
    // logical vertical DPI as its units per inch, since the device is painted in those pixels.
    const QRectF printable(QPointF(0, 0), device.pageLayout().paintRectPixels(dpi).size());
    const PageBoxes boxes = layoutPage(printable, dpi);
    int page = 0;
    for (const ExerciseSheet* sheet : booklet.sheets) {
        for (const PageKind kind : kinds) {
            // The device starts with one page, so a new page is asked for only before each page
            // after the first; if the device refuses, the result is false.
            if (page > 0 && !device.newPage())
                return false;
            ++page;
            paintTitle(painter, boxes.title, *sheet, kind);
            paintFooter(painter, boxes.footer, page, pages);
            // restore undoes the clip and the sheet-pixel transform, so the next page's title and
            // footer are painted in page units again.
            painter.save();
            painter.setClipRect(boxes.sheet);
            painter.translate(boxes.sheet.topLeft());
            painter.scale(boxes.scale, boxes.scale);
            paintSheetPage(painter, *sheet, kind);
            painter.restore();
        }
    }
    return painter.end();
}

QString bookletContentName(const Booklet& booklet)
{
    // The singular forms are used only for exactly one sheet; an empty booklet reads as plural.
    const bool one = booklet.sheets.size() == 1;
    QString what;
    switch (booklet.content) {
    case SheetContent::Worksheet:
        what = one ? Text::tr("worksheet") : Text::tr("worksheets");
        break;
    case SheetContent::AnswerKey:
        what = one ? Text::tr("answer key") : Text::tr("answer keys");
        break;
    case SheetContent::Both:
        what = one ? Text::tr("worksheet and answer key") : Text::tr("worksheets and answer keys");
        break;
    }
    return what;
}

QString bookletTitle(const Booklet& booklet)
{
    const QString what = bookletContentName(booklet);
    // A single sheet names itself, as in "Problem 2 (name): worksheet"; several sheets take the
    // program's title instead.
    if (booklet.sheets.size() == 1) {
        const ExerciseSheet& sheet = *booklet.sheets.front();
        return Text::tr("%1 (%2): %3").arg(sheetHeading(sheet), toQString(sheet.name), what);
    }
    return Text::tr("%1: %2").arg(QString::fromLatin1(kApplicationTitle), what);
}

QByteArray bookletPdf(const Booklet& booklet, QPageSize::PageSizeId pageSize)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(paperPageLayout(pageSize));
        writer.setTitle(bookletTitle(booklet));
        writer.setCreator(
            QStringLiteral("%1 %2").arg(QString::fromLatin1(kApplicationTitle), versionText()));
        // A failed paint returns an empty array, which writeBookletPdf reads as failure.
        if (!paintBooklet(writer, booklet))
            return {};
    }
    return pdf;
}

QString writeBookletPdf(const QString& path, const Booklet& booklet, QPageSize::PageSizeId pageSize)
{
    const QString shown = QDir::toNativeSeparators(path);
    // The folder is checked first so that its absence gets its own message rather than a generic
    // open error.
    const QFileInfo folder(QFileInfo(path).absolutePath());
    if (!folder.isDir())
        return Text::tr("Cannot write %1: the folder %2 does not exist.")
            .arg(shown, QDir::toNativeSeparators(folder.filePath()));

    // Built whole before the file is touched, so a failure leaves nothing behind.
    const QByteArray pdf = bookletPdf(booklet, pageSize);
    if (pdf.isEmpty())
        return Text::tr("Cannot write %1: the pages could not be drawn.").arg(shown);

    // QSaveFile writes to a temporary file and replaces the target only on commit, so an existing
    // file stays as it was on each failure path below.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Text::tr("Cannot write %1: %2").arg(shown, file.errorString());
    // A short write or a failed flush (a full disk) must not be committed.
    if (file.write(pdf) != pdf.size() || !file.flush()) {
        // The reason is taken before cancelWriting, so the message reports the failed write.
        const QString reason = file.errorString();
        file.cancelWriting();
        return Text::tr("Cannot write %1: %2").arg(shown, reason);
    }
    if (!file.commit())
        return Text::tr("Cannot write %1: %2").arg(shown, file.errorString());
    return {};
}

}  // namespace tessavue
