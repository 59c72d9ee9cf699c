#include "drawings/sketchcheck.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <numeric>
#include <optional>
#include <utility>

namespace tessavue {

namespace {

using namespace sheetgeometry;

// Sketch ends snap to a 120-twip grid, and a stretched answer rarely lands on it, so a
// sketched place may lie up to half a step from where the fitted answer puts it. The
// tolerance stays under one full step so that two lines one step apart remain two.
constexpr double kTolerance = 110.0;

// The stretch the fit may choose: what learners are promised (0.5 to 2) with room for
// the snapping of both ends of the shortest spans.
constexpr double kMinScale = 0.45;
constexpr double kMaxScale = 2.2;

// How many placements per axis go on from the one-axis ranking, and how many pairs of
// them from the ranking by corners to the full comparison.
constexpr std::size_t kAxisCandidates = 10;
constexpr std::size_t kFullComparisons = 12;

// The bitmap's black outline inside each picture, in pixels (left, top, right, bottom,
// inclusive). A half-ellipse shows the lower half of the ellipse bitmap's outline; the
// sketch can only draw whole ellipses, so it is expected as the whole ellipse it halves.
struct OutlinePx {
    int left, top, right, bottom;
};
constexpr OutlinePx kCircleOutline{4, 10, 73, 72};
constexpr OutlinePx kEllipseOutline{2, 11, 89, 29};

struct Pt {
    double x = 0, y = 0;
};

double length(Pt a, Pt b)
{
    return std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y));
}

struct Interval {
    double lo = 0, hi = 0;
};

// [lo, hi] minus every interval of `taken` (which need not be sorted or disjoint).
std::vector<Interval> subtract(Interval from, std::vector<Interval> taken)
{
    std::ranges::sort(taken, {}, &Interval::lo);
    std::vector<Interval> out;
    double at = from.lo;
    for (const Interval& t : taken) {
        if (t.hi <= at) continue;
        if (t.lo >= from.hi) break;
        if (t.lo > at) out.push_back({at, t.lo});
        at = std::max(at, t.hi);
    }
    if (at < from.hi) out.push_back({at, from.hi});
    return out;
}

// One stretch of an expected line, in the answer's own twips. An expected line is a
// Segment less what a solid Segment (or an earlier one of the same style) already
// covers on the same carrier, so it may fall into several stretches.
struct AnswerPiece {
    Pt a, b;
    int unit = 0;
};

struct AnswerCurve {
    double left, top, right, bottom;  // outline box
};

struct ViewAnswer {
    std::vector<LineStyle> unitStyles;  // one per expected line
    std::vector<AnswerPiece> pieces;
    std::vector<AnswerCurve> curves;
    std::vector<double> xs, ys;  // distinct coordinates the fit anchors on
    std::vector<Pt> corners;     // ends of the Segments and corners of the curves' boxes
    double fullLength = 0;       // of every piece, and across and down every curve
};

struct Carrier {
    int dx, dy;     // primitive direction, dx > 0 or (dx == 0 and dy > 0)
    long long off;  // dx * y - dy * x, the same for every point of the carrier
    bool operator==(const Carrier&) const = default;
};

Carrier carrierOf(const Segment& s, long long* t1, long long* t2)
{
    int dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    const int g = std::gcd(std::abs(dx), std::abs(dy));
    if (g != 0) {
        dx /= g;
        dy /= g;
    }
    if (dx < 0 || (dx == 0 && dy < 0)) {
        dx = -dx;
        dy = -dy;
    }
    *t1 = static_cast<long long>(dx) * s.x1 + static_cast<long long>(dy) * s.y1;
    *t2 = static_cast<long long>(dx) * s.x2 + static_cast<long long>(dy) * s.y2;
    return {dx, dy, static_cast<long long>(dx) * s.y1 - static_cast<long long>(dy) * s.x1};
}

// Sorted, each coordinate once (within a twip).
void keepDistinct(std::vector<double>& v)
{
    std::ranges::sort(v);
    // std::unique, not the ranges form: clang 14's concepts reject libstdc++ 12's
    // subrange that the ranges form returns, and the fuzzing build uses clang.
    v.erase(std::unique(v.begin(), v.end(),
                        [](double a, double b) { return std::abs(a - b) < 1.0; }),
            v.end());
}

// Sorted by x, then y, each place once.
void keepDistinct(std::vector<Pt>& v)
{
    std::ranges::sort(v,
                      [](const Pt& a, const Pt& b) { return a.x != b.x ? a.x < b.x : a.y < b.y; });
    v.erase(std::unique(v.begin(), v.end(),
                        [](const Pt& a, const Pt& b) { return a.x == b.x && a.y == b.y; }),
            v.end());
}

