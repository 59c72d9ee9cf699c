/*
 * Handles runs started with arguments, in two phases. Before the QApplication exists,
 * prepareCommandLine moves the run to the offscreen platform when any argument is one of the
 * program's own. Afterwards runCommandLine parses the options and, for --export-pdf, fills a
 * booklet and writes it as a PDF without opening a window. A run with no arguments gets nullopt
 * and starts normally. Every error goes through fail, which prints the application name and the
 * message to stderr and returns status 1, or 2 when the licence is still pending.
 */
#include "app/commandline.h"

#include "drawings/sheetdata.h"
#include "drawings/sheettable.h"
#include "print/booklet.h"
#include "print/pagelayout.h"
#include "shell/appinfo.h"
#include "shell/program.h"
#include "shell/statefile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QTextStream>

#include <cstdio>
#include <cstring>

namespace tessavue {

namespace {
// The texts' own translation context.
struct Text {
    // Gives Text::tr the context tessavue::CommandLine, keeping these texts apart from other
    // files' translations.
    Q_DECLARE_TR_FUNCTIONS(tessavue::CommandLine)
};

// Returns the status so that a caller can write return fail(...) in one step.
int fail(const QString& message, int status = 1)
{
    QTextStream(stderr) << QCoreApplication::applicationName() << ": " << message << '\n';
    return status;
}

// Qt's own options (-platform, -style, ...) have a single dash; everything the
// program itself understands is spelt with two, or is one of the short help forms.
bool isProgramArgument(const char* argument)
{
    // So "--export-pdf" belongs to the program while "-platform offscreen" stays with Qt; a bare
    // "--" also counts, since only two characters are compared.
    return std::strncmp(argument, "--", 2) == 0 || std::strcmp(argument, "-h") == 0
           || std::strcmp(argument, "-v") == 0 || std::strcmp(argument, "-?") == 0;
}

struct Parsed {
    Booklet booklet;
    // Only a starting value: runCommandLine always replaces it with the locale's size before it
    // reads --page-size.
    QPageSize::PageSizeId pageSize = QPageSize::A4;
};

// Matches each comma-separated name against every sheet's name, ignoring case, so "form3" finds
// Form3. The scan does not stop at a match, so if two sheets shared a name the last would win.
// Order and repeats are kept: "Form2,Form2" yields two entries.
std::optional<QList<const ExerciseSheet*>> parseSheets(const QString& list, QString* error)
{
    QList<const ExerciseSheet*> sheets;
    for (const QString& item : list.split(QLatin1Char(','))) {
        const QString name = item.trimmed();
        const ExerciseSheet* found = nullptr;
        for (const ExerciseSheet* sheet : allSheets()) {
            if (name.compare(QLatin1String(sheet->name.data(), qsizetype(sheet->name.size())),
                             Qt::CaseInsensitive)
                == 0)
                found = sheet;
        }
        // An empty item, as in "Form1,,Form2" or an empty list, gets its own message; the first
        // bad item ends the parse with nullopt and error set.
        if (!found) {
            *error =
                name.isEmpty()
                    ? Text::tr("--sheets has an empty name in \"%1\"").arg(list)
                    : Text::tr("unknown sheet \"%1\" (the sheets are Form1 to Form18)").arg(name);
            return std::nullopt;
        }
        sheets.append(found);
    }
    return sheets;
}
}  // namespace

// Must run before QApplication is constructed, because the platform plugin is chosen then; the
// first argument of the program's own is enough, and a run with only Qt's single-dash options
// keeps its normal platform.
void prepareCommandLine(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        if (isProgramArgument(argv[i])) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
            return;
        }
    }
}

