/*
 * Checks the text that stands for a chapter: a root chapter shows the name of its document, a
 * lower one its own title, and a chapter of another node has that node's name appended. The label
 * is read from a recordset opened on a single key.
 */
#include "plan/RsKp.h"
#include "plan/RsKpObj.h"
#include "product/core/QelParam.h"
#include "product/core/testkit/RegisterRecordsetTest.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Chapters of the own node's document and of another node's, under the product's context.
class ChapterLabelTest : public RegisterRecordsetTest
{
protected:
    // The constructor runs before SetUp, so the flag is in place when the base prepares the test.
    ChapterLabelTest() { m_bProductContext = true; }
};

TEST_P(ChapterLabelTest, ALabelNamesTheChapterOrItsDocumentAndAnotherNodesRowItsNode)
{
    const long own = QelGetParam()->GetOwnNode();
    ASSERT_GT(own, 0);
    Exec(u"INSERT INTO Uzle (nUzlu, gUzlu, NazUzlu) VALUES (77, 'G-U-77', 'Krajský uzel')"_s);
    // Node 77 was inserted by plain SQL, so the caches are reloaded before a label has to name it.
    QelGetParam()->LoadCaches();
    Exec(u"INSERT INTO Kp (nKp, gKp, nUzlu, NazKp) VALUES (50, 'G-K-50', %1, 'Havarijní plán'), "
         "(51, 'G-K-51', 77, 'Cizí plán')"_s.arg(own));
    Exec(u"INSERT INTO KpObj (nKpObj, gKpObj, nUzlu, nKp, nKpObjVys, NazKpObj) VALUES "
         "(60, 'G-KO-60', %1, 50, NULL, 'Kořen'), (61, 'G-KO-61', %1, 50, 60, 'Úvod'), "
         "(70, 'G-KO-70', 77, 51, NULL, 'Kořen'), (71, 'G-KO-71', 77, 51, 70, 'Závěr')"_s.arg(own));
    const struct
    {
        long chapter;
        QString label;
    } cases[] = {
        {60, u"Havarijní plán"_s},
        {61, u"Úvod"_s},
        {70, u"Cizí plán (Uzel: 'Krajský uzel')"_s},
        {71, u"Závěr (Uzel: 'Krajský uzel')"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chapter);
        CRsKpObj chapter;
        chapter.Initialize();
        // The document is joined before opening, because the labels of roots 60 and 70 come from
        // its name.
        chapter.m_pKp->SetUsed();
        chapter.SetKeyFilter(c.chapter);
        ASSERT_TRUE(chapter.Open() && !chapter.IsEOF());
        EXPECT_EQ(chapter.GetLabel(), c.label);
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(ChapterLabelTest);

} // namespace ZYR_UNITY_ID
} // namespace