ViewAnswer answerOf(const ExerciseSheet& sheet, RevealGroup view)
{
    ViewAnswer out;
    struct Claimed {
        Carrier carrier;
        std::vector<Interval> taken;
    };
    std::vector<Claimed> claimed;
    // Solid first: where a visible and a hidden edge overlap, the visible one is drawn.
    for (const LineStyle style : {LineStyle::Solid, LineStyle::Dashed}) {
        for (const Segment& s : sheet.segments) {
            if (s.group != view || s.style != style) continue;
            out.corners.push_back({double(s.x1), double(s.y1)});
            out.corners.push_back({double(s.x2), double(s.y2)});
            out.xs.push_back(s.x1);
            out.xs.push_back(s.x2);
            out.ys.push_back(s.y1);
            out.ys.push_back(s.y2);
            long long t1 = 0, t2 = 0;
            const Carrier c = carrierOf(s, &t1, &t2);
            if (t1 == t2) continue;
            auto it = std::ranges::find(claimed, c, &Claimed::carrier);
            if (it == claimed.end()) {
                claimed.push_back({c, {}});
                it = claimed.end() - 1;
            }
            const Interval span{static_cast<double>(std::min(t1, t2)),
                                static_cast<double>(std::max(t1, t2))};
            const std::vector<Interval> rest = subtract(span, it->taken);
            it->taken.push_back(span);
            if (rest.empty()) continue;
            const int unit = static_cast<int>(out.unitStyles.size());
            out.unitStyles.push_back(style);
            const Pt a{double(s.x1), double(s.y1)}, b{double(s.x2), double(s.y2)};
            for (const Interval& r : rest) {
                const auto at = [&](double t) {
                    const double f = (t - double(t1)) / double(t2 - t1);
                    return Pt{a.x + f * (b.x - a.x), a.y + f * (b.y - a.y)};
                };
                out.pieces.push_back({at(r.lo), at(r.hi), unit});
                out.fullLength += length(out.pieces.back().a, out.pieces.back().b);
            }
        }
    }
    for (const SheetPicture& p : sheet.pictures) {
        if (p.group != view) continue;
        const OutlineBox o = pictureOutline(p);
        const AnswerCurve c{double(o.left), double(o.top), double(o.right), double(o.bottom)};
        out.curves.push_back(c);
        out.fullLength += (c.right - c.left) + (c.bottom - c.top);
        out.corners.insert(out.corners.end(), {{c.left, c.top}, {c.right, c.bottom}});
        out.xs.insert(out.xs.end(), {c.left, c.right});
        out.ys.insert(out.ys.end(), {c.top, c.bottom});
    }
    keepDistinct(out.xs);
    keepDistinct(out.ys);
    keepDistinct(out.corners);
    return out;
}

int expectedCount(const ViewAnswer& a)
{
    return static_cast<int>(a.unitStyles.size() + a.curves.size());
}

// A placement of the answer in the sketch: x' = sx * x + tx, y' = sy * y + ty.
struct Placement {
    double sx = 1, tx = 0, sy = 1, ty = 0;
    Pt apply(Pt p) const { return {sx * p.x + tx, sy * p.y + ty}; }
};

struct Stroke {
    int index = 0;
    SketchShape shape = SketchShape::Line;
    Pt p, q;  // an ellipse's box as its top-left and bottom-right corners
    LineStyle style = LineStyle::Solid;
};

// A stretch [v0, v1] of a stroke (0 at its start, 1 at its end) given to one answer
// piece, or to an answer curve (piece -1) for an ellipse.
struct Claim {
    double v0 = 0, v1 = 1;
    int piece = -1;
    StrokeVerdict verdict = StrokeVerdict::Extra;
    double u0 = 0, u1 = 0;  // the stretch of the piece it lies on
};

struct Coverage {
    double u0, u1;  // along the answer piece, 0 to 1
    bool rightStyle;
};

struct Comparison {
    double score = 0;
    bool perfect = false;                    // every answer line drawn in its style, nothing extra
    std::vector<std::vector<Claim>> claims;  // per stroke, sorted along it
    std::vector<std::vector<Coverage>> coverage;  // per answer piece
    std::vector<int> curveStroke;                 // per answer curve, -1 if none
};

double pointLineDistance(Pt p, Pt a, Pt b, double len)
{
    return std::abs((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)) / len;
}

double projection(Pt p, Pt a, Pt b, double len2)
{
    return ((p.x - a.x) * (b.x - a.x) + (p.y - a.y) * (b.y - a.y)) / len2;
}

// The gaps an answer piece of the given length (in the sketch) may have and still
// count as drawn: the snap's slack at either end, and never more than half of it.
double gapAllowance(double len)
{
    return std::min(kTolerance, 0.5 * len);
}

bool curveFits(const AnswerCurve& c, const Placement& m, const Stroke& s, double* cost)
{
    const Pt a = m.apply({c.left, c.top}), b = m.apply({c.right, c.bottom});
    const double w = b.x - a.x, h = b.y - a.y;
    const double tolX = kTolerance + 0.1 * w, tolY = kTolerance + 0.1 * h;
    const double ex = std::max(std::abs(s.p.x - a.x), std::abs(s.q.x - b.x));
    const double ey = std::max(std::abs(s.p.y - a.y), std::abs(s.q.y - b.y));
    if (ex > tolX || ey > tolY) return false;
    *cost = ex / tolX + ey / tolY;
    return true;
}

StrokeVerdict verdictFor(LineStyle expected, LineStyle drawn)
{
    return expected == drawn ? StrokeVerdict::Right : StrokeVerdict::WrongStyle;
}

