/*
 * Checks how well strokes cut from font glyphs agree with the outline package's drawn strokes, and
 * reports the results as text lines. checkExtraction cuts each outlined character's glyph, orders
 * the strokes and sorts the character into one Outcome. checkShippingGate sends each character
 * through strokesFromFonts and tryFontDrawing and compares the code positions it would mark with
 * the package's marking. checkPartTransfer builds each character from parts of other outlined
 * characters over every parts face's glyph. All three rasterise strokes with filled, score pairs
 * with overlap and pair strokes with cheapestAssignment; per-character work runs through
 * forEachInParallel into preallocated outcome slots, and the tallies are then made in one serial
 * pass.
 */
#include "tools/pictures/extraction_check.h"

#include "tools/pictures/font_drawing.h"
#include "tools/pictures/parallel.h"
#include "tools/pictures/part_transfer.h"
#include "tools/pictures/picture_stage.h"
#include "tools/pictures/stroke_extraction.h"
#include "tools/pictures/stroke_matching.h"
#include "tools/pictures/stroke_outlines.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <array>
#include <bit>
#include <functional>
#include <map>

namespace lumbrell::data {
namespace {

// Raster grid for stroke comparison: outlines are taken as 1024 units square and scaled down to
// 128 pixels, so Bits holds 128*128/64 = 256 words with one bit per pixel.
constexpr int Side = 128;
using Bits = std::array<quint64, Side * Side / 64>;

// Rasterises a path into the bit grid. A pixel counts as filled where its grey value is above 127;
// pixel (x, y) becomes bit y*128+x, so (5, 1) is bit 133, which is word 2, bit 5.
Bits filled(const QPainterPath& path)
{
    QImage image(Side, Side, QImage::Format_Grayscale8);
    image.fill(0);
    {
        // The painter lives only inside this block, so it is destroyed and its painting finished
        // before the pixels are read below.
        QPainter p(&image);
        p.scale(Side / 1024.0, Side / 1024.0);
        p.fillPath(path, Qt::white);
    }
    Bits bits{};
    for (int y = 0; y < Side; ++y) {
        const uchar* row = image.constScanLine(y);
        for (int x = 0; x < Side; ++x)
            if (row[x] > 127)
                bits[size_t((y * Side + x) / 64)] |= quint64(1) << ((y * Side + x) % 64);
    }
    return bits;
}

// Intersection over union from bit counts. Example: 30 set pixels in a and 20 in b, 10 of them
// shared, gives 10 / 40 = 0.25. Two empty grids give 0 rather than a division by zero.
double overlap(const Bits& a, const Bits& b)
{
    int both = 0, either = 0;
    for (size_t k = 0; k < a.size(); ++k) {
        both += std::popcount(a[k] & b[k]);
        either += std::popcount(a[k] | b[k]);
    }
    return either ? double(both) / either : 0.0;
}

// Cut as the data build cuts: to the stroke order's count where a setting gives it.
GlyphCut cutAsBuilt(const CharEntry& entry, const QPainterPath& glyph)
{
    // The candidate stroke counts are the main order's class count, plus the other order's count
    // where one exists; cutIntoCount receives both candidates.
    std::vector<size_t> counts{size_t(entry.strokeClasses.size())};
    if (!entry.otherStrokeClasses.isEmpty())
        counts.push_back(size_t(entry.otherStrokeClasses.size()));
    return cutIntoCount(glyph, counts);
}

const FontGlyphs& fontFor(const CharEntry& entry, const FontGlyphs& simplifiedFont, const FontGlyphs& traditionalFont)
{
    // Characters of the Addition set take the traditional font; every other set takes the
    // simplified one.
    return entry.set == CharSet::Addition ? traditionalFont : simplifiedFont;
}

// Listed in the order checkOne tests for them; the std::map tallies in checkExtraction report
// outcomes in this enum order.
enum class Outcome { Right, NoGlyph, NoOutline, Fewer, More, WrongCut, WrongOrder, WrongParts };

const char* outcomeName(Outcome o)
{
    switch (o) {
    case Outcome::Right: return "fully right";
    case Outcome::NoGlyph: return "the font lacks the character";
    case Outcome::NoOutline: return "the outline package's file cannot be read";
    case Outcome::Fewer: return "fewer strokes cut than the package has (merged strokes)";
    case Outcome::More: return "more strokes cut than the package has (split strokes)";
    case Outcome::WrongCut: return "as many strokes, but some cut otherwise than the package's";
    case Outcome::WrongOrder: return "the package's strokes, in another order that keeps each coded component's strokes together";
    case Outcome::WrongParts: return "the package's strokes, in an order that moves strokes between coded components";
    }
    return "";
}

// Sorts one character into an Outcome, testing in a fixed order: package file, glyph, stroke
// count, ordering, same-place overlap, best pairing, and finally the component check.
Outcome checkOne(const CharEntry& entry, const QString& outlineDir, const FontGlyphs& font,
                 const StrokeTemplates& templates, const std::vector<std::vector<int>>& components)
{
    StrokeOutlines truth;
    QString error;
    // A missing or unreadable package file is reported before the font is asked, so such a
    // character is never counted as NoGlyph.
    if (!loadStrokeOutlines(outlineDir, entry.ch, truth, &error))
        return Outcome::NoOutline;
    QPainterPath glyph;
    // Only the first code point of the character is looked up; a negative result means the font
    // has no glyph for it.
    if (font.glyph(entry.ch.toUcs4().value(0), glyph) < 0)
        return Outcome::NoGlyph;
    const GlyphCut cut = cutAsBuilt(entry, glyph);
    if (cut.strokes.size() < truth.outlines.size())
        return Outcome::Fewer;
    if (cut.strokes.size() > truth.outlines.size())
        return Outcome::More;
    // Ordered by the classes of the package's own stroke count.
    QString classes = entry.strokeClasses;
    // At this point the cut count equals the package count, so the class string whose length
    // matches the cut is used, falling back to the other order's classes.
    if (classes.size() != qsizetype(cut.strokes.size()))
        classes = entry.otherStrokeClasses;
    OrderedStrokes ordered;
    // A cut that cannot be ordered is counted as cut wrongly.
    if (!orderStrokes(cut.strokes, classes, ordered, &templates, entry.ch))
        return Outcome::WrongCut;
    std::vector<Bits> mine, theirs;
    for (size_t k = 0; k < truth.outlines.size(); ++k) {
        mine.push_back(filled(ordered.strokes.outlines[k]));
        theirs.push_back(filled(truth.outlines[k]));
    }
    // The fully right case: every ordered stroke k overlaps package stroke k by at least
    // StrokeOverlapNeeded. The loop stops at the first stroke that falls short.
    bool inPlace = true;
    for (size_t k = 0; k < mine.size() && inPlace; ++k)
        inPlace = overlap(mine[k], theirs[k]) >= StrokeOverlapNeeded;
    if (inPlace)
        return Outcome::Right;
    // Overlaps are negated so that the cheapest assignment gives the largest total overlap;
    // best[a] is the package stroke paired with cut stroke a.
    std::vector<std::vector<double>> cost(mine.size(), std::vector<double>(mine.size()));
    for (size_t a = 0; a < mine.size(); ++a)
        for (size_t b = 0; b < mine.size(); ++b)
            cost[a][b] = -overlap(mine[a], theirs[b]);
    const std::vector<int> best = cheapestAssignment(cost);
    // If even the best pairing leaves some pair under the threshold, the strokes themselves
    // differ, not merely their order.
    for (size_t a = 0; a < mine.size(); ++a)
        if (-cost[a][size_t(best[a])] < StrokeOverlapNeeded)
            return Outcome::WrongCut;
    // The pictures mark sets of strokes: an order that keeps each component's strokes in its places marks alike.
    for (const std::vector<int>& component : components) {
        // The component's cut stroke indices are mapped through the pairing, and an index past the
        // pairing becomes -1. After sorting they must equal the component exactly, so component
        // lists are compared as sorted ascending. Example: component {2, 3} with best[2]=3 and
        // best[3]=2 gives {2, 3} and passes; best[3]=5 gives {3, 5} and returns WrongParts.
        std::vector<int> moved;
        for (int k : component)
            moved.push_back(k < int(best.size()) ? best[size_t(k)] : -1);
        std::sort(moved.begin(), moved.end());
        if (moved != component)
            return Outcome::WrongParts;
    }
    // Every stroke is matched and every component's strokes stay within their own places, so only
    // the order within them differs.
    return Outcome::WrongOrder;
}

// Why a font drawing that would ship marks otherwise than the package drawing.
enum class Mismatch {
    None,
    KindDiffers, // a position marked on one side only, or the identification code on one side only
    Regrouped,   // the strokes are cut as the package's, but a position takes others
    CutAndRegrouped, // some strokes cut otherwise, and a position takes others
};

const char* mismatchName(Mismatch m)
{
    switch (m) {
    case Mismatch::None: return "marks the same components";
    case Mismatch::KindDiffers: return "a position is marked (or given the identification code) on one side only";
    case Mismatch::Regrouped: return "strokes cut as the package's, but a position marks other strokes";
    case Mismatch::CutAndRegrouped: return "some strokes cut otherwise than the package's, and a position marks other strokes";
    }
    return "";
}

const char* repairName(FontRepair repair)
{
    switch (repair) {
    case FontRepair::None: return "no repair step";
    case FontRepair::Reordered: return "the reorder step";
    case FontRepair::Exchanged: return "the exchange step";
    }
    return "";
}

// One character's way through the shipping path.
struct GateOutcome {
    QString withheld; // why it would not ship; empty where it would
    Mismatch mismatch = Mismatch::None;
    FontRepair repair = FontRepair::None;
    bool measured = false; // split, and compared with the package drawing
};

// Compares the code positions a font drawing would mark with the package marking. Strokes are
// paired by the largest total overlap, and cutAlike records whether every pair reaches the
// threshold. A stroke count that differs returns CutAndRegrouped at once.
Mismatch compareMarking(const FontDrawingTrial& trial, const StrokeOutlines& truth, const PackageMarking& package)
{
    const size_t count = trial.strokes.outlines.size();
    if (count != truth.outlines.size())
        return Mismatch::CutAndRegrouped;
    std::vector<Bits> mine, theirs;
    for (size_t k = 0; k < count; ++k) {
        mine.push_back(filled(trial.strokes.outlines[k]));
        theirs.push_back(filled(truth.outlines[k]));
    }
    std::vector<std::vector<double>> cost(count, std::vector<double>(count));
    for (size_t a = 0; a < count; ++a)
        for (size_t b = 0; b < count; ++b)
            cost[a][b] = -overlap(mine[a], theirs[b]);
    const std::vector<int> paired = cheapestAssignment(cost);
    bool cutAlike = true;
    for (size_t a = 0; a < count; ++a)
        cutAlike = cutAlike && -cost[a][size_t(paired[a])] >= StrokeOverlapNeeded;
    // The four code positions are walked in order and the first position showing any difference
    // decides the result. Both trial.decomposition.positions and package are indexed 0 to 3 here.
    for (size_t k = 0; k < 4; ++k) {
        const CodePosition& position = trial.decomposition.positions[k];
        const bool identification = position.kind == PositionKind::Identification;
        // A position counts as marked only when it is a component position that holds strokes.
        const bool marked = position.kind == PositionKind::Component && !position.strokes.empty();
        if (identification != package[k].identification || marked != !package[k].strokes.empty())
            return Mismatch::KindDiffers;
        std::vector<int> moved;
        for (int s : position.strokes)
            moved.push_back(s >= 0 && size_t(s) < count ? paired[size_t(s)] : -1);
        std::sort(moved.begin(), moved.end());
        // Strokes are compared only where the position is marked. The package's stroke list must
        // be in ascending order to match the sorted moved list.
        if (marked && moved != package[k].strokes)
            return cutAlike ? Mismatch::Regrouped : Mismatch::CutAndRegrouped;
    }
    return Mismatch::None;
}

// The root and exception tables as the build loads them, each root given
// the outline package's drawing of it; false with *error where one cannot be read.
bool loadRulesAsBuilt(const SourceSet& sources, RootTable& roots, ExceptionTable& exceptions, QString* error)
{
    // The || short-circuits, so the exception table is not loaded when the root table fails, and
    // *error holds the message of whichever load failed.
    if (!roots.loadBuiltIn(error) || !exceptions.loadBuiltIn(error))
        return false;
    // Drawn shapes are attached only after both tables have loaded.
    attachDrawnShapes(roots, sources);
    return true;
}

} // namespace

// Counts how many outlined characters would ship when drawn from their fonts, and how many of
// those mark the same strokes at every code position as the package drawing. The report also
// breaks the results down by repair step, by mismatch kind and by the reason for withholding.
QStringList checkShippingGate(const SourceSet& sources, const FontGlyphs& simplifiedFont,
                              const FontGlyphs& traditionalFont, const QHash<QString, PackageMarking>& package)
{
    RootTable roots;
    ExceptionTable exceptions;
    QString error;
    // A table that cannot be loaded turns the whole report into one line holding the error.
    if (!loadRulesAsBuilt(sources, roots, exceptions, &error))
        return {QStringLiteral("shipping gate check: %1").arg(error)};
    std::vector<size_t> outlined;
    StrokeTemplates templates;
    // A character counts as outlined only if the package marking has it and its outline file
    // loads; the stroke templates are built from these same drawings.
    for (size_t i = 0; i < sources.chars.size(); ++i) {
        StrokeOutlines drawn;
        if (package.contains(sources.chars[i].ch)
            && loadStrokeOutlines(sources.hanziWriterDir, sources.chars[i].ch, drawn, &error)) {
            outlined.push_back(i);
            templates.add(sources.chars[i].ch, sources.chars[i].strokeClasses, drawn.medians);
        }
    }
    // The drawings follow the parts they end or begin in as the build lets them.
    const KnownParts known = partsOfOutlinedCharacters(roots, exceptions, sources);
    // One slot per outlined character, and each task writes only outcomes[k].
    std::vector<GateOutcome> outcomes(outlined.size());
    forEachInParallel(outlined.size(), [&](size_t k) {
        const CharEntry& entry = sources.chars[outlined[k]];
        GateOutcome& outcome = outcomes[k];
        StrokeOutlines cut, truth;
        QString font, why;
        // When no strokes can be cut from the fonts, the reason is recorded; measured stays false
        // and no repair is set.
        if (!strokesFromFonts(fontFor(entry, simplifiedFont, traditionalFont), entry, &templates, cut, &font, &why)) {
            outcome.withheld = why;
            return;
        }
        const FontDrawingTrial trial = tryFontDrawing(roots, exceptions, entry, cut, font, &known);
        outcome.withheld = trial.withheld;
        outcome.repair = trial.repair;
        // Those withheld after a split are measured too: they show what each check keeps out.
        outcome.measured = trial.decomposition.ok() && loadStrokeOutlines(sources.hanziWriterDir, entry.ch, truth, &why);
        if (outcome.measured)
            outcome.mismatch = compareMarking(trial, truth, package.value(entry.ch));
    });

    // The tally runs serially over the finished outcomes, so plain counters are enough here.
    int shipping = 0;
    std::map<QString, std::pair<int, int>> withheld; // by reason: how many, how many of those measured mark alike
    std::map<Mismatch, std::map<FontRepair, QString>> wrong;
    std::map<FontRepair, std::pair<int, int>> byRepair; // shipping, of those alike
    for (size_t k = 0; k < outlined.size(); ++k) {
        const GateOutcome& o = outcomes[k];
        const bool ships = o.withheld.isEmpty();
        if (ships)
            ++shipping;
        else {
            ++withheld[o.withheld].first;
            // The bool adds 1 only for a measured outcome whose marking matches.
            withheld[o.withheld].second += o.measured && o.mismatch == Mismatch::None;
        }
        // Measured: what would ship, and what only a repair step let through.
        if (!ships && o.repair == FontRepair::None)
            continue;
        ++byRepair[o.repair].first;
        if (o.mismatch == Mismatch::None)
            ++byRepair[o.repair].second;
        else if (ships)
            wrong[o.mismatch][o.repair] += sources.chars[outlined[k]].ch;
    }
    // operator[] inserts a zero entry when absent, so the no-repair line below always appears even
    // if nothing would ship.
    const int alike = byRepair[FontRepair::None].second;
    // A percentage to one decimal place, 0.0 for an empty whole; share(3, 8) gives "37.5".
    auto share = [](int part, int whole) { return QString::number(whole ? 100.0 * part / whole : 0.0, 'f', 1); };
    QStringList report;
    report << QStringLiteral("shipping gate check: of the %1 outlined characters cut from their fonts and taken the "
                             "way a drawing cut from a font ships (order, split, repair steps, following the split of "
                             "a character they end or begin in, shipping checks), %2 would ship; "
                             "%3 of those (%4%) mark the same components as the package drawing at every code "
                             "position (strokes paired one to one by the largest total overlap)")
                  .arg(outlined.size())
                  .arg(shipping)
                  .arg(alike)
                  .arg(share(alike, shipping));
    for (const auto& [repair, counts] : byRepair)
        report << QString::fromUtf8(repair == FontRepair::None
                                        ? "  through %1: %2 would ship, %3 mark alike (%4%)"
                                        : "  through %1 (withheld for it): %2, %3 would mark alike (%4%)")
                      .arg(QString::fromUtf8(repairName(repair)))
                      .arg(counts.first)
                      .arg(counts.second)
                      .arg(share(counts.second, counts.first));
    for (const auto& [mismatch, byStep] : wrong)
        for (const auto& [repair, characters] : byStep)
            report << QStringLiteral("  marks otherwise, %1, through %2: %3 (%4)")
                          .arg(QString::fromUtf8(mismatchName(mismatch)))
                          .arg(QString::fromUtf8(repairName(repair)))
                          .arg(characters.toUcs4().size())
                          .arg(characters);
    report << QStringLiteral("  would not ship, by reason (and how many of those would mark alike):");
    // Reasons are listed in QString order through the std::map.
    for (const auto& [reason, counts] : withheld)
        report << QStringLiteral("    %1: %2 (%3)").arg(reason).arg(counts.first).arg(counts.second);
    return report;
}

// Reports, separately for the two character groups, how many outlined characters are cut fully
// right and how many would mark the same strokes, followed by a count and up to about 30 examples
// for each other outcome.
QStringList checkExtraction(const SourceSet& sources, const FontGlyphs& simplifiedFont,
                            const FontGlyphs& traditionalFont, const QHash<QString, std::vector<std::vector<int>>>& split)
{
    std::vector<size_t> outlined;
    // Here a character counts as outlined when its outline file exists; a file that exists but
    // cannot be read comes out later as NoOutline.
    for (size_t i = 0; i < sources.chars.size(); ++i)
        if (QFileInfo::exists(sources.hanziWriterDir + u'/' + sources.chars[i].ch + QStringLiteral(".json")))
            outlined.push_back(i);
    // Every outlined character guides the others, never itself.
    StrokeTemplates templates;
    for (size_t i : outlined) {
        StrokeOutlines drawn;
        QString error;
        if (loadStrokeOutlines(sources.hanziWriterDir, sources.chars[i].ch, drawn, &error))
            templates.add(sources.chars[i].ch, sources.chars[i].strokeClasses, drawn.medians);
    }
    std::vector<Outcome> outcomes(outlined.size());
    // Characters absent from split get no components, so they can never come out as WrongParts.
    forEachInParallel(outlined.size(), [&](size_t k) {
        const CharEntry& entry = sources.chars[outlined[k]];
        outcomes[k] = checkOne(entry, sources.hanziWriterDir, fontFor(entry, simplifiedFont, traditionalFont),
                               templates, split.value(entry.ch));
    });

    QStringList report;
    // Two passes over the same outcomes: first every character outside the Addition set, then the
    // Addition set alone.
    for (const bool additions : {false, true}) {
        std::map<Outcome, int> counts;
        std::map<Outcome, QString> examples;
        int total = 0;
        for (size_t k = 0; k < outlined.size(); ++k) {
            const CharEntry& entry = sources.chars[outlined[k]];
            if ((entry.set == CharSet::Addition) != additions)
                continue;
            ++total;
            ++counts[outcomes[k]];
            // Examples are appended until the string reaches 30 UTF-16 units, so a two-unit
            // character can take it slightly past 30.
            if (examples[outcomes[k]].size() < 30)
                examples[outcomes[k]] += entry.ch;
        }
        const QString group = additions ? QStringLiteral("GBK additions against AR PL UKai")
                                         : QStringLiteral("GB2312 against AR PL KaitiM GB");
        report << QStringLiteral("stroke extraction check, %1: %2 of %3 characters fully right (%4%): as many "
                                 "strokes as the package, each overlapping the package's stroke of its place in "
                                 "the writing order by at least %5 (intersection over union)")
                      .arg(group)
                      .arg(counts[Outcome::Right])
                      .arg(total)
                      .arg(total ? 100.0 * counts[Outcome::Right] / total : 0.0, 0, 'f', 1)
                      .arg(StrokeOverlapNeeded);
        // Right and WrongOrder both keep each component's strokes in its own places, so both mark
        // the same strokes.
        const int marksAlike = counts[Outcome::Right] + counts[Outcome::WrongOrder];
        report << QStringLiteral("  cut right and each coded component's strokes in its own places, so the pictures "
                                 "mark the same strokes: %1 of %2 (%3%)")
                      .arg(marksAlike)
                      .arg(total)
                      .arg(total ? 100.0 * marksAlike / total : 0.0, 0, 'f', 1);
        // counts[] above inserted a zero entry for WrongOrder, so its line is printed even when
        // none occurred.
        for (const auto& [outcome, count] : counts)
            if (outcome != Outcome::Right)
                report << QStringLiteral("  %1: %2 (%3)").arg(QString::fromUtf8(outcomeName(outcome))).arg(count).arg(examples[outcome]);
    }
    return report;
}

// Draws a 512-pixel picture in 1024-unit coordinates: the glyph in light grey, each outline in its
// own colour with a translucent fill, and its centre line dashed in a darker shade.
QImage pictureOfStrokes(const QPainterPath& glyph, const std::vector<QPainterPath>& outlines,
                        const std::vector<QPolygonF>& centreLines)
{
    // Shadows the 128-pixel Side used for comparisons.
    constexpr int Side = 512;
    QImage image(Side, Side, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(Side / 1024.0, Side / 1024.0);
    p.fillPath(glyph, QColor(215, 215, 215));
    for (size_t k = 0; k < outlines.size(); ++k) {
        // The hue steps by 137 degrees for each stroke, so strokes 0 to 3 get hues 0, 137, 274 and
        // 51, which keeps neighbouring strokes apart.
        const QColor colour = QColor::fromHsv(int(k * 137 % 360), 200, 200);
        p.setPen(QPen(colour, 5));
        p.setBrush(QColor(colour.red(), colour.green(), colour.blue(), 50));
        p.drawPath(outlines[k]);
        p.setPen(QPen(colour.darker(), 3, Qt::DashLine));
        // A stroke gets a centre line only where one exists at the same index.
        if (k < centreLines.size())
            p.drawPolyline(centreLines[k]);
    }
    return image;
}

// Draws a cut's strokes through pictureOfStrokes, then its bridges as blue lines between the
// corners they join and every corner as a red dot of radius 9 units.
QImage pictureOfCut(const QPainterPath& glyph, const GlyphCut& cut)
{
    std::vector<QPainterPath> outlines;
    std::vector<QPolygonF> centreLines;
    for (const auto& stroke : cut.strokes) {
        QPainterPath outline;
        outline.addPolygon(stroke.outline);
        outline.closeSubpath();
        outlines.push_back(outline);
        centreLines.push_back(stroke.centreLine);
    }
    QImage image = pictureOfStrokes(glyph, outlines, centreLines);
    // pictureOfStrokes's painter is gone once it returns, so a new painter can work on the same
    // image; the scale is set again because the new painter starts unscaled.
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(image.width() / 1024.0, image.height() / 1024.0);
    p.setPen(QPen(Qt::blue, 4));
    for (const Bridge& b : cut.bridges)
        p.drawLine(cut.corners[size_t(b.from)].at, cut.corners[size_t(b.to)].at);
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::red);
    for (const OutlineCorner& c : cut.corners)
        p.drawEllipse(c.at, 9, 9);
    return image;
}

// Returns an empty cut when the font lacks the character; otherwise glyph holds the outline that
// was cut.
GlyphCut checkedCut(const CharEntry& entry, const FontGlyphs& simplifiedFont, const FontGlyphs& traditionalFont,
                    QPainterPath& glyph)
{
    if (fontFor(entry, simplifiedFont, traditionalFont).glyph(entry.ch.toUcs4().value(0), glyph) < 0)
        return {};
    return cutAsBuilt(entry, glyph);
}

}

