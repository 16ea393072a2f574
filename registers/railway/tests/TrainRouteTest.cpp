/*
 * Checks the tables that hang below a train: route points, sections, traction vehicles,
 * specifications and the cars of a specification. The fixture inserts two trains, three traffic
 * points and two sections, and the tests add child rows through Save to see which repeated orders
 * or references are refused. The other tests read the cars joined with their series and compare
 * the order in which the program lists the train tables. Keys written in the SQL, such as train 1
 * or point 10, are used as literals throughout.
 */
#include "framework/data/ZyrStrings.h"
#include "product/core/QelDbBase.h"
#include "product/core/testkit/RegisterRecordsetTest.h"
#include "registers/railway/vlaky/RsVlakyBody.h"
#include "registers/railway/vlaky/RsVlakySpec.h"
#include "registers/railway/vlaky/RsVlakySpecVozidla.h"
#include "registers/railway/vlaky/RsVlakySpecVozy.h"
#include "registers/railway/vlaky/RsVlakyUseky.h"
#include "registers/railway/vlaky/RsVlakyVozy.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

class TrainRouteTest : public RegisterRecordsetTest
{
protected:
    // Inserts the parent rows that the tests refer to by key: trains 1 and 2, points 10 to 12 and
    // sections 20 and 21. Both trains belong to node 1, so what separates their child rows is the
    // train and not the node.
    void SetUp() override
    {
        RegisterRecordsetTest::SetUp();
        // A skip or a fatal failure inside the base SetUp ends that function but not this one.
        // Without the check the inserts would run even though the base had not finished its
        // preparation.
        if (IsSkipped() || HasFatalFailure())
            return;
        for (const QString& sql : {
                 u"INSERT INTO Vlaky (nVlaku, gVlaku, nUzlu, NazVlaku) VALUES (1, 'G-V-1', 1, 'První'), "
                 "(2, 'G-V-2', 1, 'Druhý')"_s,
                 u"INSERT INTO InfraDopravny (nInfraDopravny, gInfraDopravny, nUzlu, IdeDopravny, NazDopravny) "
                 "VALUES (10, 'G-D-10', 1, '5401', 'Kolín'), (11, 'G-D-11', 1, '5402', 'Pečky'), "
                 "(12, 'G-D-12', 1, '5403', 'Velim')"_s,
                 u"INSERT INTO InfraUseky (nInfraUseku, gInfraUseku, nUzlu, IdeUseku) VALUES (20, 'G-U-20', 1, 'U1'), "
                 "(21, 'G-U-21', 1, 'U2')"_s,
             })
            Exec(sql);
    }
    // Compares the result of a save with the expected one. For a refusal it also wants the fixed
    // opening of the duplicate message, cut before its first placeholder, and the table's name, so
    // a save that failed for another reason does not pass. It reads m_strError and must be called
    // before the next Save.
    void ExpectSaved(bool saved, bool expected, const QString& table)
    {
        EXPECT_EQ(saved, expected) << m_strError.toStdString();
        if (!expected) {
            EXPECT_TRUE(m_strError.contains(ZyrLoadString(kStrDuplicateRecord).section(u'%', 0, 0)))
                << m_strError.toStdString();
            EXPECT_TRUE(m_strError.contains(table)) << m_strError.toStdString();
        }
    }
};