// Lays the placed answer over the strokes: which stretch of each stroke lies on which
// answer line, and how much of each answer line the strokes cover.
Comparison compare(const ViewAnswer& ans, const Placement& m, std::span<const Stroke> strokes)
{
    Comparison out;
    out.claims.resize(strokes.size());
    out.coverage.resize(ans.pieces.size());
    out.curveStroke.assign(ans.curves.size(), -1);

    struct Match {
        double dist;
        int stroke, piece;
        double v0, v1, u0, u1;
    };
    std::vector<Match> matches;
    std::vector<std::pair<Pt, Pt>> placed(ans.pieces.size());
    for (std::size_t i = 0; i < ans.pieces.size(); ++i)
        placed[i] = {m.apply(ans.pieces[i].a), m.apply(ans.pieces[i].b)};

    for (std::size_t si = 0; si < strokes.size(); ++si) {
        const Stroke& s = strokes[si];
        if (s.shape != SketchShape::Line) continue;
        for (std::size_t pi = 0; pi < placed.size(); ++pi) {
            const auto [a, b] = placed[pi];
            if (std::max(s.p.x, s.q.x) + kTolerance < std::min(a.x, b.x) ||
                std::min(s.p.x, s.q.x) - kTolerance > std::max(a.x, b.x) ||
                std::max(s.p.y, s.q.y) + kTolerance < std::min(a.y, b.y) ||
                std::min(s.p.y, s.q.y) - kTolerance > std::max(a.y, b.y))
                continue;
            const double len = length(a, b);
            if (len <= 0) continue;
            const double dp = pointLineDistance(s.p, a, b, len);
            const double dq = pointLineDistance(s.q, a, b, len);
            if (dp > kTolerance || dq > kTolerance) continue;
            const double up = projection(s.p, a, b, len * len);
            const double uq = projection(s.q, a, b, len * len);
            const double lo = std::max(0.0, std::min(up, uq));
            const double hi = std::min(1.0, std::max(up, uq));
            if ((hi - lo) * len < 1.0) continue;
            const double va = (lo - up) / (uq - up), vb = (hi - up) / (uq - up);
            matches.push_back(
                {dp + dq, int(si), int(pi), std::min(va, vb), std::max(va, vb), lo, hi});
        }
    }
    // Nearest first, so that where two answer lines lie within reach of one stroke the
    // stroke goes to the one it was drawn for.
    std::ranges::sort(matches, {}, &Match::dist);
    for (const Match& mt : matches) {
        std::vector<Claim>& claims = out.claims[std::size_t(mt.stroke)];
        std::vector<Interval> taken;
        for (const Claim& c : claims) taken.push_back({c.v0, c.v1});
        const Stroke& s = strokes[std::size_t(mt.stroke)];
        const AnswerPiece& piece = ans.pieces[std::size_t(mt.piece)];
        const LineStyle expected = ans.unitStyles[std::size_t(piece.unit)];
        for (const Interval& r : subtract({mt.v0, mt.v1}, std::move(taken))) {
            // Map the stroke's stretch back onto the piece.
            const double f0 = (r.lo - mt.v0) / (mt.v1 - mt.v0);
            const double f1 = (r.hi - mt.v0) / (mt.v1 - mt.v0);
            const double ua = mt.u0 + f0 * (mt.u1 - mt.u0), ub = mt.u0 + f1 * (mt.u1 - mt.u0);
            claims.push_back({r.lo, r.hi, mt.piece, verdictFor(expected, s.style), std::min(ua, ub),
                              std::max(ua, ub)});
            out.coverage[std::size_t(mt.piece)].push_back(
                {std::min(ua, ub), std::max(ua, ub), expected == s.style});
        }
    }

    // A hidden edge drawn on through a visible one that is drawn too is right: the
    // visible line covers it there, as on the answer.
    for (std::size_t si = 0; si < strokes.size(); ++si) {
        if (strokes[si].style != LineStyle::Dashed) continue;
        for (Claim& c : out.claims[si]) {
            if (c.verdict != StrokeVerdict::WrongStyle) continue;
            const auto [a, b] = placed[std::size_t(c.piece)];
            const double len = length(a, b);
            std::vector<Interval> solid;
            for (const Coverage& cv : out.coverage[std::size_t(c.piece)]) {
                if (cv.rightStyle) solid.push_back({cv.u0, cv.u1});
            }
            const std::vector<Interval> open = subtract({c.u0, c.u1}, std::move(solid));
            if (std::ranges::none_of(open, [&](const Interval& g) {
                    return (g.hi - g.lo) * len > gapAllowance(len);
                }))
                c.verdict = StrokeVerdict::Right;
        }
    }

    // Curves: each ellipse stroke goes to the nearest answer curve it fits.
    struct CurveMatch {
        double cost;
        int stroke, curve;
    };
    std::vector<CurveMatch> curveMatches;
    for (std::size_t si = 0; si < strokes.size(); ++si) {
        if (strokes[si].shape != SketchShape::Ellipse) continue;
        for (std::size_t ci = 0; ci < ans.curves.size(); ++ci) {
            double cost = 0;
            if (curveFits(ans.curves[ci], m, strokes[si], &cost))
                curveMatches.push_back({cost, int(si), int(ci)});
        }
    }
    std::ranges::sort(curveMatches, {}, &CurveMatch::cost);
    for (const CurveMatch& cm : curveMatches) {
        std::vector<Claim>& claims = out.claims[std::size_t(cm.stroke)];
        if (!claims.empty() || out.curveStroke[std::size_t(cm.curve)] >= 0) continue;
        out.curveStroke[std::size_t(cm.curve)] = cm.stroke;
        claims.push_back(
            {0, 1, -1, verdictFor(LineStyle::Solid, strokes[std::size_t(cm.stroke)].style)});
    }

    // Whatever of a stroke no answer line took is extra. A stretch shorter than a grid
    // step between two others is a slip of the snap at an end or a joint, and goes
    // with its longer neighbour.
    const double meanScale = 0.5 * (m.sx + m.sy);
    double extraLength = 0;
    for (std::size_t si = 0; si < strokes.size(); ++si) {
        const Stroke& s = strokes[si];
        std::vector<Claim>& claims = out.claims[si];
        if (s.shape == SketchShape::Ellipse) {
            if (claims.empty()) {
                claims.push_back({0, 1, -1, StrokeVerdict::Extra});
                extraLength += (std::abs(s.q.x - s.p.x) + std::abs(s.q.y - s.p.y)) / meanScale;
            }
            continue;
        }
        const double len = length(s.p, s.q);
        std::vector<Interval> taken;
        for (const Claim& c : claims) taken.push_back({c.v0, c.v1});
        for (const Interval& r : subtract({0, 1}, std::move(taken)))
            claims.push_back({r.lo, r.hi, -1, StrokeVerdict::Extra});
        std::ranges::sort(claims, {}, &Claim::v0);
        while (claims.size() > 1) {
            const auto shortest =
                std::ranges::min_element(claims, {}, [](const Claim& c) { return c.v1 - c.v0; });
            if ((shortest->v1 - shortest->v0) * len > kTolerance) break;
            const auto at = std::size_t(shortest - claims.begin());
            const bool hasPrev = at > 0, hasNext = at + 1 < claims.size();
            const bool toPrev = hasPrev && (!hasNext || claims[at - 1].v1 - claims[at - 1].v0 >=
                                                            claims[at + 1].v1 - claims[at + 1].v0);
            if (toPrev)
                claims[at - 1].v1 = shortest->v1;
            else
                claims[at + 1].v0 = shortest->v0;
            claims.erase(shortest);
        }
        for (const Claim& c : claims) {
            if (c.verdict == StrokeVerdict::Extra) extraLength += (c.v1 - c.v0) * len / meanScale;
        }
    }

    // The answer laid over: a piece drawn but for the snap's slack counts whole. Drawn
    // in its own style it counts half as much again, so that where two placements lay
    // the lines equally well, the one that also matches their styles wins.
    double covered = 0;
    for (std::size_t pi = 0; pi < ans.pieces.size(); ++pi) {
        const auto [a, b] = placed[pi];
        const double len = length(a, b);
        const auto drawn = [&](bool styleToo) {
            std::vector<Interval> iv;
            for (const Coverage& c : out.coverage[pi]) {
                if (c.rightStyle || !styleToo) iv.push_back({c.u0, c.u1});
            }
            double part = 1.0;
            for (const Interval& g : subtract({0, 1}, std::move(iv))) {
                if ((g.hi - g.lo) * len > gapAllowance(len)) part -= g.hi - g.lo;
            }
            return part;
        };
        covered += (drawn(false) + 0.5 * drawn(true)) * length(ans.pieces[pi].a, ans.pieces[pi].b);
    }
    for (std::size_t ci = 0; ci < ans.curves.size(); ++ci) {
        if (out.curveStroke[ci] >= 0) {
            const AnswerCurve& c = ans.curves[ci];
            const bool solid = strokes[std::size_t(out.curveStroke[ci])].style == LineStyle::Solid;
            covered += (solid ? 1.5 : 1.0) * ((c.right - c.left) + (c.bottom - c.top));
        }
    }
    out.score = covered - extraLength;
    out.perfect = extraLength == 0 && covered >= 1.5 * ans.fullLength - 0.5;
    return out;
}

