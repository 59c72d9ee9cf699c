#include "drawings/sheetdata.h"
#include "drawings/sheettable.h"
#include "drawings/sketchcheck.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <vector>

using namespace tessavue;
using namespace tessavue::sheetgeometry;

Q_DECLARE_METATYPE(const ExerciseSheet*)
Q_DECLARE_METATYPE(RevealGroup)

namespace {

constexpr int kGrid = 120;
constexpr std::array kViews{RevealGroup::Front, RevealGroup::Top, RevealGroup::Side};

// Stretches a learner might use; each pair is (across, down).
constexpr std::pair<double, double> kStretches[] = {
    {1, 1}, {0.5, 0.5}, {2, 2}, {0.5, 2}, {2, 0.5}, {1.5, 0.75},
};

// Fewer for strokes drawn in other pieces than the answer's: as drawn, and stretched
// unevenly.
constexpr std::pair<double, double> kSplitStretches[] = {{1, 1}, {2, 0.5}};

const char* viewName(RevealGroup v)
{
    return v == RevealGroup::Front ? "front" : v == RevealGroup::Top ? "top" : "side";
}

const ViewJudgement& judgementOf(const SketchJudgement& j, RevealGroup v)
{
    return j.views[std::size_t(v) - 1];
}

// The black outline inside each picture bitmap, in twips from the picture's corner.
struct Outline {
    int left, top, right, bottom;
};
Outline outlineOf(const SheetPicture& p)
{
    if (p.kind == PictureKind::Circle)
        return {p.left + 4 * 15, p.top + 10 * 15, p.left + 74 * 15, p.top + 73 * 15};
    return {p.left + 2 * 15, p.top + 11 * 15, p.left + 90 * 15, p.top + 30 * 15};
}

int snapToGrid(double v)
{
    return int(std::lround(v / kGrid)) * kGrid;
}

// The answer of one view moved and stretched, as a learner would sketch it on the grid:
// the view's top-left corner goes to (left, top), every other place is stretched from
// there and snapped.
struct Sketcher {
    int x0, y0;  // the answer's top-left corner
    int left, top;
    double sx, sy;
    double idealX(double x) const { return left + (x - x0) * sx; }
    double idealY(double y) const { return top + (y - y0) * sy; }
    int x(int v) const { return left + snapToGrid((v - x0) * sx); }
    int y(int v) const { return top + snapToGrid((v - y0) * sy); }
    SketchStroke stroke(const Segment& s) const
    {
        return {SketchShape::Line, x(s.x1), y(s.y1), x(s.x2), y(s.y2), s.style};
    }
    SketchStroke stroke(const SheetPicture& p) const
    {
        const Outline o = outlineOf(p);
        return {SketchShape::Ellipse, x(o.left),   y(o.top),
                x(o.right),           y(o.bottom), LineStyle::Solid};
    }
};

struct Box {
    int left = 1 << 30, top = 1 << 30, right = -(1 << 30), bottom = -(1 << 30);
};

Box answerBox(const ExerciseSheet& sheet, RevealGroup view)
{
    Box b;
    const auto add = [&](int l, int t, int r, int bt) {
        b.left = std::min(b.left, l);
        b.top = std::min(b.top, t);
        b.right = std::max(b.right, r);
        b.bottom = std::max(b.bottom, bt);
    };
    for (const Segment& s : sheet.segments) {
        if (s.group == view)
            add(std::min(s.x1, s.x2), std::min(s.y1, s.y2), std::max(s.x1, s.x2),
                std::max(s.y1, s.y2));
    }
    for (const SheetPicture& p : sheet.pictures) {
        if (p.group == view) {
            const Outline o = outlineOf(p);
            add(o.left, o.top, o.right, o.bottom);
        }
    }
    return b;
}

// One element of a view's answer: a Segment or a picture, with its sketched stroke.
struct Element {
    const Segment* segment = nullptr;
    const SheetPicture* picture = nullptr;
    SketchStroke stroke;
};

std::vector<Element> sketchOf(const ExerciseSheet& sheet, RevealGroup view, const Sketcher& k)
{
    std::vector<Element> out;
    for (const Segment& s : sheet.segments) {
        if (s.group == view) out.push_back({&s, nullptr, k.stroke(s)});
    }
    for (const SheetPicture& p : sheet.pictures) {
        if (p.group == view) out.push_back({nullptr, &p, k.stroke(p)});
    }
    return out;
}

std::vector<SketchStroke> strokesOf(const std::vector<Element>& elements)
{
    std::vector<SketchStroke> out;
    for (const Element& e : elements) out.push_back(e.stroke);
    return out;
}

// Whether two Segments share a stretch of line (not just an end).
bool overlap(const Segment& a, const Segment& b)
{
    const long dx = a.x2 - a.x1, dy = a.y2 - a.y1;
    const auto cross = [&](int x, int y) { return dx * (y - a.y1) - dy * (x - a.x1); };
    if (cross(b.x1, b.y1) != 0 || cross(b.x2, b.y2) != 0) return false;
    const auto along = [&](int x, int y) { return dx * (x - a.x1) + dy * (y - a.y1); };
    const long b1 = along(b.x1, b.y1), b2 = along(b.x2, b.y2);
    return std::max(b1, b2) > 0 && std::min(b1, b2) < dx * dx + dy * dy;
}

bool overlapsAnother(const ExerciseSheet& sheet, const Segment& s)
{
    return std::ranges::any_of(sheet.segments, [&](const Segment& o) {
        return &o != &s && o.group == s.group && overlap(s, o);
    });
}

// The verdicts the judgement gives each stroke.
std::vector<StrokeVerdict> verdictsOf(const SketchJudgement& j, int stroke)
{
    std::vector<StrokeVerdict> out;
    for (const JudgedPiece& p : j.pieces) {
        if (p.stroke == stroke) out.push_back(p.verdict);
    }
    return out;
}

// Every stroke but `odd` was judged right, all along; `odd` got only `verdict`.
QByteArray checkVerdicts(const SketchJudgement& j, int count, int odd = -1,
                         StrokeVerdict verdict = StrokeVerdict::Right)
{
    for (int i = 0; i < count; ++i) {
        const std::vector<StrokeVerdict> v = verdictsOf(j, i);
        const StrokeVerdict want = i == odd ? verdict : StrokeVerdict::Right;
        if (v.empty() || !std::ranges::all_of(v, [&](StrokeVerdict x) { return x == want; }))
            return "stroke " + QByteArray::number(i) + " not judged " +
                   QByteArray::number(int(want));
    }
    return {};
}

QByteArray counts(const ViewJudgement& v)
{
    return QByteArray::number(v.right) + " right of " + QByteArray::number(v.expected) + ", " +
           QByteArray::number(v.missing) + " missing, " + QByteArray::number(v.wrongStyle) +
           " wrong style, " + QByteArray::number(v.extra) + " extra";
}

bool near(double ax, double ay, double bx, double by, double tol)
{
    return std::abs(ax - bx) <= tol && std::abs(ay - by) <= tol;
}

// Where the judge places a missing line, against where the stretched answer has it.
bool placedAt(const MissingPiece& m, const Element& e, const Sketcher& k)
{
    constexpr double tol = 150;
    if (e.picture) {
        const Outline o = outlineOf(*e.picture);
        return m.shape == SketchShape::Ellipse &&
               near(m.x1, m.y1, k.idealX(o.left), k.idealY(o.top), tol) &&
               near(m.x2, m.y2, k.idealX(o.right), k.idealY(o.bottom), tol);
    }
    const Segment& s = *e.segment;
    const double ax = k.idealX(s.x1), ay = k.idealY(s.y1), bx = k.idealX(s.x2), by = k.idealY(s.y2);
    return m.shape == SketchShape::Line && m.style == s.style &&
           ((near(m.x1, m.y1, ax, ay, tol) && near(m.x2, m.y2, bx, by, tol)) ||
            (near(m.x1, m.y1, bx, by, tol) && near(m.x2, m.y2, ax, ay, tol)));
}

// Lines a learner might add that no answer holds: the box's diagonal where no answer
// line starts at its corners, a level line across the widest empty band where it is
// wide enough to be told from its edges, an upright line beside the drawing and a
// small ring off it.
std::vector<SketchStroke> additionsFor(const ExerciseSheet& sheet, RevealGroup view,
                                       const Sketcher& k)
{
    const Box b = answerBox(sheet, view);
    std::vector<SketchStroke> out;
    std::vector<int> ys;
    bool cornerTaken = false;
    for (const Segment& s : sheet.segments) {
        if (s.group != view) continue;
        ys.insert(ys.end(), {s.y1, s.y2});
        for (const auto& [x, y] : {std::pair{s.x1, s.y1}, std::pair{s.x2, s.y2}}) {
            cornerTaken =
                cornerTaken || (x == b.left && y == b.top) || (x == b.right && y == b.bottom);
        }
    }
    if (!cornerTaken)
        out.push_back(
            k.stroke(Segment{-1, b.left, b.top, b.right, b.bottom, LineStyle::Solid, view}));
    std::ranges::sort(ys);
    int bandTop = ys.front(), band = 0;
    for (std::size_t i = 1; i < ys.size(); ++i) {
        if (ys[i] - ys[i - 1] > band) {
            band = ys[i] - ys[i - 1];
            bandTop = ys[i - 1];
        }
    }
    const int from = k.y(bandTop), to = k.y(bandTop + band);
    if (to - from >= 4 * kGrid) {
        const int across = from + snapToGrid((to - from) / 2.0);
        out.push_back(
            {SketchShape::Line, k.x(b.left), across, k.x(b.right), across, LineStyle::Dashed});
    }
    const int beside = k.x(b.right) + 4 * kGrid;
    out.push_back({SketchShape::Line, beside, k.y(b.top), beside, k.y(b.bottom), LineStyle::Solid});
    out.push_back({SketchShape::Ellipse, beside + 2 * kGrid, k.y(b.top), beside + 4 * kGrid,
                   k.y(b.top) + 2 * kGrid, LineStyle::Solid});
    return out;
}

Sketcher sketcherFor(const ExerciseSheet& sheet, RevealGroup view, double sx, double sy)
{
    const Box b = answerBox(sheet, view);
    // Somewhere else than the answer stands, on the grid.
    return {b.left, b.top, snapToGrid(b.left) - 600, snapToGrid(b.top) + 360, sx, sy};
}

// One row per sheet, view and stretch.
void addViewRows(std::span<const std::pair<double, double>> stretches)
{
    QTest::addColumn<const ExerciseSheet*>("sheet");
    QTest::addColumn<RevealGroup>("view");
    QTest::addColumn<double>("sx");
    QTest::addColumn<double>("sy");
    for (const ExerciseSheet* sheet : allSheets()) {
        for (const RevealGroup view : kViews) {
            for (const auto& [sx, sy] : stretches) {
                QTest::addRow("%s %s %gx%g", sheet->name.data(), viewName(view), sx, sy)
                    << sheet << view << sx << sy;
            }
        }
    }
}

Sketcher fetchSketcher(const ExerciseSheet& sheet, RevealGroup view)
{
    QFETCH(double, sx);
    QFETCH(double, sy);
    return sketcherFor(sheet, view, sx, sy);
}

}  // namespace

