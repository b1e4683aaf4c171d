#pragma once
#include "tools/pictures/font_glyphs.h"
#include "tools/pictures/stroke_outlines.h"
#include "tools/sources/source_set.h"

#include <QHash>
#include <QPainterPath>
#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace lumbrell::data {

// Ink on a coarse grid of ThumbCells by ThumbCells, a row a word.
inline constexpr int ThumbCells = 32;
using Thumb = std::array<quint32, ThumbCells>;

// A face whose glyph the parts of outlined characters may be laid over, with
// the limits within which the carried strokes are taken as the glyph's: the
// least share of the glyph's ink they must cover and the most of their own
// ink that may lie outside it. The Kai face first, as the outline package's
// drawings were cut from it; where it lacks the character, the Ming faces,
// whose glyphs are read at the size their drawings stand (drawingScale).
// Each face's limits are measured on the outlined characters drawn from
// parts of others over that face's glyph (check_stroke_extraction): within
// them at least 97.5 % of those that would ship mark as the package's
// drawing does. The package's GB2312 strokes are thinner than UKai's: some
// ink always lies outside.
struct PartsFace {
    const char* font; // the drawing font's name (font_glyphs.h)
    const char* drawing; // how the report names a drawing carried over its glyph
    const char* ordered; // how it names the face's own cut put in the order of parts carried over it
    double leastCovered;
    double mostOutside;
};
inline constexpr std::array<PartsFace, 3> PartsFaces {{
    {"AR PL UKai", "AR PL UKai parts", "AR PL UKai in parts' order", 0.75, 0.25},
    {"AR PL UMing", "AR PL UMing parts", "AR PL UMing in parts' order", 0.75, 0.30},
    {"Noto Serif CJK SC", "Noto Serif CJK SC parts", "Noto Serif CJK SC in parts' order", 0.80, 0.30},
}};

// The face of that font name; null where parts are not laid over it.
const PartsFace* partsFaceOf(const QString& font);

// The first of the fonts that parts are laid over and that has the
// character, with its glyph at the size its drawings stand; null where none has it.
const PartsFace* partsFaceWithGlyph(const FontGlyphs& fonts, char32_t codePoint, QPainterPath& glyph);

// Strokes carried over onto a glyph from the parts of outlined characters.
struct CarriedParts {
    StrokeOutlines strokes;
    QStringList sources; // the characters the parts came from, in writing order
    QString classes; // the stroke order they were carried in (the source's first or other)
    double covered = 0; // share of the glyph's ink under the parts' strokes
    double outside = 0; // share of the parts' ink outside the glyph
    bool fits(const PartsFace& face = PartsFaces.front()) const
    {
        return covered >= face.leastCovered && outside <= face.mostOutside;
    }
};

// The strokes cut from a glyph put in the order of the strokes carried over
// the same glyph from parts: the cut keeps the glyph's own ink, the parts
// know which root each stroke belongs to (a cut ordered by how its strokes
// read put 煇's 火 strokes into 軍). Each cut stroke takes the place of the
// carried stroke its centre line runs nearest to, one to one, turned as that
// place's class is written. False where the counts differ.
bool orderedLikeCarried(const StrokeOutlines& cut, const CarriedParts& guide, StrokeOutlines& out);

// The outlined characters (the outline package's drawings, cut from the same
// Kai face), indexed by the stroke classes of their first and last strokes
// where those strokes stand apart from the rest: beside it, above or below
// it, or round it. A compound such as 珺 is drawn as 珊's first four strokes
// (王) and 裙's last seven (君), each laid over the glyph where its ink is.
class PartLibrary {
public:
    // pieces: the strokes each code position of the character's own split
    // marks (0-based; empty for a position marking none), the keys its code.
    void add(const QString& ch, const QString& classes, const QString& fullCode, const StrokeOutlines& strokes,
        const std::vector<std::vector<int>>& pieces);

    // The best two parts for the character's classes laid over its glyph (top-down
    // 1024 square), never taken from leaveOut; of the stroke source's two
    // orders, the one whose parts cover the glyph better. False where no two
    // parts of its classes are known. The caller judges fits().
    bool carry(const CharEntry& entry, const QPainterPath& glyph, CarriedParts& out,
        const QString& leaveOut = QString()) const;

private:
    struct Source {
        QString ch;
        QString classes;
        QString fullCode;
        StrokeOutlines strokes;
        std::vector<std::vector<int>> pieces;
    };
    // A run of first (or last) strokes of a source standing apart.
    struct Run {
        int source = 0;
        int from = 0;
        int to = 0;
        int thumb = 0; // its ink where it stands in the source, in thumbs_
        int rank = 0; // how likely the part is the character's, for this character
        int fit = 0; // how well it lies on the character's glyph where it stands
    };
    bool carryOn(const CharEntry& entry, const QString& classes, const QPainterPath& glyph, CarriedParts& out,
        const QString& leaveOut) const;
    bool carryAt(const std::vector<Run>& firsts, const std::vector<Run>& lasts, const QPainterPath& glyph,
        CarriedParts& out) const;
    std::vector<Run> ranked(const std::vector<Run>& runs, const QString& fullCode, bool first, const QString& leaveOut,
        const Thumb& glyph) const;

    std::vector<Source> sources_;
    std::vector<Thumb> thumbs_;
    QHash<QString, std::vector<Run>> beginnings_; // by the classes of the run
    QHash<QString, std::vector<Run>> endings_;
};

} // namespace lumbrell::data