// Candidate placements along one axis, best first: every pair of distinct answer
// coordinates laid on every pair of distinct sketched ones, ranked by how many answer
// coordinates then meet a sketched one. Pairs keep the fit independent of any one
// line, so a line that is missing or extra cannot pull it away.
struct AxisFit {
    double scale, shift;
    int hits;
    double residual;  // summed distance of the answer coordinates that meet the sketch
};

// Answer coordinates paired with the sketched coordinates they meet under a placement,
// each sketched one taken by the nearest answer coordinate only: where two answer
// lines lie within one snap of each other, one sketched line does not stand for both.
struct Meeting {
    double answer, sketch, distance;
};

// Fills `out` (using `all` as scratch; both are reused to spare allocations).
void meetings(double scale, double shift, const std::vector<double>& answer,
              const std::vector<double>& sketch, std::vector<Meeting>& all,
              std::vector<Meeting>& out)
{
    all.clear();
    out.clear();
    for (const double a : answer) {
        const double v = scale * a + shift;
        auto it = std::ranges::lower_bound(sketch, v - kTolerance);
        for (; it != sketch.end() && *it <= v + kTolerance; ++it)
            all.push_back({a, *it, std::abs(*it - v)});
    }
    std::ranges::sort(all, {}, &Meeting::distance);
    for (const Meeting& m : all) {
        const bool taken = std::ranges::any_of(
            out, [&](const Meeting& o) { return o.answer == m.answer || o.sketch == m.sketch; });
        if (!taken) out.push_back(m);
    }
}

