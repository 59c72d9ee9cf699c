// The PDF export, through the program's own command line: the built executable runs
// from a folder of its own (with its agreement state) and the files it writes are read
// back with poppler-utils, as a reader would see them.
#include "childprocess.h"
#include "drawings/sheetdata.h"
#include "drawings/sheettable.h"
#include "print/pagelayout.h"
#include "print/sheetpage.h"
#include "sheets/sheetwindow.h"
#include "shell/ui.h"
#include "testfiles.h"

#include <QDir>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>

#include <cstdlib>

using namespace tessavue;
using testsupport::contentOf;
using testsupport::put;

// Lets QTest data columns carry sheet pointers, as pageMatchesSheet_data does.
Q_DECLARE_METATYPE(const ExerciseSheet*)

namespace {
// Exiting with this code in initTestCase ends the whole run before any slot, so a machine without
// the PDF tools reports a skip and not a row of failures.
constexpr int kSkip = 77;  // the project's exit code for a skipped test
// Written into a target before a run that must fail; afterwards the target is compared byte for
// byte with it, to show the program left it alone.
const QByteArray kOldContent = "%PDF an older export, to be kept byte for byte\n";

// Outcome of one program run; status stays -1 when the run timed out or did not exit normally, and
// no expected status matches that.
struct Run {
    int status = -1;
    QString out;
    QString err;
};

// The page, rasterised so that one sheet pixel is one raster pixel, and where the
// sheet's top-left corner lies in it.
struct SheetRaster {
    QImage image;
    // In raster pixels; it is added to a sheet pixel position to find the same spot on the page
    // image.
    QPoint origin;
};
}  // namespace

// Runs the built program as a separate process and checks its PDF output with external tools.
// initTestCase exports one full booklet that pageText, pageMatchesSheet and
// worksheetViewHalfHasNoAnswerInk all read, so those rows depend on its page order: the n-th
// sheet's worksheet on page 2n − 1 and its answer key on page 2n.
class TestExportPdf : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void document_data();
    void document();
    void pageText_data();
    void pageText();
    void pageMatchesSheet_data();
    void pageMatchesSheet();
    void worksheetViewHalfHasNoAnswerInk_data();
    void worksheetViewHalfHasNoAnswerInk();
    void layout_data();
    void layout();
    void localPageSize_data();
    void localPageSize();
    void helpAndVersion_data();
    void helpAndVersion();
    void badInput_data();
    void badInput();
    void failedWrite_data();
    void failedWrite();

private:
    Run run(const QStringList& arguments, const QStringList& environment = {}) const;
    QString tool(const QString& name, const QStringList& arguments) const;
    SheetRaster rasterOf(int page) const;

    // Holds program/, runtime/, data/, the booklet and every file the tests write.
    QTemporaryDir m_dir;
    QString m_program;  // a copy of the executable in a folder of its own
    QString m_booklet;  // every sheet, both pages, A4
};

void TestExportPdf::initTestCase()
{
    // The tools are checked first, so a missing one skips before any folder is made.
    for (const char* name : {"pdfinfo", "pdftotext", "pdftoppm", "pdffonts", "pdfimages"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(name)).isEmpty()) {
            qWarning("%s (poppler-utils) is missing; skipping", name);
            std::exit(kSkip);
        }
    }
    QVERIFY(m_dir.isValid());
    QVERIFY(QDir(m_dir.path()).mkdir("program"));
    m_program = m_dir.filePath("program/tessavue-projections");
    QVERIFY(QFile::copy(QStringLiteral(TESSAVUE_PROGRAM), m_program));
    // The program folder's agreement says "yes", so every run starts past the licence check; only
    // badInput changes it, and it restores it.
    put(m_dir.filePath("program/agree.dat"), "yes\r\n");
    QVERIFY(QDir(m_dir.path()).mkdir("runtime"));
    // The folder later passed as XDG_RUNTIME_DIR is limited to its owner, the access an XDG
    // runtime folder is expected to have.
    QFile::setPermissions(m_dir.filePath("runtime"), QFileDevice::Permissions(0x7700));
    // The failed-write cases run the program as another user.
    for (const QString& folder : {m_dir.path(), m_dir.filePath("program")})
        QFile::setPermissions(folder, QFileDevice::Permissions(0x7777));

    m_booklet = m_dir.filePath("booklet.pdf");
    // With no --sheets or --content the export holds every sheet, worksheet and answer key, which
    // document_data expects as 36 pages.
    const Run booklet = run({"--export-pdf", m_booklet, "--page-size", "A4"});
    // A failed booklet fails the whole test case, since most slots read it.
    QVERIFY2(booklet.status == 0, qPrintable(booklet.err));
}

