/*
 * Saves pictures to warehouses one after another and checks the order number each row gets in the
 * database. The cases of the table build on each other: a later expectation counts on the rows
 * saved before it, so their sequence is part of the test.
 */
#include "framework/data/ZyrStrings.h"
#include "product/core/testkit/RegisterRecordsetTest.h"
#include "registers/sites/RsSkladyObr.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

using WarehousePictureTest = RegisterRecordsetTest;

// A warehouse's pictures are numbered within the warehouse and the node, and a picture is shown
// once.
TEST_P(WarehousePictureTest, ANewPictureTakesTheNextOrderOfItsWarehouseInTheNode)
{
    // The seeded row lies in node 2 with order 40. If the numbering looked across nodes, the first
    // picture of warehouse 1 would get 41 instead of 1.
    for (const QString& sql : {
             u"INSERT INTO Sklady (nSkladu, gSkladu, nUzlu, NazSkladu) VALUES (1, 'G-SK-1', 1, 'Sklad'), "
             "(2, 'G-SK-2', 1, 'Jiný')"_s,
             u"INSERT INTO Obr (nObr, gObr, nUzlu, IdeObr, NazObr) VALUES (5, 'G-O-5', 1, '005', 'A'), "
             "(6, 'G-O-6', 1, '006', 'B'), (7, 'G-O-7', 1, '007', 'C'), (8, 'G-O-8', 1, '008', 'D')"_s,
             u"INSERT INTO SkladyObr (nSkladuObr, gSkladuObr, nUzlu, nSkladu, nObr, PorSkladuObr) VALUES "
             "(90, 'G-SO-90', 2, 1, 8, 40)"_s,
         })
        Exec(sql);
    const struct
    {
        const char* what;
        long warehouse;
        long picture;
        long order; // 0: none typed
        QString saved;
    } cases[] = {
        {"first picture", 1, 5, 0, u"1"_s},         {"typed order", 1, 6, 3, u"3"_s},
        {"after a gap", 1, 7, 0, u"4"_s},           {"first of another warehouse", 2, 5, 0, u"1"_s},
        {"same picture again", 1, 5, 0, QString()},
    };
    // Warehouse 1 gets 1, then the typed 3, then 4: the highest order plus one, where counting the
    // rows would give 3 again.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const bool saved = Save<CRsSkladyObr>([&](CRsSkladyObr& r) {
            r.m_nSkladu = c.warehouse;
            r.m_nObr = c.picture;
            if (c.order)
                r.m_nPorSkladuObr = c.order;
        });
        // An empty expected text stands for a save that has to be refused.
        EXPECT_EQ(saved, !c.saved.isEmpty()) << m_strError.toStdString();
        if (saved)
            EXPECT_EQ(Rows(u"SELECT PorSkladuObr FROM SkladyObr WHERE nSkladuObr = %1"_s.arg(m_nKey)).value(0),
                      c.saved);
        else
            EXPECT_TRUE(m_strError.contains(ZyrLoadString(kStrDuplicateRecord).section(u'%', 0, 0)))
                << m_strError.toStdString();
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(WarehousePictureTest);

} // namespace ZYR_UNITY_ID
} // namespace