// Rates a placement and settles it by least squares over the coordinates that meet,
// so that it follows the whole drawing rather than the one pair it came from, and
// snapping at either end of that pair does not tilt it.
AxisFit settle(double scale, double shift, const std::vector<double>& answer,
               const std::vector<double>& sketch, bool fitScale = true)
{
    thread_local std::vector<Meeting> all, met;
    meetings(scale, shift, answer, sketch, all, met);
    double n = 0, sa = 0, ss = 0, saa = 0, sas = 0;
    for (const Meeting& m : met) {
        n += 1;
        sa += m.answer;
        ss += m.sketch;
        saa += m.answer * m.answer;
        sas += m.answer * m.sketch;
    }
    const double den = n * saa - sa * sa;
    if (fitScale && n >= 2 && std::abs(den) > 1e-9) {
        scale = std::clamp((n * sas - sa * ss) / den, kMinScale, kMaxScale);
        shift = (ss - scale * sa) / n;
    }
    AxisFit f{scale, shift, 0, 0};
    meetings(scale, shift, answer, sketch, all, met);
    for (const Meeting& m : met) {
        ++f.hits;
        f.residual += m.distance;
    }
    return f;
}

// How many answer coordinates meet a sketched one, each on its own: quick, and never
// fewer than settle() finds for the same placement.
int quickHits(double scale, double shift, const std::vector<double>& answer,
              const std::vector<double>& sketch)
{
    int hits = 0;
    for (const double a : answer) {
        const double v = scale * a + shift;
        const auto it = std::ranges::lower_bound(sketch, v - kTolerance);
        hits += it != sketch.end() && *it <= v + kTolerance;
    }
    return hits;
}

// Keeps the fits of the most hits (and those one short of them), one of each
// placement, the first of each in the order given.
std::vector<AxisFit> bestDistinct(const std::vector<AxisFit>& fits, double mid, int slack,
                                  std::size_t limit)
{
    std::vector<AxisFit> kept;
    for (const AxisFit& f : fits) {
        if (!kept.empty() && f.hits < kept.front().hits - slack) break;
        const bool same = std::ranges::any_of(kept, [&](const AxisFit& k) {
            return std::abs(k.scale - f.scale) < 0.02 &&
                   std::abs((k.scale - f.scale) * mid + (k.shift - f.shift)) < kTolerance / 2;
        });
        if (same) continue;
        kept.push_back(f);
        if (kept.size() == limit) break;
    }
    return kept;
}

std::vector<AxisFit> axisCandidates(const std::vector<double>& answer,
                                    const std::vector<double>& sketch)
{
    const auto byHits = [](const AxisFit& a, const AxisFit& b) {
        return a.hits != b.hits ? a.hits > b.hits : a.residual < b.residual;
    };
    const double mid = answer.empty() ? 0 : 0.5 * (answer.front() + answer.back());
    std::vector<AxisFit> raw;
    for (std::size_t i = 0; i < answer.size(); ++i) {
        for (std::size_t k = i + 1; k < answer.size(); ++k) {
            for (std::size_t j = 0; j < sketch.size(); ++j) {
                for (std::size_t l = j + 1; l < sketch.size(); ++l) {
                    const double scale = (sketch[l] - sketch[j]) / (answer[k] - answer[i]);
                    if (scale < kMinScale || scale > kMaxScale) continue;
                    const double shift = sketch[j] - scale * answer[i];
                    raw.push_back({scale, shift, quickHits(scale, shift, answer, sketch), 0});
                }
            }
        }
    }
    std::vector<AxisFit> fits;
    if (raw.empty()) {
        // Too little drawn along this axis to tell a stretch: take it at its own size.
        for (const double a : answer) {
            for (const double s : sketch) fits.push_back(settle(1.0, s - a, answer, sketch, false));
        }
    } else {
        // Settling costs more than the quick count: settle only the likely ones.
        std::ranges::stable_sort(raw, byHits);
        for (const AxisFit& r : bestDistinct(raw, mid, 2, 2 * kAxisCandidates))
            fits.push_back(settle(r.scale, r.shift, answer, sketch));
    }
    std::ranges::sort(fits, byHits);
    return bestDistinct(fits, mid, 2, kAxisCandidates);
}