// Starts from the runner's environment with the display, platform and locale variables removed,
// then applies the extra NAME=value settings; an empty value removes the variable, so "LC_ALL="
// takes away the C.UTF-8 default set here.
Run TestExportPdf::run(const QStringList& arguments, const QStringList& environment) const
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The program must find its way without a display and without being told the
    // platform.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LC_PAPER", "LANG"})
        env.remove(QString::fromLatin1(name));
    // A fixed locale, so page size and language do not follow the machine's; the document rows
    // that set no locale expect A4 from it.
    env.insert("LC_ALL", "C.UTF-8");
    // The program's per-user data, including its copy of agree.dat, stays inside the test folder.
    env.insert("XDG_DATA_HOME", m_dir.filePath("data"));
    env.insert("XDG_RUNTIME_DIR", m_dir.filePath("runtime"));
    for (const QString& setting : environment) {
        const QString name = setting.section('=', 0, 0);
        const QString value = setting.section('=', 1);
        if (value.isEmpty())
            env.remove(name);
        else
            env.insert(name, value);
    }
    process.setProcessEnvironment(env);
    // Relative output paths such as "missing/sheets.pdf" resolve inside the test folder.
    process.setWorkingDirectory(m_dir.path());
    process.start(m_program, arguments);
    Run result;
    // Waits up to 60 seconds; a hang or a crash returns the default Run with status -1 and empty
    // output.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return result;
    result.status = process.exitCode();
    result.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    result.err = QString::fromLocal8Bit(process.readAllStandardError());
    return result;
}

