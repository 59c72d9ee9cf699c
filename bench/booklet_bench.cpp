// The whole booklet on paper: every sheet, worksheet and answer key, 36 pages.
//
//   pdf     the booklet built as PDF in memory
//   file    the same written to a file through the save path the program uses
//
// Both report the pages and the file size; a booklet of 1 MB or more fails the run.
#include "drawings/sheettable.h"
#include "print/booklet.h"
#include "shell/ui.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace tessavue;

namespace {

bool g_failed = false;
constexpr qint64 kSizeLimit = 1024 * 1024;

Booklet wholeBooklet()
{
    Booklet booklet;
    for (const ExerciseSheet* sheet : allSheets())
        booklet.sheets.append(sheet);
    return booklet;
}

void report(benchmark::State& state, const Booklet& booklet, qint64 bytes)
{
    state.counters["pages"] = double(booklet.sheets.size() * pageKinds(booklet.content).size());
    state.counters["bytes"] = double(bytes);
    if (bytes <= 0 || bytes >= kSizeLimit) {
        g_failed = true;
        state.SkipWithError("the booklet is empty or not under 1 MB");
    }
}

void BM_BookletPdf(benchmark::State& state)
{
    const Booklet booklet = wholeBooklet();
    qint64 bytes = 0;
    for (auto _ : state) {
        const QByteArray pdf = bookletPdf(booklet, QPageSize::A4);
        bytes = pdf.size();
        benchmark::DoNotOptimize(pdf.data());
    }
    report(state, booklet, bytes);
}
BENCHMARK(BM_BookletPdf)->Unit(benchmark::kMillisecond);

void BM_BookletFile(benchmark::State& state)
{
    const Booklet booklet = wholeBooklet();
    QTemporaryDir dir;
    const QString path = dir.filePath("booklet.pdf");
    for (auto _ : state) {
        if (!writeBookletPdf(path, booklet, QPageSize::A4).isEmpty()) {
            g_failed = true;
            state.SkipWithError("the booklet could not be written");
            return;
        }
    }
    report(state, booklet, QFileInfo(path).size());
}
BENCHMARK(BM_BookletFile)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return g_failed ? 1 : 0;
}
