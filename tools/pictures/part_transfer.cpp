#include "tools/pictures/part_transfer.h"

#include "tools/pictures/polyline.h"
#include "tools/pictures/stroke_matching.h"

#include <QImage>
#include <QLineF>
#include <QPainter>
#include <QRectF>
#include <QTransform>
#include <algorithm>
#include <array>
#include <bit>
#include <limits>

namespace lumbrell::data {
namespace {

// A part has at least two strokes: a single stroke stands apart almost anywhere.
constexpr int LeastPartStrokes = 2;
// Two parts stand side by side (or one over the other) where their boxes
// overlap across by at most this share of the narrower one (王's rising
// last stroke reaches under 册's first).
constexpr double MostSideOverlap = 0.3;
// One part stands round the other where the other's box lies inside its box
// (with this slack, in square units) and clear of its edge by as much on two
// sides or more (门 round 口, 辶 under and left of 文).
constexpr double EnclosureSlack = 20.0;
constexpr int EnclosedSides = 2;
// How many parts of each side are laid over the glyph, the likeliest first.
constexpr size_t PartsTried = 2;
// How many ways of cutting the character's classes in two are tried.
constexpr size_t MostCutsTried = 2;

// Of the parts of one rank, those that lie on the glyph's ink as they stand
// in their own character are laid over it first: a part keeps its place and
// size (a left-side 火 from a left side, not the small top 火 of 塋). They are
// compared on a grid of ThumbCells, each shifted by up to ThumbReach cells.
constexpr int ThumbReach = 2;

// The glyph and the parts are compared on a grid of pixels, a row of
// pixels one 128-bit word: the parts are sought on a coarse grid, and the
// chosen ones placed finally on the fine one.
constexpr int CoarseCells = 64;
constexpr int FineCells = 128;
constexpr double Square = 1024.0;
using Row = unsigned __int128;
using Bitmap = std::array<Row, FineCells>;

int bits(Row r)
{
    return std::popcount(quint64(r)) + std::popcount(quint64(r >> 64));
}

int ink(const Bitmap& b)
{
    int n = 0;
    for (const Row r : b)
        n += bits(r);
    return n;
}

// The paths painted white on black, cells by cells, each row of pixels packed
// into one word of bits (bit x for column x).
template <typename Word, size_t Rows>
std::array<Word, Rows> packedRows(const std::vector<QPainterPath>& paths, const QTransform& place, int cells)
{
    QImage image(cells, cells, QImage::Format_Grayscale8);
    image.fill(0);
    {
        QPainter p(&image);
        p.setTransform(place * QTransform::fromScale(cells / Square, cells / Square));
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        for (const QPainterPath& path : paths)
            p.drawPath(path);
    }
    std::array<Word, Rows> packed {};
    for (int y = 0; y < cells; ++y) {
        const uchar* line = image.constScanLine(y);
        for (int x = 0; x < cells; ++x)
            if (line[x] > 127)
                packed[size_t(y)] |= Word(1) << x;
    }
    return packed;
}

Bitmap rendered(const std::vector<QPainterPath>& paths, const QTransform& place, int cells)
{
    return packedRows<Row, FineCells>(paths, place, cells);
}

Thumb thumbOf(const std::vector<QPainterPath>& paths)
{
    return packedRows<quint32, ThumbCells>(paths, QTransform(), ThumbCells);
}

// How well the part lies on the glyph where it stands in its own character:
// its ink on the glyph's less its ink outside, at the best small shift.
int fitAsItStands(const Thumb& part, const Thumb& glyph)
{
    int best = std::numeric_limits<int>::min();
    for (int dy = -ThumbReach; dy <= ThumbReach; ++dy)
        for (int dx = -ThumbReach; dx <= ThumbReach; ++dx) {
            int score = 0;
            for (int y = 0; y < ThumbCells; ++y) {
                const quint32 row = dx >= 0 ? part[size_t(y)] << dx : part[size_t(y)] >> -dx;
                const int ty = y + dy;
                const quint32 g = ty >= 0 && ty < ThumbCells ? glyph[size_t(ty)] : 0;
                score += std::popcount(row & g) - std::popcount(row & ~g);
            }
            best = std::max(best, score);
        }
    return best;
}

QRectF boxOf(const StrokeOutlines& strokes, int from, int to)
{
    QRectF box;
    for (int s = from; s < to; ++s)
        box = box.united(strokes.outlines[size_t(s)].boundingRect());
    return box;
}

bool besideOrOver(const QRectF& a, const QRectF& b)
{
    const double across = std::min(a.right(), b.right()) - std::max(a.left(), b.left());
    const double down = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top());
    return across <= MostSideOverlap * std::min(a.width(), b.width()) ||
        down <= MostSideOverlap * std::min(a.height(), b.height());
}

bool round(const QRectF& outer, const QRectF& inner)
{
    if (!outer.adjusted(-EnclosureSlack, -EnclosureSlack, EnclosureSlack, EnclosureSlack).contains(inner))
        return false;
    const int clear = (inner.left() - outer.left() >= EnclosureSlack) +
        (outer.right() - inner.right() >= EnclosureSlack) + (inner.top() - outer.top() >= EnclosureSlack) +
        (outer.bottom() - inner.bottom() >= EnclosureSlack);
    return clear >= EnclosedSides;
}

// Whether strokes [0, cut) and [cut, n) stand apart as two parts.
bool standApart(const StrokeOutlines& strokes, int cut)
{
    const QRectF first = boxOf(strokes, 0, cut), rest = boxOf(strokes, cut, int(strokes.outlines.size()));
    return besideOrOver(first, rest) || round(first, rest) || round(rest, first);
}

// Whether no coded piece of the source's own split has strokes on both sides of the cut.
bool piecesKeepApart(const std::vector<std::vector<int>>& pieces, int cut)
{
    return std::all_of(pieces.begin(), pieces.end(),
        [cut](const std::vector<int>& piece) { return piece.empty() || piece.back() < cut || piece.front() >= cut; });
}

// A part placed: scaled about its centre, then shifted (in cells of its grid).
struct Placed {
    double sx = 1.0, sy = 1.0;
    int dx = 0, dy = 0;
    int cells = CoarseCells;
    Bitmap cover {};
    int score = std::numeric_limits<int>::min();
};

// How well the part's ink, shifted (in cells), lies on the glyph's ink not yet
// taken by the other part: ink on free glyph ink counts for, ink outside the
// glyph or on the other part against.
int shiftScore(
    const Bitmap& part, int top, int bottom, int dx, int dy, const Bitmap& glyph, const Bitmap& taken, int cells)
{
    const Row inside = cells == FineCells ? ~Row(0) : (Row(1) << cells) - 1;
    int score = 0;
    for (int y = top; y <= bottom; ++y) {
        const Row row = part[size_t(y)];
        const Row moved = (dx >= 0 ? row << dx : row >> -dx) & inside;
        const int lost = bits(row) - bits(moved);
        const int ty = y + dy;
        if (ty < 0 || ty >= cells) {
            score -= bits(row);
            continue;
        }
        const Row g = glyph[size_t(ty)], t = taken[size_t(ty)];
        score += bits(moved & g & ~t) - bits(moved & ~g) - bits(moved & t) - lost;
    }
    return score;
}

Bitmap shifted(const Bitmap& part, int dx, int dy, int cells)
{
    const Row inside = cells == FineCells ? ~Row(0) : (Row(1) << cells) - 1;
    Bitmap out {};
    for (int y = 0; y < cells; ++y) {
        const int ty = y + dy;
        if (ty >= 0 && ty < cells)
            out[size_t(ty)] = (dx >= 0 ? part[size_t(y)] << dx : part[size_t(y)] >> -dx) & inside;
    }
    return out;
}

// The coarse search: scales about the part's centre (each axis) and shifts
// every CoarseStep cells up to CoarseReach (128 square units), then one cell
// about the best. The fine one: the coarse scale and FineScaleStep about it,
// the coarse shift and FineReach cells about it.
constexpr std::array<double, 3> CoarseScales {0.85, 1.0, 1.15};
constexpr int CoarseReach = 8;
constexpr int CoarseStep = 2;
constexpr double FineScaleStep = 0.05;
constexpr int FineReach = 2;

struct Part {
    std::vector<QPainterPath> outlines;
    QPointF centre;
};

QTransform scaledAbout(QPointF centre, double sx, double sy)
{
    return QTransform::fromTranslate(-centre.x(), -centre.y()) * QTransform::fromScale(sx, sy) *
        QTransform::fromTranslate(centre.x(), centre.y());
}

QTransform moveOf(const Part& part, const Placed& p)
{
    const double unit = Square / p.cells;
    return scaledAbout(part.centre, p.sx, p.sy) * QTransform::fromTranslate(p.dx * unit, p.dy * unit);
}

// Tries the part at one scale, shifted every step cells within reach of (cx, cy); keeps the best in *best.
void tryScale(const Part& part, double sx, double sy, int cx, int cy, int reach, int step, const Bitmap& glyph,
    const Bitmap& taken, int cells, Placed& best)
{
    const Bitmap ink = rendered(part.outlines, scaledAbout(part.centre, sx, sy), cells);
    int top = 0, bottom = cells - 1;
    while (top < cells && ink[size_t(top)] == 0)
        ++top;
    while (bottom >= top && ink[size_t(bottom)] == 0)
        --bottom;
    if (top > bottom)
        return;
    int bestScore = std::numeric_limits<int>::min(), bx = cx, by = cy;
    auto consider = [&](int dx, int dy) {
        const int s = shiftScore(ink, top, bottom, dx, dy, glyph, taken, cells);
        if (s > bestScore) {
            bestScore = s;
            bx = dx;
            by = dy;
        }
    };
    for (int dy = cy - reach; dy <= cy + reach; dy += step)
        for (int dx = cx - reach; dx <= cx + reach; dx += step)
            consider(dx, dy);
    const int ax = bx, ay = by;
    for (int dy = ay - step + 1; dy < ay + step; ++dy)
        for (int dx = ax - step + 1; dx < ax + step; ++dx)
            consider(dx, dy);
    if (bestScore <= best.score)
        return;
    best = {sx, sy, bx, by, cells, shifted(ink, bx, by, cells), bestScore};
}

Placed placeCoarse(const Part& part, const Bitmap& glyph, const Bitmap& taken)
{
    Placed best;
    for (double sx : CoarseScales)
        for (double sy : CoarseScales)
            tryScale(part, sx, sy, 0, 0, CoarseReach, CoarseStep, glyph, taken, CoarseCells, best);
    return best;
}

Placed placeFine(const Part& part, const Placed& coarse, const Bitmap& glyph, const Bitmap& taken)
{
    constexpr int Finer = FineCells / CoarseCells;
    Placed best;
    best.cells = FineCells;
    for (double fx : {-FineScaleStep, 0.0, FineScaleStep})
        for (double fy : {-FineScaleStep, 0.0, FineScaleStep})
            tryScale(part, coarse.sx + fx, coarse.sy + fy, coarse.dx * Finer, coarse.dy * Finer, FineReach, 1, glyph,
                taken, FineCells, best);
    return best;
}

void appendMoved(const StrokeOutlines& from, int first, int last, const QTransform& move, StrokeOutlines& to)
{
    for (int s = first; s < last; ++s) {
        to.outlines.push_back(move.map(from.outlines[size_t(s)]));
        to.medians.push_back(move.map(from.medians[size_t(s)]));
    }
}

// Points along each centre line at which a cut stroke and a carried one are compared.
constexpr int GuideSamples = 8;

std::vector<QPointF> samplesOf(const QPolygonF& line)
{
    std::vector<QPointF> chain(line.begin(), line.end());
    if (chain.size() < 2)
        chain.assign(2, line.isEmpty() ? QPointF() : line.first());
    return evenlyAlong(chain, GuideSamples);
}

// How far apart two centre lines run: the mean gap between their samples.
double meanGap(const std::vector<QPointF>& a, const std::vector<QPointF>& b)
{
    double sum = 0;
    for (size_t k = 0; k < a.size() && k < b.size(); ++k)
        sum += QLineF(a[k], b[k]).length();
    return sum / GuideSamples;
}

} // namespace