// Returns the tool's standard output. On a timeout or a non-zero exit it returns a "<name failed:
// …>" text, which then fails the caller's contains checks with the error on show.
QString TestExportPdf::tool(const QString& name, const QStringList& arguments) const
{
    QProcess process;
    process.start(name, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QStringLiteral("<%1 failed: %2>").arg(name, process.readAllStandardError());
    return QString::fromUtf8(process.readAllStandardOutput());
}

SheetRaster TestExportPdf::rasterOf(int page) const
{
    // The booklet was exported on A4, so its layout is worked out again here in points to learn
    // where the sheet sits and at what scale.
    const QRectF printable = paperPageLayout(QPageSize::A4).paintRect(QPageLayout::Point);
    const PageBoxes boxes = layoutPage(printable, 72);
    // scale is points per sheet pixel, so rendering at 72 / scale dpi makes one sheet pixel one
    // raster pixel: with scale 0.5 that is 144 dpi, and a 0.5 pt sheet pixel is 1/144 inch.
    const qreal dpi = 72 / boxes.scale;
    const QString prefix = m_dir.filePath(QStringLiteral("page%1").arg(page));
    // -singlefile writes prefix.pgm with no page-number suffix, and -gray keeps one channel; the
    // tool's result is not checked here, since a missing image shows up as a null QImage in the
    // callers.
    tool("pdftoppm", {"-r", QString::number(dpi, 'f', 6), "-f", QString::number(page), "-l",
                      QString::number(page), "-gray", "-singlefile", m_booklet, prefix});
    // Dividing the sheet's top-left corner, in points, by scale gives it in raster pixels.
    const QPointF origin = boxes.sheet.topLeft() / boxes.scale;
    return {QImage(prefix + ".pgm").convertToFormat(QImage::Format_Grayscale8),
            QPoint(qRound(origin.x()), qRound(origin.y()))};
}

void TestExportPdf::document_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<int>("pages");
    QTest::addColumn<QString>("size");
    QTest::addColumn<QString>("title");

    const QString all = "Tessavue Projections: worksheets and answer keys";
    // 36 pages is 18 sheets with two pages each.
    QTest::newRow("defaults, A4 locale")
        << QStringList{} << QStringList{"LC_ALL=en_GB.UTF-8"} << 36 << "A4" << all;
    // A German desktop gets German pages, on its own paper size.
    QTest::newRow("German desktop")
        << QStringList{} << QStringList{"LC_ALL=de_DE.UTF-8"} << 36 << "A4"
        << QString::fromUtf8("Tessavue Projections: Arbeitsbl\u00e4tter und L\u00f6sungen");
    QTest::newRow("defaults, Letter locale")
        << QStringList{} << QStringList{"LC_ALL=en_US.UTF-8"} << 36 << "Letter" << all;
    // "LC_ALL=" removes LC_ALL, so the paper locale, with Letter, wins over a language setting
    // that would give A4.
    QTest::newRow("paper locale over language")
        << QStringList{} << QStringList{"LC_ALL=", "LC_PAPER=es_MX.UTF-8", "LANG=en_GB.UTF-8"} << 36
        << "Letter" << all;
    QTest::newRow("page size over locale")
        << QStringList{"--page-size", "a4"} << QStringList{"LC_ALL=en_US.UTF-8"} << 36 << "A4"
        << all;
    QTest::newRow("one worksheet, Letter")
        << QStringList{"--sheets", "Form5", "--content", "worksheet", "--page-size", "Letter"}
        << QStringList{} << 1 << "Letter"
        << "Problem 5 (Form5): worksheet";
    // The program accepts the names with a space and in lower case, and answers alone gives one
    // page per sheet.
    QTest::newRow("answers of two sheets")
        << QStringList{"--sheets", "Form7, form13", "--content", "answers"} << QStringList{} << 2
        << "A4"
        << "Tessavue Projections: answer keys";
    // A repeated name is exported again: three names with two pages each gives 6.
    QTest::newRow("both of three sheets, named again")
        << QStringList{"--sheets=Form1,Form18,Form1", "--content=both"} << QStringList{} << 6
        << "A4" << all;
}

void TestExportPdf::document()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, environment);
    QFETCH(int, pages);
    QFETCH(QString, size);
    QFETCH(QString, title);

    const QString file = m_dir.filePath("document.pdf");
    // Removing the previous row's file keeps a stale document from passing.
    QFile::remove(file);
    const Run result = run(QStringList{"--export-pdf", file} + arguments, environment);
    QVERIFY2(result.status == 0, qPrintable(result.err));

    const QString info = tool("pdfinfo", {file});
    QVERIFY2(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+%1\\n").arg(pages))),
             qPrintable(info));
    // Landscape: the long side across.
    const QString expectedSize = size == "A4" ? "842 x 595 pts (A4)" : "792 x 612 pts (letter)";
    QVERIFY2(info.contains(QRegularExpression(
                 QStringLiteral("Page size:\\s+") + QRegularExpression::escape(expectedSize),
                 QRegularExpression::CaseInsensitiveOption)),
             qPrintable(info));
    QVERIFY2(
        info.contains(QRegularExpression("Title:\\s+" + QRegularExpression::escape(title) + "\\n")),
        qPrintable(info));
    QVERIFY2(
        info.contains(QRegularExpression("Creator:\\s+Tessavue Projections Version 1\\.0\\.0")),
        qPrintable(info));

    // Vector drawing: not one raster image in the file.
    const QStringList images = tool("pdfimages", {"-list", file}).split('\n', Qt::SkipEmptyParts);
    // pdfimages -list prints two heading lines before one line per image, so exactly two lines
    // means no raster image.
    QVERIFY2(images.size() == 2, qPrintable(images.join('\n')));

    // Real text in fonts that travel with the file.
    const QStringList fonts = tool("pdffonts", {file}).split('\n', Qt::SkipEmptyParts);
    // The column under "emb" in the heading holds yes or no for each font; lines from the third on
    // are fonts, and each must read yes there.
    const qsizetype embedded = fonts.value(0).indexOf("emb");
    // More than two lines means at least one font is listed.
    QVERIFY2(fonts.size() > 2 && embedded > 0, qPrintable(fonts.join('\n')));
    for (const QString& font : fonts.mid(2))
        QVERIFY2(font.mid(embedded, 3) == "yes", qPrintable(font));
}

