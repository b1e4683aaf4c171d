// lumbrell-stroke-check: how well strokes cut out of the Kai fonts agree with
// the outline package's strokes where the package has the character.
#include "tools/data/source_loader.h"
#include "tools/pictures/extraction_check.h"
#include "tools/pictures/part_transfer.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QCoreApplication>
#include <algorithm>
#include <cstdio>

namespace {

// Draws the cut of each character into folder/cut-<character>.png; 1 when one cannot be written.
int drawnCuts(const lumbrell::data::SourceSet& set, const lumbrell::data::FontGlyphs& simplifiedFont,
              const lumbrell::data::FontGlyphs& traditionalFont, const QString& characters, const QString& folder)
{
    using namespace lumbrell::data;
    // mkpath also creates missing parent folders and succeeds when the folder already exists. If
    // it fails, the run ends with 1 before any character is looked up.
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "lumbrell-stroke-check: %s: cannot be made\n", qPrintable(folder));
        return 1;
    }
    // Characters are walked as UCS-4 code points, so a character outside the basic plane, held as
    // a surrogate pair in the QString, takes one step rather than two.
    for (const uint codePoint : characters.toUcs4()) {
        const QString ch = QString::fromUcs4(reinterpret_cast<const char32_t*>(&codePoint), 1);
        // This is a linear search of the whole table for each character. If a character appears
        // more than once, the first entry wins.
        const auto entry = std::find_if(set.chars.begin(), set.chars.end(), [&](const CharEntry& e) { return e.ch == ch; });
        // A character missing from the table is reported and skipped, and the run can still end
        // with 0.
        if (entry == set.chars.end()) {
            std::fprintf(stderr, "lumbrell-stroke-check: %s is not in the Wubi 98 table\n", qPrintable(ch));
            continue;
        }
        QPainterPath glyph;
        const GlyphCut cut = checkedCut(*entry, simplifiedFont, traditionalFont, glyph);
        // The wanted count is the number of stroke classes, with the alternative count appended
        // when the entry has one. For example, 5 classes and 6 other classes print "5 or 6".
        QString wanted = QString::number(entry->strokeClasses.size());
        if (!entry->otherStrokeClasses.isEmpty())
            wanted += QStringLiteral(" or %1").arg(entry->otherStrokeClasses.size());
        const QString path = QDir(folder).filePath(QStringLiteral("cut-%1.png").arg(ch));
        // A picture that cannot be saved stops the whole run at that character with 1. Pictures
        // already saved stay in the folder.
        if (!pictureOfCut(glyph, cut).save(path)) {
            std::fprintf(stderr, "lumbrell-stroke-check: %s: cannot be written\n", qPrintable(path));
            return 1;
        }
        // The note about an open walk is printed only when cut.closed is false.
        std::printf("%s: %zu strokes cut, %s wanted%s\n", qPrintable(ch), cut.strokes.size(), qPrintable(wanted),
                    cut.closed ? "" : ", a walk left open");
    }
    return 0;
}

// Draws each character from parts of the outlined characters (never
// itself) over the glyph of the first face parts are laid over that has it,
// as the build does, into folder/parts-<character>.png and prints the face,
// where the parts came from and how they fit; 1 when one cannot be written.
int drawnParts(const lumbrell::data::SourceSet& set, const lumbrell::data::FontGlyphs& drawingFonts,
               const QHash<QString, lumbrell::data::PackageMarking>& marking, const QString& characters,
               const QString& folder)
{
    using namespace lumbrell::data;
    if (!QDir().mkpath(folder)) {
        std::fprintf(stderr, "lumbrell-stroke-check: %s: cannot be made\n", qPrintable(folder));
        return 1;
    }
    PartLibrary library;
    // The library is built from every table entry that has both a marking line and loadable
    // outlines. Entries lacking either are skipped silently, so the library can end up empty.
    for (const CharEntry& entry : set.chars) {
        StrokeOutlines drawn;
        QString missing;
        // The marking is checked first, so outlines are loaded only for marked characters.
        if (!marking.contains(entry.ch) || !loadStrokeOutlines(set.hanziWriterDir, entry.ch, drawn, &missing))
            continue;
        std::vector<std::vector<int>> pieces;
        // Each marked position adds its stroke list, including empty ones, so pieces keeps one
        // entry per position in order.
        for (const MarkedPosition& position : marking.value(entry.ch))
            pieces.push_back(position.strokes);
        library.add(entry.ch, entry.strokeClasses, entry.fullCode, drawn, pieces);
    }
    for (const uint codePoint : characters.toUcs4()) {
        const QString ch = QString::fromUcs4(reinterpret_cast<const char32_t*>(&codePoint), 1);
        const auto entry = std::find_if(set.chars.begin(), set.chars.end(), [&](const CharEntry& e) { return e.ch == ch; });
        QPainterPath glyph;
        const PartsFace* face = partsFaceWithGlyph(drawingFonts, codePoint, glyph);
        CarriedParts parts;
        // The order of the tests matters: carry is reached only once the entry and face exist, so
        // neither is dereferenced when it is missing. Any of the three failing prints "no parts"
        // and moves on to the next character.
        if (entry == set.chars.end() || !face || !library.carry(*entry, glyph, parts, ch)) {
            std::printf("%s: no parts\n", qPrintable(ch));
            continue;
        }
        const QString path = QDir(folder).filePath(QStringLiteral("parts-%1.png").arg(ch));
        if (!pictureOfStrokes(glyph, parts.strokes.outlines, parts.strokes.medians).save(path)) {
            std::fprintf(stderr, "lumbrell-stroke-check: %s: cannot be written\n", qPrintable(path));
            return 1;
        }
        // Drawings the face's fit test refuses are still saved; they are only marked "(refused)"
        // in the printed line.
        std::printf("%s: %s of %s, %.3f of the glyph covered, %.3f of the ink outside%s\n", qPrintable(ch), face->drawing,
                    qPrintable(parts.sources.join(u' ')), parts.covered, parts.outside,
                    parts.fits(*face) ? "" : " (refused)");
    }
    return 0;
}

}

