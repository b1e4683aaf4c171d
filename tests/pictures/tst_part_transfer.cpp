// Strokes carried over onto a glyph from the parts of outlined characters.
#include "tests/pictures/char_entry_fixture.h"
#include "tools/pictures/font_glyphs.h"
#include "tools/pictures/part_transfer.h"
#include "tools/pictures/picture_stage.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QTransform>

using namespace lumbrell::data;

namespace {

const QString HanziWriter = QStringLiteral(HANZI_WRITER_DIR);

// A straight stroke of the given width from one end to the other, as the
// outline package draws one: its outline and its centre line.
void addBar(StrokeOutlines& strokes, QPointF from, QPointF to, double width = 40)
{
    const QLineF line(from, to);
    QLineF across = line.normalVector();
    across.setLength(width / 2);
    const QPointF side = across.p2() - across.p1();
    QPainterPath outline;
    outline.addPolygon(QPolygonF({from + side, to + side, to - side, from - side, from + side}));
    outline.closeSubpath();
    strokes.outlines.push_back(outline);
    strokes.medians.push_back(QPolygonF({from, to}));
}

// A 十 on the left (横 then 竖) beside a 十 on the right.
StrokeOutlines twoCrosses(double firstBarRight = 400)
{
    StrokeOutlines s;
    addBar(s, {100, 320}, {firstBarRight, 320});
    addBar(s, {250, 200}, {250, 700});
    addBar(s, {600, 420}, {900, 420});
    addBar(s, {750, 250}, {750, 750});
    return s;
}

// A 十 written 竖 first on the left, and on the right a 竖 crossed by two 横.
StrokeOutlines crossBesideDoubleCross()
{
    StrokeOutlines s;
    addBar(s, {220, 200}, {220, 800});
    addBar(s, {100, 520}, {400, 520});
    addBar(s, {720, 200}, {720, 800});
    addBar(s, {550, 620}, {900, 620});
    addBar(s, {550, 320}, {900, 320});
    return s;
}

// A small 十 at the top over a large 十 beneath it: the top 十 is a first
// part, but of another place and size than 左's left one.
StrokeOutlines crossOverCross()
{
    StrokeOutlines s;
    addBar(s, {380, 150}, {620, 150});
    addBar(s, {500, 80}, {500, 300});
    addBar(s, {200, 650}, {800, 650});
    addBar(s, {500, 450}, {500, 900});
    return s;
}

// The strokes from..to of a drawing moved, as one glyph outline.
QPainterPath inkOf(const StrokeOutlines& s, int from, int to, const QTransform& move = QTransform())
{
    QPainterPath ink;
    ink.setFillRule(Qt::WindingFill);
    for (int k = from; k < to; ++k)
        ink.addPath(move.map(s.outlines[size_t(k)]));
    return ink;
}

QTransform scaledAbout(QPointF centre, double scale, QPointF shift)
{
    return QTransform::fromTranslate(-centre.x(), -centre.y()) * QTransform::fromScale(scale, scale) *
        QTransform::fromTranslate(centre.x() + shift.x(), centre.y() + shift.y());
}

// The library of the two fixture characters: 左 (two crosses) and 右.
PartLibrary fixtureLibrary(const StrokeOutlines& left = twoCrosses())
{
    PartLibrary library;
    library.add(QStringLiteral("左"), QStringLiteral("1212"), QStringLiteral("ffgg"), left, {{0, 1}, {2, 3}, {}, {}});
    library.add(QStringLiteral("右"), QStringLiteral("21211"), QStringLiteral("hhgg"), crossBesideDoubleCross(),
        {{0, 1}, {2, 3, 4}, {}, {}});
    return library;
}

// 左's left cross, moved a little, beside 右's right part, a little larger.
QPainterPath compoundGlyph()
{
    QPainterPath glyph = inkOf(twoCrosses(), 0, 2, QTransform::fromTranslate(20, 12));
    glyph.addPath(inkOf(crossBesideDoubleCross(), 2, 5, scaledAbout({725, 500}, 1.08, {-10, 8})));
    return glyph;
}

} // namespace

Q_DECLARE_METATYPE(StrokeOutlines)
Q_DECLARE_METATYPE(CharEntry)