void TestExportPdf::pageText_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("expected");

    const QStringList captions{"TOP VIEW", "FRONT VIEW", "SIDE VIEW"};
    // The booklet runs Form1 to Form18, two pages each.
    QTest::newRow("Form1 worksheet") << 1
                                     << captions
                                            + QStringList{"Problem 1",
                                                          "Form1",
                                                          "Worksheet",
                                                          "Draw the FONT VIEW, TOP VIEW,",
                                                          "Tessavue Projections Version 1.0.0",
                                                          "Page 1 of 36"};
    QTest::newRow("Form5 answer key")
        << 10 << captions + QStringList{"Problem 5", "Form5", "Answer key", "Page 10 of 36"};
    QTest::newRow("Form7 worksheet")
        << 13
        << captions
               + QStringList{"Exercise 7", "Form7", "Worksheet", "Procedure 2", "Page 13 of 36"};
    QTest::newRow("Form13 answer key")
        << 26 << captions + QStringList{"Exercise 1", "Form13", "Answer key", "Page 26 of 36"};
    QTest::newRow("Form18 answer key")
        << 36
        << captions
               + QStringList{"Exercise 6", "Form18", "Answer key", "Procedure 1", "Page 36 of 36"};
}

void TestExportPdf::pageText()
{
    QFETCH(int, page);
    QFETCH(QStringList, expected);
    const QString text = tool("pdftotext", {"-f", QString::number(page), "-l",
                                            QString::number(page), "-layout", m_booklet, "-"});
    for (const QString& piece : expected)
        QVERIFY2(text.contains(piece), qPrintable(piece + " not in:\n" + text));
}

void TestExportPdf::pageMatchesSheet_data()
{
    QTest::addColumn<const ExerciseSheet*>("sheet");
    QTest::addColumn<int>("page");
    QTest::addColumn<bool>("answers");
    // Counts pages in allSheets order, matching the booklet: the first sheet gets pages 1 and 2,
    // the second 3 and 4.
    int page = 0;
    for (const ExerciseSheet* sheet : allSheets()) {
        QTest::addRow("%s worksheet", sheet->name.data()) << sheet << ++page << false;
        QTest::addRow("%s answer key", sheet->name.data()) << sheet << ++page << true;
    }
}