bool orderedLikeCarried(const StrokeOutlines& cut, const CarriedParts& guide, StrokeOutlines& out)
{
    const size_t n = cut.medians.size();
    if (n == 0 || guide.strokes.medians.size() != n || cut.outlines.size() != n || size_t(guide.classes.size()) != n)
        return false;
    std::vector<std::vector<QPointF>> places;
    for (const QPolygonF& line : guide.strokes.medians)
        places.push_back(samplesOf(line));
    std::vector<std::vector<double>> cost(n, std::vector<double>(n));
    for (size_t s = 0; s < n; ++s)
        for (size_t place = 0; place < n; ++place)
            cost[s][place] = meanGap(
                samplesOf(writtenAs(cut.medians[s], char(guide.classes[qsizetype(place)].unicode()))), places[place]);
    const std::vector<int> placeOf = cheapestAssignment(cost);
    out = {};
    out.outlines.resize(n);
    out.medians.resize(n);
    for (size_t s = 0; s < n; ++s) {
        const size_t place = size_t(placeOf[s]);
        out.outlines[place] = cut.outlines[s];
        out.medians[place] = writtenAs(cut.medians[s], char(guide.classes[qsizetype(place)].unicode()));
    }
    return true;
}

const PartsFace* partsFaceOf(const QString& font)
{
    for (const PartsFace& face : PartsFaces)
        if (font == QLatin1String(face.font))
            return &face;
    return nullptr;
}