// Within a train an order number (0 too) and a traffic point are taken once; a row with neither
// an order nor a point takes no part, and another train may pass the same point.
TEST_P(TrainRouteTest, ARoutePointRepeatingAnOrderOrAPointOfItsTrainIsRefused)
{
    // This row takes order 0 and point 10 of train 1, and the first two cases each repeat one of
    // the two. Using 0 shows that it counts as an order and is not treated as missing.
    ASSERT_TRUE(Save<CRsVlakyBody>([](CRsVlakyBody& r) {
        r.m_nVlaku = 1;
        r.m_nInfraDopravny = 10;
        r.m_nPorVlakyBodu = 0;
    })) << m_strError.toStdString();
    const struct
    {
        const char* what;
        long train;
        long point;
        long order;
        bool saved;
    } cases[] = {
        {"same order 0, another point", 1, 11, 0, false},
        {"same point, another order", 1, 10, 5, false},
        {"no order and no point", 1, kPseudoNullLong, kPseudoNullLong, true},
        {"again no order and no point", 1, kPseudoNullLong, kPseudoNullLong, true},
        {"same point and order on another train", 2, 10, 0, true},
        {"new order and new point", 1, 11, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The first case, point 11 with order 0, is refused and leaves no row behind, so the last
        // case can still save point 11 with order 1.
        ExpectSaved(Save<CRsVlakyBody>([&](CRsVlakyBody& r) {
                        r.m_nVlaku = c.train;
                        r.m_nInfraDopravny = c.point;
                        r.m_nPorVlakyBodu = c.order;
                    }),
                    c.saved, u"VlakyBody"_s);
    }
    // The row saved first, the two without order and point, and the last case make 4. The row of
    // train 2 is left out by the filter.
    EXPECT_EQ(Rows(u"SELECT COUNT(*) FROM VlakyBody WHERE nVlaku = 1"_s), QStringList{u"4"_s});
}

// Sections, traction vehicles and specifications take an order once per train, and their section
// or pair of points once per train; the cars of a specification an order once per specification.
TEST_P(TrainRouteTest, TheOtherChildRowsOfATrainRefuseARepeatedOrderOrReference)
{
    Exec(u"INSERT INTO VlakyVozidla (nVlakyVozidla, gVlakyVozidla, nUzlu, IdeRadyVozidla, NazRadyVozidla) "
         "VALUES (30, 'G-HV-30', 1, '754', 'Brejlovec')"_s);
    Exec(u"INSERT INTO VlakyVozy (nVlakyVozu, gVlakyVozu, nUzlu, DruhVozu, IdeRadyVozu) VALUES "
         "(40, 'G-VV-40', 1, 0, 'Eas')"_s);
    // The helpers return the result of Save instead of checking it, so the same ones serve for the
    // rows that must succeed and for the cases that must be refused.
    const auto section = [&](long train, long useku, long order) {
        return Save<CRsVlakyUseky>([&](CRsVlakyUseky& r) {
            r.m_nVlaku = train;
            r.m_nInfraUseku = useku;
            r.m_nPorVlakyUseku = order;
        });
    };
    const auto vehicle = [&](long train, long from, long to, long order) {
        return Save<CRsVlakySpecVozidla>([&](CRsVlakySpecVozidla& r) {
            r.m_nVlaku = train;
            r.m_nInfraDopravnyZ = from;
            r.m_nInfraDopravnyDo = to;
            // Every vehicle row uses the same vehicle 30, so the accepted cases also show that a
            // train may have one vehicle series in several rows.
            r.m_nVlakyVozidla = 30;
            r.m_nPorVlakySpecVozidla = order;
        });
    };
    const auto specification = [&](long train, long from, long to, long order) {
        return Save<CRsVlakySpec>([&](CRsVlakySpec& r) {
            r.m_nVlaku = train;
            r.m_nInfraDopravnyZ = from;
            r.m_nInfraDopravnyDo = to;
            r.m_nPorVlakySpec = order;
        });
    };
    ASSERT_TRUE(section(1, 20, 1)) << m_strError.toStdString();
    ASSERT_TRUE(vehicle(1, 10, 11, 1)) << m_strError.toStdString();
    ASSERT_TRUE(specification(1, 10, 11, 1)) << m_strError.toStdString();
    // m_nKey is overwritten by the next successful save, so the key of the specification is taken
    // before any car is saved. The same applies to otherSpec, the specification of train 2.
    const long spec = m_nKey;
    const auto car = [&](long specKey, long order) {
        return Save<CRsVlakySpecVozy>([&](CRsVlakySpecVozy& r) {
            r.m_nVlakySpec = specKey;
            r.m_nVlakyVozu = 40;
            r.m_nPorVlakySpecVozu = order;
        });
    };
    ASSERT_TRUE(car(spec, 1)) << m_strError.toStdString();
    ASSERT_TRUE(specification(2, 10, 11, 1)) << m_strError.toStdString();
    const long otherSpec = m_nKey;

    // The saves are wrapped in functions so that they run in the loop and not while the table is
    // being built. Each result and its message can then be examined before the next save, under
    // the trace of its own case.
    const struct
    {
        const char* what;
        std::function<bool()> save;
        bool saved;
        QString table;
    } cases[] = {
        {"section: same order", [&] { return section(1, 21, 1); }, false, u"VlakyUseky"_s},
        {"section: same section", [&] { return section(1, 20, 2); }, false, u"VlakyUseky"_s},
        {"section: same on another train", [&] { return section(2, 20, 1); }, true, u"VlakyUseky"_s},
        {"vehicle: same order", [&] { return vehicle(1, 11, 12, 1); }, false, u"VlakySpecVozidla"_s},
        {"vehicle: same pair", [&] { return vehicle(1, 10, 11, 2); }, false, u"VlakySpecVozidla"_s},
        {"vehicle: the pair reversed", [&] { return vehicle(1, 11, 10, 3); }, true, u"VlakySpecVozidla"_s},
        {"specification: same order", [&] { return specification(1, 11, 12, 1); }, false, u"VlakySpec"_s},
        {"specification: same pair", [&] { return specification(1, 10, 11, 2); }, false, u"VlakySpec"_s},
        {"specification: new pair", [&] { return specification(1, 11, 12, 2); }, true, u"VlakySpec"_s},
        {"car: same order", [&] { return car(spec, 1); }, false, u"VlakySpecVozy"_s},
        {"car: same order, other specification", [&] { return car(otherSpec, 1); }, true, u"VlakySpecVozy"_s},
    };
    // Order matters here as well: specification 11 to 12 is first refused because order 1 is
    // taken, and is then accepted with order 2. The pair 11 to 10 passes although 10 to 11 exists,
    // because the direction is part of the pair.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectSaved(c.save(), c.saved, c.table);
    }
}