class TestSketchCheck : public QObject {
    Q_OBJECT
private slots:
    void view_stretched_data();
    void view_stretched();
    void view_splitAndJoinedStrokes_data();
    void view_splitAndJoinedStrokes();
    void view_partlyDrawnLine_data();
    void view_partlyDrawnLine();
    void view_overlappingAnswerLines_data();
    void view_overlappingAnswerLines();
    void sheet_answerInItsAreas_data();
    void sheet_answerInItsAreas();
    void sheet_movedWithOneLineLeftOut_data();
    void sheet_movedWithOneLineLeftOut();
    void sheet_emptyViews();
    void viewArea_holdsItsOwnView_data();
    void viewArea_holdsItsOwnView();
};

void TestSketchCheck::view_stretched_data()
{
    addViewRows(kStretches);
}

void TestSketchCheck::view_stretched()
{
    // The view's answer, moved, stretched and snapped, is all right; with one of its
    // lines taken away, restyled or one added, that one line alone is reported.
    QFETCH(const ExerciseSheet*, sheet);
    QFETCH(RevealGroup, view);
    const Sketcher k = fetchSketcher(*sheet, view);
    const std::vector<Element> elements = sketchOf(*sheet, view, k);
    const std::vector<SketchStroke> full = strokesOf(elements);
    const int n = int(full.size());

    {
        const SketchJudgement j = judgeView(*sheet, view, full);
        const ViewJudgement& v = judgementOf(j, view);
        QVERIFY2(v.allRight() && v.expected == n, counts(v));
        QVERIFY(j.missing.empty());
        const QByteArray bad = checkVerdicts(j, n);
        QVERIFY2(bad.isEmpty(), bad);
    }

    for (int r = 0; r < n; ++r) {
        const Element& e = elements[std::size_t(r)];
        const QByteArray what = e.segment ? "segment " + QByteArray::number(e.segment->index)
                                          : "picture " + QByteArray::number(e.picture->index);

        // Restyled: that line alone is in the wrong style.
        std::vector<SketchStroke> flipped = full;
        SketchStroke& f = flipped[std::size_t(r)];
        f.style = f.style == LineStyle::Solid ? LineStyle::Dashed : LineStyle::Solid;
        SketchJudgement j = judgeView(*sheet, view, flipped);
        const ViewJudgement* v = &judgementOf(j, view);
        QVERIFY2(v->wrongStyle == 1 && v->right == n - 1 && v->missing == 0 && v->extra == 0,
                 "restyled " + what + ": " + counts(*v));
        // Lines that share a stretch with another are judged in their own test.
        if (e.segment && overlapsAnother(*sheet, *e.segment)) continue;
        QByteArray bad = checkVerdicts(j, n, r, StrokeVerdict::WrongStyle);
        QVERIFY2(bad.isEmpty(), "restyled " + what + ": " + bad);

        // Removed: that line alone is missing, placed where it belongs.
        std::vector<SketchStroke> removed = full;
        removed.erase(removed.begin() + r);
        j = judgeView(*sheet, view, removed);
        v = &judgementOf(j, view);
        QVERIFY2(v->missing == 1 && v->right == n - 1 && v->wrongStyle == 0 && v->extra == 0,
                 "removed " + what + ": " + counts(*v));
        QVERIFY2(j.missing.size() == 1 && placedAt(j.missing.front(), e, k),
                 "removed " + what + " placed elsewhere");
        bad = checkVerdicts(j, n - 1);
        QVERIFY2(bad.isEmpty(), "removed " + what + ": " + bad);
    }

    // Added: that line alone is extra.
    for (const SketchStroke& add : additionsFor(*sheet, view, k)) {
        std::vector<SketchStroke> more = full;
        more.push_back(add);
        const SketchJudgement j = judgeView(*sheet, view, more);
        const ViewJudgement& v = judgementOf(j, view);
        const QByteArray what = "added " + QByteArray::number(add.x1) + "," +
                                QByteArray::number(add.y1) + " " + QByteArray::number(add.x2) +
                                "," + QByteArray::number(add.y2);
        QVERIFY2(v.extra == 1 && v.right == n && v.missing == 0 && v.wrongStyle == 0,
                 what + ": " + counts(v));
        const QByteArray bad = checkVerdicts(j, n + 1, n, StrokeVerdict::Extra);
        QVERIFY2(bad.isEmpty(), what + ": " + bad);
    }
}

