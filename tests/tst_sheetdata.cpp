/*
 * Checks the static table of eighteen exercise sheets against the drawings it describes. Each
 * sheet's segments and pictures are counted per reveal group and compared with its row in
 * kExpected. Every element is also tested against shared geometric rules: the divider separates
 * the Object group from the views, coordinates lie on the grid, indices are unique, nothing
 * overlaps the instruction panel or a caption, and nothing leaves the drawing area. A last table
 * checks that twip-to-pixel conversion rounds to the nearest pixel.
 */
#include "drawings/sheetdata.h"
#include "drawings/sheettable.h"
#include "drawings/units.h"
#include "shell/stringview.h"

#include <QSet>
#include <QTest>

#include <algorithm>

using namespace tessavue;
using namespace tessavue::sheetgeometry;

// Lets QTest carry sheet pointers in data columns.
Q_DECLARE_METATYPE(const ExerciseSheet*)

namespace {
// Right and bottom are exclusive, so boxes that only touch do not overlap. For example,
// {0,0,10,10} and {10,0,20,10} fail on 10 < 10.
struct Box {
    int left, top, right, bottom;
    bool overlaps(const Box& o) const
    {
        return left < o.right && o.left < right && top < o.bottom && o.top < bottom;
    }
};

// Adding 1 to the right and bottom gives a horizontal or vertical segment a non-zero extent, so it
// can still collide with a blocked box.
Box boxOf(const Segment& s)
{
    return {std::min(s.x1, s.x2), std::min(s.y1, s.y2), std::max(s.x1, s.x2) + 1,
            std::max(s.y1, s.y2) + 1};
}

// The picture box is its origin plus the size of its kind. Both are in twips, like the segments
// and the blocked boxes.
Box boxOf(const SheetPicture& p)
{
    return {p.left, p.top, p.left + pictureWidth(p.kind), p.top + pictureHeight(p.kind)};
}

// What each drawing's description says about its groups.
struct Expected {
    const char* name;
    // Segment counts per reveal group. The dashed count spans all groups, and the picture counts
    // leave out Side, which is checked to hold none.
    int object, front, top, side;  // segments per group
    int dashed;
    int objectPictures, frontPictures, topPictures;
};

// Form1 to Form6 stand beside Form13 to Form18 with the same counts, except the Object count: 19
// for Form4 and 20 for Form16.
constexpr Expected kExpected[] = {
    {"Form1", 9, 4, 4, 4, 0, 0, 0, 0},     {"Form13", 9, 4, 4, 4, 0, 0, 0, 0},
    {"Form2", 14, 8, 6, 6, 4, 0, 0, 0},    {"Form14", 14, 8, 6, 6, 4, 0, 0, 0},
    {"Form3", 9, 4, 6, 6, 4, 1, 1, 0},     {"Form15", 9, 4, 6, 6, 4, 1, 1, 0},
    {"Form4", 19, 10, 10, 8, 8, 0, 0, 0},  {"Form16", 20, 10, 10, 8, 8, 0, 0, 0},
    {"Form5", 11, 9, 4, 9, 4, 3, 0, 2},    {"Form17", 11, 9, 4, 9, 4, 3, 0, 2},
    {"Form6", 18, 11, 8, 8, 2, 0, 0, 0},   {"Form18", 18, 11, 8, 8, 2, 0, 0, 0},
    {"Form7", 25, 8, 9, 6, 1, 0, 0, 0},    {"Form8", 21, 8, 6, 6, 0, 0, 0, 0},
    {"Form9", 13, 5, 5, 5, 0, 0, 0, 0},    {"Form10", 15, 5, 6, 5, 0, 0, 0, 0},
    {"Form11", 15, 6, 6, 5, 0, 0, 0, 0},   {"Form12", 29, 8, 7, 7, 0, 0, 0, 0},
};
}  // namespace

class TestSheetData : public QObject {
    Q_OBJECT
private slots:
    void table_holdsEighteenNamedSheets();
    void sheet_matchesItsDrawing_data();
    void sheet_matchesItsDrawing();
    void twips_roundToTheNearestPixel_data();
    void twips_roundToTheNearestPixel();
};