// Along every Segment the page shows, the raster matches the sheet's own window to
// within one pixel both ways: every black pixel of the window has ink next to it on
// paper, and every inked pixel on paper has a black one next to it in the window.
// Dashed Segments keep gaps.
void TestExportPdf::pageMatchesSheet()
{
    QFETCH(const ExerciseSheet*, sheet);
    QFETCH(int, page);
    QFETCH(bool, answers);

    SheetWindow window(*sheet);
    // Sized to the sheet's content so its pixels line up one to one with the raster; a worksheet
    // shows only the Object group, an answer key all four.
    window.resize(sheetgeometry::kContentWidthPx, sheetgeometry::kContentHeightPx);
    window.reveal(RevealGroup::Object);
    if (answers) {
        for (const RevealGroup group : {RevealGroup::Front, RevealGroup::Top, RevealGroup::Side})
            window.reveal(group);
    }
    // grab renders the widget without showing it; grey below 128 counts as ink on screen.
    const QImage screen = window.grab().toImage().convertToFormat(QImage::Format_Grayscale8);
    const SheetRaster paper = rasterOf(page);
    QVERIFY(!paper.image.isNull());

    // Points off the grab count as no ink, so the neighbourhood test can step past the edge.
    const auto screenInk = [&](QPoint p) {
        return screen.valid(p) && qGray(screen.pixel(p)) < 128;
    };
    const auto paperGrey = [&](QPoint p) { return qGray(paper.image.pixel(p + paper.origin)); };
    // The 3 × 3 neighbourhood is the one-pixel tolerance in both directions.
    const auto near = [](QPoint p, auto&& test) {
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (test(p + QPoint(dx, dy)))
                    return true;
        return false;
    };

    QStringList faults;
    for (const Segment& segment : sheet->segments) {
        // A worksheet shows only Object lines, so the other groups' segments are not walked.
        if (!answers && segment.group != RevealGroup::Object)
            continue;
        const QPoint from(twipsToPixels(segment.x1), twipsToPixels(segment.y1));
        const QPoint to(twipsToPixels(segment.x2), twipsToPixels(segment.y2));
        // One step per pixel along the longer axis: from (10,10) to (40,20) is 30 steps, moving 1
        // px in x and a third of a pixel in y each step, rounded by QPoint.
        const int steps = std::max(std::abs(to.x() - from.x()), std::abs(to.y() - from.y()));
        bool gapSeen = false;
        for (int i = 0; i <= steps; ++i) {
            // For a zero-length segment steps is 0, so the only point checked is from itself, with
            // no division by zero.
            const QPoint p = from + (to - from) * (steps ? qreal(i) / steps : 0);
            const bool inkOnScreen = screenInk(p);
            // Paper counts as inked near a screen pixel at grey below 160, but counts as stray
            // only below 96, so antialiased grey between the two fails neither test.
            if (inkOnScreen && !near(p, [&](QPoint q) { return paperGrey(q) < 160; }))
                faults << QStringLiteral("no ink on paper near (%1,%2)").arg(p.x()).arg(p.y());
            if (paperGrey(p) < 96 && !near(p, screenInk))
                faults << QStringLiteral("stray ink on paper at (%1,%2)").arg(p.x()).arg(p.y());
            // A gap is a point with no ink on screen and paper lighter than 200; a dashed segment
            // must show at least one.
            gapSeen = gapSeen || (!inkOnScreen && paperGrey(p) > 200);
        }
        if (segment.style == LineStyle::Dashed && !gapSeen)
            faults << QStringLiteral("dashed segment %1 shows no gap").arg(segment.index);
    }
    // Only the first 8 faults are printed.
    QVERIFY2(faults.isEmpty(), qPrintable(faults.mid(0, 8).join('\n')));
}

void TestExportPdf::worksheetViewHalfHasNoAnswerInk_data()
{
    QTest::addColumn<int>("page");
    // Worksheets sit on the odd pages: 1, 3, 5 and so on.
    int page = 1;
    for (const ExerciseSheet* sheet : allSheets()) {
        QTest::addRow("%s", sheet->name.data()) << page;
        page += 2;
    }
}

// Right of the divider a worksheet holds only the light grid and the grey captions:
// nothing there is as dark as a drawn line.
void TestExportPdf::worksheetViewHalfHasNoAnswerInk()
{
    QFETCH(int, page);
    const SheetRaster paper = rasterOf(page);
    QVERIFY(!paper.image.isNull());
    // The raster has one pixel per sheet pixel, so the sheet's own size bounds the scan.
    const QSizeF size = sheetPaperSize();
    // Starts two pixels right of the divider, so the divider itself is left out.
    const int left = twipsToPixels(sheetgeometry::kDividerX) + 2;
    int darkest = 255;
    QPoint where;
    for (int y = 0; y < int(size.height()); ++y) {
        for (int x = left; x < int(size.width()); ++x) {
            const int grey = qGray(paper.image.pixel(QPoint(x, y) + paper.origin));
            if (grey < darkest) {
                darkest = grey;
                where = QPoint(x, y);
            }
        }
    }
    // Anything darker than 140 would be a drawn line; lighter than 250 everywhere would mean there
    // is no grid.
    QVERIFY2(darkest > 140,
             qPrintable(
                 QStringLiteral("grey %1 at (%2,%3)").arg(darkest).arg(where.x()).arg(where.y())));
    // The grid is there to sketch on.
    QVERIFY2(darkest < 250, "no sketching grid");
}