void TestSketchCheck::view_splitAndJoinedStrokes_data()
{
    addViewRows(kSplitStretches);
}

void TestSketchCheck::view_splitAndJoinedStrokes()
{
    // Lines compare as geometry: every level or upright Segment drawn in two strokes,
    // and touching Segments of one style on one line drawn as one stroke, are right.
    QFETCH(const ExerciseSheet*, sheet);
    QFETCH(RevealGroup, view);
    const Sketcher k = fetchSketcher(*sheet, view);
    const std::vector<Element> elements = sketchOf(*sheet, view, k);

    std::vector<SketchStroke> split;
    for (const Element& e : elements) {
        const SketchStroke& s = e.stroke;
        const bool straight = s.shape == SketchShape::Line && (s.x1 == s.x2 || s.y1 == s.y2);
        const int mx = snapToGrid((s.x1 + s.x2) / 2.0), my = snapToGrid((s.y1 + s.y2) / 2.0);
        if (!straight || (mx == s.x1 && my == s.y1) || (mx == s.x2 && my == s.y2)) {
            split.push_back(s);
            continue;
        }
        // The second half drawn backwards: direction does not matter either.
        split.push_back({s.shape, s.x1, s.y1, mx, my, s.style});
        split.push_back({s.shape, s.x2, s.y2, mx, my, s.style});
    }

    std::vector<SketchStroke> joined = strokesOf(elements);
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < joined.size() && !merged; ++i) {
            for (std::size_t m = i + 1; m < joined.size() && !merged; ++m) {
                SketchStroke& a = joined[i];
                const SketchStroke& b = joined[m];
                if (a.shape != SketchShape::Line || b.shape != SketchShape::Line ||
                    a.style != b.style)
                    continue;
                const bool level = a.y1 == a.y2 && b.y1 == b.y2 && a.y1 == b.y1;
                const bool upright = a.x1 == a.x2 && b.x1 == b.x2 && a.x1 == b.x1;
                if (!level && !upright) continue;
                const auto lo = [&](const SketchStroke& s) {
                    return level ? std::min(s.x1, s.x2) : std::min(s.y1, s.y2);
                };
                const auto hi = [&](const SketchStroke& s) {
                    return level ? std::max(s.x1, s.x2) : std::max(s.y1, s.y2);
                };
                if (hi(a) < lo(b) || hi(b) < lo(a)) continue;
                const int from = std::min(lo(a), lo(b)), to = std::max(hi(a), hi(b));
                a = level ? SketchStroke{a.shape, from, a.y1, to, a.y1, a.style}
                          : SketchStroke{a.shape, a.x1, from, a.x1, to, a.style};
                joined.erase(joined.begin() + std::ptrdiff_t(m));
                merged = true;
            }
        }
    }
    QVERIFY(joined.size() < elements.size() || split.size() > elements.size());

    for (const auto* strokes : {&split, &joined}) {
        const SketchJudgement j = judgeView(*sheet, view, *strokes);
        const ViewJudgement& v = judgementOf(j, view);
        QVERIFY2(v.allRight() && v.expected == int(elements.size()), counts(v));
        const QByteArray bad = checkVerdicts(j, int(strokes->size()));
        QVERIFY2(bad.isEmpty(), bad);
    }
}