void judgeOneView(const ExerciseSheet& sheet, RevealGroup view, std::span<const Stroke> strokes,
                  SketchJudgement& out)
{
    ViewJudgement& vj = out.views[std::size_t(view) - 1];
    const ViewAnswer ans = answerOf(sheet, view);
    vj.view = view;
    vj.expected = expectedCount(ans);
    vj.empty = strokes.empty();
    if (vj.empty) {
        vj.missing = vj.expected;
        return;
    }

    std::vector<double> xs, ys;
    for (const Stroke& s : strokes) {
        xs.insert(xs.end(), {s.p.x, s.q.x});
        ys.insert(ys.end(), {s.p.y, s.q.y});
    }
    keepDistinct(xs);
    keepDistinct(ys);
    const std::vector<AxisFit> fx = axisCandidates(ans.xs, xs);
    const std::vector<AxisFit> fy = axisCandidates(ans.ys, ys);

    // The pairs of axis placements that bring the most answer corners onto sketched
    // ends go on to the full comparison: cheap to count, and it weeds out pairs whose
    // axes each fit some lines but not the same ones.
    std::vector<Pt> ends;
    for (const Stroke& s : strokes) ends.insert(ends.end(), {s.p, s.q});
    keepDistinct(ends);
    struct Pair {
        int corners;
        int hits;
        double residual;
        Placement m;
    };
    std::vector<Pair> pairs;
    for (const AxisFit& x : fx) {
        for (const AxisFit& y : fy) {
            const Placement m{x.scale, x.shift, y.scale, y.shift};
            int corners = 0;
            for (const Pt& c : ans.corners) {
                const Pt p = m.apply(c);
                auto it = std::ranges::lower_bound(ends, p.x - kTolerance, {}, &Pt::x);
                for (; it != ends.end() && it->x <= p.x + kTolerance; ++it) {
                    if (std::abs(it->y - p.y) <= kTolerance) {
                        ++corners;
                        break;
                    }
                }
            }
            pairs.push_back({corners, x.hits + y.hits, x.residual + y.residual, m});
        }
    }
    std::ranges::sort(pairs, [](const Pair& a, const Pair& b) {
        if (a.corners != b.corners) return a.corners > b.corners;
        return a.hits != b.hits ? a.hits > b.hits : a.residual < b.residual;
    });
    if (pairs.size() > kFullComparisons) pairs.resize(kFullComparisons);

    Placement best;
    Comparison bestCmp;
    double bestResidual = 0;
    bool have = false;
    // Most of the answer laid over the sketch wins; between placements that lay it
    // equally well, the one closest to the sketched coordinates.
    for (const Pair& pair : pairs) {
        if (have && bestCmp.perfect) break;
        Comparison c = compare(ans, pair.m, strokes);
        if (!have || c.score > bestCmp.score + 0.5 ||
            (c.score > bestCmp.score - 0.5 && pair.residual < bestResidual)) {
            best = pair.m;
            bestCmp = std::move(c);
            bestResidual = pair.residual;
            have = true;
        }
    }
    if (!have) bestCmp = compare(ans, best, strokes);  // nothing to anchor on: as it stands

    // Strokes: their pieces with verdicts, consecutive pieces of one verdict merged.
    for (std::size_t si = 0; si < strokes.size(); ++si) {
        const Stroke& s = strokes[si];
        bool extra = false;
        std::size_t firstPiece = out.pieces.size();
        for (const Claim& c : bestCmp.claims[si]) {
            extra = extra || c.verdict == StrokeVerdict::Extra;
            if (s.shape == SketchShape::Ellipse) {
                out.pieces.push_back({s.index, s.p.x, s.p.y, s.q.x, s.q.y, c.verdict});
                continue;
            }
            const Pt a{s.p.x + c.v0 * (s.q.x - s.p.x), s.p.y + c.v0 * (s.q.y - s.p.y)};
            const Pt b{s.p.x + c.v1 * (s.q.x - s.p.x), s.p.y + c.v1 * (s.q.y - s.p.y)};
            if (out.pieces.size() > firstPiece && out.pieces.back().verdict == c.verdict) {
                out.pieces.back().x2 = b.x;
                out.pieces.back().y2 = b.y;
                continue;
            }
            out.pieces.push_back({s.index, a.x, a.y, b.x, b.y, c.verdict});
        }
        if (extra) ++vj.extra;
    }

    // Expected lines: drawn, drawn in the wrong style, or missing where they belong.
    enum class State { Right, WrongStyle, Missing };
    std::vector<State> states(ans.unitStyles.size(), State::Right);
    std::vector<std::vector<std::pair<Pt, Pt>>> gaps(ans.unitStyles.size());
    for (std::size_t pi = 0; pi < ans.pieces.size(); ++pi) {
        const AnswerPiece& piece = ans.pieces[pi];
        const Pt a = best.apply(piece.a), b = best.apply(piece.b);
        const double len = length(a, b);
        const double allowed = gapAllowance(len);
        std::vector<Interval> any, right;
        for (const Coverage& c : bestCmp.coverage[pi]) {
            any.push_back({c.u0, c.u1});
            if (c.rightStyle) right.push_back({c.u0, c.u1});
        }
        State& st = states[std::size_t(piece.unit)];
        for (const Interval& g : subtract({0, 1}, std::move(any))) {
            if ((g.hi - g.lo) * len <= allowed) continue;
            st = State::Missing;
            gaps[std::size_t(piece.unit)].push_back(
                {{a.x + g.lo * (b.x - a.x), a.y + g.lo * (b.y - a.y)},
                 {a.x + g.hi * (b.x - a.x), a.y + g.hi * (b.y - a.y)}});
        }
        if (st == State::Right) {
            for (const Interval& g : subtract({0, 1}, std::move(right))) {
                if ((g.hi - g.lo) * len > allowed) st = State::WrongStyle;
            }
        }
    }
    for (std::size_t u = 0; u < states.size(); ++u) {
        switch (states[u]) {
            case State::Right:
                ++vj.right;
                break;
            case State::WrongStyle:
                ++vj.wrongStyle;
                break;
            case State::Missing:
                ++vj.missing;
                for (const auto& [a, b] : gaps[u])
                    out.missing.push_back(
                        {view, SketchShape::Line, a.x, a.y, b.x, b.y, ans.unitStyles[u]});
                break;
        }
    }
    for (std::size_t ci = 0; ci < ans.curves.size(); ++ci) {
        const int si = bestCmp.curveStroke[ci];
        if (si < 0) {
            ++vj.missing;
            const AnswerCurve& c = ans.curves[ci];
            const Pt a = best.apply({c.left, c.top}), b = best.apply({c.right, c.bottom});
            out.missing.push_back(
                {view, SketchShape::Ellipse, a.x, a.y, b.x, b.y, LineStyle::Solid});
        } else if (strokes[std::size_t(si)].style == LineStyle::Solid) {
            ++vj.right;
        } else {
            ++vj.wrongStyle;
        }
    }
}

