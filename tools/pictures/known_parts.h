#pragma once
#include "tools/pictures/decomposer.h"

#include <QHash>
#include <QPolygonF>
#include <QString>
#include <vector>

namespace lumbrell::data {

// Shape distance within which the last (or first) strokes of a character are
// taken for another character written there (拌's last five strokes for 半;
// 産's 生, its 丿 short under 厂, lies 0.117 from 生's own drawing).
constexpr double KnownPartShapeLimit = 0.12;

// Strokes nearer than this to a known character are that character drawn
// there (拌's 半 0.068, 假's 叚 0.051). Strokes farther, up to
// KnownPartShapeLimit, are drawn a little unlike it and are taken for it
// only where no root of the character's own split reaches across the
// part's edge: 産's 生 (0.117) and 南's 半 (0.113) begin where a root of
// their own split begins, but 饰's 𠂉 would lend its 一 to 帀 (0.108,
// leaving 𠂉 its 丿 alone) and 郵's 土 its last 一 to the 甘 of 邯 (0.107).
constexpr double ClosePartShapeLimit = 0.10;

// The strokes each coded root of a character's own split covers (the split
// of its strokes with no known part guiding it).
using OwnRoots = std::vector<std::vector<int>>;
OwnRoots ownRootsOf(const Decomposition& split);

// The characters whose own split may guide the split of the characters they
// end or begin: split from their roots, on roots that look like themselves, of four
// strokes and more (fewer match by chance).
// Whether every coded position of a split that reaches into the part is one
// of the part's pieces typed with the part's key for it (true where the part
// names no keys).
bool keysAgree(const KnownPart& part, const Decomposition& split, const QString& fullCode);

// Which of a known character's keys bind the characters it guides: the first
// only (a character beginning with it types that part's first root first),
// or every one (keysAgree).
enum class PartKeys { First, All };

class KnownParts {
public:
    // fullCode, where given, is the character's own code: its first key binds
    // the characters beginning with this one, and with PartKeys::All its keys
    // bind the pieces of those ending in it (keysAgree).
    void add(const QString& classes, const std::vector<QPolygonF>& centreLines, const Decomposition& split,
             const QString& fullCode = {}, PartKeys keys = PartKeys::All);

    // The longest run of last strokes (two strokes or more before it) that is one
    // of the known characters drawn alike, nearest in shape, with that
    // character's components renumbered into this one; empty where none is.
    // own: the character's own split (ClosePartShapeLimit).
    std::vector<KnownPart> endingOf(const QString& classes, const std::vector<QPolygonF>& centreLines,
                                    const OwnRoots& own) const;
    // The same for the first strokes (one stroke or more after them) of a
    // character whose code begins with firstKey, among the known characters
    // whose own code begins with it too (or is not given): 悲 hdhn begins
    // with 非 hdhd and takes it as 丨 三 丨, as 非 does, before its 心; 貝
    // drawn like 吴 guides nothing in 貹 mtgg.
    std::vector<KnownPart> beginningOf(const QString& classes, const std::vector<QPolygonF>& centreLines,
                                       char firstKey, const OwnRoots& own) const;

private:
    // The known character drawn alike in strokes [from, to), nearest in
    // shape, with its components renumbered; none where no entry is near.
    // firstKey, where not 0, must be the known character's first key.
    std::vector<KnownPart> partAt(const QString& classes, const std::vector<QPolygonF>& centreLines, int from,
                                  int to, const OwnRoots& own, char firstKey = 0) const;

    struct Entry {
        std::vector<QPolygonF> centreLines;
        std::vector<std::vector<int>> pieces;
        std::vector<char> keys;
        std::vector<QString> roots; // the root each piece names
        char firstKey = 0; // its own code's first letter, where given
    };
    QHash<QString, std::vector<Entry>> byClasses_;
};

}
