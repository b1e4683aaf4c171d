/*
 * Builds stroke drawings for characters the outline package lacks by cutting a font glyph into
 * strokes, and then judges or repairs how those strokes split into coded roots. strokesFromFonts
 * walks the fonts in order, cutting, ordering and ink-testing each glyph, and scales the first
 * strokes that pass to that font's drawing size. reorderedAsRoots and exchangedAcrossRoots
 * rearrange strokes within or between the roots of a split made on stroke classes alone.
 * rootsLikeThemselvesInAnotherOrder, fragmentOfLargerRoot and rootNearerWithAnotherStroke only
 * test a split and change nothing. The shape comparisons go through distanceFromRoot and are held
 * to RootShapeLimit.
 */
#include "tools/pictures/font_drawing.h"

#include "tools/pictures/decomposer.h"
#include "tools/pictures/shape_match.h"
#include "tools/pictures/stroke_extraction.h"

#include <QImage>
#include <QRectF>
#include <QPainter>
#include <QTransform>
#include <algorithm>
#include <limits>
#include <numeric>

namespace lumbrell::data {
namespace {

// Strokes cut along the glyph's outline stay inside it but for the edge
// pixels of their rasterising; a filled counter is far more.
constexpr double MostInkOutsideGlyph = 0.02;

// Maps outlines and centre lines alike through drawingScaleTransform, so each point moves to
// centre + scale·(point − centre) on the 1024 square; a scale of exactly 1 returns without
// building a transform.
void scaleAboutCentre(StrokeOutlines& strokes, double scale)
{
    if (scale == 1.0)
        return;
    const QTransform t = drawingScaleTransform(scale);
    for (QPainterPath& outline : strokes.outlines)
        outline = t.map(outline);
    for (QPolygonF& median : strokes.medians)
        median = t.map(median);
}

// Longer pieces have too many orders to try; their strokes are rarely all of few classes.
constexpr size_t MostStrokesReordered = 8;
// Orders of strokes of any classes are tried for smaller roots only.
constexpr size_t MostStrokesPermuted = 5;

// How far the strokes, in this order, are from the nearest drawing of the rows of that name on the key.
double distanceFromRoot(const RootTable& roots, const QString& name, char key, const std::vector<QPolygonF>& lines)
{
    // Stays at the largest double when no row has as many strokes as there are lines; callers read
    // that value as "no drawing to go by", not as a far shape.
    double nearest = std::numeric_limits<double>::max();
    for (const Root* root : roots.named(name, key))
        if (root->shape.size() == lines.size())
            nearest = std::min(nearest, shapeDistance(lines, root->shape));
    return nearest;
}

// The order of a piece's strokes (indices into it), each taking the place of a
// stroke of its own class, that looks most like the root; empty where the
// order cut already does or no order does.
std::vector<size_t> orderLikeRoot(const RootTable& roots, const QString& name, char key, const QString& classes,
                                  const std::vector<int>& piece, const std::vector<QPolygonF>& medians)
{
    auto linesIn = [&](const std::vector<size_t>& order) {
        std::vector<QPolygonF> lines;
        for (size_t k : order)
            lines.push_back(medians[size_t(piece[k])]);
        return lines;
    };
    // Starts from the order as cut (0, 1, 2, …), which sorts first, so next_permutation below
    // visits every other order exactly once before it returns false.
    std::vector<size_t> order(piece.size());
    std::iota(order.begin(), order.end(), 0);
    double best = distanceFromRoot(roots, name, key, linesIn(order));
    // Nothing to do when the cut order already fits the root, or when no drawing of the root has
    // this many strokes.
    if (best <= RootShapeLimit || best == std::numeric_limits<double>::max())
        return {};
    std::vector<size_t> chosen;
    // Up to 8! = 40320 orders for the longest pieces reordered; only orders keeping each place's
    // class are measured, so for classes a a b only the order swapping the two a strokes is.
    while (std::next_permutation(order.begin(), order.end())) {
        bool sameClasses = true;
        for (size_t k = 0; k < order.size() && sameClasses; ++k)
            sameClasses = classes[piece[order[k]]] == classes[piece[k]];
        if (!sameClasses)
            continue;
        const double distance = distanceFromRoot(roots, name, key, linesIn(order));
        if (distance < best) {
            best = distance;
            chosen = order;
        }
    }
    // chosen stays empty until some order beats the cut one, and it is returned only when the best
    // reaches the limit, so an improvement that still misses the limit changes nothing.
    return best <= RootShapeLimit ? chosen : std::vector<size_t>{};
}

// The share of the strokes' ink that falls outside the glyph they were cut
// from: a ring walked round a counter (the holes of 毋) fills it.
double inkOutsideGlyph(const QPainterPath& glyph, const std::vector<ExtractedStroke>& strokes)
{
    // Each pixel covers 4×4 units of the square; the painters below are scaled by 0.25 to match.
    constexpr int Side = 256; // pixels for the 1024 square
    QImage glyphInk(Side, Side, QImage::Format_Grayscale8), strokeInk(Side, Side, QImage::Format_Grayscale8);
    glyphInk.fill(0);
    strokeInk.fill(0);
    QPainter g(&glyphInk), s(&strokeInk);
    for (QPainter* p : {&g, &s}) {
        p->scale(Side / 1024.0, Side / 1024.0);
        p->setPen(Qt::NoPen);
        p->setBrush(Qt::white);
    }
    g.drawPath(glyph);
    for (const ExtractedStroke& stroke : strokes)
        s.drawPolygon(stroke.outline, Qt::WindingFill);
    g.end();
    s.end();
    // A pixel is stroke ink at 128 or more, and it counts as outside only where the glyph left it
    // fully black.
    int ink = 0, outside = 0;
    for (int y = 0; y < Side; ++y) {
        const uchar *inGlyph = glyphInk.constScanLine(y), *inStroke = strokeInk.constScanLine(y);
        for (int x = 0; x < Side; ++x) {
            if (inStroke[x] < 128)
                continue;
            ++ink;
            outside += inGlyph[x] == 0;
        }
    }
    // No stroke ink gives 0, which passes the 0.02 limit in strokesFromFonts.
    return ink ? double(outside) / ink : 0.0;
}

} // namespace

bool strokesFromFonts(const FontGlyphs& fonts, const CharEntry& entry, const StrokeTemplates* templates,
                      StrokeOutlines& strokes, QString* font, QString* why, size_t firstFont)
{
    // An empty character yields code point 0 here.
    const char32_t codePoint = entry.ch.toUcs4().value(0);
    bool anyGlyph = false;
    // Stays CountDiffers for any failure of the first font with a glyph other than ink outside it;
    // later fonts never replace it, because anyGlyph is true by then.
    const char* firstReason = FontDrawingFailure::CountDiffers; // the first font's, as the report gives it
    for (size_t f = firstFont; f < fonts.fonts().size(); ++f) {
        const QPainterPath glyph = fonts.glyphFrom(f, codePoint);
        if (glyph.isEmpty())
            continue;
        // The cut may come out at either order's count; the other order's count is offered only
        // where that order is given.
        std::vector<size_t> counts{size_t(entry.strokeClasses.size())};
        if (!entry.otherStrokeClasses.isEmpty())
            counts.push_back(size_t(entry.otherStrokeClasses.size()));
        const GlyphCut cut = cutIntoCount(glyph, counts);
        OrderedStrokes best;
        bool found = false;
        for (const QString& classes : {entry.strokeClasses, entry.otherStrokeClasses}) {
            OrderedStrokes ordered;
            // Either order may win, and when both succeed the lower cost is kept; a cut that is
            // not closed fails both.
            if (cut.closed && orderStrokes(cut.strokes, classes, ordered, templates, entry.ch) && (!found || ordered.cost < best.cost)) {
                best = std::move(ordered);
                found = true;
            }
        }
        // The test reads the cut strokes before the font's drawing scale is applied, so they and
        // the glyph share the font's coordinates.
        if (found && inkOutsideGlyph(glyph, cut.strokes) > MostInkOutsideGlyph) {
            if (!anyGlyph)
                firstReason = FontDrawingFailure::InkOutsideGlyph;
            found = false;
        }
        if (found) {
            strokes = std::move(best.strokes);
            // Scaling comes after ordering and the ink test, so only the strokes returned are at
            // the font's drawing size.
            scaleAboutCentre(strokes, fonts.fonts()[f].drawingScale);
            *font = fonts.fonts()[f].name;
            return true;
        }
        anyGlyph = true;
    }
    *why = QString::fromUtf8(anyGlyph ? firstReason : FontDrawingFailure::NoGlyph);
    return false;
}

bool reorderedAsRoots(const RootTable& roots, const QString& fullCode, const QString& classes,
                      const Decomposition& split, StrokeOutlines& strokes)
{
    // Only a split on classes alone (classesOnly) is repaired, and only when there is one outline
    // and one centre line per class.
    if (split.kind != DecompositionKind::Roots || !split.classesOnly || strokes.medians.size() != size_t(classes.size())
        || strokes.outlines.size() != strokes.medians.size())
        return false;
    // Orders are read from this unchanged copy, so strokes moved for one position never feed the
    // order found for another.
    const StrokeOutlines cut = strokes;
    bool changed = false;
    // Positions beyond the code's length, and code letters beyond the positions, are passed over;
    // each position's letter is the key its root is looked up on.
    for (qsizetype k = 0; k < fullCode.size() && k < qsizetype(split.positions.size()); ++k) {
        const CodePosition& p = split.positions[size_t(k)];
        // A single stroke has no other order, and pieces of more than 8 strokes have too many
        // orders to try.
        if (p.kind != PositionKind::Component || p.strokes.size() < 2 || p.strokes.size() > MostStrokesReordered)
            continue;
        const std::vector<size_t> order
            = orderLikeRoot(roots, p.glyph, char(fullCode[k].unicode()), classes, p.strokes, cut.medians);
        // Place k of the piece takes the stroke that was at order[k]; the piece keeps the same set
        // of strokes, so what each position marks does not change.
        for (size_t place = 0; place < order.size(); ++place) {
            strokes.outlines[size_t(p.strokes[place])] = cut.outlines[size_t(p.strokes[order[place]])];
            strokes.medians[size_t(p.strokes[place])] = cut.medians[size_t(p.strokes[order[place]])];
        }
        changed = changed || !order.empty();
    }
    return changed;
}

bool exchangedAcrossRoots(const RootTable& roots, const CharEntry& entry, const QString& classes,
                          const Decomposition& split, StrokeOutlines& strokes)
{
    const size_t n = strokes.medians.size();
    if (split.kind != DecompositionKind::Roots || !split.classesOnly || n != size_t(classes.size())
        || strokes.outlines.size() != n)
        return false;
    std::vector<int> pieceOf(n, -1); // the position whose root the stroke is in; -1 for strokes not typed
    std::vector<bool> unlike(n, false); // in a root the strokes do not look like
    // A stroke counts as unlike only in a root of two or more strokes that misses the limit while
    // some drawing of that root exists.
    for (qsizetype k = 0; k < entry.fullCode.size() && k < qsizetype(split.positions.size()); ++k) {
        const CodePosition& p = split.positions[size_t(k)];
        if (p.kind != PositionKind::Component)
            continue;
        std::vector<QPolygonF> lines;
        for (int s : p.strokes)
            lines.push_back(strokes.medians[size_t(s)]);
        const double distance = distanceFromRoot(roots, p.glyph, char(entry.fullCode[k].unicode()), lines);
        for (int s : p.strokes) {
            pieceOf[size_t(s)] = int(k);
            unlike[size_t(s)] = p.strokes.size() > 1 && distance > RootShapeLimit
                && distance != std::numeric_limits<double>::max();
        }
    }
    std::pair<size_t, size_t> exchange;
    int exchanges = 0;
    // Counting stops at two, which is already enough to rule the change out.
    for (size_t a = 0; a < n && exchanges < 2; ++a) {
        for (size_t b = a + 1; b < n && exchanges < 2; ++b) {
            // Pairs within one piece are skipped, including two strokes outside any root (both
            // -1), as are pairs where neither stroke sits in an unlike root.
            if (pieceOf[a] == pieceOf[b] || !(unlike[a] || unlike[b]))
                continue;
            // The exchange is tried on a copy of the centre lines only; a decompose result that is
            // not classesOnly means the split held on the roots' drawings.
            std::vector<QPolygonF> lines = strokes.medians;
            std::swap(lines[a], lines[b]);
            const Decomposition d = decompose(roots, entry.ch, entry.fullCode, classes, &lines);
            if (d.kind == DecompositionKind::Roots && !d.classesOnly) {
                exchange = {a, b};
                ++exchanges;
            }
        }
    }
    // An exchange of strokes of two classes that would serve as well leaves
    // the roots' drawings too little to go by.
    if (exchanges != 1 || classes[qsizetype(exchange.first)] != classes[qsizetype(exchange.second)])
        return false;
    // The outlines follow the centre lines, so each stroke keeps its own shape in its new place.
    std::swap(strokes.medians[exchange.first], strokes.medians[exchange.second]);
    std::swap(strokes.outlines[exchange.first], strokes.outlines[exchange.second]);
    return true;
}

bool rootsLikeThemselvesInAnotherOrder(const RootTable& roots, const CharEntry& entry, const QString& classes,
                                       const Decomposition& split, const StrokeOutlines& strokes)
{
    // Unlike the repairs, this test does not require classesOnly, and it changes nothing.
    if (split.kind != DecompositionKind::Roots || strokes.medians.size() != size_t(classes.size()))
        return false;
    bool anyReordered = false;
    for (qsizetype k = 0; k < entry.fullCode.size() && k < qsizetype(split.positions.size()); ++k) {
        const CodePosition& p = split.positions[size_t(k)];
        if (p.kind != PositionKind::Component || p.strokes.size() < 2)
            continue;
        const char key = char(entry.fullCode[k].unicode());
        std::vector<size_t> order(p.strokes.size());
        std::iota(order.begin(), order.end(), 0);
        // Place k gets the stroke at o[k], turned by writtenAs as the class of the stroke that
        // stood at place k, so strokes of any class may move.
        auto distanceIn = [&](const std::vector<size_t>& o) {
            std::vector<QPolygonF> lines;
            for (size_t place = 0; place < o.size(); ++place)
                lines.push_back(writtenAs(strokes.medians[size_t(p.strokes[o[place]])],
                                          char(classes[qsizetype(p.strokes[place])].unicode())));
            return distanceFromRoot(roots, p.glyph, key, lines);
        };
        const double asCut = distanceIn(order);
        // A root that already fits, or that has no drawing of its size, needs no other order.
        if (asCut <= RootShapeLimit || asCut == std::numeric_limits<double>::max())
            continue;
        // A single unlike root of more than 5 strokes (over 120 orders) makes the whole answer
        // false.
        if (p.strokes.size() > MostStrokesPermuted)
            return false;
        bool like = false;
        // Stops at the first order within the limit; the search covers every order other than the
        // cut one.
        while (!like && std::next_permutation(order.begin(), order.end()))
            like = distanceIn(order) <= RootShapeLimit;
        if (!like)
            return false;
        anyReordered = true;
    }
    // False when no root needed another order, even though all of them fit.
    return anyReordered;
}

bool fragmentOfLargerRoot(const RootTable& roots, const CharEntry& entry, const Decomposition& drawn,
                          const std::vector<std::vector<int>>& knownPieces)
{
    // A position is vouched for when its stroke list equals one of knownPieces exactly, element by
    // element and in the same order.
    auto vouchedFor = [&](const CodePosition& p) {
        return std::find(knownPieces.begin(), knownPieces.end(), p.strokes) != knownPieces.end();
    };
    const bool anySingle = std::any_of(drawn.positions.begin(), drawn.positions.end(), [&](const CodePosition& p) {
        return p.kind == PositionKind::Component && p.strokes.size() == 1 && !vouchedFor(p);
    });
    if (drawn.kind != DecompositionKind::Roots || !anySingle)
        return false; // the split by classes alone is costly: only where a stroke stands alone
    for (const QString& classes : {entry.strokeClasses, entry.otherStrokeClasses}) {
        if (classes.isEmpty())
            continue;
        // Decomposed without centre lines, so this split rests on the classes alone.
        const Decomposition byClasses = decompose(roots, entry.ch, entry.fullCode, classes);
        if (byClasses.kind != DecompositionKind::Roots)
            continue;
        // Positions are compared by index: an unvouched single stroke in the drawn split, whose
        // stroke begins a root of two or more strokes at the same position of the class split, is
        // taken as a fragment.
        for (size_t k = 0; k < drawn.positions.size(); ++k) {
            const CodePosition &one = drawn.positions[k], &larger = byClasses.positions[k];
            if (one.kind == PositionKind::Component && larger.kind == PositionKind::Component && !vouchedFor(one)
                && one.strokes.size() == 1 && larger.strokes.size() > 1 && larger.strokes.front() == one.strokes.front())
                return true;
        }
    }
    return false;
}

bool rootNearerWithAnotherStroke(const RootTable& roots, const CharEntry& entry, const QString& classes,
                                 const Decomposition& drawn, const StrokeOutlines& strokes)
{
    const size_t n = strokes.medians.size();
    // No test without a split on roots and one class per centre line.
    if (drawn.kind != DecompositionKind::Roots || n != size_t(classes.size()))
        return false;
    for (qsizetype k = 0; k < entry.fullCode.size() && k < qsizetype(drawn.positions.size()); ++k) {
        const CodePosition& p = drawn.positions[size_t(k)];
        if (p.kind != PositionKind::Component || p.strokes.size() < 2)
            continue;
        const char key = char(entry.fullCode[k].unicode());
        std::vector<QPolygonF> lines;
        for (int s : p.strokes)
            lines.push_back(strokes.medians[size_t(s)]);
        const double distance = distanceFromRoot(roots, p.glyph, key, lines);
        if (distance == std::numeric_limits<double>::max())
            continue; // no drawing of the root to go by
        // The root's area is the union of its centre lines' bounding boxes; a stroke of another
        // part counts only when the centre of its bounding box lies inside that area.
        QRectF area;
        for (const QPolygonF& line : lines)
            area = area.united(line.boundingRect());
        for (size_t place = 0; place < lines.size(); ++place) {
            for (size_t other = 0; other < n; ++other) {
                // Only a stroke within the root's own area may belong to it.
                if (std::find(p.strokes.begin(), p.strokes.end(), int(other)) != p.strokes.end()
                    || !area.contains(strokes.medians[other].boundingRect().center()))
                    continue;
                // In the stroke's place, or in any other place of the root's order.
                for (size_t at = 0; at < lines.size(); ++at) {
                    // Each try drops the root's stroke at place and puts the other stroke at at,
                    // turned as the class of the root's stroke at that place.
                    std::vector<QPolygonF> exchanged = lines;
                    exchanged.erase(exchanged.begin() + qsizetype(place));
                    const char classThere = char(classes[qsizetype(p.strokes[at])].unicode());
                    exchanged.insert(exchanged.begin() + qsizetype(at), writtenAs(strokes.medians[other], classThere));
                    // With a root at 0.30, a stroke exchanged into the same place must bring it
                    // below 0.25, and a stroke moved to another place must bring it below 0.20.
                    const double gain = at == place ? ExchangedStrokeGain : MovedStrokeGain;
                    if (distanceFromRoot(roots, p.glyph, key, exchanged) < distance - gain)
                        return true;
                }
            }
        }
    }
    return false;
}

}
