#include "risk/threats/TrWizMapBudovy.h"

#include "product/core/testkit/RegisterRecordsetTest.h"
#include "risk/testkit/RiskTestProgress.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Map object 8 "Záplava" is an area of two parts: the triangle (100,100) (120,100) (100,120) and
// the triangle (200,200) (210,200) (200,210). Object 9 "Poušť" is an area far from every building,
// object 10 "Bod" a point. Buildings of node 1 by their first vertex: 1 inside the first part,
// 2 inside the first part's box but beyond its slanted edge, 3 between the parts (inside the
// area's box), 4 inside the second part, 5 far outside, 6 inside the first part but at an address
// of node 2, 7 whose first vertex lies outside while its second lies inside. Threat 1 "Povodeň"
// lists building 2 so far, threat 2 building 5.
class TrWizMapBudovyTest : public RegisterRecordsetTest
{
protected:
    void SetUp() override
    {
        RegisterRecordsetTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        Exec(u"INSERT INTO Shp (nShp, gShp, nUzlu, KodMapObj, NazShp, JeXY) VALUES (8, 'G-S-8', 1, 2, 'Záplava', "
             "'A'), (9, 'G-S-9', 1, 2, 'Poušť', 'A'), (10, 'G-S-10', 1, 0, 'Bod', 'A')"_s);
        // Map objects 11 to 17 are the buildings' points.
        AddShape(8, 1, 6, {{0, 100, 100}, {1, 120, 100}, {2, 100, 120}, {0, 200, 200}, {1, 210, 200}, {2, 200, 210}});
        AddShape(9, 2, 6, {{0, 900, 900}, {1, 910, 900}, {2, 900, 910}});
        AddShape(10, 3, 3, {{0, 105, 105}});
        const double points[][2] = {{105, 105}, {118, 118}, {150, 150}, {202, 202}, {500, 500}, {102, 110}, {99, 99}};
        for (int i = 0; i < 7; ++i) {
            const int shape = 11 + i;
            Exec(u"INSERT INTO Shp (nShp, gShp, nUzlu, KodMapObj, NazShp, JeXY) VALUES (%1, 'G-S-%1', 1, 0, 'B%1', "
                 "'A')"_s.arg(shape));
            std::vector<Vertex> vertices{{0, points[i][0], points[i][1]}};
            if (i == 6)
                vertices.push_back({1, 105, 105});
            AddShape(shape, shape, 3, vertices);
        }
        Exec(u"INSERT INTO Adresy (nAdresy, gAdresy, nUzlu, Misto, PSC, Ulice) VALUES (1, 'G-A-1', 1, 'Brno', "
             "'60200', 'Husova 5'), (2, 'G-A-2', 2, 'Brno', '60200', 'Husova 7')"_s);
        for (int i = 1; i <= 7; ++i)
            Exec(u"INSERT INTO Budovy (nBudovy, gBudovy, nUzlu, NazBudovy, nAdresy, nShp) VALUES (%1, 'G-B-%1', 1, "
                 "'Budova %1', %2, %3)"_s.arg(i)
                     .arg(i == 6 ? 2 : 1)
                     .arg(10 + i));
        Exec(u"INSERT INTO Ohrozeni (nOhrozeni, gOhrozeni, nUzlu, NazOhrozeni, nShp) VALUES (1, 'G-T-1', 1, "
             "'Povodeň', 8), (2, 'G-T-2', 1, 'Sucho', 9)"_s);
        Exec(u"INSERT INTO OhrozBud (nOhrozBud, gOhrozBud, nUzlu, nOhrozeni, nBudovy) VALUES (1, 'G-OB-1', 1, 1, 2), "
             "(2, 'G-OB-2', 1, 2, 5)"_s);
    }
    struct Vertex
    {
        int order;
        double x;
        double y;
    };
    // One part of the shape's object; a vertex numbered 0 after the first starts the next part.
    void AddShape(int shape, int object, int kind, const std::vector<Vertex>& vertices)
    {
        Exec(u"INSERT INTO ShpObj (nShpObj, gShpObj, nUzlu, nShp, KodShpObj) VALUES (%1, 'G-SO-%1', 1, %2, %3)"_s
                 .arg(object)
                 .arg(shape)
                 .arg(kind));
        int part = -1;
        for (const Vertex& v : vertices) {
            if (v.order == 0)
                ++part;
            const int key = object * 100 + m_nVertex++;
            Exec(u"INSERT INTO ShpObjData (nShpObjData, gShpObjData, nUzlu, nShpObj, KodSourData, Obj, Poradi, X, Y) "
                 "VALUES (%1, 'G-SD-%1', 1, %2, 1, %3, %4, %5, %6)"_s.arg(key)
                     .arg(object)
                     .arg(part)
                     .arg(v.order)
                     .arg(v.x)
                     .arg(v.y));
        }
    }
    QStringList Threatened() { return Rows(u"SELECT nOhrozeni, nBudovy FROM OhrozBud ORDER BY nOhrozeni, nBudovy"_s); }