const PartsFace* partsFaceWithGlyph(const FontGlyphs& fonts, char32_t codePoint, QPainterPath& glyph)
{
    for (size_t f = 0; f < fonts.fonts().size(); ++f) {
        const PartsFace* face = partsFaceOf(fonts.fonts()[f].name);
        if (!face)
            continue;
        glyph = fonts.drawnGlyphFrom(f, codePoint);
        if (!glyph.isEmpty())
            return face;
    }
    glyph = QPainterPath();
    return nullptr;
}

void PartLibrary::add(const QString& ch, const QString& classes, const QString& fullCode, const StrokeOutlines& strokes,
    const std::vector<std::vector<int>>& pieces)
{
    const int n = int(classes.size());
    if (int(strokes.outlines.size()) != n || int(strokes.medians.size()) != n)
        return;
    const int source = int(sources_.size());
    sources_.push_back({ch, classes, fullCode, strokes, pieces});
    auto thumb = [&](int from, int to) {
        thumbs_.push_back(
            thumbOf(std::vector<QPainterPath>(strokes.outlines.begin() + from, strokes.outlines.begin() + to)));
        return int(thumbs_.size()) - 1;
    };
    for (int cut = LeastPartStrokes; cut + LeastPartStrokes <= n; ++cut) {
        if (!standApart(strokes, cut))
            continue;
        beginnings_[classes.left(cut)].push_back({source, 0, cut, thumb(0, cut)});
        endings_[classes.mid(cut)].push_back({source, cut, n, thumb(cut, n)});
    }
}

