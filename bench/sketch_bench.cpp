// Judging a sketch of the three views, on the sheet whose views hold the most lines and
// curves, which bounds what judging any sheet costs.
//
//   judge/answer   the answer's three views sketched as they stand: all right
//   judge/slips    the same with one line left out and one stray line added per view,
//                  so that every view's fit has to look past both
//   judge/crossing the answer's three views each drawn one step left and two up, so
//                  that edges cross into neighbouring views' areas and have to be
//                  settled: all right
//
// A judgement other than the one expected fails the run.
#include "drawings/sheetdata.h"
#include "drawings/sheettable.h"
#include "drawings/sketchcheck.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

using namespace tessavue;

namespace {

bool g_failed = false;

bool isView(RevealGroup g)
{
    return g != RevealGroup::Object;
}

const ExerciseSheet& largestSheet()
{
    const auto sheets = allSheets();
    return **std::ranges::max_element(sheets, {}, [](const ExerciseSheet* sheet) {
        return std::ranges::count_if(sheet->segments,
                                     [](const Segment& s) { return isView(s.group); }) +
               std::ranges::count_if(sheet->pictures,
                                     [](const SheetPicture& p) { return isView(p.group); });
    });
}

enum Variant { Answer, Slips, Crossing };

std::vector<SketchStroke> answerSketch(const ExerciseSheet& sheet, Variant variant)
{
    const bool slips = variant == Slips;
    const int dx = variant == Crossing ? -120 : 0, dy = variant == Crossing ? -240 : 0;
    std::vector<SketchStroke> strokes;
    bool left[kRevealGroupCount] = {};
    for (const Segment& s : sheet.segments) {
        if (!isView(s.group)) continue;
        if (slips && !left[int(s.group)]) {
            // Left out; a stray line crosses where it was.
            left[int(s.group)] = true;
            strokes.push_back(
                {SketchShape::Line, s.x1, s.y1, s.x2 + 240, s.y2 + 480, LineStyle::Solid});
            continue;
        }
        strokes.push_back({SketchShape::Line, s.x1 + dx, s.y1 + dy, s.x2 + dx, s.y2 + dy, s.style});
    }
    for (const SheetPicture& p : sheet.pictures) {
        if (!isView(p.group)) continue;
        // Snapped to the grid, as the learner's box would be.
        const OutlineBox o = pictureOutline(p);
        const auto snap = [](int v) { return (v + 60) / 120 * 120; };
        strokes.push_back({SketchShape::Ellipse, snap(o.left) + dx, snap(o.top) + dy,
                           snap(o.right) + dx, snap(o.bottom) + dy, LineStyle::Solid});
    }
    return strokes;
}

void BM_Judge(benchmark::State& state)
{
    const ExerciseSheet& sheet = largestSheet();
    const auto variant = Variant(state.range(0));
    const bool slips = variant == Slips;
    const std::vector<SketchStroke> strokes = answerSketch(sheet, variant);
    for (auto _ : state) {
        SketchJudgement j = judgeSketch(sheet, strokes);
        benchmark::DoNotOptimize(j);
    }
    const SketchJudgement j = judgeSketch(sheet, strokes);
    const bool expected = std::ranges::all_of(j.views, [&](const ViewJudgement& v) {
        return slips ? v.missing == 1 && v.extra == 1 && v.right == v.expected - 1 : v.allRight();
    });
    if (!expected) {
        g_failed = true;
        state.SkipWithError("judged otherwise than expected");
    }
    state.SetLabel(std::string(sheet.name) + ", " + std::to_string(strokes.size()) + " strokes");
}

}  // namespace

// 0: the answer, 1: with slips, 2: crossing the borders.
BENCHMARK(BM_Judge)->ArgName("sketch")->Arg(Answer)->Arg(Slips)->Arg(Crossing)->Unit(
    benchmark::kMicrosecond);

int main(int argc, char* argv[])
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return g_failed ? 1 : 0;
}
