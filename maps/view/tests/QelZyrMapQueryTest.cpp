#include "framework/platform/values/Cp1250.h"
#include "mapengine/objects/TrUpdShp.h"
#include "mapengine/view/layers/MapShpMemory.h"
#include "maps/view/tests/QelZyrMapViewTest.h"
#include "product/entity/QelParamCreate.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Map objects of the own node: a point "Studna", an area "Rybníky" of two parts and a segment
// "Potok", on a profile with styles for points and areas only.
class QelZyrMapQueryTest : public QelZyrMapViewTest
{
protected:
    void SetUp() override
    {
        QelZyrMapViewTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        m_nPoint = Store(-1, u"Studna"_s, 0, {{-750000, -1050000}});
        m_nArea = Store(-1, u"Rybníky"_s, 2, {{-751000, -1051000}, {-750500, -1051000}, {-750500, -1050500}});
        Store(m_nArea, u"Rybníky"_s, 2, {{-749000, -1049000}, {-748500, -1049000}, {-748500, -1048500}});
        m_nSegment = Store(-1, u"Potok"_s, 1, {{-752000, -1052000}, {-751000, -1051500}, {-750000, -1051800}});
        Style(11, QString(), QString());
        Style(21, u"KodBarvy, JeNadpis"_s, u"255, 'A'"_s);
        Profile(1, u"Vodní zdroje"_s, {u"kraje.shp|10|||11||A"_s});
        Exec(u"INSERT INTO MapPodklDat (nMapPodklDat, gMapPodklDat, nMapPodkl, KodTypuDat, nMapAtrib, nUzlu) VALUES "
             "(31, 'G-D-31', 1, 100, 21, %1), (32, 'G-D-32', 1, 102, 21, %1)"_s.arg(m_nOwnNode));
    }
    long Store(long nShp, const QString& name, long kind, std::vector<QPointF> points)
    {
        CTrUpdShp command(nShp, nullptr);
        command.m_strNazShp = name;
        command.m_nKodMapObj = kind;
        command.m_points = std::move(points);
        EXPECT_TRUE(command.Execute()) << command.GetErrorText().toStdString();
        return command.m_nShp;
    }
    static CQelZyrMapQuery Query(long type, const QString& condition, const QString& key = u"mapa"_s)
    {
        return CQelZyrMapQuery(type, key, u"Shp.gShp AS gItem,Shp.NazShp AS Label,%1 as KodTypuDat"_s.arg(type),
                               condition, -1, -1, u"nShp"_s, u"Shp"_s);
    }
    CQelZyrMapView* OpenWith(std::vector<CQelZyrMapQuery> queries)
    {
        CQelParamCreate request;
        request.m_nMapProfile = 1;
        request.m_pMapQueries = std::make_shared<std::vector<CQelZyrMapQuery>>(std::move(queries));
        return Open(request);
    }
    // Each object of the layer of the name: its key and its label text.
    QStringList Objects(const QString& name) const
    {
        QStringList objects;
        for (int index : m_pView->GetDrawingOrder()) {
            const CMapLayerEntry* entry = m_pView->GetEntry(index);
            const auto* layer = dynamic_cast<const CMapShpMemory*>(entry->GetLayer());
            if (entry->GetName() != name || !layer)
                continue;
            const CMapMemoryObjects& held = layer->GetObjects();
            const int count = held.GetObjectCount() ? held.GetObjectCount() : held.GetPointCount();
            for (int i = 0; i < count; ++i)
                objects << u"%1 %2"_s.arg(layer->GetObjectKey(i)).arg(Cp1250::Decode(held.GetText(i)));
        }
        return objects;
    }

    long m_nPoint = 0;
    long m_nArea = 0;
    long m_nSegment = 0;
};

// Every part of a map object is one object of its query's layer, with the map object's key and
// name; a type without a data layer in the profile says so and draws in a new style's defaults.
TEST_P(QelZyrMapQueryTest, EachPartOfAMapObjectIsDrawnWithItsKeyAndLabel)
{
    OpenWith({Query(100, u"Shp.nShp = %1"_s.arg(m_nPoint)), Query(102, u"Shp.nShp = %1"_s.arg(m_nArea)),
              Query(101, u"Shp.nShp = %1"_s.arg(m_nSegment))});
    EXPECT_EQ(Objects(u"BODY"_s), QStringList{u"%1 Studna"_s.arg(m_nPoint)});
    EXPECT_EQ(Objects(u"PLOCHY"_s), (QStringList{u"%1 Rybníky"_s.arg(m_nArea), u"%1 Rybníky"_s.arg(m_nArea)}));
    EXPECT_EQ(Objects(u"USEKY"_s), QStringList{u"%1 Potok"_s.arg(m_nSegment)});
    EXPECT_EQ(m_boxes.m_texts,
              QStringList{u"Nepodařilo se najít definici barev pro typ 'Úseky', barvy je nutné dodefinovat v záložce "
                          "'Datové vrstvy' v mapových profilech !"_s});
}

// A query of points that meets an area draws only its points; a query added again with the same
// key and condition replaces the first at the end of the list.
TEST_P(QelZyrMapQueryTest, AQueryLayerTakesTheKindOfItsFirstRowAndEqualQueriesMoveToTheEnd)
{
    OpenWith({Query(100, u"Shp.nShp IN (%1, %2)"_s.arg(m_nPoint).arg(m_nArea))});
    EXPECT_EQ(Objects(u"BODY"_s), QStringList{u"%1 Studna"_s.arg(m_nPoint)});

    CQelZyrMapDoc* document = m_pView->GetQelMapDocument();
    document->AddQuery(Query(102, u"Shp.nShp = %1"_s.arg(m_nArea), u"plochy"_s));
    document->AddQuery(Query(100, u"Shp.nShp = %1"_s.arg(m_nPoint), u"plochy"_s));
    document->AddQuery(Query(102, u"Shp.nShp = %1"_s.arg(m_nArea), u"plochy"_s));
    QStringList order;
    for (const CQelZyrMapQuery& query : document->GetQueries())
        order << query.GetKeyText() + u':' + query.GetCondition();
    EXPECT_EQ(order, (QStringList{u"mapa:Shp.nShp IN (%1, %2)"_s.arg(m_nPoint).arg(m_nArea),
                                  u"plochy:Shp.nShp = %1"_s.arg(m_nPoint), u"plochy:Shp.nShp = %1"_s.arg(m_nArea)}));
}

// Hiding the data objects takes every named layer and empties the list; with no query it only warns.
TEST_P(QelZyrMapQueryTest, HidingDataObjectsLeavesTheBaseFiles)
{
    OpenWith({});
    m_pView->OnCommand(3552, 0);
    EXPECT_EQ(m_boxes.m_texts, QStringList{u"V mapě není zobrazen žádný datový objekt !"_s});
    EXPECT_EQ(Layers().size(), 1);

    m_frames.clear();
    m_boxes.m_texts.clear();
    OpenWith({Query(100, u"Shp.nShp = %1"_s.arg(m_nPoint)), Query(102, u"Shp.nShp = %1"_s.arg(m_nArea))});
    EXPECT_EQ(Layers().size(), 3);
    m_pView->OnCommand(3552, 0);
    EXPECT_EQ(Layers(), QStringList{u"kraje.shp -1..-1"_s});
    EXPECT_TRUE(m_pView->GetQelMapDocument()->GetQueries().empty());
    EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << m_boxes.m_texts.join(u'|').toStdString();
}

ZYR_INSTANTIATE_DATABASE_TESTS(QelZyrMapQueryTest);

} // namespace ZYR_UNITY_ID
} // namespace
