/*
 * Saves pictures of means one after another and checks the order number each receives, or that a
 * repeated picture is refused. The cases build on the rows saved before them, so their sequence
 * matters.
 */
#include "framework/data/ZyrStrings.h"
#include "product/core/testkit/RegisterRecordsetTest.h"
#include "registers/resources/RsProstrObr.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

using MeansPictureTest = RegisterRecordsetTest;

// A means's pictures are numbered within the means and the node, and a picture is shown
// once.
TEST_P(MeansPictureTest, ANewPictureTakesTheNextOrderOfItsMeansInTheNode)
{
    // The existing row has order 40 but is of node 2. If the nodes were not kept apart, the first
    // new picture would get 41 instead of 1.
    for (const QString& sql : {
             u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr) VALUES (1, 'G-P-1', 1, 'Čerpadlo'), "
             "(2, 'G-P-2', 1, 'Nosítka')"_s,
             u"INSERT INTO Obr (nObr, gObr, nUzlu, IdeObr, NazObr) VALUES (5, 'G-O-5', 1, '005', 'A'), "
             "(6, 'G-O-6', 1, '006', 'B'), (7, 'G-O-7', 1, '007', 'C'), (8, 'G-O-8', 1, '008', 'D')"_s,
             u"INSERT INTO ProstrObr (nProstrObr, gProstrObr, nUzlu, nProstr, nObr, PorProstrObr) VALUES "
             "(90, 'G-SO-90', 2, 1, 8, 40)"_s,
         })
        Exec(sql);
    // For means 1 the first picture gets 1 and the second has 3 typed in. The third then gets 4,
    // one more than the highest, and the free 2 is not filled. Means 2 starts again at 1, even
    // with a picture that means 1 already has.
    const struct
    {
        const char* what;
        long means;
        long picture;
        long order; // 0: none typed
        // The order expected in the database; an empty string means that the save must fail as a
        // duplicate.
        QString saved;
    } cases[] = {
        {"first picture", 1, 5, 0, u"1"_s},         {"typed order", 1, 6, 3, u"3"_s},
        {"after a gap", 1, 7, 0, u"4"_s},           {"first of another means", 2, 5, 0, u"1"_s},
        {"same picture again", 1, 5, 0, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const bool saved = Save<CRsProstrObr>([&](CRsProstrObr& r) {
            r.m_nProstr = c.means;
            r.m_nObr = c.picture;
            // Set only when the case types an order, so that otherwise the recordset does the
            // numbering.
            if (c.order)
                r.m_nPorProstrObr = c.order;
        });
        // The expected outcome comes from the table: an empty saved text stands for a refusal.
        EXPECT_EQ(saved, !c.saved.isEmpty()) << m_strError.toStdString();
        if (saved)
            EXPECT_EQ(Rows(u"SELECT PorProstrObr FROM ProstrObr WHERE nProstrObr = %1"_s.arg(m_nKey)).value(0),
                      c.saved);
        else
            EXPECT_TRUE(m_strError.contains(ZyrLoadString(kStrDuplicateRecord).section(u'%', 0, 0)))
                << m_strError.toStdString();
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(MeansPictureTest);

} // namespace ZYR_UNITY_ID
} // namespace