Stroke strokeOf(const SketchStroke& s, int index)
{
    Stroke out{index, s.shape, {double(s.x1), double(s.y1)}, {double(s.x2), double(s.y2)}, s.style};
    if (s.shape == SketchShape::Ellipse) {
        out.p = {double(std::min(s.x1, s.x2)), double(std::min(s.y1, s.y2))};
        out.q = {double(std::max(s.x1, s.x2)), double(std::max(s.y1, s.y2))};
    }
    return out;
}

constexpr std::array kViews{RevealGroup::Front, RevealGroup::Top, RevealGroup::Side};

void initViews(SketchJudgement& out)
{
    for (const RevealGroup v : kViews) {
        out.views[std::size_t(v) - 1].view = v;
    }
}

struct Bounds {
    int left = 1 << 30, top = 1 << 30, right = -(1 << 30), bottom = -(1 << 30);
    void add(int l, int t, int r, int b)
    {
        left = std::min(left, l);
        top = std::min(top, t);
        right = std::max(right, r);
        bottom = std::max(bottom, b);
    }
};

// Everything a view shows: its Segments, its pictures and its caption.
Bounds viewBounds(const ExerciseSheet& sheet, RevealGroup view)
{
    Bounds b;
    for (const Segment& s : sheet.segments) {
        if (s.group == view)
            b.add(std::min(s.x1, s.x2), std::min(s.y1, s.y2), std::max(s.x1, s.x2),
                  std::max(s.y1, s.y2));
    }
    for (const SheetPicture& p : sheet.pictures) {
        if (p.group == view)
            b.add(p.left, p.top, p.left + pictureWidth(p.kind), p.top + pictureHeight(p.kind));
    }
    const CaptionSlot slot = view == RevealGroup::Top     ? CaptionSlot::Top
                             : view == RevealGroup::Front ? CaptionSlot::Front
                                                          : CaptionSlot::Side;
    const ViewCaption& c = sheet.captions[std::size_t(slot)];
    b.add(c.left, c.top, c.left + kCaptionWidth, c.top + kCaptionHeight);
    return b;
}

// The view half divided as the sheet arranges its views; the borders run halfway
// between what neighbouring views show.
class ViewAreas {
public:
    explicit ViewAreas(const ExerciseSheet& sheet)
    {
        const Bounds top = viewBounds(sheet, RevealGroup::Top);
        const Bounds front = viewBounds(sheet, RevealGroup::Front);
        const Bounds side = viewBounds(sheet, RevealGroup::Side);
        m_twiceBelowTop = top.bottom + std::min(front.top, side.top);
        m_twiceFrontSide = front.right + side.left;
    }
    RevealGroup at(int x, int y) const
    {
        constexpr int kRight = (kContentWidthPx - 1) * kTwipsPerPixel;
        if (x < kDividerX || x > kRight || y < 0 || y > kButtonTop) return RevealGroup::Object;
        if (2 * y < m_twiceBelowTop) return RevealGroup::Top;
        return 2 * x < m_twiceFrontSide ? RevealGroup::Front : RevealGroup::Side;
    }

private:
    int m_twiceBelowTop = 0;
    int m_twiceFrontSide = 0;
};

// Whether an end of either line lies on the other, give or take the snap.
bool touches(const Stroke& a, const Stroke& b)
{
    if (a.shape != SketchShape::Line || b.shape != SketchShape::Line) return false;
    const auto endOn = [](Pt p, const Stroke& s) {
        const double len = length(s.p, s.q);
        if (len <= 0) return length(p, s.p) <= kTolerance;
        const double t = std::clamp(projection(p, s.p, s.q, len * len), 0.0, 1.0);
        return length(p, {s.p.x + t * (s.q.x - s.p.x), s.p.y + t * (s.q.y - s.p.y)}) <= kTolerance;
    };
    return endOn(a.p, b) || endOn(a.q, b) || endOn(b.p, a) || endOn(b.q, a);
}

// One view judged on its own, kept so that the final judgement need not judge it again.
struct JudgedView {
    SketchJudgement judgement;
    int trouble = 0;  // what it finds wrong; a view left empty is not wrong, only unfinished
};
using JudgedViews = std::array<std::optional<JudgedView>, 3>;

JudgedView judgeAlone(const ExerciseSheet& sheet, RevealGroup view,
                      const std::vector<Stroke>& strokes, const std::vector<RevealGroup>& viewOf)
{
    std::vector<Stroke> mine;
    for (std::size_t i = 0; i < strokes.size(); ++i) {
        if (viewOf[i] == view) mine.push_back(strokes[i]);
    }
    JudgedView out;
    initViews(out.judgement);
    judgeOneView(sheet, view, mine, out.judgement);
    const ViewJudgement& v = out.judgement.views[std::size_t(view) - 1];
    out.trouble = v.empty ? 0 : v.missing + v.wrongStyle + v.extra;
    return out;
}