std::optional<int> runCommandLine(const StateFolder& state)
{
    const QStringList arguments = QCoreApplication::arguments();
    // Only the program path: a plain start, left to the caller.
    if (arguments.size() <= 1)
        return std::nullopt;

    QCommandLineParser parser;
    parser.setApplicationDescription(
        Text::tr("Tessavue Projections: drill in multiview (three-view) technical drawing.\n"
                 "Started without options it opens its window. With --export-pdf it writes "
                 "worksheets and answer keys as a PDF file instead, without opening a window "
                 "or needing a display.\n\n"
                 "Exit status: 0 done; 1 bad input or the file could not be written (nothing is "
                 "half-written: an existing file is replaced only by a complete new one); 2 the "
                 "licence has not been accepted yet (start the program once and accept it)."));
    parser.addHelpOption();
    parser.addVersionOption();
    const QCommandLineOption exportOption(
        QStringLiteral("export-pdf"),
        Text::tr("Write worksheets and answer keys to <file> as a PDF booklet: per sheet, a "
                 "worksheet page with a sketching grid, then its answer key."),
        Text::tr("file"));
    const QCommandLineOption sheetsOption(
        QStringLiteral("sheets"),
        Text::tr("The sheets to include, in this order, separated by commas (Form1 to Form6 are "
                 "Problems 1 to 6, Form7 to Form18 the twelve exercises). Default: all eighteen, "
                 "Form1 to Form18."),
        Text::tr("names"));
    const QCommandLineOption contentOption(
        QStringLiteral("content"),
        Text::tr("What goes on paper for each sheet: worksheet, answers or both (worksheet "
                 "first). Default: both."),
        Text::tr("what"));
    const QCommandLineOption pageSizeOption(
        QStringLiteral("page-size"),
        Text::tr("A4 or Letter, printed landscape. Default: the paper size of your locale."),
        Text::tr("size"));
    parser.addOptions({exportOption, sheetsOption, contentOption, pageSizeOption});

    // Unknown options and missing option values fail here with Qt's own message and status 1.
    if (!parser.parse(arguments))
        return fail(parser.errorText());
    if (parser.isSet(QStringLiteral("help")) || parser.isSet(QStringLiteral("help-all"))) {
        QTextStream(stdout) << parser.helpText();
        return 0;
    }
    if (parser.isSet(QStringLiteral("version"))) {
        QTextStream(stdout) << QString::fromLatin1(kApplicationTitle) << ' ' << versionText()
                            << '\n';
        return 0;
    }
    // Only the first stray argument is named in the message.
    if (!parser.positionalArguments().isEmpty())
        return fail(
            Text::tr("unexpected argument \"%1\"").arg(parser.positionalArguments().front()));
    // --sheets, --content or --page-size without an export target would have no effect, so the run
    // is refused.
    if (!parser.isSet(exportOption))
        return fail(Text::tr("--sheets, --content and --page-size go with --export-pdf <file>"));

    // The default is every sheet in table order; --sheets replaces this list as a whole instead of
    // adding to it.
    Parsed parsed;
    for (const ExerciseSheet* sheet : allSheets())
        parsed.booklet.sheets.append(sheet);
    if (parser.isSet(sheetsOption)) {
        QString error;
        const auto sheets = parseSheets(parser.value(sheetsOption), &error);
        if (!sheets)
            return fail(error);
        parsed.booklet.sheets = *sheets;
    }
    if (parser.isSet(contentOption)) {
        // Compared lowercased, so "Answers" or "BOTH" are accepted, while the error quotes the
        // value as typed; "both" leaves the Booklet's own content value in place.
        const QString value = parser.value(contentOption).toLower();
        if (value == QLatin1String("worksheet"))
            parsed.booklet.content = SheetContent::Worksheet;
        else if (value == QLatin1String("answers"))
            parsed.booklet.content = SheetContent::AnswerKey;
        else if (value != QLatin1String("both"))
            return fail(Text::tr("unknown content \"%1\" (use worksheet, answers or both)")
                            .arg(parser.value(contentOption)));
    }
    // The locale's paper size is taken first and replaced only by a valid --page-size.
    parsed.pageSize = localPageSize(paperLocale());
    if (parser.isSet(pageSizeOption)) {
        const QString value = parser.value(pageSizeOption).toLower();
        if (value == QLatin1String("a4"))
            parsed.pageSize = QPageSize::A4;
        else if (value == QLatin1String("letter"))
            parsed.pageSize = QPageSize::Letter;
        else
            return fail(Text::tr("unknown page size \"%1\" (use A4 or Letter)")
                            .arg(parser.value(pageSizeOption)));
    }
    const QString path = parser.value(exportOption);
    // An empty value, as from --export-pdf=, is caught only after the other options have been
    // checked.
    if (path.isEmpty())
        return fail(Text::tr("--export-pdf needs a file name"));

    // Checked after all input is valid, so a run with bad options reports status 1 even before the
    // licence is accepted.
    if (agreementPending(readStateFile(state.pathFor(QString::fromLatin1(kAgreeFile)))))
        return fail(Text::tr("the licence has not been accepted; start the program once and "
                             "accept it, then export again"),
                    2);

    // writeBookletPdf reports failure as a non-empty message, which becomes status 1.
    const QString error = writeBookletPdf(path, parsed.booklet, parsed.pageSize);
    if (!error.isEmpty())
        return fail(error);
    return 0;
}

}  // namespace tessavue