void TestExportPdf::layout_data()
{
    QTest::addColumn<QRectF>("printable");
    QTest::addColumn<qreal>("unitsPerInch");
    const auto points = [](QPageSize::PageSizeId size) {
        return paperPageLayout(size).paintRect(QPageLayout::Point);
    };
    // The same layout is checked in points and in inches, and on a wide strip and a narrow page,
    // so that each direction gets to be the limiting one.
    QTest::newRow("A4, points") << points(QPageSize::A4) << qreal(72);
    QTest::newRow("Letter, points") << points(QPageSize::Letter) << qreal(72);
    QTest::newRow("A4, inches") << paperPageLayout(QPageSize::A4).paintRect(QPageLayout::Inch)
                                << qreal(1);
    QTest::newRow("wide strip") << QRectF(20, 10, 2000, 400) << qreal(72);
    QTest::newRow("narrow page") << QRectF(0, 0, 500, 2000) << qreal(72);
}

// The sheet fills the room between title and footer in one direction, keeps its
// shape and stays inside the printable area.
void TestExportPdf::layout()
{
    QFETCH(QRectF, printable);
    QFETCH(qreal, unitsPerInch);
    const PageBoxes boxes = layoutPage(printable, unitsPerInch);
    // The tolerance scales with the width, so it suits inches as well as points.
    const qreal eps = 1e-6 * printable.width();
    QVERIFY(boxes.title.top() >= printable.top() - eps);
    QVERIFY(boxes.footer.bottom() <= printable.bottom() + eps);
    QVERIFY(boxes.sheet.top() >= boxes.title.bottom() - eps);
    QVERIFY(boxes.sheet.bottom() <= boxes.footer.top() + eps);
    QVERIFY(boxes.sheet.left() >= printable.left() - eps);
    QVERIFY(boxes.sheet.right() <= printable.right() + eps);
    // An exact comparison: the sheet keeps its shape because both sides are scaled by the one
    // factor.
    QCOMPARE(boxes.sheet.size(), sheetPaperSize() * boxes.scale);
    const qreal room = boxes.footer.top() - boxes.title.bottom();
    // Whichever runs out first, the width or the room between title and footer, must be filled
    // exactly.
    QVERIFY2(qAbs(boxes.sheet.width() - printable.width()) < eps
                 || qAbs(boxes.sheet.height() - room) < eps,
             "the sheet fills neither the width nor the height");
    // The sheet is centred across the printable area.
    QVERIFY(qAbs(boxes.sheet.center().x() - printable.center().x()) < eps);
}

void TestExportPdf::localPageSize_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<int>("size");
    QTest::newRow("United States") << "en_US" << int(QPageSize::Letter);
    QTest::newRow("Canada, French") << "fr_CA" << int(QPageSize::Letter);
    QTest::newRow("Mexico") << "es_MX" << int(QPageSize::Letter);
    QTest::newRow("Philippines") << "fil_PH" << int(QPageSize::Letter);
    QTest::newRow("United Kingdom") << "en_GB" << int(QPageSize::A4);
    QTest::newRow("Germany") << "de_DE" << int(QPageSize::A4);
    QTest::newRow("Spain") << "es_ES" << int(QPageSize::A4);
    // The C locale gets A4.
    QTest::newRow("C") << "C" << int(QPageSize::A4);
}

void TestExportPdf::localPageSize()
{
    QFETCH(QString, locale);
    QFETCH(int, size);
    // Compared as int because the data column holds the enum as int.
    QCOMPARE(int(tessavue::localPageSize(QLocale(locale))), size);
}

void TestExportPdf::helpAndVersion_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("--help") << "--help" << QStringList{"--export-pdf <file>", "--sheets <names>",
                                                       "--content <what>",    "--page-size <size>",
                                                       "--version",           "Exit status"};
    QTest::newRow("-h") << "-h" << QStringList{"--export-pdf <file>"};
    QTest::newRow("--version") << "--version" << QStringList{"Version 1.0.0"};
}