class TestPartTransfer : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void carriesTwoPartsOverTheGlyph()
    {
        const PartLibrary library = fixtureLibrary();
        CarriedParts carried;
        QVERIFY(library.carry(entry("合", "fhgg", "12211"), compoundGlyph(), carried));
        QCOMPARE(carried.sources, QStringList({QStringLiteral("左"), QStringLiteral("右")}));
        QVERIFY2(carried.fits(), qPrintable(QStringLiteral("%1 %2").arg(carried.covered).arg(carried.outside)));
        QCOMPARE(carried.strokes.outlines.size(), size_t(5));
        // Each stroke lands where the glyph has it (one grid cell is 8 units).
        const QTransform first = QTransform::fromTranslate(20, 12);
        const QTransform last = scaledAbout({725, 500}, 1.08, {-10, 8});
        const std::vector<QPointF> starts {first.map(QPointF(100, 320)), first.map(QPointF(250, 200)),
            last.map(QPointF(720, 200)), last.map(QPointF(550, 620)), last.map(QPointF(550, 320))};
        for (size_t k = 0; k < starts.size(); ++k)
            QVERIFY2(QLineF(carried.strokes.medians[k].first(), starts[k]).length() < 24,
                qPrintable(QStringLiteral("stroke %1").arg(k + 1)));
    }

    void refusesPartsThatDoNotMakeTheGlyph_data()
    {
        QTest::addColumn<QPainterPath>("glyph");
        QTest::addColumn<StrokeOutlines>("left");
        QTest::addColumn<bool>("found");
        // The right of the glyph is a solid block: the carried 竖 and 横 cover little of it.
        QPainterPath block = inkOf(twoCrosses(), 0, 2);
        block.addRect(520, 150, 450, 700);
        QTest::newRow("parts cover too little of the glyph") << block << twoCrosses() << true;
        // 左's first 横 runs on through the right cross: its first strokes are no part of their own.
        QTest::newRow("first strokes not standing apart in their source")
            << compoundGlyph() << twoCrosses(900) << false;
    }

    void refusesPartsThatDoNotMakeTheGlyph()
    {
        QFETCH(QPainterPath, glyph);
        QFETCH(StrokeOutlines, left);
        QFETCH(bool, found);
        const PartLibrary library = fixtureLibrary(left);
        CarriedParts carried;
        QCOMPARE(library.carry(entry("合", "fhgg", "12211"), glyph, carried), found);
        QVERIFY(!found || !carried.fits());
    }

    void takesAPartFromWhereItStandsInTheGlyph()
    {
        // Two characters whose top 十 ranks as high as 左's left one come
        // first; the glyph's 十 stands on the left, as 左's does.
        PartLibrary library;
        const std::vector<std::vector<int>> pieces {{0, 1}, {2, 3}, {}, {}};
        for (const char* top : {"圭", "土"})
            library.add(
                QString::fromUtf8(top), QStringLiteral("1212"), QStringLiteral("ffgg"), crossOverCross(), pieces);
        library.add(QStringLiteral("左"), QStringLiteral("1212"), QStringLiteral("ffgg"), twoCrosses(), pieces);
        library.add(QStringLiteral("右"), QStringLiteral("21211"), QStringLiteral("hhgg"), crossBesideDoubleCross(),
            {{0, 1}, {2, 3, 4}, {}, {}});
        CarriedParts carried;
        QVERIFY(library.carry(entry("合", "fhgg", "12211"), compoundGlyph(), carried));
        QCOMPARE(carried.sources, QStringList({QStringLiteral("左"), QStringLiteral("右")}));
        QVERIFY2(carried.fits(), qPrintable(QStringLiteral("%1 %2").arg(carried.covered).arg(carried.outside)));
    }

    void putsACutInTheOrderOfThePartsCarriedOverIt()
    {
        // The cut holds 右's strokes a few units off, out of order, one 横
        // running from the right: each takes the place of the carried stroke
        // it lies on, turned as that place is written.
        CarriedParts guide;
        guide.strokes = crossBesideDoubleCross();
        guide.classes = QStringLiteral("21211");
        const StrokeOutlines own = crossBesideDoubleCross();
        const QTransform off = QTransform::fromTranslate(6, -5);
        StrokeOutlines cut;
        for (int k : {4, 1, 3, 0, 2}) {
            cut.outlines.push_back(off.map(own.outlines[size_t(k)]));
            const QPolygonF line = off.map(own.medians[size_t(k)]);
            cut.medians.push_back(k == 4 ? QPolygonF(line.rbegin(), line.rend()) : line);
        }
        StrokeOutlines ordered;
        QVERIFY(orderedLikeCarried(cut, guide, ordered));
        QCOMPARE(ordered.medians.size(), size_t(5));
        for (size_t k = 0; k < 5; ++k) {
            QCOMPARE(ordered.medians[k], off.map(own.medians[k]));
            QCOMPARE(ordered.outlines[k].boundingRect(), off.map(own.outlines[k]).boundingRect());
        }
        guide.classes.chop(1);
        QVERIFY(!orderedLikeCarried(cut, guide, ordered)); // the counts differ
    }

    void neverCarriesACharacterOverFromItself()
    {
        // 左 is its own first cross beside its own second one.
        const PartLibrary library = fixtureLibrary();
        const CharEntry self = entry("左", "ffgg", "1212");
        CarriedParts carried;
        QVERIFY(library.carry(self, inkOf(twoCrosses(), 0, 4), carried));
        QVERIFY(!library.carry(self, inkOf(twoCrosses(), 0, 4), carried, self.ch));
    }

    void takesTheStrokeOrderTheGlyphIsWrittenIn()
    {
        // The glyph is 右 itself, its cross written 竖 first. The main order
        // reads it as 左's cross, 横 first, beside 右's right part; the other
        // order as 右's own cross, which covers the glyph better.
        const PartLibrary library = fixtureLibrary();
        CharEntry twoOrders = entry("合", "hhgg", "12211");
        twoOrders.otherStrokeClasses = QStringLiteral("21211");
        CarriedParts carried;
        QVERIFY(library.carry(twoOrders, inkOf(crossBesideDoubleCross(), 0, 5), carried));
        QCOMPARE(carried.sources, QStringList({QStringLiteral("右"), QStringLiteral("右")}));
        QVERIFY2(
            QLineF(carried.strokes.medians[0].first(), QPointF(220, 200)).length() < 24, "the first stroke is the 竖");
    }

    // Where the Kai face lacks a character, parts are laid over the next
    // face that has it, its glyph at the size its drawings stand.
    void laysPartsOverTheFirstFaceThatHasTheCharacter_data()
    {
        QTest::addColumn<QString>("character");
        QTest::addColumn<QString>("face");
        QTest::newRow("in the Kai face") << QStringLiteral("珺") << QStringLiteral("AR PL UKai");
        QTest::newRow("not in the Kai face, in UMing") << QStringLiteral("単") << QStringLiteral("AR PL UMing");
    }

    void laysPartsOverTheFirstFaceThatHasTheCharacter()
    {
        QFETCH(QString, character);
        QFETCH(QString, face);
        FontGlyphs fonts;
        QString error;
        QVERIFY2(fonts.open(defaultDrawingFonts(), &error), qPrintable(error));
        const char32_t codePoint = character.toUcs4().value(0);
        QPainterPath glyph;
        const PartsFace* found = partsFaceWithGlyph(fonts, codePoint, glyph);
        QVERIFY(found);
        QCOMPARE(QString::fromUtf8(found->font), face);
        size_t index = 0;
        while (fonts.fonts()[index].name != face)
            ++index;
        // The glyph stands as the face's drawings do: shrunk about the square's centre.
        const QRectF own = fonts.glyphFrom(index, codePoint).boundingRect();
        const double scale = fonts.fonts()[index].drawingScale;
        const QRectF expected =
            QTransform::fromTranslate(512, 512).scale(scale, scale).translate(-512, -512).mapRect(own);
        QVERIFY2(QLineF(glyph.boundingRect().topLeft(), expected.topLeft()).length() < 1 &&
                QLineF(glyph.boundingRect().bottomRight(), expected.bottomRight()).length() < 1,
            "the glyph at its drawings' size");
    }

    // Where no font's cut ships, parts still draw the character: 楳's glyph
    // cuts into another number of strokes in every face, and is drawn from
    // 榅's 木 beside 謀's 某. 樲's Kai cut has the right count but was ordered
    // into roots unlike themselves; put in the order of 标's 木 and 貳's
    // strokes carried over the same glyph, the Kai cut itself ships.
    void theStageDrawsFromPartsWhereNoCutShips_data()
    {
        QTest::addColumn<QList<CharEntry>>("outlined");
        QTest::addColumn<CharEntry>("character");
        QTest::addColumn<QString>("drawnAs");
        QTest::newRow("no cut of the right count")
            << QList<CharEntry> {entry("榅", "sjlg", "1234251125221"), entry("謀", "yfsy", "4111251122111234")}
            << entry("楳", "sfsy", "1234122111234") << QStringLiteral("AR PL UKai parts of 榅 謀");
        QTest::newRow("a cut ordered into roots unlike themselves")
            << QList<CharEntry> {entry("标", "sfiy", "123411234"), entry("貳", "afmy", "111251113454")}
            << entry("樲", "safy", "1234111251113454") << QStringLiteral("AR PL UKai in parts' order of 标 貳");
    }

    void theStageDrawsFromPartsWhereNoCutShips()
    {
        QFETCH(QList<CharEntry>, outlined);
        QFETCH(CharEntry, character);
        QFETCH(QString, drawnAs);
        if (!QDir(HanziWriter).exists())
            QSKIP("hanzi-writer-data has not been fetched into the source cache");
        QTemporaryDir out;
        QVERIFY(out.isValid());
        SourceSet sources;
        sources.hanziWriterDir = HanziWriter;
        character.set = CharSet::Addition; // the package lacks it
        sources.chars = {outlined.begin(), outlined.end()};
        sources.chars.push_back(character);
        std::vector<std::array<QByteArray, 4>> info;
        QStringList report;
        QString error;
        QVERIFY2(runPictureStage(sources, out.path(), info, report, &error), qPrintable(error));
        QFile fonts(out.filePath(QStringLiteral("font-drawings.tsv")));
        QVERIFY(fonts.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(fonts.readAll()), character.ch + u'\t' + drawnAs + u'\n');
        QVERIFY(QFile::exists(out.filePath(QStringLiteral("bmp/") + character.ch + QStringLiteral(".bmp"))));
    }

    // 珺 is no outlined character; its UKai glyph is 珊's 王 beside 裙's 君,
    // and the strokes carried over from them ship as a cut does.
    void aRealCompoundShipsFromItsParts()
    {
        if (!QDir(HanziWriter).exists())
            QSKIP("hanzi-writer-data has not been fetched into the source cache");
        FontGlyphs fonts;
        QString error;
        QVERIFY2(fonts.open({defaultDrawingFonts().front()}, &error), qPrintable(error));
        PartLibrary library;
        const CharEntry coral = entry("珊", "gmmg", "112135351"), skirt = entry("裙", "puvk", "452345113251");
        for (const CharEntry& source : {coral, skirt}) {
            StrokeOutlines drawn;
            QVERIFY2(loadStrokeOutlines(HanziWriter, source.ch, drawn, &error), qPrintable(error));
            library.add(source.ch, source.strokeClasses, source.fullCode, drawn, {});
        }
        const CharEntry jade = entry("珺", "gvtk", "11215113251");
        const QPainterPath glyph = fonts.glyphFrom(0, jade.ch.toUcs4().value(0));
        CarriedParts carried;
        QVERIFY(library.carry(jade, glyph, carried));
        QCOMPARE(carried.sources, QStringList({coral.ch, skirt.ch}));
        QVERIFY2(carried.fits(), qPrintable(QStringLiteral("%1 %2").arg(carried.covered).arg(carried.outside)));

        RootTable roots;
        ExceptionTable exceptions;
        QVERIFY2(roots.loadBuiltIn(&error) && exceptions.loadBuiltIn(&error), qPrintable(error));
        SourceSet sources;
        sources.hanziWriterDir = HanziWriter;
        attachDrawnShapes(roots, sources);
        const FontDrawingTrial trial =
            tryFontDrawing(roots, exceptions, jade, carried.strokes, QString::fromUtf8(PartsFaces.front().drawing));
        QVERIFY2(trial.withheld.isEmpty(), qPrintable(trial.withheld));
        QCOMPARE(trial.decomposition.positions[0].strokes, std::vector<int>({0, 1, 2, 3}));
    }
};

QTEST_MAIN(TestPartTransfer)
#include "tst_part_transfer.moc"