int main(int argc, char** argv)
{
    // The application object must exist before parser.process reads the arguments. process also
    // handles --help and unknown options itself.
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Checks the stroke extraction against hanzi-writer-data."));
    parser.addHelpOption();
    const QCommandLineOption sources(QStringLiteral("sources"), QStringLiteral("Folder the sources were fetched into."),
                                     QStringLiteral("dir"));
    const QCommandLineOption rime(QStringLiteral("rime-data"), QStringLiteral("Folder of the rime dictionaries."),
                                  QStringLiteral("dir"), QStringLiteral("/usr/share/rime-data"));
    const QCommandLineOption wubiTable(QStringLiteral("wubi-table"), QStringLiteral("The wubi98-single.main.dict."),
                                       QStringLiteral("path"));
    const QCommandLineOption output(QStringLiteral("out"), QStringLiteral("File to write the figures to."),
                                    QStringLiteral("path"));
    const QCommandLineOption simplified(QStringLiteral("simplified-font"),
                                        QStringLiteral("The font GB2312's drawings were cut from."), QStringLiteral("path"),
                                        QStringLiteral("/usr/share/fonts/truetype/arphic-gkai00mp/gkai00mp.ttf"));
    const QCommandLineOption decomposition(QStringLiteral("decomposition"),
                                           QStringLiteral("The decomposition file of the outlined characters."),
                                           QStringLiteral("path"));
    const QCommandLineOption drawCuts(QStringLiteral("draw-cuts"),
                                      QStringLiteral("Instead of the check, draw the cut of each of these characters "
                                                     "(glyph, strokes, corners, bridges) into the --out folder as "
                                                     "cut-<character>.png, and print its stroke count."),
                                      QStringLiteral("characters"));
    const QCommandLineOption partsOnly(QStringLiteral("parts-only"),
                                       QStringLiteral("Only draw the outlined characters from parts of the others "
                                                      "and check those drawings (needs --decomposition)."));
    const QCommandLineOption drawParts(QStringLiteral("draw-parts"),
                                       QStringLiteral("Instead of the check, draw each of these characters from parts "
                                                      "of the outlined characters (never itself) over the glyph of "
                                                      "the first face that has it, as the build does, into the --out "
                                                      "folder as parts-<character>.png (needs --decomposition)."),
                                       QStringLiteral("characters"));
    parser.addOptions({sources, rime, wubiTable, output, simplified, decomposition, drawCuts, partsOnly, drawParts});
    parser.process(app);
    // Only --sources and --out are checked here. Without --decomposition, the marking and split
    // tables below simply stay empty. Exit code 2 marks a usage error; 1 marks a load or write
    // failure.
    if (!parser.isSet(sources) || !parser.isSet(output)) {
        std::fprintf(stderr, "lumbrell-stroke-check: --sources and --out are required\n");
        return 2;
    }
    using namespace lumbrell::data;
    auto paths = SourcePaths::standard(parser.value(sources), parser.value(rime));
    // The standard table path is replaced only when --wubi-table is given.
    if (parser.isSet(wubiTable))
        paths.wubiTable = parser.value(wubiTable);
    SourceSet set;
    QStringList ignored;
    QString error;
    FontGlyphs simplifiedFont, traditionalFont, drawingFonts;
    // The four loads run in order and stop at the first failure, whose message is left in error.
    // Every mode needs all three font sets: traditionalFont holds only the first default drawing
    // font, and drawingFonts holds all of them.
    if (!loadSourceSet(paths, set, ignored, &error)
        || !simplifiedFont.open({{QStringLiteral("AR PL KaitiM GB"), parser.value(simplified), 0}}, &error)
        || !traditionalFont.open({defaultDrawingFonts().front()}, &error)
        || !drawingFonts.open(defaultDrawingFonts(), &error)) {
        std::fprintf(stderr, "lumbrell-stroke-check: %s (the simplified font is Debian package fonts-arphic-gkai00mp)\n",
                     qPrintable(error));
        return 1;
    }
    // --draw-cuts returns before the decomposition file is read, so it needs no --decomposition
    // and overrides --parts-only and --draw-parts.
    if (parser.isSet(drawCuts))
        return drawnCuts(set, simplifiedFont, traditionalFont, parser.value(drawCuts), parser.value(output));
    // Lines "character TAB code TAB positions", each position strokes "1,2" (1-based), "id" or empty.
    QHash<QString, std::vector<std::vector<int>>> split;
    // marking keeps every position, including empty and "id" ones, keyed by character. split keeps
    // only the non-empty stroke lists, in position order.
    QHash<QString, PackageMarking> marking;
    QFile lines(parser.value(decomposition));
    // When --decomposition is not given, the file is never opened, and isOpen stays false so the
    // loop below does nothing.
    if (parser.isSet(decomposition) && !lines.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "lumbrell-stroke-check: %s: cannot be read\n", qPrintable(lines.fileName()));
        return 1;
    }
    while (lines.isOpen() && !lines.atEnd()) {
        // trimmed removes the line end, but it also removes trailing tabs, so empty positions at
        // the end of a line become missing fields rather than empty ones.
        const QStringList fields = QString::fromUtf8(lines.readLine()).trimmed().split(u'\t');
        // Lines with fewer than two fields, blank lines included, are skipped. A line with exactly
        // a character and a code still creates an empty marking entry.
        if (fields.size() < 2)
            continue;
        PackageMarking& positions = marking[fields[0]];
        // Fields 2 to 5 fill positions 0 to 3, and any later fields are ignored. Field 1, the
        // code, is not read here.
        for (qsizetype k = 2; k < fields.size() && k < 6; ++k) {
            // If a character appears on a second line, that line writes into the same positions
            // again: its strokes are appended and the identification flag is overwritten.
            MarkedPosition& position = positions[size_t(k - 2)];
            position.identification = fields[k] == QStringLiteral("id");
            for (const QString& n : fields[k].split(u',', Qt::SkipEmptyParts))
                if (n.toInt() > 0)
                    position.strokes.push_back(n.toInt() - 1);
            std::sort(position.strokes.begin(), position.strokes.end());
            if (!position.strokes.empty())
                split[fields[0]].push_back(position.strokes);
        }
    }
    // --draw-parts is handled only after the file is read, because it needs the marking.
    if (parser.isSet(drawParts))
        return drawnParts(set, drawingFonts, marking, parser.value(drawParts), parser.value(output));
    QStringList report;
    // --parts-only runs the part transfer check alone. Otherwise the extraction check runs,
    // followed by the shipping gate and the part transfer check whenever any marking line was
    // read.
    if (parser.isSet(partsOnly))
        report = checkPartTransfer(set, simplifiedFont, traditionalFont, drawingFonts, marking);
    else
        report = checkExtraction(set, simplifiedFont, traditionalFont, split);
    if (!marking.isEmpty() && !parser.isSet(partsOnly))
        report << checkShippingGate(set, simplifiedFont, traditionalFont, marking)
               << checkPartTransfer(set, simplifiedFont, traditionalFont, drawingFonts, marking);
    QFile file(parser.value(output));
    // The report goes to the --out file first. If the file cannot be opened or written, the run
    // returns 1 before anything is printed.
    if (!file.open(QIODevice::WriteOnly) || file.write((report.join(u'\n') + u'\n').toUtf8()) < 0) {
        std::fprintf(stderr, "lumbrell-stroke-check: %s: cannot be written\n", qPrintable(file.fileName()));
        return 1;
    }
    // The same text is echoed to stdout only after the file was written.
    std::fputs(qPrintable(report.join(u'\n') + u'\n'), stdout);
    return 0;
}
