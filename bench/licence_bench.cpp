// The agreement screen with a licence file at the size cap: reading the file,
// building the screen, showing it and answering a Page Down in the text, for the
// shapes a hostile or careless licence file can take.
//
//   BM_Licence/0/size   one line without a line end, words separated by spaces
//   BM_Licence/1/size   many lines of 72 characters
//   BM_Licence/2/size   binary garbage (every byte value, line ends among them)
//   BM_Licence/3/size   one line without a single blank, the costliest to break
//
// A reading is one whole round: nothing is cached between iterations.
#include "shell/agreescreen.h"

#include <QApplication>
#include <QFile>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <benchmark/benchmark.h>

using namespace tessavue;

namespace {

QByteArray licenceOfShape(int shape, qsizetype size)
{
    QByteArray bytes;
    bytes.reserve(size);
    if (shape == 0) {
        while (bytes.size() < size)
            bytes += "licence ";
    } else if (shape == 1) {
        const QByteArray line = QByteArray(70, 'x') + "\r\n";
        while (bytes.size() < size)
            bytes += line;
    } else if (shape == 3) {
        bytes.fill('x', size);
    } else {
        QRandomGenerator random(14);
        bytes.resize(size);
        for (char& byte : bytes)
            byte = char(random.bounded(256));
    }
    bytes.truncate(size);
    return bytes;
}

void BM_Licence(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("license.txt"));
    {
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) {
            state.SkipWithError("cannot write the licence file");
            return;
        }
        file.write(licenceOfShape(int(state.range(0)), qsizetype(state.range(1))));
    }
    for (auto _ : state) {
        AgreeScreen screen(readAgreementText(path));
        screen.show();
        QCoreApplication::processEvents();
        auto* text = screen.findChild<QPlainTextEdit*>(QStringLiteral("Text1"));
        QTest::keyClick(text, Qt::Key_PageDown);
        benchmark::DoNotOptimize(screen.grab());
    }
}

}  // namespace

BENCHMARK(BM_Licence)
    ->ArgsProduct({{0, 1, 2, 3}, {64 << 10, 256 << 10, kAgreementReadCap}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