std::vector<PartLibrary::Run> PartLibrary::ranked(const std::vector<Run>& runs, const QString& fullCode, bool first,
    const QString& leaveOut, const Thumb& glyph) const
{
    // A part the source's own split keeps whole, typed with the keys the
    // character's code gives it, first.
    auto rank = [&](const Run& run) {
        const Source& s = sources_[size_t(run.source)];
        const bool whole = piecesKeepApart(s.pieces, first ? run.to : run.from);
        bool keys = false;
        if (first)
            keys = !s.fullCode.isEmpty() && !fullCode.isEmpty() && s.fullCode[0] == fullCode[0];
        else
            for (qsizetype k = qsizetype(s.pieces.size()) - 1; k >= 0; --k)
                if (!s.pieces[size_t(k)].empty()) {
                    keys = s.pieces[size_t(k)].front() >= run.from && k < s.fullCode.size() &&
                        fullCode.mid(1).contains(s.fullCode[k]);
                    break;
                }
        return 2 * whole + keys;
    };
    std::vector<Run> out;
    for (Run run : runs)
        if (sources_[size_t(run.source)].ch != leaveOut) {
            run.rank = rank(run);
            out.push_back(run);
        }
    const int topRank = out.empty()
        ? 0
        : std::max_element(out.begin(), out.end(), [](const Run& a, const Run& b) { return a.rank < b.rank; })->rank;
    for (Run& run : out)
        if (run.rank == topRank)
            run.fit = fitAsItStands(thumbs_[size_t(run.thumb)], glyph);
    std::stable_sort(out.begin(), out.end(),
        [](const Run& a, const Run& b) { return a.rank != b.rank ? a.rank > b.rank : a.fit > b.fit; });
    if (out.size() > PartsTried)
        out.resize(PartsTried);
    return out;
}