namespace lumbrell::data {
namespace {

// One outlined character drawn from parts of the others.
struct CarryOutcome {
    bool carried = false; // two parts of its classes were found and laid over the glyph
    // Share of the glyph the carried parts cover, and the share of their ink lying outside it;
    // reportCarried tests these against the face limits.
    double covered = 0, outside = 0;
    bool right = false; // as many strokes as the package, each overlapping its place's
    bool ships = false; // through the shipping path
    bool alike = false; // ships and marks as the package drawing
    // The characters the parts came from, joined by spaces.
    QString sources;
};

// The same-place test checkOne applies, with no reordering: the counts must match and each stroke
// k must reach the threshold against package stroke k.
bool strokesInPlace(const StrokeOutlines& mine, const StrokeOutlines& truth)
{
    if (mine.outlines.size() != truth.outlines.size())
        return false;
    for (size_t k = 0; k < mine.outlines.size(); ++k)
        if (overlap(filled(mine.outlines[k]), filled(truth.outlines[k])) < StrokeOverlapNeeded)
            return false;
    return true;
}

// The outlined characters with their package drawings, as the check of
// parts carried over takes them.
struct OutlinedSet {
    std::vector<size_t> chars; // indices into the source set
    // Runs parallel to chars: truths[k] is the package drawing of sources.chars[chars[k]].
    std::vector<StrokeOutlines> truths;
    PartLibrary library;
};

// Keeps only characters in the package marking whose outline file loads. Each is added to the part
// library with its marked positions' stroke lists as its pieces, and its drawing is then moved
// into truths.
OutlinedSet outlinedSetOf(const SourceSet& sources, const QHash<QString, PackageMarking>& package)
{
    OutlinedSet set;
    QString error;
    for (size_t i = 0; i < sources.chars.size(); ++i) {
        const CharEntry& entry = sources.chars[i];
        StrokeOutlines drawn;
        if (!package.contains(entry.ch) || !loadStrokeOutlines(sources.hanziWriterDir, entry.ch, drawn, &error))
            continue;
        std::vector<std::vector<int>> pieces;
        for (const MarkedPosition& position : package.value(entry.ch))
            pieces.push_back(position.strokes);
        set.library.add(entry.ch, entry.strokeClasses, entry.fullCode, drawn, pieces);
        set.chars.push_back(i);
        set.truths.push_back(std::move(drawn));
    }
    return set;
}

// A glyph of a character as one face draws it; empty where the face lacks it.
using GlyphOf = std::function<QPainterPath(const CharEntry&)>;

// Draws every outlined character from parts of the others (never itself)
// over the glyph and takes the strokes down the shipping path.
std::vector<CarryOutcome> carryOutcomes(const SourceSet& sources, const OutlinedSet& set, const RootTable& roots,
    const ExceptionTable& exceptions, const KnownParts& known, const QHash<QString, PackageMarking>& package,
    const PartsFace& face, const GlyphOf& glyphOf)
{
    // An outcome stays all false and empty when the face has no glyph or no parts can be carried.
    std::vector<CarryOutcome> outcomes(set.chars.size());
    forEachInParallel(set.chars.size(), [&](size_t k) {
        const CharEntry& entry = sources.chars[set.chars[k]];
        const QPainterPath glyph = glyphOf(entry);
        if (glyph.isEmpty())
            return;
        CarriedParts parts;
        CarryOutcome& o = outcomes[k];
        o.carried = set.library.carry(entry, glyph, parts, entry.ch);
        if (!o.carried)
            return;
        o.covered = parts.covered;
        o.outside = parts.outside;
        o.sources = parts.sources.join(u' ');
        o.right = strokesInPlace(parts.strokes, set.truths[k]);
        const FontDrawingTrial trial =
            tryFontDrawing(roots, exceptions, entry, parts.strokes, QString::fromUtf8(face.drawing), &known);
        o.ships = trial.withheld.isEmpty();
        // alike is checked only when the drawing would ship.
        o.alike = o.ships && compareMarking(trial, set.truths[k], package.value(entry.ch)) == Mismatch::None;
    });
    return outcomes;
}

// How a face's glyphs stand against the package's drawings of the same
// characters: the median ratio of the glyph's box to the strokes' box across
// and down, and the median shift of its centre, in square units.
QString alignmentOf(const SourceSet& sources, const OutlinedSet& set, const GlyphOf& glyphOf)
{
    std::vector<double> across, down, dx, dy;
    for (size_t k = 0; k < set.chars.size(); ++k) {
        const QRectF glyph = glyphOf(sources.chars[set.chars[k]]).boundingRect();
        // A null QRectF united with a box yields that box, so the first outline's box starts the
        // union.
        QRectF strokes;
        for (const QPainterPath& outline : set.truths[k].outlines)
            strokes = strokes.united(outline.boundingRect());
        if (glyph.isEmpty() || strokes.width() < 1 || strokes.height() < 1)
            continue;
        across.push_back(glyph.width() / strokes.width());
        down.push_back(glyph.height() / strokes.height());
        dx.push_back(glyph.center().x() - strokes.center().x());
        dy.push_back(glyph.center().y() - strokes.center().y());
    }
    // Takes its vector by value, so nth_element reorders only a copy. For an even count it picks
    // the upper middle: {1, 3, 2, 4} gives 3.
    auto median = [](std::vector<double> v) {
        if (v.empty())
            return 0.0;
        std::nth_element(v.begin(), v.begin() + qsizetype(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    return QStringLiteral("the glyph's box spans %1 of the package strokes' box across and %2 down, its centre "
                          "shifted by (%3, %4), medians over %5 characters")
        .arg(median(across), 0, 'f', 3)
        .arg(median(down), 0, 'f', 3)
        .arg(median(dx), 0, 'f', 1)
        .arg(median(dy), 0, 'f', 1)
        .arg(across.size());
}

// Reports carried outcomes over a grid of six coverage limits by five outside limits, then at the
// face's own limits, where it lists up to 60 shipping characters and up to 60 that ship but mark
// otherwise.
QStringList reportCarried(
    const SourceSet& sources, const OutlinedSet& set, const std::vector<CarryOutcome>& outcomes, const PartsFace& face)
{
    const std::vector<size_t>& outlined = set.chars;
    const QString name = QString::fromUtf8(face.font);
    auto share = [](int part, int whole) { return QString::number(whole ? 100.0 * part / whole : 0.0, 'f', 1); };
    QStringList report;
    // The figures at the build's limits and about them, which set the limits.
    const std::array<double, 6> coveredLimits{0.6, 0.65, 0.7, 0.75, 0.8, 0.85};
    const std::array<double, 5> outsideLimits{0.15, 0.2, 0.22, 0.25, 0.3};
    int carried = 0;
    for (const CarryOutcome& o : outcomes)
        carried += o.carried;
    report << QStringLiteral("parts check over %1: of the %2 outlined characters, %3 have two parts of their classes "
                             "standing apart in other outlined characters (never themselves) laid over their glyph")
                  .arg(name)
                  .arg(outlined.size())
                  .arg(carried);
    for (const double least : coveredLimits) {
        QStringList cells;
        for (const double most : outsideLimits) {
            int fit = 0, right = 0, ships = 0, alike = 0;
            for (const CarryOutcome& o : outcomes) {
                // Each cell counts only carried characters whose coverage reaches least and whose
                // outside ink stays within most.
                if (!o.carried || o.covered < least || o.outside > most)
                    continue;
                ++fit;
                right += o.right;
                ships += o.ships;
                alike += o.alike;
            }
            cells << QStringLiteral("outside <= %1: %2 drawn, %3 right (%4%), %5 ship, %6 alike (%7%)")
                         .arg(most)
                         .arg(fit)
                         .arg(right)
                         .arg(share(right, fit))
                         .arg(ships)
                         .arg(alike)
                         .arg(share(alike, ships));
        }
        report << QStringLiteral("  glyph covered >= %1: %2").arg(least).arg(cells.join(QStringLiteral("; ")));
    }
    int fit = 0, right = 0, ships = 0, alike = 0;
    QStringList shipped, wrong;
    for (size_t k = 0; k < outlined.size(); ++k) {
        const CarryOutcome& o = outcomes[k];
        if (!o.carried || o.covered < face.leastCovered || o.outside > face.mostOutside)
            continue;
        ++fit;
        right += o.right;
        ships += o.ships;
        alike += o.alike;
        // Written as the character followed by its part sources in parentheses.
        const QString line = QStringLiteral("%1(%2)").arg(sources.chars[outlined[k]].ch, o.sources);
        if (o.ships && shipped.size() < 60)
            shipped << line;
        if (o.ships && !o.alike && wrong.size() < 60)
            wrong << line;
    }
    report << QStringLiteral("parts check over %1, at the build's limits (glyph covered >= %2, ink outside <= %3): "
                             "%4 drawn, %5 of them fully right (%6%), %7 would ship, %8 of those (%9%) marking alike")
                  .arg(name)
                  .arg(face.leastCovered)
                  .arg(face.mostOutside)
                  .arg(fit)
                  .arg(right)
                  .arg(share(right, fit))
                  .arg(ships)
                  .arg(alike)
                  .arg(share(alike, ships));
    report << QStringLiteral("  would ship (parts from): %1").arg(shipped.join(u' '));
    report << QStringLiteral("  would ship marking otherwise: %1").arg(wrong.join(u' '));
    return report;
}

} // namespace

// For every drawing font that has a parts face, reports how its glyphs line up with the package
// drawings, then how characters built from other characters' parts fare over its glyphs. Fonts
// without a parts face are skipped.
QStringList checkPartTransfer(const SourceSet& sources, const FontGlyphs& simplifiedFont,
    const FontGlyphs& traditionalFont, const FontGlyphs& drawingFonts, const QHash<QString, PackageMarking>& package)
{
    RootTable roots;
    ExceptionTable exceptions;
    QString error;
    if (!loadRulesAsBuilt(sources, roots, exceptions, &error))
        return {QStringLiteral("parts check: %1").arg(error)};
    const OutlinedSet set = outlinedSetOf(sources, package);
    const KnownParts known = partsOfOutlinedCharacters(roots, exceptions, sources);
    QStringList report;
    for (size_t f = 0; f < drawingFonts.fonts().size(); ++f) {
        const PartsFace* face = partsFaceOf(drawingFonts.fonts()[f].name);
        if (!face)
            continue;
        // The Kai face: the glyph of the font each package drawing was cut
        // from; a Ming face: its own glyph at the size its drawings stand.
        const bool kai = face == &PartsFaces.front();
        // Captures f and kai by value and everything else by reference. The result of the glyph
        // lookup is not checked; the path is returned as the call leaves it, and carryOutcomes
        // skips empty paths.
        const GlyphOf glyphOf = [&, f, kai](const CharEntry& entry) {
            const char32_t codePoint = entry.ch.toUcs4().value(0);
            QPainterPath glyph;
            if (kai)
                fontFor(entry, simplifiedFont, traditionalFont).glyph(codePoint, glyph);
            else
                glyph = drawingFonts.drawnGlyphFrom(f, codePoint);
            return glyph;
        };
        // Each face's alignment line comes before its carried report.
        report << QStringLiteral("parts check over %1: %2")
                      .arg(drawingFonts.fonts()[f].name, alignmentOf(sources, set, glyphOf));
        report << reportCarried(
            sources, set, carryOutcomes(sources, set, roots, exceptions, known, package, *face, glyphOf), *face);
    }
    return report;
}

}