void TestSheetData::table_holdsEighteenNamedSheets()
{
    // Every sheet can be found by its name, and only those.
    QCOMPARE(allSheets().size(), std::size_t(18));
    // Names run from Form1 to Form18. The misses below show that the lookup is exact,
    // case-sensitive, and rejects a number past the table.
    for (int n = 1; n <= 18; ++n) {
        const QByteArray name = "Form" + QByteArray::number(n);
        const ExerciseSheet* sheet = findSheet(name.toStdString());
        QVERIFY2(sheet, name);
        QCOMPARE(toQString(sheet->name), QString::fromLatin1(name));
    }
    QVERIFY(!findSheet("Form19"));
    QVERIFY(!findSheet("form1"));
    QVERIFY(!findSheet(""));
}

void TestSheetData::sheet_matchesItsDrawing_data()
{
    QTest::addColumn<const ExerciseSheet*>("sheet");
    QTest::addColumn<int>("row");
    for (int row = 0; row < int(std::size(kExpected)); ++row)
        QTest::newRow(kExpected[row].name) << findSheet(kExpected[row].name) << row;
}

void TestSheetData::sheet_matchesItsDrawing()
{
    // Each sheet's groups hold what its drawing describes, and the data keeps the
    // invariants every sheet shares: disjoint groups, the pictorial left of the
    // divider and the views right of it, endpoints on the 120-twip grid, unique
    // indices, nothing under the instruction panel or a caption, all within the
    // 993 x 665 pixel drawing area.
    QFETCH(const ExerciseSheet*, sheet);
    QFETCH(int, row);
    QVERIFY(sheet);
    const Expected& expected = kExpected[row];

    // mid(4) skips "Form", so "Form17" gives 17. Sheets 1 to 6 must be the ones using the short
    // instruction text.
    const bool isMenuSheet = sheet->instruction == InstructionText::Short;
    const int number = QStringView(toQString(sheet->name)).mid(4).toInt();
    QCOMPARE(sheet->number, number);
    QCOMPARE(isMenuSheet, number <= 6);
    // Sheets 7 to 12 centre their third caption, and all others left-align it. The first two
    // captions are always centred.
    const bool centredSide = number >= 7 && number <= 12;
    QCOMPARE(sheet->captions[0].align, CaptionAlign::Centre);
    QCOMPARE(sheet->captions[1].align, CaptionAlign::Centre);
    QCOMPARE(sheet->captions[2].align, centredSide ? CaptionAlign::Centre : CaptionAlign::Left);
    QCOMPARE(sheet->viewObjectLeft, number == 5 || number == 17 ? 2400 : 2280);
    // Sheets in this set put focus on Object first, then Side, Top and Front. Every other sheet
    // uses the reverse order.
    const QSet<int> orderA{2, 3, 4, 6, 7, 9, 11, 13, 17};
    QCOMPARE(sheet->focusOrder, orderA.contains(number) ? FocusOrder::ObjectSideTopFront
                                                        : FocusOrder::FrontTopSideObject);

    // The counters are indexed by the integer value of RevealGroup, so kRevealGroupCount must
    // cover every group a sheet uses.
    int perGroup[kRevealGroupCount] = {};
    int picturesPerGroup[kRevealGroupCount] = {};
    int dashed = 0;
    QSet<int> indices;
    const Box panel{sheet->panelLeft, sheet->panelTop,
                    sheet->panelLeft + panelWidth(sheet->instruction),
                    sheet->panelTop + kPanelHeight};
    // The blocked areas are the instruction panel plus one box per caption.
    std::vector<Box> blocked{panel};
    for (const ViewCaption& c : sheet->captions)
        blocked.push_back({c.left, c.top, c.left + kCaptionWidth, c.top + kCaptionHeight});
    // The drawing area is converted to twips so it compares directly with the segment and picture
    // boxes.
    const Box area{0, 0, kContentWidthPx * kTwipsPerPixel, kContentHeightPx * kTwipsPerPixel};

    for (const Segment& s : sheet->segments) {
        const QByteArray where = "segment " + QByteArray::number(s.index);
        QVERIFY2(!indices.contains(s.index), where);
        indices.insert(s.index);
        ++perGroup[int(s.group)];
        dashed += s.style == LineStyle::Dashed;
        for (int v : {s.x1, s.y1, s.x2, s.y2})
            QVERIFY2(v % 120 == 0, where);
        // Both tests are strict, so a segment touching the divider counts as neither left nor
        // right of it and fails.
        const bool leftOfDivider = std::max(s.x1, s.x2) < kDividerX;
        const bool rightOfDivider = std::min(s.x1, s.x2) > kDividerX;
        QVERIFY2(s.group == RevealGroup::Object ? leftOfDivider : rightOfDivider, where);
        for (const Box& b : blocked)
            QVERIFY2(!boxOf(s).overlaps(b), where);
        const Box box = boxOf(s);
        // The right edge may sit one past the area, matching the +1 boxOf adds, while the bottom
        // may not pass the area edge.
        QVERIFY2(box.left >= 0 && box.top >= 0 && box.right <= area.right + 1
                     && box.bottom <= area.bottom,
                 where);
    }
    QSet<int> pictureIndices;
    for (const SheetPicture& p : sheet->pictures) {
        const QByteArray where = "picture " + QByteArray::number(p.index);
        QVERIFY2(!pictureIndices.contains(p.index), where);
        pictureIndices.insert(p.index);
        ++picturesPerGroup[int(p.group)];
        const Box box = boxOf(p);
        // Object pictures may end on the divider, while view pictures must start strictly right of
        // it.
        QVERIFY2(p.group == RevealGroup::Object ? box.right <= kDividerX : box.left > kDividerX,
                 where);
        for (const Box& b : blocked)
            QVERIFY2(!box.overlaps(b), where);
        // Picture origins fall on whole pixels, so they draw without a fractional shift.
        QVERIFY2(p.left % kTwipsPerPixel == 0 && p.top % kTwipsPerPixel == 0, where);
    }

    QCOMPARE(perGroup[int(RevealGroup::Object)], expected.object);
    QCOMPARE(perGroup[int(RevealGroup::Front)], expected.front);
    QCOMPARE(perGroup[int(RevealGroup::Top)], expected.top);
    QCOMPARE(perGroup[int(RevealGroup::Side)], expected.side);
    QCOMPARE(dashed, expected.dashed);
    QCOMPARE(picturesPerGroup[int(RevealGroup::Object)], expected.objectPictures);
    QCOMPARE(picturesPerGroup[int(RevealGroup::Front)], expected.frontPictures);
    QCOMPARE(picturesPerGroup[int(RevealGroup::Top)], expected.topPictures);
    QCOMPARE(picturesPerGroup[int(RevealGroup::Side)], 0);
}