    int m_nVertex = 0;
};

TEST_P(TrWizMapBudovyTest, TheListIsRewrittenWithTheBuildingsWhosePointLiesInsideTheArea)
{
    const QStringList kept{u"1|2"_s, u"2|5"_s};
    const struct
    {
        const char* name;
        long shape;
        bool confirmed;
        int cancelAfter;
        bool ran;
        QStringList threatened;
        QStringList shown;
    } cases[] = {
        // Building 2 lies in the part's box only, 3 in the area's box only; 6 is another node's,
        // 7 is placed by its first vertex.
        {"two parts",
         8,
         true,
         -1,
         true,
         {u"1|1"_s, u"1|4"_s, u"2|5"_s},
         {u"Podle mapové plochy byly úspěšně přidány budovy nebo areály ! (2)"_s}},
        {"no building inside",
         9,
         true,
         -1,
         true,
         {u"2|5"_s},
         {u"V mapové ploše 'Záplava, jak ji ukazuje průvodce' nebyly nalezeny žádné budovy nebo areály!"_s}},
        {"a point", 10, true, -1, false, kept, {u"Vybraný mapový objekt není plocha !"_s}},
        {"cancel in the scan", 8, true, 7, false, kept, {u"Předčasné ukončení uživatelem !"_s}},
        {"wizard cancelled", 8, false, -1, false, kept, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Exec(u"DELETE FROM OhrozBud"_s);
        Exec(u"INSERT INTO OhrozBud (nOhrozBud, gOhrozBud, nUzlu, nOhrozeni, nBudovy) VALUES (1, 'G-OB-1', 1, 1, 2), "
             "(2, 'G-OB-2', 1, 2, 5)"_s);
        RiskTestProgress progress(c.cancelAfter);
        Product().m_messages.m_messages.clear();
        long asked = 0;
        CTrWizMapBudovy command(c.shape, 1, nullptr, [&](long threat, QString& areaName) {
            asked = threat;
            areaName = u"Záplava, jak ji ukazuje průvodce"_s;
            return c.confirmed;
        });
        EXPECT_EQ(command.Execute(), c.ran);
        EXPECT_EQ(asked, 1);
        EXPECT_EQ(Threatened(), c.threatened);
        EXPECT_EQ(Product().m_messages.Texts(), c.shown);
        EXPECT_EQ(progress.m_captions,
                  c.confirmed ? QStringList{u"Vytváření seznamu budov nebo areálů"_s} : QStringList());
    }
}

TEST_P(TrWizMapBudovyTest, TheProgressCountsTheAreasVerticesAndTheCandidateBuildings)
{
    RiskTestProgress progress;
    CTrWizMapBudovy command(8, 1, nullptr, [](long, QString&) { return true; });
    ASSERT_TRUE(command.Execute());
    EXPECT_TRUE(progress.m_texts.contains(u"Probíhá příprava načítání mapové plochy ... (Prvek 6/6)"_s))
        << progress.m_texts.join(u'\n').toStdString();
    // Buildings 1 to 4 have their point within the open box of the area and an address of node 1.
    EXPECT_TRUE(progress.m_texts.contains(u"Probíhá vytváření seznamu budov ... (Budova 4/4)"_s))
        << progress.m_texts.join(u'\n').toStdString();
}

ZYR_INSTANTIATE_DATABASE_TESTS(TrWizMapBudovyTest);

} // namespace ZYR_UNITY_ID
} // namespace
