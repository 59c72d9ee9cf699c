// Drawing and reveal benchmarks for the largest exercise sheet (most segments and
// pictures), which bounds what any sheet costs.
//
//   open          constructing a SheetWindow (and destroying it)
//   paint         paintSheetDrawing with every group revealed into a QImage
//   open+paint    both, the work between choosing a problem and its drawing
//   window        the whole revealed sheet window, its widgets included, via render()
//   floor         a plain QPainter loop: white fill, then the bare segment list
//   fill          the white fill alone, the part of every frame no drawing avoids
//   reveal        a button press on a shown sheet until the frame that shows the
//                 group has been painted and flushed, in the real frame window
//
// The reveal benchmark also checks what the reveal repaints: the sheet's paint
// region must cover the group's bounds and lie within them plus the widgets the
// press itself redraws (the buttons whose look changes, the caption that appears);
// anything else fails the benchmark.
#include "app/assembly.h"
#include "drawings/sheetdata.h"
#include "drawings/sheettable.h"
#include "sheets/sheetpainter.h"
#include "sheets/sheetwindow.h"
#include "shell/mainwindow.h"
#include "shell/statefile.h"
#include "shell/stringview.h"
#include "shell/ui.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QImage>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>

using namespace tessavue;

namespace {

using Clock = std::chrono::steady_clock;

// Set when a check fails, so that the run ends with a failing status.
bool g_failed = false;

void fail(benchmark::State& state, const char* what)
{
    g_failed = true;
    state.SkipWithError(what);
}

const ExerciseSheet& largestSheet()
{
    const auto sheets = allSheets();
    return **std::ranges::max_element(sheets, {}, [](const ExerciseSheet* sheet) {
        return sheet->segments.size() + sheet->pictures.size();
    });
}

QImage sheetImage(qreal dpr)
{
    // The format of a 24-bit window's backing store.
    QImage image(QSize(sheetgeometry::kContentWidthPx, sheetgeometry::kContentHeightPx) * dpr,
                 QImage::Format_RGB32);
    image.setDevicePixelRatio(dpr);
    return image;
}

void describe(benchmark::State& state, const ExerciseSheet& sheet)
{
    state.SetLabel(std::string(sheet.name) + ", " + std::to_string(sheet.segments.size())
                   + " segments, " + std::to_string(sheet.pictures.size()) + " pictures");
}

qreal dprArg(const benchmark::State& state)
{
    return qreal(state.range(0));
}

void BM_Open(benchmark::State& state)
{
    const ExerciseSheet& sheet = largestSheet();
    for (auto _ : state) {
        SheetWindow window(sheet);
        benchmark::DoNotOptimize(&window);
    }
    describe(state, sheet);
}

void BM_Paint(benchmark::State& state)
{
    const ExerciseSheet& sheet = largestSheet();
    QImage image = sheetImage(dprArg(state));
    for (auto _ : state) {
        QPainter painter(&image);
        paintSheetDrawing(painter, sheet, RevealSet::all());
    }
    benchmark::DoNotOptimize(image.constBits());
    describe(state, sheet);
}

void BM_OpenAndPaint(benchmark::State& state)
{
    const ExerciseSheet& sheet = largestSheet();
    QImage image = sheetImage(dprArg(state));
    for (auto _ : state) {
        SheetWindow window(sheet);
        QPainter painter(&image);
        paintSheetDrawing(painter, window.sheet(), RevealSet::all());
    }
    benchmark::DoNotOptimize(image.constBits());
    describe(state, sheet);
}

void BM_Window(benchmark::State& state)
{
    const ExerciseSheet& sheet = largestSheet();
    SheetWindow window(sheet);
    window.resize(sheetgeometry::kContentWidthPx, sheetgeometry::kContentHeightPx);
    for (RevealGroup group : {RevealGroup::Object, RevealGroup::Front, RevealGroup::Top,
                              RevealGroup::Side})
        window.reveal(group);
    QImage image = sheetImage(dprArg(state));
    for (auto _ : state)
        window.render(&image);
    benchmark::DoNotOptimize(image.constBits());
    describe(state, sheet);
}

void BM_Floor(benchmark::State& state)
{
    const ExerciseSheet& sheet = largestSheet();
    QImage image = sheetImage(dprArg(state));
    const QPen pen(Qt::black, 1, Qt::SolidLine, Qt::FlatCap);
    const QRect area(0, 0, sheetgeometry::kContentWidthPx, sheetgeometry::kContentHeightPx);
    constexpr int k = kTwipsPerPixel;
    for (auto _ : state) {
        QPainter painter(&image);
        painter.fillRect(area, Qt::white);
        painter.setPen(pen);
        for (const Segment& s : sheet.segments)
            painter.drawLine(s.x1 / k, s.y1 / k, s.x2 / k, s.y2 / k);
    }
    benchmark::DoNotOptimize(image.constBits());
    describe(state, sheet);
}

void BM_Fill(benchmark::State& state)
{
    QImage image = sheetImage(dprArg(state));
    const QRect area(0, 0, sheetgeometry::kContentWidthPx, sheetgeometry::kContentHeightPx);
    for (auto _ : state) {
        QPainter painter(&image);
        painter.fillRect(area, Qt::white);
    }
    benchmark::DoNotOptimize(image.constBits());
}

// Collects the sheet's paint regions after a press and notes the moment the frame
// that first repaints the group's bounds has been flushed.
class FrameProbe final : public QObject {
public:
    FrameProbe(QWidget* sheet, const QRect& target) : m_target(target)
    {
        sheet->installEventFilter(this);
    }

