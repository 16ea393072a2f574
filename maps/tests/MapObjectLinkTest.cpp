/*
 * Saves links from map objects to pictures and to web addresses through their recordset classes,
 * then checks the order number stored and whether a repeated link is refused. SetUp fills the
 * tables with two objects, four pictures and one link of each kind that belongs to node 2, so that
 * rows of another node are present in both tests. Each test wraps the save in two small lambdas
 * and runs a table of cases through them. The cases share one database and run from top to bottom,
 * so the rows saved by one case are part of the start of the next.
 */
#include "framework/data/ZyrStrings.h"
#include "maps/RsShpLink.h"
#include "maps/RsShpObr.h"
#include "product/core/testkit/RegisterRecordsetTest.h"

#include <functional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Map objects 1 and 2 of the own node, with pictures 5 to 8; object 1 has rows of node 2 with high
// orders.
class MapObjectLinkTest : public RegisterRecordsetTest
{
protected:
    void SetUp() override
    {
        RegisterRecordsetTest::SetUp();
        // A skip or a fatal failure in the base class ends only that function, not this one.
        // Without this check the inserts would run with no usable database.
        if (IsSkipped() || HasFatalFailure())
            return;
        // Objects and pictures go in before the links that refer to them. The links of node 2
        // carry order 40, so numbering that ignored the node would give 41 where the first case
        // expects 1.
        for (const QString& sql : {
                 u"INSERT INTO Shp (nShp, gShp, nUzlu, KodMapObj, NazShp) VALUES (1, 'G-S-1', 1, 0, 'Most'), "
                 "(2, 'G-S-2', 1, 0, 'Tunel')"_s,
                 u"INSERT INTO Obr (nObr, gObr, nUzlu, IdeObr, NazObr) VALUES (5, 'G-O-5', 1, '005', 'A'), "
                 "(6, 'G-O-6', 1, '006', 'B'), (7, 'G-O-7', 1, '007', 'C'), (8, 'G-O-8', 1, '008', 'D')"_s,
                 u"INSERT INTO ShpObr (nShpObr, gShpObr, nUzlu, nShp, nObr, PorShpObr) VALUES "
                 "(90, 'G-SO-90', 2, 1, 8, 40)"_s,
                 u"INSERT INTO ShpLink (nShpLink, gShpLink, nUzlu, nShp, PorShpLink, Link) VALUES "
                 "(90, 'G-SL-90', 2, 1, 40, 'http://cizi')"_s,
             })
            Exec(sql);
    }
    // Cuts the message at its first "%", leaving the fixed text before the placeholder. The
    // comparison then holds whatever is filled in there.
    QString DuplicateText() const { return ZyrLoadString(kStrDuplicateRecord).section(u'%', 0, 0); }
};

// A new picture or web link takes the next order of its object in the node; a typed order stays.
TEST_P(MapObjectLinkTest, ANewLinkTakesTheNextOrderOfItsObjectInTheNode)
{
    // Order 0 means that the field is left untouched, which is how a case asks for the automatic
    // number.
    const auto picture = [this](long shape, long picture, long order) {
        EXPECT_TRUE(Save<CRsShpObr>([&](CRsShpObr& r) {
            r.m_nShp = shape;
            r.m_nObr = picture;
            if (order)
                r.m_nPorShpObr = order;
        })) << m_strError.toStdString();
        // The order is read back from the table by the key of the saved row, so the test sees what
        // was stored and not what the record object holds.
        return Rows(u"SELECT PorShpObr FROM ShpObr WHERE nShpObr = %1"_s.arg(m_nKey)).value(0);
    };
    const auto link = [this](long shape, const QString& address, long order) {
        EXPECT_TRUE(Save<CRsShpLink>([&](CRsShpLink& r) {
            r.m_nShp = shape;
            r.m_strLink = address;
            if (order)
                r.m_nPorShpLink = order;
        })) << m_strError.toStdString();
        return Rows(u"SELECT PorShpLink FROM ShpLink WHERE nShpLink = %1"_s.arg(m_nKey)).value(0);
    };
    // The sequence matters: after the orders 1 and 3 the next one is 4, the highest plus one, and
    // the gap at 2 stays. Object 2 counts from 1 on its own, and a picture with no object gets no
    // order.
    const struct
    {
        const char* what;
        std::function<QString()> save;
        QString order;
    } cases[] = {
        {"first picture", [&] { return picture(1, 5, 0); }, u"1"_s},
        {"typed picture order", [&] { return picture(1, 6, 3); }, u"3"_s},
        {"picture after a gap", [&] { return picture(1, 7, 0); }, u"4"_s},
        {"first picture of another object", [&] { return picture(2, 5, 0); }, u"1"_s},
        {"picture without an object", [&] { return picture(kPseudoNullLong, 5, 0); }, u"<NULL>"_s},
        {"first web link", [&] { return link(1, u"http://a"_s, 0); }, u"1"_s},
        {"typed web link order", [&] { return link(1, u"http://b"_s, 3); }, u"3"_s},
        {"web link after a gap", [&] { return link(1, u"http://c"_s, 0); }, u"4"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.save(), c.order);
    }
}

// An object shows a picture once and an address once; links without a picture or an address
// are never duplicates.
TEST_P(MapObjectLinkTest, ASecondLinkOfTheSamePictureOrAddressIsRefused)
{
    // These rows of node 1 are what the "same picture" and "same address" cases collide with.
    Exec(u"INSERT INTO ShpObr (nShpObr, gShpObr, nUzlu, nShp, nObr, PorShpObr) VALUES (1, 'G-SO-1', 1, 1, 5, 1)"_s);
    Exec(u"INSERT INTO ShpLink (nShpLink, gShpLink, nUzlu, nShp, PorShpLink, Link) VALUES "
         "(1, 'G-SL-1', 1, 1, 1, 'http://a')"_s);
    const auto picture = [this](long shape, long picture) {
        return Save<CRsShpObr>([&](CRsShpObr& r) {
            r.m_nShp = shape;
            r.m_nObr = picture;
        });
    };
    const auto link = [this](long shape, const QString& address) {
        return Save<CRsShpLink>([&](CRsShpLink& r) {
            r.m_nShp = shape;
            r.m_strLink = address;
        });
    };
    const struct
    {
        const char* what;
        std::function<bool()> save;
        bool saved;
    } cases[] = {
        {"same picture", [&] { return picture(1, 5); }, false},
        {"same picture at another object", [&] { return picture(2, 5); }, true},
        {"no picture", [&] { return picture(1, kPseudoNullLong); }, true},
        {"second without a picture", [&] { return picture(1, kPseudoNullLong); }, true},
        {"same address", [&] { return link(1, u"http://a"_s); }, false},
        {"another node's address", [&] { return link(1, u"http://cizi"_s); }, true},
        {"no address", [&] { return link(1, QString()); }, true},
        {"second without an address", [&] { return link(1, QString()); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.save(), c.saved) << m_strError.toStdString();
        // A failed save could have another cause; the message shows that it was refused as a
        // duplicate.
        if (!c.saved) {
            EXPECT_TRUE(m_strError.contains(DuplicateText())) << m_strError.toStdString();
        }
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(MapObjectLinkTest);

} // namespace ZYR_UNITY_ID
} // namespace