void TestSketchCheck::view_partlyDrawnLine_data()
{
    addViewRows(kSplitStretches);
}

void TestSketchCheck::view_partlyDrawnLine()
{
    // A line drawn only up to its middle is missing; what is drawn of it is right, and
    // the rest is placed where it belongs.
    QFETCH(const ExerciseSheet*, sheet);
    QFETCH(RevealGroup, view);
    const Sketcher k = fetchSketcher(*sheet, view);
    const std::vector<Element> elements = sketchOf(*sheet, view, k);
    std::vector<SketchStroke> strokes = strokesOf(elements);
    const auto half = std::ranges::find_if(elements, [&](const Element& e) {
        return e.segment && !overlapsAnother(*sheet, *e.segment) &&
               (e.segment->x1 == e.segment->x2 || e.segment->y1 == e.segment->y2);
    });
    QVERIFY(half != elements.end());
    const Segment& s = *half->segment;
    SketchStroke& drawn = strokes[std::size_t(half - elements.begin())];
    const int mx = (s.x1 + s.x2) / 2, my = (s.y1 + s.y2) / 2;
    drawn.x2 = k.x(mx);
    drawn.y2 = k.y(my);

    const SketchJudgement j = judgeView(*sheet, view, strokes);
    const ViewJudgement& v = judgementOf(j, view);
    QVERIFY2(v.missing == 1 && v.right == v.expected - 1 && v.extra == 0 && v.wrongStyle == 0,
             counts(v));
    const QByteArray bad = checkVerdicts(j, int(strokes.size()));
    QVERIFY2(bad.isEmpty(), bad);
    QCOMPARE(j.missing.size(), std::size_t(1));
    const MissingPiece& m = j.missing.front();
    const Segment rest{s.index, mx, my, s.x2, s.y2, s.style, s.group};
    QVERIFY(placedAt(m, Element{&rest, nullptr, {}}, k));
}