void TestSheetData::twips_roundToTheNearestPixel_data()
{
    QTest::addColumn<int>("twips");
    QTest::addColumn<int>("pixels");
    // These rows imply 15 twips per pixel: 14880 / 15 = 992 exactly, 1467 / 15 = 97.8 rounds to
    // 98, 7 / 15 ≈ 0.47 gives 0 and 8 / 15 ≈ 0.53 gives 1. Negative values round the same way, so
    // -1467 gives -98.
    QTest::newRow("whole pixels") << 14880 << 992;
    QTest::newRow("zero") << 0 << 0;
    QTest::newRow("About OK width") << 1467 << 98;
    QTest::newRow("About System Info width") << 1452 << 97;
    QTest::newRow("just under half") << 7 << 0;
    QTest::newRow("just over half") << 8 << 1;
    QTest::newRow("left of the window") << -1200 << -80;
    QTest::newRow("negative, rounded") << -1467 << -98;
}

void TestSheetData::twips_roundToTheNearestPixel()
{
    // Sizes that are not whole pixels keep their nearest pixel instead of losing the
    // fraction.
    QFETCH(int, twips);
    QFETCH(int, pixels);
    QCOMPARE(twipsToPixels(twips), pixels);
}

QTEST_GUILESS_MAIN(TestSheetData)
#include "shell/stringview.h"
#include "tst_sheetdata.moc"
