/*
 * Checks how a saved chapter gets its outline number: the root carries its GUID, and a lower
 * chapter adds a dot and its order, padded to five digits, to the number of its parent. AddChapter
 * saves through the recordset, so the numbering is done by Update, and Outline reads the stored
 * result. SetUp makes the root whose key serves as the parent in the tests.
 */
#include "framework/platform/values/PseudoNull.h"
#include "plan/RsKpObj.h"
#include "product/core/testkit/RegisterRecordsetTest.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The chapters of one document below its root, numbered as they are saved.
class ChapterNumberingTest : public RegisterRecordsetTest
{
protected:
    void SetUp() override
    {
        RegisterRecordsetTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Exec(u"INSERT INTO Kp (nKp, gKp, nUzlu, NazKp) VALUES (50, 'G-K-50', 1, 'Krizový plán')"_s);
        m_nRoot = AddChapter(kPseudoNullLong, kPseudoNullLong, u"Krizový plán"_s);
    }

    // A chapter saved as the tree saves it; its key.
    long AddChapter(long parent, long order, const QString& title)
    {
        CRsKpObj chapters;
        chapters.Initialize();
        chapters.m_nDefaultKp = 50;
        chapters.SetEmptyFilter();
        EXPECT_TRUE(chapters.Open());
        chapters.AddNew();
        chapters.m_nKpObjVys = parent;
        // A missing order is left for Update to fill in: after the siblings 1, 2 and 3 it becomes
        // 4.
        if (order != kPseudoNullLong)
            chapters.m_nPorKpObj = order;
        chapters.m_strNazKpObj = title;
        EXPECT_TRUE(chapters.Update());
        return chapters.GetKey();
    }
    QString Outline(long key)
    {
        const QStringList rows = Rows(u"SELECT WbsKpObj FROM KpObj WHERE nKpObj = %1"_s.arg(key));
        return rows.value(0);
    }
    QString RootGuid() { return Rows(u"SELECT gKpObj FROM KpObj WHERE nKpObj = %1"_s.arg(m_nRoot)).value(0); }

    long m_nRoot = 0;
};

// Five digits are a minimum and not a limit: order 123456 gives ".123456" uncut.
TEST_P(ChapterNumberingTest, AChapterIsNumberedByItsParentAndItsOrderInAtLeastFiveDigits)
{
    EXPECT_EQ(Outline(m_nRoot), RootGuid()) << "the root carries its GUID";
    const struct
    {
        long order;
        QString suffix;
    } cases[] = {
        {1, u".00001"_s},
        {2, u".00002"_s},
        {3, u".00003"_s},
        // An empty order follows the siblings saved so far.
        {kPseudoNullLong, u".00004"_s},
        {123456, u".123456"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.suffix.toStdString());
        const long key = AddChapter(m_nRoot, c.order, u"Kapitola"_s);
        EXPECT_EQ(Outline(key), RootGuid() + c.suffix);
    }
    // The number filled in is stored in the order column as well, not just in the outline.
    EXPECT_EQ(Rows(u"SELECT PorKpObj FROM KpObj WHERE WbsKpObj LIKE '%.00004'"_s), QStringList{u"4"_s});
}

TEST_P(ChapterNumberingTest, AMovedChapterRenumbersItsDescendantsAndTitlesIndentByLevel)
{
    const long first = AddChapter(m_nRoot, 1, u"Úvod"_s);
    const long second = AddChapter(m_nRoot, 2, u"Opatření"_s);
    const long sub = AddChapter(first, 1, u"Účel"_s);
    const long subsub = AddChapter(sub, 1, u"Rozsah"_s);

    // The outline is among the fetched columns, as the indentation follows its depth: the root and
    // the first level stand at the margin, the second level gets four blanks and the third eight.
    CRsKpObj list;
    list.SetMultiFetch(10, u"KpObj.NazKpObj, KpObj.WbsKpObj"_s);
    list.InitializeWithoutLookups();
    list.SetSort(u"KpObj.WbsKpObj"_s);
    EXPECT_EQ(ListRows(list, {u"varNazKpObjTree"_s}),
              (QStringList{u"Krizový plán"_s, u"Úvod"_s, u"    Účel"_s, u"        Rozsah"_s, u"Opatření"_s}));
    list.Close();

    CRsKpObj moved;
    moved.Initialize();
    moved.SetKeyFilter(sub);
    ASSERT_TRUE(moved.Open() && !moved.IsEOF());
    EXPECT_EQ(moved.m_varNazKpObjTree, u"    Účel"_s) << "a row read one by one is indented too";
    moved.Edit();
    // Parent and order change in one Update, which also has to rewrite the stored number of
    // "Rozsah" below, a row that isn't edited here.
    moved.m_nKpObjVys = second;
    moved.m_nPorKpObj = 3;
    ASSERT_TRUE(moved.Update());
    moved.Close();

    const QString parent = Outline(second);
    EXPECT_EQ(parent, RootGuid() + u".00002"_s);
    // Order 3 is kept although the new parent has no other children, so gaps aren't closed.
    EXPECT_EQ(Outline(sub), parent + u".00003"_s);
    EXPECT_EQ(Outline(subsub), parent + u".00003.00001"_s);
    EXPECT_EQ(Outline(first), RootGuid() + u".00001"_s);
}

ZYR_INSTANTIATE_DATABASE_TESTS(ChapterNumberingTest);

} // namespace ZYR_UNITY_ID
} // namespace