void TestSketchCheck::view_overlappingAnswerLines_data()
{
    // Where a hidden and a visible Segment share a stretch, the visible line is what
    // belongs there: taking the visible one away leaves that stretch drawn hidden.
    QTest::addColumn<QByteArray>("sheet");
    QTest::addColumn<RevealGroup>("view");
    QTest::addColumn<int>("removed");  // Segment index
    QTest::addColumn<int>("missing");
    QTest::addColumn<int>("wrongStyle");
    QTest::addColumn<int>("missingPieces");
    // A hidden edge runs on past the visible one it overlaps.
    QTest::newRow("visible under longer hidden")
        << QByteArray("Form4") << RevealGroup::Front << 27 << 0 << 1 << 0;
    QTest::newRow("longer hidden over visible")
        << QByteArray("Form4") << RevealGroup::Front << 45 << 1 << 0 << 1;
    // A visible edge inside a hidden one: the hidden line shows on both sides of it.
    QTest::newRow("visible inside hidden")
        << QByteArray("Form16") << RevealGroup::Top << 46 << 0 << 1 << 0;
    QTest::newRow("hidden around visible")
        << QByteArray("Form16") << RevealGroup::Top << 30 << 1 << 0 << 2;
}

void TestSketchCheck::view_overlappingAnswerLines()
{
    QFETCH(QByteArray, sheet);
    QFETCH(RevealGroup, view);
    QFETCH(int, removed);
    QFETCH(int, missing);
    QFETCH(int, wrongStyle);
    QFETCH(int, missingPieces);
    const ExerciseSheet* s = findSheet(sheet.toStdString());
    QVERIFY(s);
    for (const auto& [sx, sy] : {std::pair{1.0, 1.0}, std::pair{0.5, 2.0}}) {
        const Sketcher k = sketcherFor(*s, view, sx, sy);
        std::vector<SketchStroke> strokes;
        for (const Element& e : sketchOf(*s, view, k)) {
            if (!e.segment || e.segment->index != removed) strokes.push_back(e.stroke);
        }
        const SketchJudgement j = judgeView(*s, view, strokes);
        const ViewJudgement& v = judgementOf(j, view);
        QVERIFY2(v.missing == missing && v.wrongStyle == wrongStyle && v.extra == 0 &&
                     v.right == v.expected - missing - wrongStyle,
                 counts(v));
        QCOMPARE(int(j.missing.size()), missingPieces);
    }
}