// Views sit close together on a sheet (a view's caption lies between it and the next),
// so a learner who draws a view a step or two off its answer's place can carry one of
// its edges over the border. Strokes of one area that hang together and touch another
// area's strokes go over to that view where they fit it better than their own. The
// views judged on the way are kept in `judged`.
void settleBorderCrossings(const ExerciseSheet& sheet, const std::vector<Stroke>& strokes,
                           std::vector<RevealGroup>& viewOf, JudgedViews& judged)
{
    const std::size_t n = strokes.size();
    std::vector<std::vector<std::size_t>> near(n);
    bool crossing = false;
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t k = i + 1; k < n; ++k) {
            if (!touches(strokes[i], strokes[k])) continue;
            near[i].push_back(k);
            near[k].push_back(i);
            crossing = crossing || viewOf[i] != viewOf[k];
        }
    }
    if (!crossing) return;

    // The groups of touching strokes within each area, as the middles placed them.
    std::vector<int> group(n, -1);
    std::vector<std::vector<std::size_t>> groups;
    for (std::size_t i = 0; i < n; ++i) {
        if (group[i] >= 0) continue;
        groups.emplace_back();
        std::vector<std::size_t> todo{i};
        group[i] = int(groups.size() - 1);
        while (!todo.empty()) {
            const std::size_t at = todo.back();
            todo.pop_back();
            groups.back().push_back(at);
            for (const std::size_t k : near[at]) {
                if (group[k] < 0 && viewOf[k] == viewOf[i]) {
                    group[k] = group[i];
                    todo.push_back(k);
                }
            }
        }
    }

    // Fewest strokes first: a piece cut off from its view goes over before the view it
    // hangs on is weighed, which then no longer reaches across and is not tried.
    std::ranges::stable_sort(groups, {}, &std::vector<std::size_t>::size);

    const auto troubleNow = [&](RevealGroup v) {
        std::optional<JudgedView>& j = judged[std::size_t(v) - 1];
        if (!j) j = judgeAlone(sheet, v, strokes, viewOf);
        return j->trouble;
    };
    for (const std::vector<std::size_t>& g : groups) {
        const RevealGroup from = viewOf[g.front()];
        std::vector<RevealGroup> to;
        for (const std::size_t i : g) {
            for (const std::size_t k : near[i]) {
                if (viewOf[k] != from && std::ranges::find(to, viewOf[k]) == to.end())
                    to.push_back(viewOf[k]);
            }
        }
        for (const RevealGroup other : to) {
            std::vector<RevealGroup> moved = viewOf;
            for (const std::size_t i : g) moved[i] = other;
            JudgedView fromAfter = judgeAlone(sheet, from, strokes, moved);
            JudgedView otherAfter = judgeAlone(sheet, other, strokes, moved);
            if (fromAfter.trouble + otherAfter.trouble < troubleNow(from) + troubleNow(other)) {
                viewOf = std::move(moved);
                judged[std::size_t(from) - 1] = std::move(fromAfter);
                judged[std::size_t(other) - 1] = std::move(otherAfter);
                break;
            }
        }
    }
}

}  // namespace

RevealGroup viewAreaAt(const ExerciseSheet& sheet, int x, int y)
{
    return ViewAreas(sheet).at(x, y);
}

OutlineBox pictureOutline(const SheetPicture& picture)
{
    const OutlinePx o = picture.kind == PictureKind::Circle ? kCircleOutline : kEllipseOutline;
    // The outline's pixels are whole: the box runs to the far edge of the last one.
    return {picture.left + o.left * kTwipsPerPixel, picture.top + o.top * kTwipsPerPixel,
            picture.left + (o.right + 1) * kTwipsPerPixel,
            picture.top + (o.bottom + 1) * kTwipsPerPixel};
}

SketchJudgement judgeView(const ExerciseSheet& sheet, RevealGroup view,
                          std::span<const SketchStroke> strokes)
{
    SketchJudgement out;
    initViews(out);
    std::vector<Stroke> own;
    own.reserve(strokes.size());
    for (std::size_t i = 0; i < strokes.size(); ++i) own.push_back(strokeOf(strokes[i], int(i)));
    for (const RevealGroup v : kViews)
        judgeOneView(sheet, v, v == view ? std::span<const Stroke>(own) : std::span<const Stroke>(),
                     out);
    return out;
}

SketchJudgement judgeSketch(const ExerciseSheet& sheet, std::span<const SketchStroke> strokes)
{
    SketchJudgement out;
    initViews(out);
    std::vector<Stroke> own;
    std::vector<RevealGroup> viewOf;
    const ViewAreas areas(sheet);
    for (std::size_t i = 0; i < strokes.size(); ++i) {
        const SketchStroke& s = strokes[i];
        // A stroke belongs to the view that holds its middle, unless it joins another
        // view's drawing across the border (below).
        const RevealGroup v = areas.at((s.x1 + s.x2) / 2, (s.y1 + s.y2) / 2);
        if (v == RevealGroup::Object) continue;
        own.push_back(strokeOf(s, int(i)));
        viewOf.push_back(v);
    }
    JudgedViews judged;
    settleBorderCrossings(sheet, own, viewOf, judged);
    for (const RevealGroup v : kViews) {
        const std::size_t at = std::size_t(v) - 1;
        if (!judged[at]) judged[at] = judgeAlone(sheet, v, own, viewOf);
        SketchJudgement& j = judged[at]->judgement;
        out.views[at] = j.views[at];
        std::ranges::move(j.pieces, std::back_inserter(out.pieces));
        std::ranges::move(j.missing, std::back_inserter(out.missing));
    }
    return out;
}

}  // namespace tessavue
