/*
 * Checks the map-object search pages by filling in criteria, finishing them and comparing the SQL
 * condition and the list template that result. Seed writes one group row per database, and the
 * expected conditions are built around its key and the own node. Some tests finish the page as a
 * plain search, others run it inside the map-drawing wizard, where Next moves on with the
 * condition. The last one replaces the fixture's sheet with a subclass that supplies a current map
 * object, so that the criteria come from that object.
 */
#include "maps/view/search/WizQMapShp.h"

#include "mapengine/objects/RsShp.h"
#include "mapengine/view/MapEngineTemplateIds.h"
#include "maps/view/MapsControlIds.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelControlIds.h"
#include "query/view/testkit/WizQPageTestSupport.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

class WizQMapShpTest : public WizQPageTest
{
public:
    void Seed() override
    {
        // The %1 stands for the own node's key; the fixed key 51 comes back in the expected
        // condition when the group is chosen by its name.
        ExecuteWithOwnNode(
            {u"INSERT INTO ShpSkup (nShpSkup, gShpSkup, nUzlu, NazShpSkup) VALUES (51, 'H1', %1, 'Vodní toky')"_s});
    }
};

TEST_P(WizQMapShpTest, EachPageComposesItsConditionAndOpensItsList)
{
    const QString node = QString::number(m_nOwnNode);
    // The typed d'a becomes '%D''A%': upper-cased, its quote doubled, matched anywhere. The code
    // Ab keeps its case and is matched from the start, 'Ab%'.
    const SWizQFinished<WizQMapShpTest> cases[] = {
        {"map points: every criterion", kQryMapShpBody,
         [](auto& t) {
             t.Choose(kNodeControl, u"Vlastní uzel"_s);
             t.Choose(kNazShpSkup, u"Vodní toky"_s);
             t.Check(kJeXY);
             t.Type(kNazShp, u"d'a"_s);
             t.Type(kIdeShp, u"Ab"_s);
             t.Type(kPozn, u"x"_s);
         },
         u"Shp.nUzlu = %1 AND ShpSkup.nShpSkup = 51 AND Shp.JeXY = 'A' AND {fn UCASE(Shp.NazShp)} LIKE '%D''A%' "
         u"{escape '\\'} AND "
         "Shp.IdeShp LIKE 'Ab%' {escape '\\'} AND {fn UCASE(Shp.Pozn)} LIKE '%X%' {escape '\\'}"_s.arg(node),
         kTplShpBodyList},
    };
    ExpectEachFinished(cases);
}

TEST_P(WizQMapShpTest, EveryPageRunsItsFullestConditionOverTheTablesOfItsAliases)
{
    ExpectFullestConditionsRun({
        {kQryMapShpBody, u"Shp"_s},
        {kQryMapShpUseky, u"Shp"_s},
        {kQryMapShpPlochy, u"Shp"_s},
    });
}

TEST_P(WizQMapShpTest, TheSearchCodeOfAMapObjectKindWinsOverTheRememberedKind)
{
    ASSERT_NE(Show(kQryMapShpBody), nullptr);
    EXPECT_EQ(Text(kKodMapObj), u"Bod"_s);
    EXPECT_EQ(Finish().templateId, kTplShpBodyList);
    // The order of the rows matters: the third picks a kind against its own search code, and the
    // fourth then shows that this choice does not carry over to the next search.
    const struct
    {
        int code;
        QString kind; // chosen on the page before Finish; empty: left as the code set it
        int templateId;
    } cases[] = {
        {kQryMapShpPlochy, QString(), kTplShpPlochyList},
        {kQryMapShpUseky, QString(), kTplShpUsekyList},
        {kQryMapShpPlochy, u"Úsek"_s, kTplShpUsekyList},
        {kQryMapShpBody, QString(), kTplShpBodyList},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        ASSERT_NE(Show(c.code), nullptr);
        if (!c.kind.isEmpty())
            Choose(kKodMapObj, c.kind);
        EXPECT_EQ(Finish().templateId, c.templateId);
    }
    ASSERT_NE(Show(kQryMapShpBody), nullptr);
    Choose(kKodMapObj, QString());
    EXPECT_EQ(Finish().templateId, 0) << "no kind shown: nothing opens";
    EXPECT_TRUE(m_pSheet->isVisible()) << "and the page stays open";
}

TEST_P(WizQMapShpTest, InTheMapDrawingWizardThePagesMoveOnWithTheirCondition)
{
    // An untouched page must move on too, with an empty condition.
    const SWizQMapStep<WizQMapShpTest> cases[] = {
        {kQryMapShpUseky, [](auto&) {}, QString()},
        {kQryMapShpUseky, [](auto& t) { t.Type(kIdeShp, u"U1"_s); }, u"Shp.IdeShp LIKE 'U1%' {escape '\\'}"_s},
    };
    ExpectEachMovesOnInMapWizard(cases);
}

// The map-drawing wizard started for a map object.
class CMapObjectDrawingSheet : public CWizQMapDrawingSheet
{
public:
    // The sheet answers with its own member, so the object's fields are to be filled before the
    // page is created and started.
    const CRsShp* GetCurrentMapObject() const override { return &m_object; }
    CRsShp m_object;
};

TEST_P(WizQMapShpTest, DrawingAMapObjectTheSearchStartsFromIt)
{
    auto sheet = std::make_unique<CMapObjectDrawingSheet>();
    sheet->m_object.m_nUzlu = m_nOwnNode;
    sheet->m_object.m_strNazShp = u"Jez"_s;
    sheet->m_object.m_strIdeShp = u"J1"_s;
    // Taken before the move, since the derived interface is still needed once m_pSheet owns the
    // sheet.
    CMapObjectDrawingSheet* drawing = sheet.get();
    m_pSheet = std::move(sheet);
    drawing->SetQueryId(kQryMapShpBody);
    drawing->CreateQueryPage();
    CWizQPage* page = drawing->GetQueryPage();
    ASSERT_NE(page, nullptr);
    page->SetNextPage(8436);
    drawing->Start();
    // OnWizardNext must give back the number passed to SetNextPage.
    EXPECT_EQ(page->OnWizardNext(), 8436);
    EXPECT_EQ(
        page->GetCaptionText(),
        u"Shp.nUzlu = %1 AND {fn UCASE(Shp.NazShp)} LIKE '%JEZ%' {escape '\\'} AND Shp.IdeShp LIKE 'J1%' {escape '\\'}"_s
            .arg(m_nOwnNode));
}

ZYR_INSTANTIATE_DATABASE_TESTS(WizQMapShpTest);

} // namespace ZYR_UNITY_ID
} // namespace