void TestSketchCheck::sheet_answerInItsAreas_data()
{
    QTest::addColumn<const ExerciseSheet*>("sheet");
    for (const ExerciseSheet* sheet : allSheets()) QTest::newRow(sheet->name.data()) << sheet;
}

void TestSketchCheck::sheet_answerInItsAreas()
{
    // The three views sketched together, each in its own area, are judged each by its
    // own answer: exactly where the answers stand, and moved and stretched within the
    // areas; one line left out of every view is missing in that view alone.
    QFETCH(const ExerciseSheet*, sheet);

    // Each area's extent on the grid, as the sheet divides its view half.
    std::array<Box, 3> areas;
    for (int x = 0; x <= kContentWidthPx * kTwipsPerPixel; x += kGrid) {
        for (int y = 0; y <= kButtonTop; y += kGrid) {
            const RevealGroup g = viewAreaAt(*sheet, x, y);
            if (g == RevealGroup::Object) continue;
            Box& b = areas[std::size_t(g) - 1];
            b = {std::min(b.left, x), std::min(b.top, y), std::max(b.right, x),
                 std::max(b.bottom, y)};
        }
    }

    // Views that do not fit their area are left unsketched.
    const auto sketchAll = [&](auto sketcherOf, bool leaveOneOut) {
        std::vector<SketchStroke> strokes;
        for (const RevealGroup view : kViews) {
            const std::optional<Sketcher> k = sketcherOf(view);
            if (!k) continue;
            const std::vector<Element> e = sketchOf(*sheet, view, *k);
            for (std::size_t i = leaveOneOut ? 1 : 0; i < e.size(); ++i)
                strokes.push_back(e[i].stroke);
        }
        return judgeSketch(*sheet, strokes);
    };

    const auto inPlace = [&](RevealGroup view) {
        const Box b = answerBox(*sheet, view);
        // Exactly where the answer stands; curves snap to the grid as a learner's would.
        return std::optional(Sketcher{b.left, b.top, b.left, b.top, 1, 1});
    };
    SketchJudgement j = sketchAll(inPlace, false);
    for (const RevealGroup view : kViews) {
        QVERIFY2(judgementOf(j, view).allRight(),
                 viewName(view) + (": " + counts(judgementOf(j, view))));
    }
    QVERIFY(j.allRight());

    j = sketchAll(inPlace, true);
    for (const RevealGroup view : kViews) {
        const ViewJudgement& v = judgementOf(j, view);
        QVERIFY2(v.missing == 1 && v.right == v.expected - 1 && v.extra == 0,
                 viewName(view) + (": " + counts(v)));
    }

    for (const auto& [sx, sy] : kStretches) {
        // Against the far corner of the area, where the stretched view fits in it.
        const auto moved = [&](RevealGroup view) -> std::optional<Sketcher> {
            const Box b = answerBox(*sheet, view);
            const Box& a = areas[std::size_t(view) - 1];
            const int w = snapToGrid((b.right - b.left) * sx) + kGrid;
            const int h = snapToGrid((b.bottom - b.top) * sy) + kGrid;
            if (w >= a.right - a.left || h >= a.bottom - a.top) return std::nullopt;
            return Sketcher{b.left, b.top, a.right - w, a.bottom - h, sx, sy};
        };
        j = sketchAll(moved, false);
        for (const RevealGroup view : kViews) {
            const ViewJudgement& v = judgementOf(j, view);
            QVERIFY2(v.empty == !moved(view) && (v.empty || v.allRight()),
                     QByteArray::number(sx) + "x" + QByteArray::number(sy) + " " + viewName(view) +
                         ": " + counts(v));
        }
    }
}

