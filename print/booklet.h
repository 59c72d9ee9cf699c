// A set of sheets on paper: the pages in order with their titles and footers, painted
// onto a printer or written as a PDF file.
#pragma once

#include "print/sheetpage.h"

#include <QList>
#include <QPageSize>
#include <QString>

#include <cstdint>

class QPagedPaintDevice;

namespace tessavue {

struct ExerciseSheet;

enum class SheetContent : std::uint8_t { Worksheet, AnswerKey, Both };

struct Booklet {
    QList<const ExerciseSheet*> sheets;
    SheetContent content = SheetContent::Both;
};

// The kinds of page each sheet gets, worksheet first.
QList<PageKind> pageKinds(SheetContent content);

// Paints every page onto a device whose page layout is set; false when the device
// cannot be painted on.
bool paintBooklet(QPagedPaintDevice& device, const Booklet& booklet);

// What the booklet holds, in words: "worksheet", "answer keys", "worksheets and
// answer keys" and so on.
QString bookletContentName(const Booklet& booklet);

// The document title a PDF or a print job carries.
QString bookletTitle(const Booklet& booklet);

// The whole booklet as PDF, built in memory.
QByteArray bookletPdf(const Booklet& booklet, QPageSize::PageSizeId pageSize);

// Writes the booklet to path, replacing any file there only with a complete new one.
// An empty result means success; otherwise it is the reason, for the user.
QString writeBookletPdf(const QString& path, const Booklet& booklet,
                        QPageSize::PageSizeId pageSize);

}  // namespace tessavue