// The cars list the kind of their series by name, an empty one for a series without a kind or
// with an unknown code, also right after a row with a kind.
TEST_P(TrainRouteTest, ASpecificationCarNamesTheKindOfItsSeries)
{
    // The four series cover the outcomes: code 0 is listed as Nákladní, 1 as Osobní, and both NULL
    // and the unknown 7 as an empty text.
    Exec(u"INSERT INTO VlakyVozy (nVlakyVozu, gVlakyVozu, nUzlu, DruhVozu, IdeRadyVozu) VALUES "
         "(40, 'G-VV-40', 1, 0, 'Eas'), (41, 'G-VV-41', 1, 1, 'Bdt'), (42, 'G-VV-42', 1, NULL, 'Zzz'), "
         "(43, 'G-VV-43', 1, 7, 'Qqq')"_s);
    Exec(u"INSERT INTO VlakySpec (nVlakySpec, gVlakySpec, nUzlu, nVlaku, PorVlakySpec) VALUES "
         "(50, 'G-S-50', 1, 1, 1)"_s);
    // Series 41, which has a kind, stands directly before 42 and again before 43, which have none.
    // A name left over from the previous row would show up in rows 3 and 5.
    Exec(u"INSERT INTO VlakySpecVozy (nVlakySpecVozu, gVlakySpecVozu, nUzlu, nVlakySpec, nVlakyVozu, "
         "PorVlakySpecVozu) VALUES (60, 'G-C-60', 1, 50, 40, 1), (61, 'G-C-61', 1, 50, 41, 2), "
         "(62, 'G-C-62', 1, 50, 42, 3), (63, 'G-C-63', 1, 50, 41, 4), (64, 'G-C-64', 1, 50, 43, 5)"_s);
    CRsVlakySpecVozy cars;
    cars.Initialize();
    // The series lookup is marked as used and initialized before the fetch list is set, since that
    // list names columns of VlakyVozy.
    cars.m_pVlakyVozy->SetUsed();
    cars.m_pVlakyVozy->Initialize();
    cars.SetMultiFetch(10, u"VlakySpecVozy.PorVlakySpecVozu, VlakyVozy.IdeRadyVozu, VlakyVozy.DruhVozu"_s);
    cars.SetOrderBy(u"VlakySpecVozy.PorVlakySpecVozu"_s);
    // The fetch list holds the numeric DruhVozu, while the listing asks for varDruhVozu, the name
    // that belongs to that code.
    EXPECT_EQ(ListRows(cars, {u"PorVlakySpecVozu"_s, u"IdeRadyVozu"_s, u"varDruhVozu"_s}),
              (QStringList{u"1|Eas|Nákladní"_s, u"2|Bdt|Osobní"_s, u"3|Zzz|"_s, u"4|Bdt|Osobní"_s, u"5|Qqq|"_s}));
}

// Every operation over all tables meets a train's parents before its rows.
TEST_P(TrainRouteTest, TheTrainTablesAreListedParentsFirst)
{
    // Parents stand before their children: Vlaky before VlakyBody, and VlakySpec before
    // VlakySpecVozy. A new train table has to be added here at its place in the program's list, or
    // the test will not notice it.
    const QStringList order{
        u"Vlaky"_s,     u"VlakyVozidla"_s, u"VlakyVozy"_s, u"VlakyVozyTypy"_s,    u"VlakyVozyOrg"_s,
        u"VlakyBody"_s, u"VlakyUseky"_s,   u"VlakySpec"_s, u"VlakySpecVozidla"_s, u"VlakySpecVozy"_s};
    CQelDbBase program;
    ASSERT_TRUE(program.OpenEx(ConnectString()));
    // The filter keeps the program's own order and skips tables that are not of interest. As whole
    // lists are compared, a table that is absent or listed twice fails the test just like a wrong
    // order.
    QStringList listed;
    for (const QString& table : program.GetTableList().split(u';'))
        if (order.contains(table))
            listed << table;
    EXPECT_EQ(listed, order);
}

ZYR_INSTANTIATE_DATABASE_TESTS(TrainRouteTest);

} // namespace ZYR_UNITY_ID
} // namespace