void TestExportPdf::helpAndVersion()
{
    QFETCH(QString, option);
    QFETCH(QStringList, expected);
    // Only the option is passed, with no --export-pdf; each expected piece must appear on standard
    // output, with status 0.
    const Run result = run({option});
    QCOMPARE(result.status, 0);
    for (const QString& piece : expected)
        QVERIFY2(result.out.contains(piece), qPrintable(result.out));
}

void TestExportPdf::badInput_data()
{
    QTest::addColumn<QStringList>("arguments");  // FILE stands for the output file
    QTest::addColumn<QByteArray>("agreement");   // empty: no agree.dat at all
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("message");

    const QStringList exportTo{"--export-pdf", "FILE"};
    // Status 1 is for bad arguments and unusable targets; only the two licence rows expect 2.
    QTest::newRow("unknown sheet") << exportTo + QStringList{"--sheets", "Form1,Form19"}
                                   << QByteArray("yes") << 1 << "unknown sheet \"Form19\"";
    QTest::newRow("empty sheet name") << exportTo + QStringList{"--sheets", "Form1,,Form2"}
                                      << QByteArray("yes") << 1 << "empty name";
    QTest::newRow("unknown option")
        << exportTo + QStringList{"--colour"} << QByteArray("yes") << 1 << "colour";
    QTest::newRow("unknown content") << exportTo + QStringList{"--content", "solutions"}
                                     << QByteArray("yes") << 1 << "solutions";
    QTest::newRow("unknown page size")
        << exportTo + QStringList{"--page-size", "A3"} << QByteArray("yes") << 1 << "A3";
    QTest::newRow("option value missing")
        << QStringList{"--export-pdf"} << QByteArray("yes") << 1 << "export-pdf";
    QTest::newRow("options without export")
        << QStringList{"--sheets", "Form1"} << QByteArray("yes") << 1 << "--export-pdf";
    QTest::newRow("stray argument")
        << exportTo + QStringList{"Form1"} << QByteArray("yes") << 1 << "Form1";
    // Resolved against the working directory, the test folder, where no "missing" folder exists.
    QTest::newRow("folder does not exist") << QStringList{"--export-pdf", "missing/sheets.pdf"}
                                           << QByteArray("yes") << 1 << "does not exist";
    QTest::newRow("licence not accepted") << exportTo << QByteArray("no") << 2 << "licence";
    // An empty value removes agree.dat, so the licence cannot be read.
    QTest::newRow("licence unreadable") << exportTo << QByteArray() << 2 << "licence";
}

// Each bad start says why on one line of stderr and leaves the target as it was:
// absent, or an older file unchanged.
void TestExportPdf::badInput()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, agreement);
    QFETCH(int, status);
    QFETCH(QString, message);

    const QString agreePath = m_dir.filePath("program/agree.dat");
    // The program folder is open to everyone for the failed-write cases, so the
    // program keeps its state in the user's copy, seeded from the program folder's;
    // without it the next run seeds it again from the value set here.
    const QString userCopy = m_dir.filePath("data/tessavue-projections/agree.dat");
    // Removing the user copy makes the program seed it again from agreePath, so this row's
    // agreement is the one in force.
    QFile::remove(userCopy);
    if (agreement.isEmpty())
        QFile::remove(agreePath);
    else
        put(agreePath, agreement + "\r\n");
    // The guard puts "yes" back even when a check returns early, so later slots still run with the
    // licence accepted.
    const auto restore = qScopeGuard([&] {
        put(agreePath, "yes\r\n");
        QFile::remove(userCopy);
    });

    const QString target = m_dir.filePath("target.pdf");
    // Each row runs twice: first with no target, then with an older one in place.
    for (const bool older : {false, true}) {
        QFile::remove(target);
        if (older)
            put(target, kOldContent);
        QStringList args = arguments;
        // Anchored, so only an argument that is exactly FILE is replaced.
        args.replaceInStrings(QRegularExpression("^FILE$"), target);
        // Listing the test folder's files before and after shows that the failed run left no
        // partial or temporary file there.
        const QStringList before = QDir(m_dir.path()).entryList(QDir::Files);
        const Run result = run(args);
        QCOMPARE(result.status, status);
        QVERIFY2(result.err.contains(message), qPrintable(result.err));
        // After trimming no newline may remain, so the message is one line.
        QVERIFY2(result.err.trimmed().count('\n') == 0, qPrintable(result.err));
        QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), before);
        if (older)
            QCOMPARE(contentOf(target), kOldContent);
    }
}