bool PartLibrary::carryAt(
    const std::vector<Run>& firsts, const std::vector<Run>& lasts, const QPainterPath& glyph, CarriedParts& out) const
{
    auto partOf = [&](const Run& run) {
        const StrokeOutlines& strokes = sources_[size_t(run.source)].strokes;
        return Part {std::vector<QPainterPath>(strokes.outlines.begin() + run.from, strokes.outlines.begin() + run.to),
            boxOf(strokes, run.from, run.to).center()};
    };
    const Bitmap coarseGlyph = rendered({glyph}, QTransform(), CoarseCells);
    const Bitmap fineGlyph = rendered({glyph}, QTransform(), FineCells);
    const int glyphCells = ink(fineGlyph);
    if (glyphCells == 0)
        return false;
    // The first part alone, then the last on the ink it leaves; the chosen
    // two placed finely, the last again on the ink the first leaves.
    const Bitmap none {};
    Placed first, last;
    const Run *firstRun = nullptr, *lastRun = nullptr;
    for (const Run& run : firsts)
        if (Placed p = placeCoarse(partOf(run), coarseGlyph, none); p.score > first.score) {
            first = p;
            firstRun = &run;
        }
    for (const Run& run : lasts)
        if (Placed p = placeCoarse(partOf(run), coarseGlyph, first.cover); p.score > last.score) {
            last = p;
            lastRun = &run;
        }
    if (!firstRun || !lastRun)
        return false;
    const Part a = partOf(*firstRun), b = partOf(*lastRun);
    first = placeFine(a, first, fineGlyph, none);
    last = placeFine(b, last, fineGlyph, first.cover);
    int on = 0, off = 0;
    for (size_t y = 0; y < fineGlyph.size(); ++y) {
        const Row both = first.cover[y] | last.cover[y];
        on += bits(both & fineGlyph[y]);
        off += bits(both & ~fineGlyph[y]);
    }
    out = {};
    out.covered = double(on) / glyphCells;
    out.outside = on + off ? double(off) / (on + off) : 1.0;
    const Source &sa = sources_[size_t(firstRun->source)], &sb = sources_[size_t(lastRun->source)];
    out.sources = {sa.ch, sb.ch};
    appendMoved(sa.strokes, firstRun->from, firstRun->to, moveOf(a, first), out.strokes);
    appendMoved(sb.strokes, lastRun->from, lastRun->to, moveOf(b, last), out.strokes);
    return true;
}

bool PartLibrary::carryOn(const CharEntry& entry, const QString& classes, const QPainterPath& glyph, CarriedParts& out,
    const QString& leaveOut) const
{
    // The cuts whose likeliest parts rank highest are tried, MostCutsTried of them.
    struct Cut {
        std::vector<Run> firsts, lasts;
    };
    std::vector<Cut> cuts;
    const Thumb glyphThumb = thumbOf({glyph});
    const int n = int(classes.size());
    for (int cut = LeastPartStrokes; cut + LeastPartStrokes <= n; ++cut) {
        const auto firsts = beginnings_.constFind(classes.left(cut));
        const auto lasts = endings_.constFind(classes.mid(cut));
        if (firsts == beginnings_.constEnd() || lasts == endings_.constEnd())
            continue;
        Cut c {ranked(*firsts, entry.fullCode, true, leaveOut, glyphThumb),
            ranked(*lasts, entry.fullCode, false, leaveOut, glyphThumb)};
        if (!c.firsts.empty() && !c.lasts.empty())
            cuts.push_back(std::move(c));
    }
    std::stable_sort(cuts.begin(), cuts.end(), [](const Cut& x, const Cut& y) {
        return x.firsts.front().rank + x.lasts.front().rank > y.firsts.front().rank + y.lasts.front().rank;
    });
    if (cuts.size() > MostCutsTried)
        cuts.resize(MostCutsTried);
    bool found = false;
    for (const Cut& c : cuts) {
        CarriedParts tried;
        if (carryAt(c.firsts, c.lasts, glyph, tried) &&
            (!found || tried.covered - tried.outside > out.covered - out.outside)) {
            tried.classes = classes;
            out = std::move(tried);
            found = true;
        }
    }
    return found;
}

bool PartLibrary::carry(
    const CharEntry& entry, const QPainterPath& glyph, CarriedParts& out, const QString& leaveOut) const
{
    // Where the stroke source gives two orders, the glyph says which one it
    // is written in: the traditional 艹 of four strokes takes no 艹 of three
    // over it, whose long 横 runs across the gap between its halves.
    bool found = carryOn(entry, entry.strokeClasses, glyph, out, leaveOut);
    CarriedParts other;
    if (!entry.otherStrokeClasses.isEmpty() && carryOn(entry, entry.otherStrokeClasses, glyph, other, leaveOut) &&
        (!found || other.covered - other.outside > out.covered - out.outside)) {
        out = std::move(other);
        found = true;
    }
    return found;
}

} // namespace lumbrell::data