    QRegion painted;
    Clock::time_point painting{};  // the paint event that starts the frame
    Clock::time_point shown{};
    bool done = false;
    QEventLoop loop;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::Paint || done)
            return false;
        const QRegion region = static_cast<QPaintEvent*>(event)->region();
        painted += region;
        if (region.intersects(m_target) && !m_queued) {
            m_queued = true;
            painting = Clock::now();
            // Runs once this repaint and its flush have returned to the event loop.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    shown = Clock::now();
                    done = true;
                    loop.quit();
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    QRect m_target;
    bool m_queued = false;
};

qint64 area(const QRegion& region)
{
    qint64 sum = 0;
    for (const QRect& r : region)
        sum += qint64(r.width()) * r.height();
    return sum;
}

bool waitFor(const std::function<bool()>& condition)
{
    QElapsedTimer timer;
    timer.start();
    while (!condition()) {
        if (timer.hasExpired(5000))
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}

void BM_Reveal(benchmark::State& state)
{
    const auto group = RevealGroup(state.range(0));
    const ExerciseSheet& sheet = largestSheet();
    const QString name = toQString(sheet.name);
    QTemporaryDir folder;
    const StateFolder stateFolder(folder.path(), QString());
    MainWindow frame;
    assembleProgram(frame, stateFolder);
    frame.resize(1280, 960);
    frame.show();
    if (!QTest::qWaitForWindowExposed(&frame)) {
        fail(state, "the frame window was never exposed");
        return;
    }

    const QRect bounds = groupBounds(sheet, group);
    double painted = 0;
    double untilPaint = 0;
    double sheetArea = 0;
    QRect paintedBox;
    for (auto _ : state) {
        auto* window = static_cast<SheetWindow*>(frame.openScreen(name));
        FrameProbe shownOnce(window, window->rect());
        if (!waitFor([&] { return shownOnce.done; })) {
            fail(state, "the sheet was never painted");
            break;
        }

        // Besides the group: the buttons (pressed look, focus) and the labels a reveal
        // may show, which are the ones still hidden.
        QRegion allowed = bounds;
        for (RevealGroup g : {RevealGroup::Object, RevealGroup::Front, RevealGroup::Top,
                              RevealGroup::Side})
            allowed += window->button(g)->geometry();
        for (QLabel* label : window->findChildren<QLabel*>()) {
            if (!label->isVisibleTo(window))
                allowed += label->geometry();
        }

        FrameProbe probe(window, bounds);
        QTimer timeout;
        timeout.setSingleShot(true);
        QObject::connect(&timeout, &QTimer::timeout, &probe.loop, &QEventLoop::quit);
        const Clock::time_point pressed = Clock::now();
        QTest::mouseClick(window->button(group), Qt::LeftButton);
        if (!probe.done) {
            timeout.start(5000);
            probe.loop.exec();
        }
        if (!probe.done) {
            fail(state, "no frame showed the group");
            break;
        }
        state.SetIterationTime(std::chrono::duration<double>(probe.shown - pressed).count());
        untilPaint += std::chrono::duration<double, std::micro>(probe.painting - pressed).count();

        if (!(probe.painted - allowed).isEmpty()) {
            fail(state, "the reveal repainted more of the sheet than changed");
            break;
        }
        if (!(QRegion(bounds) - probe.painted).isEmpty()) {
            fail(state, "the reveal left part of the group unpainted");
            break;
        }
        painted += double(area(probe.painted));
        sheetArea = double(window->width()) * window->height();
        paintedBox |= probe.painted.boundingRect();

        frame.closeScreen(name);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Of the latency, the part before the frame's paint starts: event delivery and
    // the wait for the update request.
    state.counters["to_paint_us"] =
        benchmark::Counter(untilPaint, benchmark::Counter::kAvgIterations);
    state.counters["painted_px"] = benchmark::Counter(painted, benchmark::Counter::kAvgIterations);
    state.counters["bounds_px"] = double(bounds.width()) * bounds.height();
    state.counters["sheet_px"] = sheetArea;
    constexpr const char* kGroupNames[] = {"object", "front", "top", "side"};
    state.SetLabel(std::string(sheet.name) + " " + kGroupNames[state.range(0)]
                   + ", painted within " + std::to_string(paintedBox.width()) + "x"
                   + std::to_string(paintedBox.height()) + "+" + std::to_string(paintedBox.x())
                   + "+" + std::to_string(paintedBox.y()));
}

}  // namespace

BENCHMARK(BM_Open)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Paint)->ArgName("dpr")->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OpenAndPaint)->ArgName("dpr")->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Window)->ArgName("dpr")->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Floor)->ArgName("dpr")->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Fill)->ArgName("dpr")->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Reveal)
    ->ArgName("group")
    ->DenseRange(0, kRevealGroupCount - 1)
    ->UseManualTime()
    ->Iterations(50)
    ->Unit(benchmark::kMicrosecond);

namespace {
QtMessageHandler g_defaultHandler = nullptr;

void messageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    // The offscreen platform says so for every window shown; it would bury the table.
    if (message.contains(QLatin1String("propagateSizeHints")))
        return;
    g_defaultHandler(type, context, message);
}
}  // namespace

int main(int argc, char* argv[])
{
    g_defaultHandler = qInstallMessageHandler(messageHandler);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // As the program does, so text is laid out in the same fonts.
    installFontSubstitutions();
    QApplication::setFont(standardUiFont());

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return g_failed ? 1 : 0;
}