void TestSketchCheck::sheet_movedWithOneLineLeftOut_data()
{
    QTest::addColumn<const ExerciseSheet*>("sheet");
    QTest::addColumn<int>("dx");  // grid steps
    QTest::addColumn<int>("dy");
    // Each way along each axis, by one step and by two, and in place.
    constexpr std::pair<int, int> kMoves[] = {{0, 0}, {-1, -2}, {-2, -1}, {1, -1},
                                              {2, 1}, {-1, 2},  {0, -2},  {2, 0}};
    for (const ExerciseSheet* sheet : allSheets()) {
        for (const auto& [dx, dy] : kMoves)
            QTest::addRow("%s %+d,%+d", sheet->name.data(), dx, dy) << sheet << dx << dy;
    }
}

void TestSketchCheck::sheet_movedWithOneLineLeftOut()
{
    // The three views each moved by whole grid steps, either way, with any one line of
    // one view left out: that line alone is missing, placed where it belongs, and the
    // other views are right. Moved views come near each other's areas, so a line may
    // cross a border (a front view drawn higher reaches past the top view's caption).
    // A view moved off the view half cannot be drawn there and is left unsketched.
    QFETCH(const ExerciseSheet*, sheet);
    QFETCH(int, dx);
    QFETCH(int, dy);
    std::array<Sketcher, 3> sketchers{};
    std::array<std::vector<Element>, 3> elements;
    for (const RevealGroup view : kViews) {
        const Box b = answerBox(*sheet, view);
        const std::size_t i = std::size_t(view) - 1;
        sketchers[i] = {b.left, b.top, b.left + dx * kGrid, b.top + dy * kGrid, 1, 1};
        const auto onHalf = [&](int x, int y) {
            return viewAreaAt(*sheet, x, y) != RevealGroup::Object;
        };
        elements[i] = sketchOf(*sheet, view, sketchers[i]);
        if (!onHalf(b.left + dx * kGrid, b.top + dy * kGrid) ||
            !onHalf(b.right + dx * kGrid, b.bottom + dy * kGrid))
            elements[i].clear();
    }
    for (const RevealGroup view : kViews) {
        const std::vector<Element>& own = elements[std::size_t(view) - 1];
        for (std::size_t r = 0; r < own.size(); ++r) {
            const Element& e = own[r];
            if (e.segment && overlapsAnother(*sheet, *e.segment)) continue;
            std::vector<SketchStroke> strokes;
            for (const std::vector<Element>& es : elements) {
                for (const Element& o : es) {
                    if (&o != &e) strokes.push_back(o.stroke);
                }
            }
            const SketchJudgement j = judgeSketch(*sheet, strokes);
            const QByteArray what = viewName(view) + QByteArray(" without ") +
                                    (e.segment ? "segment " + QByteArray::number(e.segment->index)
                                               : "picture " + QByteArray::number(e.picture->index));
            for (const RevealGroup other : kViews) {
                const ViewJudgement& v = judgementOf(j, other);
                if (elements[std::size_t(other) - 1].empty()) {
                    QVERIFY2(v.empty, what + ", " + viewName(other) + ": not empty");
                    continue;
                }
                const int left = other == view ? 1 : 0;
                QVERIFY2(v.missing == left && v.right == v.expected - left && v.wrongStyle == 0 &&
                             v.extra == 0,
                         what + ", " + viewName(other) + ": " + counts(v));
            }
            QVERIFY2(j.missing.size() == 1 &&
                         placedAt(j.missing.front(), e, sketchers[std::size_t(view) - 1]),
                     what + ": placed elsewhere");
            const QByteArray bad = checkVerdicts(j, int(strokes.size()));
            QVERIFY2(bad.isEmpty(), what + ": " + bad);
        }
    }
}

