/*
 * Finds where a character's last or first strokes are another, known character drawn alike. add
 * files each qualifying character under its string of stroke classes, with its centre lines, coded
 * pieces, roots and keys. partAt looks up the entries whose classes equal those of a stroke range
 * and keeps the nearest in shape, renumbering its pieces into the range. endingOf and beginningOf
 * try ranges from the longest down, and keysAgree then checks a split's typing against the part
 * found.
 */
#include "tools/pictures/known_parts.h"

#include "tools/pictures/position_roots_writer.h"
#include "tools/pictures/shape_match.h"

#include <algorithm>

namespace lumbrell::data {
namespace {

// Used both by add, which files nothing shorter, and by the range loops of endingOf and
// beginningOf.
constexpr int ShortestPart = 4;
// An ending that leaves a single stroke before it is mostly a look-alike of
// the whole character (缶 is no 丿 written before 击).
constexpr int StrokesBeforePart = 2;
// A beginning may leave a single stroke after it, which its code types apart
// (韭 is 非 and 一, typed hdhg: 丨 三 丨, then the 一).
constexpr int StrokesAfterPart = 1;

// Whether a root of the character's own split has strokes both inside
// strokes [from, to) and outside them.
bool reachesAcross(const OwnRoots& own, int from, int to)
{
    // Example: own {{0,1},{2,3,4}} with [2,5) reaches across nothing; with [1,5) the root {0,1}
    // has 1 inside and 0 outside, so it does.
    const auto inside = [&](int s) { return s >= from && s < to; };
    return std::any_of(own.begin(), own.end(), [&](const std::vector<int>& strokes) {
        return std::any_of(strokes.begin(), strokes.end(), inside)
            && !std::all_of(strokes.begin(), strokes.end(), inside);
    });
}

} // namespace

OwnRoots ownRootsOf(const Decomposition& split)
{
    // Only Component positions are kept, in the split's order.
    OwnRoots own;
    for (const CodePosition& p : split.positions)
        if (p.kind == PositionKind::Component)
            own.push_back(p.strokes);
    return own;
}

bool keysAgree(const KnownPart& part, const Decomposition& split, const QString& fullCode)
{
    // A part filed with PartKeys::First has no keys and so binds no typing.
    if (part.keys.empty())
        return true;
    // Positions past the end of the code go unchecked.
    for (qsizetype k = 0; k < fullCode.size() && k < qsizetype(split.positions.size()); ++k) {
        const CodePosition& p = split.positions[size_t(k)];
        // The test reads only a piece's first and last stroke, so pieces are taken as ordered.
        if (p.kind != PositionKind::Component || p.strokes.back() < part.from || p.strokes.front() >= part.to)
            continue; // before or after the part; a piece reaching into it is none of its own

        // A position covering part strokes must be exactly one of the part's pieces; any other
        // grouping fails.
        const auto own = std::find(part.pieces.begin(), part.pieces.end(), p.strokes);
        if (own == part.pieces.end() || part.keys[size_t(own - part.pieces.begin())] != fullCode[k].toLatin1())
            return false;
    }
    return true;
}

void KnownParts::add(const QString& classes, const std::vector<QPolygonF>& centreLines, const Decomposition& split,
                     const QString& fullCode, PartKeys keys)
{
    // Only root splits, not classes-only ones, of ShortestPart strokes or more with one centre
    // line per stroke are filed.
    if (split.kind != DecompositionKind::Roots || split.classesOnly || classes.size() < ShortestPart
        || int(centreLines.size()) != classes.size())
        return;
    // firstKey stays '\0' without a code, so partAt never filters this entry out.
    Entry entry{centreLines, {}, {}, {}, fullCode.isEmpty() ? '\0' : fullCode[0].toLatin1()};
    for (qsizetype k = 0; k < qsizetype(split.positions.size()); ++k) {
        const CodePosition& p = split.positions[size_t(k)];
        if (p.kind != PositionKind::Component)
            continue;
        entry.pieces.push_back(p.strokes);
        entry.roots.push_back(rootOfName(p.glyph));
        // Keys are indexed by code position k, not by piece count, and are '\0' where the code is
        // shorter.
        if (!fullCode.isEmpty() && keys == PartKeys::All)
            entry.keys.push_back(k < fullCode.size() ? fullCode[k].toLatin1() : '\0');
    }
    byClasses_[classes].push_back(std::move(entry));
}

std::vector<KnownPart> KnownParts::partAt(const QString& classes, const std::vector<QPolygonF>& centreLines,
                                          int from, int to, const OwnRoots& own, char firstKey) const
{
    const auto candidates = byClasses_.constFind(classes.mid(from, to - from));
    if (candidates == byClasses_.constEnd())
        return {};
    const std::vector<QPolygonF> strokes(centreLines.begin() + from, centreLines.begin() + to);
    const Entry* nearest = nullptr;
    // Starting at the limit with <= accepts a distance equal to it; among equal distances the
    // later entry wins.
    double best = KnownPartShapeLimit;
    for (const Entry& e : *candidates) {
        // The filter applies only where both first keys are known.
        if (firstKey != 0 && e.firstKey != 0 && e.firstKey != firstKey)
            continue;
        const double distance = shapeDistance(strokes, e.centreLines);
        if (distance <= best) {
            best = distance;
            nearest = &e;
        }
    }
    // A nearest distance in (0.10, 0.12] is refused only where an own root reaches across the
    // range's edge.
    if (!nearest || (best > ClosePartShapeLimit && reachesAcross(own, from, to)))
        return {};
    KnownPart part{from, to, {}, nearest->keys, nearest->roots};
    // Each piece is a copy shifted by from: {0,1} with from 3 becomes {3,4}.
    for (std::vector<int> piece : nearest->pieces) {
        for (int& s : piece)
            s += from;
        part.pieces.push_back(std::move(piece));
    }
    return {part};
}

std::vector<KnownPart> KnownParts::endingOf(const QString& classes, const std::vector<QPolygonF>& centreLines,
                                            const OwnRoots& own) const
{
    const int n = int(classes.size());
    if (int(centreLines.size()) != n)
        return {};
    // For n = 7 this tries [2,7) then [3,7), the longest first.
    for (int from = StrokesBeforePart; from + ShortestPart <= n; ++from)
        if (std::vector<KnownPart> part = partAt(classes, centreLines, from, n, own); !part.empty())
            return part;
    return {};
}

std::vector<KnownPart> KnownParts::beginningOf(const QString& classes, const std::vector<QPolygonF>& centreLines,
                                               char firstKey, const OwnRoots& own) const
{
    const int n = int(classes.size());
    if (int(centreLines.size()) != n)
        return {};
    // For n = 6 this tries [0,5) then [0,4).
    for (int to = n - StrokesAfterPart; to >= ShortestPart; --to)
        if (std::vector<KnownPart> part = partAt(classes, centreLines, 0, to, own, firstKey); !part.empty())
            return part;
    return {};
}

}