void TestExportPdf::failedWrite_data()
{
    QTest::addColumn<long>("maxFileSize");
    QTest::addColumn<bool>("readOnlyFolder");
    // The row named disk full caps each file the child writes at 8192 bytes through RLIMIT_FSIZE.
    QTest::newRow("disk full") << 8192L << false;
    // The other row runs the child unprivileged and takes write access away from the folder.
    QTest::newRow("folder cannot be written") << -1L << true;
}

// The program runs in a child that cannot finish the file; the older file stays and
// nothing else is left in the folder.
void TestExportPdf::failedWrite()
{
    QFETCH(long, maxFileSize);
    QFETCH(bool, readOnlyFolder);

    // Each row gets its own folder inside the test folder, with XXXXXX replaced by a unique name.
    QTemporaryDir folder(m_dir.filePath("outXXXXXX"));
    QVERIFY(folder.isValid());
    const QString target = folder.filePath("booklet.pdf");
    put(target, kOldContent);
    // 0x5555 gives read and search to all and write to none, while 0x7777 leaves the folder open;
    // since the child drops to nobody only when it runs as root, the missing owner write bit is
    // what stops a non-root run.
    QFile::setPermissions(folder.path(), readOnlyFolder ? QFileDevice::Permissions(0x5555)
                                                        : QFileDevice::Permissions(0x7777));
    // The error file goes in the test folder, which is open to everyone, so the child can create
    // it as nobody.
    const QString errPath = m_dir.filePath("failed-write.err");
    QFile::remove(errPath);
    const QByteArray program = m_program.toLocal8Bit();
    const QByteArray out = target.toLocal8Bit();
    const QByteArray err = errPath.toLocal8Bit();
    // execv passes this process's environment on, so these are set here and not through run().
    qputenv("XDG_DATA_HOME", m_dir.filePath("data").toLocal8Bit());
    qputenv("XDG_RUNTIME_DIR", m_dir.filePath("runtime").toLocal8Bit());
    const int status =
        testsupport::runInChild({.maxFileSize = maxFileSize, .unprivileged = readOnlyFolder}, [&] {
            // The child's standard error is pointed at the file before exec, so the program's
            // message is kept; exit code 120 marks a failed redirect.
            const int fd = ::open(err.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
            if (fd < 0 || dup2(fd, 2) < 0)
                return 120;
            unsetenv("DISPLAY");
            unsetenv("QT_QPA_PLATFORM");
            const char* argv[] = {program.constData(), "--export-pdf", out.constData(),
                                  "--page-size",       "A4",           nullptr};
            // execv returns only on failure, and the child then exits with 127.
            execv(program.constData(), const_cast<char* const*>(argv));
            return 127;
        });
    // Write access comes back so the error file can be read and QTemporaryDir can remove the
    // folder.
    QFile::setPermissions(folder.path(), QFileDevice::Permissions(0x7777));
    const QString message = QString::fromLocal8Bit(contentOf(errPath));
    // Exit 1 is a reported failure; a death by a signal such as SIGXFSZ would make runInChild
    // return -1.
    QCOMPARE(status, 1);
    QVERIFY2(message.contains("Cannot write " + target), qPrintable(message));
    QCOMPARE(contentOf(target), kOldContent);
    // Hidden files count too, so a leftover temporary file next to booklet.pdf fails the row.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"booklet.pdf"});
}

QTEST_MAIN(TestExportPdf)
#include "tst_exportpdf.moc"
