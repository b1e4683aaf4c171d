// Hand-worked splits, one table per criterion of the ranking: each row the
// character, its split and the criterion that decides it, on the real
// drawings. And the reviewed exception table's own checks.
#include "tools/pictures/decomposer.h"
#include "tools/pictures/exception_table.h"
#include "tools/pictures/known_parts.h"
#include "tools/pictures/picture_stage.h"
#include "tools/pictures/position_roots_writer.h"
#include "tools/pictures/stroke_outlines.h"

#include <QDir>
#include <QTest>
#include <algorithm>

using namespace lumbrell::data;

Q_DECLARE_METATYPE(Criterion)
Q_DECLARE_METATYPE(CharSet)

namespace {

QString shown(const CodePosition& p)
{
    if (p.kind == PositionKind::Blank)
        return QStringLiteral("-");
    if (p.kind == PositionKind::Identification)
        return QStringLiteral("id");
    QStringList n;
    for (int s : p.strokes)
        n << QString::number(s + 1);
    return n.join(u',');
}

QString shown(const Decomposition& d)
{
    QStringList all;
    for (const CodePosition& p : d.positions)
        all << shown(p);
    return all.join(u' ');
}

const QString HanziWriter = QStringLiteral(HANZI_WRITER_DIR);

RootTable rootsWithDrawings()
{
    RootTable table;
    QString error;
    if (!table.loadBuiltIn(&error))
        qFatal("%s", qPrintable(error));
    table.attachShapes([](const QString& glyph) {
        StrokeOutlines own;
        QString missing; // roots without a drawing go by their classes
        if (glyph.toUcs4().size() != 1 || !loadStrokeOutlines(HanziWriter, glyph, own, &missing))
            return std::vector<QPolygonF>();
        return own.medians;
    });
    return table;
}

// The split of a character on the package's own drawing of it; a drawing
// that cannot be read comes back as a failed split saying why.
Decomposition splitOnOwnDrawing(const RootTable& roots, const QString& ch, const QString& code,
                                const QString& classes)
{
    StrokeOutlines drawing;
    Decomposition unread;
    if (!loadStrokeOutlines(HanziWriter, ch, drawing, &unread.reason))
        return unread;
    return decompose(roots, ch, code, classes, &drawing.medians);
}

// The split of a character on its own drawing, guided by one known part (its
// character, code and stroke classes) wherever that part begins or ends it;
// found gets the parts so placed. A drawing that cannot be read comes back
// as a failed split saying why.
Decomposition splitGuidedByPart(const RootTable& roots, const QString& ch, const QString& code,
                                const QString& classes, const QStringList& part, std::vector<KnownPart>& found)
{
    StrokeOutlines drawing, partDrawing;
    Decomposition unread;
    if (!loadStrokeOutlines(HanziWriter, ch, drawing, &unread.reason)
        || !loadStrokeOutlines(HanziWriter, part[0], partDrawing, &unread.reason))
        return unread;
    KnownParts known;
    known.add(part[2], partDrawing.medians, decompose(roots, part[0], part[1], part[2], &partDrawing.medians),
              part[1], PartKeys::First);
    const OwnRoots own = ownRootsOf(decompose(roots, ch, code, classes, &drawing.medians));
    found = known.endingOf(classes, drawing.medians, own);
    for (const KnownPart& beginning : known.beginningOf(classes, drawing.medians, code[0].toLatin1(), own))
        found.push_back(beginning);
    return decompose(roots, ch, code, classes, &drawing.medians, &found);
}

} // namespace

class TestCriteria : public QObject {
    Q_OBJECT
    RootTable roots;

private Q_SLOTS:
    void initTestCase()
    {
        if (!QDir(HanziWriter).exists())
            QSKIP("hanzi-writer-data has not been fetched into the source cache");
        roots = rootsWithDrawings();
    }