void TestSketchCheck::sheet_emptyViews()
{
    // A view without strokes is empty, not wrong, and nothing is placed in it; judging
    // again after a change starts from scratch.
    const ExerciseSheet* sheet = findSheet("Form5");
    QVERIFY(sheet);
    const SketchJudgement none = judgeSketch(*sheet, {});
    for (const RevealGroup view : kViews) {
        const ViewJudgement& v = judgementOf(none, view);
        QVERIFY(v.empty && !v.allRight() && v.expected > 0 && v.extra == 0);
    }
    QVERIFY(none.pieces.empty() && none.missing.empty());

    const Box b = answerBox(*sheet, RevealGroup::Top);
    const std::vector<Element> top =
        sketchOf(*sheet, RevealGroup::Top, Sketcher{b.left, b.top, b.left, b.top, 1, 1});
    std::vector<SketchStroke> strokes = strokesOf(top);
    // A stroke left of the divider belongs to no view.
    strokes.push_back({SketchShape::Line, 1200, 1200, 2400, 1200, LineStyle::Solid});
    const SketchJudgement j = judgeSketch(*sheet, strokes);
    QVERIFY(judgementOf(j, RevealGroup::Top).allRight());
    QVERIFY(judgementOf(j, RevealGroup::Front).empty && judgementOf(j, RevealGroup::Side).empty);
    QVERIFY(j.missing.empty());
    QVERIFY(verdictsOf(j, int(strokes.size()) - 1).empty());

    strokes.erase(strokes.begin());
    const SketchJudgement again = judgeSketch(*sheet, strokes);
    QCOMPARE(judgementOf(again, RevealGroup::Top).missing, 1);
}

void TestSketchCheck::viewArea_holdsItsOwnView_data()
{
    QTest::addColumn<const ExerciseSheet*>("sheet");
    for (const ExerciseSheet* sheet : allSheets()) QTest::newRow(sheet->name.data()) << sheet;
}

void TestSketchCheck::viewArea_holdsItsOwnView()
{
    // Every end of every view's Segments, and the middle of its caption, lies in that
    // view's area; the pictorial half belongs to none.
    QFETCH(const ExerciseSheet*, sheet);
    for (const Segment& s : sheet->segments) {
        const RevealGroup want = s.group;
        QCOMPARE(viewAreaAt(*sheet, s.x1, s.y1), want);
        QCOMPARE(viewAreaAt(*sheet, s.x2, s.y2), want);
    }
    constexpr RevealGroup captionViews[] = {RevealGroup::Top, RevealGroup::Front,
                                            RevealGroup::Side};
    for (std::size_t i = 0; i < 3; ++i) {
        const ViewCaption& c = sheet->captions[i];
        QCOMPARE(viewAreaAt(*sheet, c.left + kCaptionWidth / 2, c.top + kCaptionHeight / 2),
                 captionViews[i]);
    }
    QCOMPARE(viewAreaAt(*sheet, kDividerX - kGrid, 2400), RevealGroup::Object);
    QCOMPARE(viewAreaAt(*sheet, 10080, kButtonTop + kGrid), RevealGroup::Object);
}

QTEST_GUILESS_MAIN(TestSketchCheck)
#include "tst_sketchcheck.moc"
