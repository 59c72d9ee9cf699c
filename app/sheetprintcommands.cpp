/*
 * Adds three context-menu actions to each sheet window and carries them out: printing goes through
 * a print preview, and both exports write a PDF booklet through a save dialog. Each command first
 * asks, with ContentDialog, whether the worksheet, the answer key or both go on paper; cancelling
 * that dialog or a later one ends the command with no other effect. Printing and the single export
 * use only the window's own sheet, while export-all takes every sheet in table order. All three
 * use the locale's paper size, and the two exports share a remembered folder for the rest of the
 * run.
 */
#include "app/sheetprintcommands.h"

#include "drawings/sheetdata.h"
#include "drawings/sheettable.h"
#include "print/booklet.h"
#include "print/pagelayout.h"
#include "sheets/sheetwindow.h"
#include "shell/appinfo.h"
#include "shell/stringview.h"

#include <QAction>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QStandardPaths>
#include <QVBoxLayout>

namespace tessavue {

namespace {
// The commands' texts, in their own translation context.
struct Text {
    // Gives Text::tr the context tessavue::SheetPrintCommands, the same context string
    // ContentDialog passes to QCoreApplication::translate, so both share one set of translations.
    Q_DECLARE_TR_FUNCTIONS(tessavue::SheetPrintCommands)
};

// The folder the last export went to, proposed for the next one in this run.
QString& lastFolder()
{
    // A function-local static, empty until the first export sets it; it is kept in memory only.
    static QString folder;
    return folder;
}

// "Form5 worksheet.pdf", "Tessavue Projections answer keys.pdf".
QString proposedFileName(const Booklet& booklet)
{
    // The sheet's name is used only for a single sheet; export-all or any other list takes the
    // application title.
    const QString prefix = booklet.sheets.size() == 1
                               ? toQString(booklet.sheets.front()->name)
                               : QString::fromLatin1(kApplicationTitle);
    return QStringLiteral("%1 %2.pdf").arg(prefix, bookletContentName(booklet));
}

// The user's documents folder, or home where there is none.
QString startFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The home folder is used when the documents folder does not exist.
    return QDir(documents).exists() ? documents : QDir::homePath();
}

// nullopt on Cancel or when the dialog is closed; the callers then stop before any other dialog.
std::optional<SheetContent> askContent(QWidget* parent, const QString& title)
{
    ContentDialog dialog(title, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.content();
}

QList<const ExerciseSheet*> everySheet()
{
    QList<const ExerciseSheet*> sheets;
    for (const ExerciseSheet* sheet : allSheets())
        sheets.append(sheet);
    return sheets;
}

void exportPdf(SheetWindow& window, QList<const ExerciseSheet*> sheets, const QString& title)
{
    const std::optional<SheetContent> content = askContent(&window, title);
    if (!content)
        return;
    const Booklet booklet{std::move(sheets), *content};
    // Only the first export of a run starts in the documents folder; later exports start where the
    // previous file went.
    if (lastFolder().isEmpty())
        lastFolder() = startFolder();
    QFileDialog dialog(&window, title, QDir(lastFolder()).filePath(proposedFileName(booklet)),
                       Text::tr("PDF documents (*.pdf)"));
    dialog.setObjectName(QStringLiteral("exportPdfDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(proposedFileName(booklet));
    // Cancelling leaves lastFolder as it was.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const QString path = dialog.selectedFiles().front();
    // Remembered before writing, so even a failed write moves the next proposal to that folder.
    lastFolder() = QFileInfo(path).absolutePath();
    // A failure comes back as a message and is shown as a warning titled like the command; success
    // shows nothing.
    const QString error = writeBookletPdf(path, booklet, localPageSize(paperLocale()));
    if (!error.isEmpty())
        QMessageBox::warning(&window, title, error);
}

void print(SheetWindow& window)
{
    const QString title = Text::tr("Print");
    const std::optional<SheetContent> content = askContent(&window, title);
    if (!content)
        return;
    // The booklet points to the window's sheet and lives in this stack frame; the paint lambda
    // captures it by reference, which holds because preview.exec() returns before print does.
    const Booklet booklet{{&window.sheet()}, *content};
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(paperPageLayout(localPageSize(paperLocale())));
    printer.setDocName(bookletTitle(booklet));
    QPrintPreviewDialog preview(&printer, &window);
    // Qt emits paintRequested each time the preview needs pages, on opening and again when
    // printing from it, so paintBooklet can run several times for one command.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&booklet](QPrinter* target) { paintBooklet(*target, booklet); });
    preview.exec();
}
}  // namespace

// Each radio button is parented to the dialog, which deletes it; the ampersands give W, A and B as
// keyboard mnemonics.
ContentDialog::ContentDialog(const QString& title, QWidget* parent)
    : QDialog(parent),
      m_worksheet(new QRadioButton(
          QCoreApplication::translate("tessavue::SheetPrintCommands",
                                      "&Worksheet: instructions, pictorial and a sketching grid"),
          this)),
      m_answers(new QRadioButton(QCoreApplication::translate("tessavue::SheetPrintCommands",
                                                             "&Answer key: everything revealed"),
                                 this)),
      m_both(new QRadioButton(
          QCoreApplication::translate("tessavue::SheetPrintCommands", "&Both, worksheet first"),
          this))
{
    setWindowTitle(title);
    setObjectName(QStringLiteral("contentDialog"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(
        QCoreApplication::translate("tessavue::SheetPrintCommands", "What goes on paper?"), this));
    layout->addWidget(m_worksheet);
    layout->addWidget(m_answers);
    layout->addWidget(m_both);
    // Both is preselected, so accepting straight away puts the worksheet and the answer key on
    // paper.
    m_both->setChecked(true);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

// The three radio buttons share a parent and are auto-exclusive, so at most one is checked; Both
// is returned whenever neither of the other two is.
SheetContent ContentDialog::content() const
{
    if (m_worksheet->isChecked())
        return SheetContent::Worksheet;
    if (m_answers->isChecked())
        return SheetContent::AnswerKey;
    return SheetContent::Both;
}

// Each action is parented to the window, and the window is the context of each connection, so the
// lambdas' reference to window never outlives it.
void addPrintCommands(SheetWindow& window)
{
    auto* printAction = new QAction(Text::tr("&Print\u2026"), &window);
    printAction->setObjectName(QStringLiteral("printSheet"));
    printAction->setShortcut(QKeySequence::Print);
    QObject::connect(printAction, &QAction::triggered, &window, [&window] { print(window); });

    auto* exportAction = new QAction(Text::tr("&Export as PDF\u2026"), &window);
    exportAction->setObjectName(QStringLiteral("exportSheetPdf"));
    QObject::connect(exportAction, &QAction::triggered, &window, [&window] {
        // Only the window's own sheet goes into the booklet.
        exportPdf(window, {&window.sheet()}, Text::tr("Export as PDF"));
    });

    auto* exportAllAction = new QAction(Text::tr("Export &all sheets as PDF\u2026"), &window);
    exportAllAction->setObjectName(QStringLiteral("exportAllSheetsPdf"));
    QObject::connect(exportAllAction, &QAction::triggered, &window, [&window] {
        // The sheet list is built at each trigger, in table order, independent of the sheet shown.
        exportPdf(window, everySheet(), Text::tr("Export all sheets as PDF"));
    });

    // The actions are added in this order: print, then the two exports.
    window.addContextAction(printAction);
    window.addContextAction(exportAction);
    window.addContextAction(exportAllAction);
}

}  // namespace tessavue