    // Character, code, classes, the split (positions 1-4), the criterion that
    // decides it, and, where a part of it is a character of its own, that part
    // with its code and classes.
    void decidingCriterion_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("classes");
        QTest::addColumn<QString>("split");
        QTest::addColumn<Criterion>("criterion");
        QTest::addColumn<QStringList>("part");
        auto row = [](const char* ch, const char* code, const char* classes, const char* split, Criterion c,
                      QStringList part = {}) {
            QTest::newRow(ch) << QString::fromLatin1(code) << QString::fromLatin1(classes) << QString::fromUtf8(split)
                              << c << part;
        };
        // 单笔画, 键名字, 成字字根: the whole character.
        row("一", "ggll", "1", "1 1 id id", Criterion::SingleStroke);
        row("乙", "nnll", "5", "1 1 id id", Criterion::SingleStroke);
        row("王", "gggg", "1121", "1,2,3,4 1,2,3,4 1,2,3,4 1,2,3,4", Criterion::KeyName);
        row("五", "gghg", "1251", "1,2,3,4 1 2 4", Criterion::ComponentCharacter);
        row("八", "wty", "34", "1,2 1 2 -", Criterion::ComponentCharacter);
        // No rival fits the code.
        row("中", "khk", "2512", "1,2,3 4 id -", Criterion::OnlySplit);
        // 末笔识别码: 辶 is written last, 力's 丿 names the letter (e); a split
        // whose letter names 辶's 丶 does not fit.
        row("边", "epe", "53454", "1,2 3,4,5 id -", Criterion::Identification);
        row("迪", "mpd", "25121454", "1,2,3,4,5 6,7,8 id -", Criterion::Identification);
        // 兼顾直观: the roots look like themselves where they stand; on classes
        // alone another split of 带's and 帝's 巾 would win.
        row("带", "gkph", "122245252", "1 2,3,4 5,6 9", Criterion::DrawnAsItself);
        row("帝", "yuph", "414345252", "1,2 3,4 5,6 9", Criterion::DrawnAsItself);
        // 兼顾直观: 拌 takes 半 as 半 splits itself (丷 干), not 䒑 and 干's rest.
        row("拌", "rugh", "12143112", "1,2,3 4,5 6,7,8 id", Criterion::PartKeptWhole, {"半", "ugk", "43112"});
        // No root joins 犭's last 丿 with 比's 一: 犭头 drawn as itself rules
        // the joined split out before 能散不连 would.
        row("狴", "qtxf", "3531535121", "1,2 3 4,5 8,9,10", Criterion::DrawnAsItself);
        // 能散不连: 豖's 丿 乛 丿 look like 犭, a root typed whole only alone,
        // and no root begins inside them and runs on past them.
        row("琢", "ggey", "112113533434", "1,2,3,4 5 6,7,8,9,10,11,12 id", Criterion::PartsApart);
        row("冢", "pgey", "4513533434", "1,2 3 4,5,6,7,8,9,10 id", Criterion::PartsApart);
        // 取大优先: the frame that holds the whole of 止, not 工 cutting it.
        row("斌", "ygay", "413411212154", "1,2,3,4 5 6,11 12", Criterion::FrameHoldsMore);
        row("赋", "mgay", "253411212154", "1,2,3,4 5 6,11 12", Criterion::FrameHoldsMore);
        row("惑", "akgn", "125115344544", "1,6,7,8 2,3,4 5 9,10,11,12", Criterion::FrameHoldsMore);
        // 取大优先: the larger root first.
        row("班", "gytg", "1121431121", "1,2,3,4 5 6 7,8,9,10", Criterion::LargerFirst);
        row("赢", "yemy", "41525135112534354", "1,2,3,4,5,6 7,8,9,10 11,12,13,14 17", Criterion::LargerFirst);
        // 兼顾直观: 匚 around コ, as 矩 shows 巨, not the bare cut of 虐's foot.
        row("榘", "tdas", "3113415151234", "1,2 3,4,5 6,9 10,11,12,13", Criterion::FrameAroundUncoded);
        // Traditional forms: 𦥑 written around 爻 (學), 齊's head and foot,
        // ⺊ and 囗 around 鬯's head (鹵).
        row("學", "errb", "3211343451145521", "1,2,3,4,9,10,11 5,6 7,8 14,15,16", Criterion::OnlySplit);
        row("齊", "yjf", "41432533543211", "1,2,3,4,5,6,7,8,9,10 11,12,13,14 id -", Criterion::OnlySplit);
        row("鹵", "hlou", "21253444441", "1,2 3,4,11 5,6,7,8,9,10 id", Criterion::OnlySplit);
        // Families a Wubi 98 teacher marks: 兆 is 儿 (its 丿 and hook) crossed
        // by its four other strokes, typed q then i.
        row("兆", "qii", "341534", "1,4 2,3,5,6 id -", Criterion::OnlySplit);
        row("桃", "sqiy", "1234341534", "1,2,3,4 5,8 6,7,9,10 id", Criterion::OnlySplit);
        row("跳", "khqi", "2512121341534", "1,2,3 4,5,6,7 8,11 9,10,12,13", Criterion::OnlySplit);
        row("逃", "qipi", "341534454", "1,4 2,3,5,6 7,8,9 id", Criterion::OnlySplit);
        // 垂 is 丿, 土 with its long vertical, and 龷 of four strokes.
        row("垂", "tfad", "31212211", "1 2,3,4 5,6,7,8 id", Criterion::LargerFirst);
        row("睡", "htfa", "2511131212211", "1,2,3,4,5 6 7,8,9 10,11,12,13", Criterion::LargerFirst);
        row("捶", "rtfa", "12131212211", "1,2,3 4 5,6,7 8,9,10,11", Criterion::LargerFirst);
        // 叚 is コ, 丨 alone, 二 (uncoded where it comes fourth), …, 又: its
        // characters split it as it splits itself.
        row("假", "wnhc", "32512115154", "1,2 3,4 5 10,11", Criterion::PartKeptWhole, {"叚", "nhfc", "512115154"});
        row("暇", "jnhc", "2511512115154", "1,2,3,4 5,6 7 12,13", Criterion::PartKeptWhole,
            {"叚", "nhfc", "512115154"});
        row("霞", "fnhc", "14524444512115154", "1,2,3,4,5,6,7,8 9,10 11 16,17", Criterion::PartKeptWhole,
            {"叚", "nhfc", "512115154"});
        // 非 is 丨 三 丨 三, and the characters written under or after it keep
        // its right 丨 alone where they code it, not ⺊ with the 一 after it.
        row("悲", "hdhn", "211121114544", "1 2,3,4 5 9,10,11,12", Criterion::PartKeptWhole, {"非", "hdhd", "21112111"});
        row("辈", "hdhl", "211121111512", "1 2,3,4 5 9,10,11,12", Criterion::PartKeptWhole, {"非", "hdhd", "21112111"});
        row("蜚", "hdhj", "21112111251214", "1 2,3,4 5 9,10,11,12,13,14", Criterion::PartKeptWhole,
            {"非", "hdhd", "21112111"});
        // A root may end on a stroke that a part after it begins with, where
        // its strokes end on that stroke: 廿's uprights on 兩's 一, the third
        // 土's on the 一 that would begin 元.
        row("蹣", "khay", "251213412212523434", "1,2,3 4,5,6,7 8,9,10,11 18", Criterion::LargerFirst,
            {"兩", "gmhy", "12523434"});
        row("堯", "fffq", "121121121135", "1,2,3 4,5,6 7,8,9 11,12", Criterion::LargerFirst, {"元", "fqb", "1135"});
        // Not where the part's first stroke stands apart: 豆's 一 under 曲.
        row("澧", "imau", "4412512211251431", "1,2,3 4,5 6,7,8,9 14,15,16", Criterion::LargerFirst,
            {"豆", "gkuf", "1251431"});
        // マ heads 予 (预 マ 乙 丨 贝), and 蓣 takes 预 as it splits itself.
        row("预", "cnhm", "5452132534", "1,2 3 4 7,8,9,10", Criterion::DrawnAsItself);
        row("蓣", "acnm", "1225452132534", "1,2,3 4,5 6 10,11,12,13", Criterion::PartKeptWhole,
            {"预", "cnhm", "5452132534"});
        row("令", "wycu", "34454", "1,2 3 4,5 id", Criterion::OnlySplit);
        // 留's head is 氏无七 (丿 and 竖提), not 鸟头 taking 留's 丶 and 刀's
        // turn: its characters code 留 as that head, 丶, 刀 (uncoded), 田.
        row("馏", "qnql", "3553545325121", "1,2 3 4,5 9,10,11,12,13", Criterion::DrawnAsItself);
        row("骝", "cgql", "5513545325121", "1,2 3 4,5 9,10,11,12,13", Criterion::DrawnAsItself);
        row("榴", "sqyl", "12343545325121", "1,2,3,4 5,6 7 10,11,12,13,14", Criterion::DrawnAsItself);
        // A roof of 人 drawn wide over what it holds is 人 as 合 writes it:
        // 溆 takes 余 as 叙 does (人 一, then 朩 uncoded), 嶺 令 as 領 does
        // (人 丶 マ).
        row("溆", "iwgc", "441341123454", "1,2,3 4,5 6 11,12", Criterion::PartKeptWhole,
            {"叙", "wgsc", "341123454"});
        row("嶺", "mwym", "25234454132511134", "1,2,3 4,5 6 11,12,13,14,15,16,17", Criterion::PartKeptWhole,
            {"領", "wycm", "34454132511134"});
        // 人 as the traditional 飠 writes it, a steep roof over its 良: the
        // split after it rests on roots drawn as themselves (昆's last 匕).
        row("餛", "wvjx", "3445115425111535", "1,2 3,4,5,6,7,8 9,10,11,12 15,16", Criterion::LargerFirst);
        // No root joins the end of one part with the start of the next where
        // both are characters of their own: 侌 is 今 (人 丶 乙) over 云, and
        // 乙 does not take 云's first 一 into コ.
        row("侌", "wync", "34451154", "1,2 3 4 7,8", Criterion::PartKeptWhole,
            {"今", "wynb", "3445", "云", "fcu", "1154"});
        // 戈 as it writes itself around what it holds: 幾 is 幺 幺, 戈 round
        // 人, then that 人 last: of the two frames from its 一, 戈 holds more
        // than 弋头, whose split would leave 戈's last two strokes as a last
        // 八; where 幾 comes after another part, the larger root decides.
        row("幾", "xxaw", "554554134534", "1,2,3 4,5,6 7,10,11,12 8,9", Criterion::FrameHoldsMore);
        row("機", "sxxw", "1234554554134534", "1,2,3,4 5,6,7 8,9,10 12,13", Criterion::LargerFirst);
        row("嘰", "kxxw", "251554554134534", "1,2,3 4,5,6 7,8,9 11,12", Criterion::LargerFirst);
        // 十 as the traditional 眞 writes it, a 匕 whose turn comes first: 癲
        // takes the whole of 具头 after it, not 目 alone with its last 一 left
        // uncoded.
        row("癲", "ufhm", "413411225111134132511134", "1,2,3,4,5 6,7 8,9,10,11,12,13 18,19,20,21,22,23,24",
            Criterion::LargerFirst);
        // Of roots drawn as themselves, those whose 横, 竖 and 折 stay joined
        // where their own drawings join them: 五's 丨 hangs from its 一, so
        // the 一 standing clear over 口 in 僉 and 畐 is 一 alone, 口 the next
        // root or left uncoded; 冰's 丬 would join the 提 of its 冫 to 水's
        // hook.
        row("僉", "wgkw", "3412512513434", "1,2 3 4,5,6 12,13", Criterion::DrawnAsItself);
        row("幅", "mhgl", "252125125121", "1,2 3 4 8,9,10,11,12", Criterion::DrawnAsItself);
        row("冰", "uiy", "412534", "1,2 3,4,5,6 id -", Criterion::DrawnAsItself);
        // A root's first stroke that stands clear of the next where the root's
        // own drawing joins them, by a share of the root's size, is no part of
        // it (能散不连): the long 一 over the small 口 of 睘 is 一 alone, 口
        // uncoded, and so is 畺's 一 over 田, though neither leaves as wide a
        // gap as 僉 (五 ruled out, the closest rival differs by its larger root).
        row("環", "glge", "11212522112513534", "1,2,3,4 5,6,7,8,9 10 14,15,16,17", Criterion::LargerFirst);
        row("繯", "xlge", "5544442522112513534", "1,2,3,4,5,6 7,8,9,10,11 12 16,17,18,19",
            Criterion::LargerFirst);
        row("疆", "xfgg", "5151211251211251211", "1,2,3 4,5,6 7 19", Criterion::LargerFirst);
        // A frame holding a coded part and uncoded ones, with more after it, is
        // read beside every other split: 咸 is 戊 round 一 (口 uncoded), not
        // 厂 and 一 (撼 轗); 臣 is 匚 round its 丨 and コ (鑑), not a cut of
        // that frame (弋头).
        row("撼", "rdgn", "1211312515344544", "1,2,3 4,5,10,11,12 6 13,14,15,16", Criterion::LargerFirst);
        row("鑑", "qahl", "3411243112512531125221", "1,2,3,4,5,6,7,8 9,14 10 18,19,20,21,22",
            Criterion::FrameHoldsMore);
        row("轗", "ldgn", "12511121312515344544", "1,2,3,4,5,6,7 8,9,14,15,16 10 17,18,19,20",
            Criterion::LargerFirst);
        // A part drawn a little unlike its own character is still that
        // character: 産's 生, its 丿 short under 厂, is 丿 and 龶 as 生 is
        // (tgd), though 𠂉 is the larger first root; 南's 丷 干 are 半's.
        row("産", "uttg", "41431331121", "1,2,3,4,5 6 7 8,9,10,11", Criterion::LargerFirst, {"生", "tgd", "31121"});
        row("南", "fmuf", "122543112", "1,2 3,4 5,6 7,8,9", Criterion::PartKeptWhole, {"半", "ugk", "43112"});
        row("喃", "kfmf", "251122543112", "1,2,3 4,5 6,7 10,11,12", Criterion::PartKeptWhole, {"半", "ugk", "43112"});
        row("楠", "sfmf", "1234122543112", "1,2,3,4 5,6 7,8 11,12,13", Criterion::PartKeptWhole,
            {"半", "ugk", "43112"});
        // 末笔字型识别码: a letter names a structure too. 丑 is no left-right
        // character, so its g is its last 一, not a letter after ⺊; 庸 is
        // none either (广's 一 spans what it holds), so its h is 丨, not a
        // letter after 用; 袮 is 衤 beside 尔, no mixed one, so its i is 小.
        // Where the split with a letter is ruled out, the closest rival left
        // may differ by its larger root.
        row("丑", "nhgg", "5211", "1 2 3 4", Criterion::StructureSeen);
        row("羞", "unhg", "4311135211", "1,2,3,4,5,6 7 8 10", Criterion::StructureSeen, {"丑", "nhgg", "5211"});
        row("庸", "oveh", "41351135112", "1,2,3 4,5,6 7,8,9,10 11", Criterion::LargerFirst);
        row("袮", "puti", "4523431234", "1,2,3 4,5 6,7 8,9,10", Criterion::LargerFirst);
        // 能连不交: fewer roots written around others.
        row("拣", "ranw", "12115534", "1,2,3 4,5 6 7,8", Criterion::FewerFrames);
        row("练", "xanw", "55115534", "1,2,3 4,5 6 7,8", Criterion::FewerFrames);
    }

    void decidingCriterion()
    {
        QFETCH(QString, code);
        QFETCH(QString, classes);
        QFETCH(QString, split);
        QFETCH(Criterion, criterion);
        QFETCH(QStringList, part);
        const QString ch = QString::fromUtf8(QTest::currentDataTag());
        StrokeOutlines drawing;
        QString error;
        QVERIFY2(loadStrokeOutlines(HanziWriter, ch, drawing, &error), qPrintable(error));
        // The part it ends in, the one it begins with, or both where they stand apart.
        std::vector<KnownPart> parts;
        if (!part.isEmpty()) {
            StrokeOutlines partDrawing;
            KnownParts known;
            for (qsizetype k = 0; k + 2 < part.size(); k += 3) {
                QVERIFY2(loadStrokeOutlines(HanziWriter, part[k], partDrawing, &error), qPrintable(error));
                known.add(part[k + 2], partDrawing.medians,
                          decompose(roots, part[k], part[k + 1], part[k + 2], &partDrawing.medians), part[k + 1],
                          PartKeys::First);
            }
            const OwnRoots own = ownRootsOf(decompose(roots, ch, code, classes, &drawing.medians));
            parts = known.endingOf(classes, drawing.medians, own);
            for (const KnownPart& beginning : known.beginningOf(classes, drawing.medians, code[0].toLatin1(), own))
                if (parts.empty() || beginning.to <= parts.front().from)
                    parts.push_back(beginning);
            QCOMPARE(parts.size(), size_t(part.size() / 3));
        }
        const Decomposition d = decompose(roots, ch, code, classes, &drawing.medians, part.isEmpty() ? nullptr : &parts);
        QVERIFY2(d.ok(), qPrintable(d.reason));
        QCOMPARE(shown(d), split);
        QCOMPARE(criterionInfo(d.decidedBy).wubiName, criterionInfo(criterion).wubiName);
        QCOMPARE(int(d.decidedBy), int(criterion));
    }

    // Each position names the root it marks, in the table's words where the
    // root is no character, without the form its row is written in.
    void rootsNamedPerPosition_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("classes");
        QTest::addColumn<QString>("line");
        QTest::newRow("桃") << "sqiy" << "1234341534" << QStringLiteral("桃\tsqiy\t木\t儿\t兆去儿\tid\n");
        QTest::newRow("睡") << "htfa" << "2511131212211" << QStringLiteral("睡\thtfa\t目\t丿\t土\t龷\n");
        QTest::newRow("鸟") << "qgd" << "35451" << QStringLiteral("鸟\tqgd\t鸟头\t一\tid\n");
        QTest::newRow("八") << "wty" << "34" << QStringLiteral("八\twty\t八\t丿\t丶\n");
        QTest::newRow("一") << "ggll" << "1" << QStringLiteral("一\tggll\t一\t一\tid\tid\n");
        // Rows of one key on the same strokes: the one the strokes look like.
        // 龶 is 王 whose upright runs up through its top stroke (青头); 王
        // stands whole under a dot or over another part (主 弄).
        QTest::newRow("青") << "gef" << "11212511" << QStringLiteral("青\tgef\t龶\t⺝\tid\n");
        QTest::newRow("表") << "geu" << "11213534" << QStringLiteral("表\tgeu\t龶\t𧘇\tid\n");
        QTest::newRow("生") << "tgd" << "31121" << QStringLiteral("生\ttgd\t丿\t龶\tid\n");
        QTest::newRow("主") << "ygd" << "41121" << QStringLiteral("主\tygd\t丶\t王\tid\n");
        QTest::newRow("弄") << "gaj" << "1121132" << QStringLiteral("弄\tgaj\t王\t廾\tid\n");
        // 人 and 八, ⺈ and 勹, 厂 and ナ.
        QTest::newRow("分") << "wvr" << "3453" << QStringLiteral("分\twvr\t八\t刀\tid\n");
        QTest::newRow("从") << "wwy" << "3434" << QStringLiteral("从\twwy\t人\t人\tid\n");
        QTest::newRow("次") << "uqwy" << "413534" << QStringLiteral("次\tuqwy\t冫\t⺈\t人\tid\n");
        QTest::newRow("包") << "qnv" << "35515" << QStringLiteral("包\tqnv\t勹\t已\tid\n");
        QTest::newRow("有") << "def" << "132511" << QStringLiteral("有\tdef\tナ\t⺝\tid\n");
        QTest::newRow("历") << "dee" << "1353" << QStringLiteral("历\tdee\t厂\t力\tid\n");
        // ナ's 丿 runs through its 一, 厂's starts from it: 右 squeezed under
        // 艹 is still ナ, however near 厂's shape.
        QTest::newRow("匿") << "aadk" << "1122132515" << QStringLiteral("匿\taadk\t匚\t艹\tナ\t口\n");
        QTest::newRow("诺") << "yadk" << "4512213251" << QStringLiteral("诺\tyadk\t讠\t艹\tナ\t口\n");
        QTest::newRow("偌") << "wadk" << "3212213251" << QStringLiteral("偌\twadk\t亻\t艹\tナ\t口\n");
        // Crossings decide only for a row the strokes look like: 劲's 又,
        // like neither 又 nor 厶, keeps the nearer one.
        QTest::newRow("劲") << "caet" << "5412153" << QStringLiteral("劲\tcaet\t又\t工\t力\tid\n");
        // マ, the turn and dot heading 予 矛 甬 and closing 令, not 又.
        QTest::newRow("令") << "wycu" << "34454" << QStringLiteral("令\twycu\t人\t丶\tマ\tid\n");
        QTest::newRow("予") << "cnhj" << "5452" << QStringLiteral("予\tcnhj\tマ\t乙\t丨\tid\n");
        QTest::newRow("通") << "cepk" << "5435112454" << QStringLiteral("通\tcepk\tマ\t用\t辶\tid\n");
        QTest::newRow("又") << "cccc" << "54" << QStringLiteral("又\tcccc\t又\t又\t又\t又\n");
        QTest::newRow("对") << "cfy" << "54124" << QStringLiteral("对\tcfy\t又\t寸\tid\n");
        // 犭头, 犭 less its 丿, where the strokes look like it; 留's first two
        // are 氏无七's 丿 and 竖提.
        QTest::newRow("狗") << "qtqk" << "35335251" << QStringLiteral("狗\tqtqk\t犭头\t丿\t勹\t口\n");
        QTest::newRow("狐") << "qtry" << "35333544" << QStringLiteral("狐\tqtry\t犭头\t丿\t𠂆\t丶\n");
        // 氏无七, 氏's 丿 and 竖提 without the 七 under them, and the left
        // side of 卬 written alike; ⺈ as 久 writes it, not 犭头, in 玖 畝.
        QTest::newRow("氏") << "qav" << "3515" << QStringLiteral("氏\tqav\t氏无七\t七\tid\n");
        QTest::newRow("纸") << "xqan" << "5513515" << QStringLiteral("纸\txqan\t纟\t氏无七\t七\tid\n");
        QTest::newRow("仰") << "wqbh" << "323552" << QStringLiteral("仰\twqbh\t亻\t氏无七\t阝\tid\n");
        QTest::newRow("玖") << "gqyy" << "1121354" << QStringLiteral("玖\tgqyy\t王\t⺈\t丶\tid\n");
        QTest::newRow("畝") << "ylqy" << "4125121354" << QStringLiteral("畝\tylqy\t亠\t田\t⺈\t丶\n");
        // 八 squeezed under a roof or between other parts, its strokes short
        // and apart; a roof of 人, however wide, meets at its top.
        QTest::newRow("空") << "pwaf" << "44534121" << QStringLiteral("空\tpwaf\t宀\t八\t工\tid\n");
        QTest::newRow("穷") << "pwer" << "4453453" << QStringLiteral("穷\tpwer\t宀\t八\t力\tid\n");
        QTest::newRow("期") << "dweg" << "122111343511" << QStringLiteral("期\tdweg\t龷\t八\t月\tid\n");
        QTest::newRow("谷") << "wwkf" << "3434251" << QStringLiteral("谷\twwkf\t八\t人\t口\tid\n");
        QTest::newRow("剑") << "wgij" << "341443122" << QStringLiteral("剑\twgij\t人\t一\t⺍\t刂\n");
        QTest::newRow("领") << "wycm" << "34454132534" << QStringLiteral("领\twycm\t人\t丶\tマ\t贝\n");
        QTest::newRow("鸽") << "wgkg" << "34125135451" << QStringLiteral("鸽\twgkg\t人\t一\t口\t一\n");
        QTest::newRow("說") << "ywkq" << "41112513425135" << QStringLiteral("說\tywkq\t訁\t八\t口\t儿\n");
        QTest::newRow("留") << "qyvl" << "3545325121" << QStringLiteral("留\tqyvl\t氏无七\t丶\t刀\t田\n");
        // ⺈ as 尔 and 欠 write it, its turn a short hook, not 儿's long one.
        QTest::newRow("尔") << "qiu" << "35234" << QStringLiteral("尔\tqiu\t⺈\t小\tid\n");
        QTest::newRow("资") << "uqwm" << "4135342534" << QStringLiteral("资\tuqwm\t冫\t⺈\t人\t贝\n");
        QTest::newRow("芡") << "aqwu" << "1223534" << QStringLiteral("芡\taqwu\t艹\t⺈\t人\tid\n");
    }

    void rootsNamedPerPosition()
    {
        QFETCH(QString, code);
        QFETCH(QString, classes);
        QFETCH(QString, line);
        const QString ch = QString::fromUtf8(QTest::currentDataTag());
        const Decomposition d = splitOnOwnDrawing(roots, ch, code, classes);
        QVERIFY2(d.ok(), qPrintable(d.reason));
        QCOMPARE(positionRootsLine(ch, code, d), line);
    }

    // A part that is a character of its own names, on the strokes it
    // shares with the character written with it, the root it names itself:
    // 甚's 八 stays 八 in 勘, 介's 人 人 in 界 and 包's 勹 勹 in 胞, where
    // the strokes alone leave the rows of their key tied.
    void rootsNamedAsTheirPartNames_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("classes");
        QTest::addColumn<QStringList>("part");
        QTest::addColumn<QString>("line");
        QTest::newRow("勘") << "dwne" << "12211134553" << QStringList{"甚", "dwnb", "122111345"}
                           << QStringLiteral("勘\tdwne\t龷\t八\t乙\t力\n");
        QTest::newRow("界") << "lwjj" << "251213432" << QStringList{"介", "wjj", "3432"}
                           << QStringLiteral("界\tlwjj\t田\t人\tリ\tid\n");
        QTest::newRow("胞") << "eqnn" << "351135515" << QStringList{"包", "qnv", "35515"}
                           << QStringLiteral("胞\teqnn\t月\t勹\t已\tid\n");
    }

    void rootsNamedAsTheirPartNames()
    {
        QFETCH(QString, code);
        QFETCH(QString, classes);
        QFETCH(QStringList, part);
        QFETCH(QString, line);
        const QString ch = QString::fromUtf8(QTest::currentDataTag());
        std::vector<KnownPart> parts;
        const Decomposition d = splitGuidedByPart(roots, ch, code, classes, part, parts);
        QVERIFY2(d.ok(), qPrintable(d.reason));
        QCOMPARE(parts.size(), size_t(1));
        QCOMPARE(positionRootsLine(ch, code, d), line);
    }

    // A part's names settle what the strokes' shape leaves open, not what
    // their crossings show: strokes crossed as another row of the key is
    // keep that row though the part names the first (龶 in 青 表 生, its
    // upright run up through the top stroke; 王 in 主, whose upright is not).
    void partNamesYieldToClearDrawings_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("classes");
        QTest::addColumn<QStringList>("partNames"); // the part's name for each coded root
        QTest::addColumn<QString>("line");
        QTest::newRow("青") << "gef" << "11212511" << QStringList{"王", "⺝"} << QStringLiteral("青\tgef\t龶\t⺝\tid\n");
        QTest::newRow("表") << "geu" << "11213534" << QStringList{"王", "𧘇"} << QStringLiteral("表\tgeu\t龶\t𧘇\tid\n");
        QTest::newRow("生") << "tgd" << "31121" << QStringList{"丿", "王"} << QStringLiteral("生\ttgd\t丿\t龶\tid\n");
        QTest::newRow("主") << "ygd" << "41121" << QStringList{"丶", "龶"} << QStringLiteral("主\tygd\t丶\t王\tid\n");
    }

    void partNamesYieldToClearDrawings()
    {
        QFETCH(QString, code);
        QFETCH(QString, classes);
        QFETCH(QStringList, partNames);
        QFETCH(QString, line);
        const QString ch = QString::fromUtf8(QTest::currentDataTag());
        StrokeOutlines drawing;
        QString error;
        QVERIFY2(loadStrokeOutlines(HanziWriter, ch, drawing, &error), qPrintable(error));
        // The whole character as a part whose pieces are its own roots, named otherwise.
        KnownPart part{0, int(classes.size()), ownRootsOf(decompose(roots, ch, code, classes, &drawing.medians)), {},
                       {}};
        QCOMPARE(part.pieces.size(), size_t(partNames.size()));
        for (const QString& name : partNames)
            part.roots.push_back(name);
        const std::vector<KnownPart> parts{part};
        const Decomposition d = decompose(roots, ch, code, classes, &drawing.medians, &parts);
        QVERIFY2(d.ok(), qPrintable(d.reason));
        QCOMPARE(positionRootsLine(ch, code, d), line);
    }

    // A GBK addition the outline package draws guides the characters
    // written with it as a GB2312 character does, once it has followed the
    // parts it is written with itself: 漵 takes 敘 as 人 一, 朩 uncoded, 攵
    // (not 干 across 朩's first stroke); 寰 睘's long 一 alone over its
    // small 口 (not 五); 擇 睪's 丷 干 as 幸 writes them after 土 (which
    // takes them from 半), not 䒑 and 十.
    void additionsDrawnByThePackageGuide_data()
    {
        QTest::addColumn<CharSet>("set");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("classes");
        QTest::addColumn<QStringList>("guides"); // "character code classes", GB2312 ones marked "gb"
        QTest::addColumn<QString>("split");
        QTest::newRow("漵") << CharSet::Addition << "iwgt" << "44134112343134" << QStringList{"敘 wgst 34112343134"}
                           << "1,2,3 4,5 6 11,12,13,14";
        QTest::newRow("寰") << CharSet::Level2 << "plge" << "4452522112513534"
                           << QStringList{"睘 lgke 2522112513534"} << "1,2,3 4,5,6,7,8 9 13,14,15,16";
        QTest::newRow("擇") << CharSet::Addition << "rlff" << "1212522112143112"
                           << QStringList{"半 ugk 43112 gb", "幸 fufj 12143112 gb", "睪 lfuf 2522112143112"}
                           << "1,2,3 4,5,6,7,8 9,10,11 14,15,16";
    }

    void additionsDrawnByThePackageGuide()
    {
        QFETCH(CharSet, set);
        QFETCH(QString, code);
        QFETCH(QString, classes);
        QFETCH(QStringList, guides);
        QFETCH(QString, split);
        const QString ch = QString::fromUtf8(QTest::currentDataTag());
        SourceSet sources;
        sources.hanziWriterDir = HanziWriter;
        for (const QString& guide : guides) {
            const QStringList f = guide.split(u' ');
            const CharSet guideSet = f.size() > 3 ? CharSet::Level1 : CharSet::Addition;
            sources.chars.push_back({f[0], {}, f[1], {}, f[2], guideSet, 0, {}});
        }
        sources.chars.push_back({ch, {}, code, {}, classes, set, 0, {}});
        ExceptionTable exceptions;
        QString error;
        QVERIFY2(exceptions.loadBuiltIn(&error), qPrintable(error));
        const KnownParts known = partsOfOutlinedCharacters(roots, exceptions, sources);
        StrokeOutlines drawing;
        QVERIFY2(loadStrokeOutlines(HanziWriter, ch, drawing, &error), qPrintable(error));
        const std::vector<KnownPart> parts
            = known.endingOf(classes, drawing.medians, ownRootsOf(decompose(roots, ch, code, classes, &drawing.medians)));
        QCOMPARE(parts.size(), size_t(1));
        const Decomposition d = decompose(roots, ch, code, classes, &drawing.medians, &parts);
        QVERIFY2(d.ok(), qPrintable(d.reason));
        QCOMPARE(shown(d), split);
    }

    // Strokes drawn a little unlike a known character (beyond the close
    // limit) are no part of it where a root of the character's own split
    // reaches across their edge: 饰's and 飾's 𠂉 keep their 一 (not 帀's),
    // 郵's 土 its last 一 (not the 甘 of 邯).
    void lookAlikePartsGuideNothing_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("classes");
        QTest::addColumn<QStringList>("lookAlike"); // character, code, classes
        QTest::addColumn<QString>("split");
        QTest::newRow("饰") << "qnth" << "35531252" << QStringList{"帀", "gmhk", "1252"} << "1,2 3 4,5 8";
        QTest::newRow("飾") << "wvth" << "3445115431252" << QStringList{"帀", "gmhk", "1252"}
                           << "1,2 3,4,5,6,7,8 9,10 13";
        QTest::newRow("郵") << "tfab" << "3121221152" << QStringList{"邯", "fbh", "1221152"} << "1 2,3,4 5,6,7,8 9,10";
    }

    void lookAlikePartsGuideNothing()
    {
        QFETCH(QString, code);
        QFETCH(QString, classes);
        QFETCH(QStringList, lookAlike);
        QFETCH(QString, split);
        std::vector<KnownPart> parts;
        const Decomposition d = splitGuidedByPart(roots, QString::fromUtf8(QTest::currentDataTag()), code, classes,
                                                  lookAlike, parts);
        QVERIFY2(d.ok(), qPrintable(d.reason));
        QCOMPARE(shown(d), split);
    }

    // Splits whose every root looks like its own drawing, not a split on
    // stroke classes alone: 氏无七 in 纸 and 仰, 八 under 穴, 改's 已
    // whose first and last strokes stand apart, as 民's meet only through
    // its second, and 眞's 十 drawn as a 匕.
    void rootsDrawnAsThemselves_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("classes");
        QTest::newRow("纸") << "xqan" << "5513515";
        QTest::newRow("仰") << "wqbh" << "323552";
        QTest::newRow("空") << "pwaf" << "44534121";
        QTest::newRow("改") << "nty" << "5153134";
        // 十 as 眞 writes it (鎮 瑱 瞋 type it f as 真's 十).
        QTest::newRow("鎮") << "qfhw" << "341124311225111134";
        QTest::newRow("瑱") << "gfhw" << "11211225111134";
        QTest::newRow("瞋") << "hfhw" << "251111225111134";
    }

    void rootsDrawnAsThemselves()
    {
        QFETCH(QString, code);
        QFETCH(QString, classes);
        const QString ch = QString::fromUtf8(QTest::currentDataTag());
        const Decomposition d = splitOnOwnDrawing(roots, ch, code, classes);
        QVERIFY2(d.ok(), qPrintable(d.reason));
        QVERIFY(!d.classesOnly);
    }

    // Every criterion carries its Wubi 98 name, its rule and characters it decides.
    void everyCriterionNamed()
    {
        for (const CriterionInfo& c : criteria()) {
            QVERIFY(qstrlen(c.wubiName) > 0);
            QVERIFY(qstrlen(c.rule) > 0);
            QVERIFY2(qstrlen(c.examples) > 0, c.rule);
        }
    }

    // The built-in exceptions add up to their characters and fit their codes.
    void builtInExceptionsHold()
    {
        ExceptionTable table;
        QString error;
        QVERIFY2(table.loadBuiltIn(&error), qPrintable(error));
        QVERIFY(!table.exceptions().empty());
        for (const Exception& e : table.exceptions()) {
            const QStringList problems = exceptionProblems(e, roots, e.fullCode);
            QVERIFY2(problems.isEmpty(), qPrintable(e.ch + QStringLiteral(": ") + problems.join(QStringLiteral("; "))));
            QVERIFY(!e.reason.isEmpty());
        }
    }

    // Hand splits a teacher marks that no root of the search makes: the
    // strokes per position and the roots they name.
    void handSplits_data()
    {
        QTest::addColumn<QString>("split");
        QTest::addColumn<QString>("line");
        // 𣏟's first 朩 is 十 over a 儿 whose right leg is a plain 丨.
        QTest::newRow("痲") << "1,2,3,4,5 6,7 8,9 12,13" << QStringLiteral("痲\tufqq\t疒\t十\t儿\t儿\n");
    }

    void handSplits()
    {
        QFETCH(QString, split);
        QFETCH(QString, line);
        const QString ch = QString::fromUtf8(QTest::currentDataTag());
        ExceptionTable table;
        QString error;
        QVERIFY2(table.loadBuiltIn(&error), qPrintable(error));
        const auto e = std::find_if(table.exceptions().begin(), table.exceptions().end(),
                                    [&](const Exception& x) { return x.ch == ch; });
        QVERIFY(e != table.exceptions().end());
        const Decomposition d = fromException(*e);
        QCOMPARE(shown(d), split);
        QCOMPARE(positionRootsLine(ch, e->fullCode, d), line);
    }

    void exceptionFaultsFound_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("ownCode");
        QTest::addColumn<QString>("problem");
        const QString good = QStringLiteral("年\ttgj\t311212\t1,2 𠂉\t3,4,5,6 年(年)\tid\t-\treason");
        QTest::newRow("sound") << good << "tgj" << "";
        QTest::newRow("stroke twice") << "年\ttgj\t311212\t1,2 𠂉\t2,3,4,5,6 年(年)\tid\t-\tr" << "tgj" << "stroke 2 in positions 1 and 2";
        QTest::newRow("stroke left out") << "年\ttgj\t311212\t1 丿\t3,4,5,6 年(年)\tid\t-\tr" << "tgj" << "stroke 2 is in no position";
        QTest::newRow("root on another key") << "年\ttgj\t311212\t1,2 ⺈\t3,4,5,6 年(年)\tid\t-\tr" << "tgj" << "no root ⺈ on t";
        QTest::newRow("classes unlike the root") << "年\ttgj\t311212\t2,1 𠂉\t3,4,5,6 年(年)\tid\t-\tr" << "tgj" << "root 𠂉 has classes 31, its strokes 13";
        QTest::newRow("letter against the last stroke") << "年\ttgd\t311212\t1,2 𠂉\t3,4,5,6 年(年)\tid\t-\tr" << "tgd" << "identification letter d";
        QTest::newRow("code not its own") << good << "tgjj" << "not the character's own";
        QTest::newRow("stroke beyond") << "年\ttgj\t311212\t1,2 𠂉\t3,4,5,7 年(年)\tid\t-\tr" << "tgj" << "stroke 7 beyond the 6 strokes";
        QTest::newRow("letter where a root goes") << "年\ttgjf\t311212\t1,2 𠂉\t3,4,5,6 年(年)\tid\t-\tr" << "tgjf" << "position 3 should not be";
        QTest::newRow("single strokes filling out a component form's code")
            << "衤\tpuyy\t45234\t1,2,3 ⺭\t4,5 丷(衤)\t1 丶\t5 丶\tr" << "puyy" << "";
        QTest::newRow("a shared stroke before the filling")
            << "衤\tpuyy\t45234\t1,2,3 ⺭\t3,4,5 丷(衤)\t1 丶\t5 丶\tr" << "puyy" << "stroke 3 in positions 1 and 2";
        QTest::newRow("a name with several rows, one of which fits")
            << "蒐\tarqc\t21213251213554\t1,2,3,4 艹(艸)\t5,6,7,8,9,10 鬼头\t11,12 儿\t13,14 厶\tr" << "arqc" << "";
        QTest::newRow("a name with several rows, none of which fits")
            << "蒐\tarqc\t21123251213554\t1,2,3,4 艹(艸)\t5,6,7,8,9,10 鬼头\t11,12 儿\t13,14 厶\tr" << "arqc"
            << "root 艹(艸) has classes 2122/1222/2121, its strokes 2112";
        QTest::newRow("uncoded stroke before the third root")
            << "舞\ttglg\t31122221354152\t1,2 𠂉\t4 丨\t5,6,7,8 舞(舞)\t12,13,14 㐄\tr" << "tglg" << "stroke 3 is in no position";
    }

    void exceptionFaultsFound()
    {
        QFETCH(QString, line);
        QFETCH(QString, ownCode);
        QFETCH(QString, problem);
        ExceptionTable table;
        QString error;
        QVERIFY2(table.parse(line, &error), qPrintable(error));
        const QStringList problems = exceptionProblems(table.exceptions().front(), roots, ownCode);
        if (problem.isEmpty())
            QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
        else
            QVERIFY2(problems.join(QStringLiteral("; ")).contains(problem), qPrintable(problems.join(QStringLiteral("; "))));
    }

    void exceptionLines_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::newRow("comment") << "# nothing\n" << true;
        QTest::newRow("no reason") << "年\ttgj\t311212\t1,2 𠂉\t3,4,5,6 年(年)\tid\t-\t" << false;
        QTest::newRow("position without root") << "年\ttgj\t311212\t1,2\t3,4,5,6 年(年)\tid\t-\tr" << false;
        QTest::newRow("stroke 0") << "年\ttgj\t311212\t0,2 𠂉\t3,4,5,6 年(年)\tid\t-\tr" << false;
        QTest::newRow("bad classes") << "年\ttgj\t31x212\t1,2 𠂉\t3,4,5,6 年(年)\tid\t-\tr" << false;
        QTest::newRow("twice the character")
            << "年\ttgj\t311212\t1,2 𠂉\t3,4,5,6 年(年)\tid\t-\tr\n年\ttgj\t311212\t1,2 𠂉\t3,4,5,6 年(年)\tid\t-\tr" << false;
    }

    void exceptionLines()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        ExceptionTable table;
        QString error;
        QCOMPARE(table.parse(text, &error), valid);
        QCOMPARE(error.isEmpty(), valid);
    }
};

QTEST_GUILESS_MAIN(TestCriteria)
#include "tst_criteria.moc"
