/*
 * Opens the railway list views on a test database and checks what a user would see: columns,
 * captions, rows, the map command and deletion. The fixture first inserts a small network and sets
 * the current node. A test then opens a list through Open, which also loads its rows, and reads it
 * back with Cells, Layout, ShownColumns or RowOf. Message boxes are collected in m_boxes, so tests
 * that compare a command's messages clear the texts beforehand. Many tests loop over a table of
 * cases, where state left by one case can reach the next.
 */
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrCommandTarget.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "framework/ui/testkit/OpenInFrame.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelShowInMapParam.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"
#include "product/entity/testkit/OpenRecorder.h"
#include "registers/organisations/RsSpoje.h"
#include "registers/persons/view/PersonsTemplateIds.h"
#include "registers/persons/view/addressbook/SpojeDopravnyList.h"
#include "registers/railway/infra/RsInfraDopravny.h"
#include "registers/railway/infra/RsInfraKoleje.h"
#include "registers/railway/infra/RsInfraMosty.h"
#include "registers/railway/infra/RsInfraTrate.h"
#include "registers/railway/infra/RsInfraUseky.h"
#include "registers/railway/infra/RsInfraVlecky.h"
#include "registers/railway/view/RailwayTemplateIds.h"
#include "registers/railway/view/infra/InfraDopravnyList.h"
#include "registers/railway/view/infra/InfraKolejeList.h"
#include "registers/railway/view/infra/InfraTrateList.h"
#include "registers/railway/view/infra/InfraUsekyList.h"
#include "registers/railway/view/infra/InfraVleckyList.h"
#include "registers/railway/view/structures/InfraMostyList.h"
#include "registers/railway/view/vlaky/VlakyList.h"
#include "registers/railway/view/vlaky/VlakyVozyList.h"
#include "registers/railway/view/vlaky/VlakyVozyOrgList.h"
#include "registers/railway/vlaky/RsVlaky.h"
#include "registers/railway/vlaky/RsVlakyVozy.h"
#include "registers/railway/vlaky/RsVlakyVozyOrg.h"

#include <QItemSelectionModel>
#include <functional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The shown columns of a list: their names in order.
QStringList ShownColumns(const CZyrListView& list)
{
    // Just hidden columns are left out. A column that is fetched without being shown stays in the
    // result, unlike in Layout, which drops those as well.
    QStringList names;
    for (const auto& column : list.GetDeclarations())
        if (!column->m_bHidden)
            names << column->m_strName;
    return names;
}

// Points Praha (1), Kolín (2) and Brno (3); line 010 (61) runs Praha - Kolín (section 11, mapped
// with coordinates) and Kolín - Brno (12, unmapped); line 011 (62) runs Brno - Praha (13) and is
// not mapped; the siding Cukrovar (71) has a section (14) whose map object has no coordinates, the
// siding Pila (72) none mapped. Bridges 1 and 3 lie on section 11, bridge 2 on section 12; bridge 2
// has no map object.
class InfraListViewTest : public EntityBaseTest
{
protected:
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        // A skip or a fatal failure in the base's SetUp returns here normally, so it has to be
        // checked before the database is touched.
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString node = QString::number(m_nOwnNode);
        // The statements run in order of reference: map objects, points, lines and sidings come
        // before the sections that name them, and the sections before the bridges. Each %1 becomes
        // the key of the own node.
        for (
            const QString& sql : {
                u"INSERT INTO Shp (nShp, gShp, nUzlu, NazShp, IdeShp, JeXY) VALUES (5, 'G-S-5', %1, 'Most', 'M-5', "
                "'A'), (6, 'G-S-6', %1, 'Úsek', 'U-6', 'A'), (7, 'G-S-7', %1, 'Vlečka', 'V-7', 'N')"_s,
                u"INSERT INTO InfraDopravny (nInfraDopravny, gInfraDopravny, nUzlu, IdeDopravny, NazDopravny) VALUES "
                "(1, 'G-D-1', %1, '1', 'Praha'), (2, 'G-D-2', %1, '2', 'Kolín'), (3, 'G-D-3', %1, '3', 'Brno')"_s,
                u"INSERT INTO InfraTrate (nInfraTrate, gInfraTrate, nUzlu, IdeTrate, NazTrate) VALUES "
                "(61, 'G-T-61', %1, '010', 'Praha - Brno'), (62, 'G-T-62', %1, '011', 'Brno - Praha')"_s,
                u"INSERT INTO InfraVlecky (nInfraVlecky, gInfraVlecky, nUzlu, IdeVlecky, NazVlecky) VALUES "
                "(71, 'G-V-71', %1, 'V1', 'Cukrovar'), (72, 'G-V-72', %1, 'V2', 'Pila')"_s,
                u"INSERT INTO InfraUseky (nInfraUseku, gInfraUseku, nUzlu, IdeUseku, nInfraDopravnyZ, "
                "nInfraDopravnyDo, nInfraTrate, nInfraVlecky, nShp, PorUseku) VALUES "
                "(11, 'G-U-11', %1, 'U11', 1, 2, 61, NULL, 6, 1), (12, 'G-U-12', %1, 'U12', 2, 3, 61, NULL, NULL, 2), "
                "(13, 'G-U-13', %1, 'U13', 3, 1, 62, NULL, NULL, 1), "
                "(14, 'G-U-14', %1, 'U14', 1, 3, NULL, 71, 7, 1), (15, 'G-U-15', %1, 'U15', 3, 2, NULL, 72, NULL, 1)"_s,
                u"INSERT INTO InfraMosty (nInfraMostu, gInfraMostu, nUzlu, IdeMostu, NazMostu, nInfraUseku, nShp) "
                "VALUES (1, 'G-M-1', %1, 'M1', 'Přes Labe', 11, 5), (2, 'G-M-2', %1, 'M2', 'Přes Cidlinu', 12, NULL), "
                "(3, 'G-M-3', %1, 'M3', 'Přes silnici', 11, 6)"_s,
            })
            Db().ExecuteSQL(sql.arg(node));
        // The lists take their rows by the current node, so the context must point to the node
        // under which the rows were inserted.
        Param().SetCurNode(m_nOwnNode);
    }

public:
    // Public because the lambdas in the case tables call it through an InfraListViewTest
    // reference, which protected access from a derived test class does not allow. All rows are
    // loaded at once, since the readers below go by the row count. A null result means that the
    // view did not open.
    template <typename Rs, typename List> List* Open(List* list, int templateId, const QString& filter = QString())
    {
        List* opened = OpenView<Rs>(list, templateId, filter);
        if (opened)
            opened->LoadAllRows();
        return opened;
    }

protected:
    static QStringList Cells(const CZyrListView& list, const char* column)
    {
        // A column the list lacks gives "<no column>" once for each row, so a test can expect its
        // absence: one row without NazDopravny reads as a single "<no column>". With no rows the
        // result is empty whether the column exists or not.
        QStringList cells;
        const int index = list.FindColumn(QString::fromLatin1(column));
        for (int row = 0; row < list.GetRowCount(); ++row)
            cells << (index < 0 ? u"<no column>"_s : list.GetCellText(row, index));
        return cells;
    }
    // Each shown column as "column|header string|alignment|width"; the map object's headers are the
    // map modules' strings, which this program does not load, so a header is its string id.
    static QStringList Layout(const CZyrListView& list)
    {
        QStringList layout;
        for (const auto& column : list.GetDeclarations())
            if (!column->m_bHidden && !column->m_bSelectOnly)
                layout << u"%1|%2|%3|%4"_s.arg(column->m_strName)
                              .arg(column->m_nCaptionId)
                              .arg(column->m_nFormat)
                              .arg(column->m_nWidth);
        return layout;
    }
    // Trains Ex 1 (on the map object Most, with coordinates) and Os 2 (without a map object).
    void AddTrains()
    {
        Db().ExecuteSQL(u"INSERT INTO Vlaky (nVlaku, gVlaku, nUzlu, IdeVlaku, IdePridVlaku, NazVlaku, nShp, "
                        "JePozadovan) VALUES (1, 'G-V-1', %1, 'Ex 1', '1001', 'Rychlík', 5, 'A'), "
                        "(2, 'G-V-2', %1, 'Os 2', '2002', 'Osobní', NULL, 'N')"_s.arg(m_nOwnNode));
    }
    static int RowOf(const CZyrListView& list, long key)
    {
        // Searches the loaded rows one by one and gives -1 when none has the key, so the list must
        // be loaded before a key is looked up.
        for (int row = 0; row < list.GetRowCount(); ++row) {
            if (list.GetRowKey(row) == key)
                return row;
        }
        return -1;
    }
};

// Compares the full sequence of shown columns, so an added, missing or moved column fails the
// case. Bridges are opened twice, with and without the extra columns, to show that the flag alone
// makes the difference.
TEST_P(InfraListViewTest, EachListShowsItsColumnsAndTheFullSetOnlyWhenEnumerated)
{
    // These 17 names serve two cases. The enumerated one expects them between one leading column
    // and three summaries, 21 in all.
    const QStringList bridges = {
        u"IdeMostu"_s,
        u"NazMostu"_s,
        u"IdeUseku"_s,
        u"DopravnyZ.NazDopravny"_s,
        u"DopravnyDo.NazDopravny"_s,
        u"ZacMostu"_s,
        u"DelkaMostu"_s,
        u"DelkaPremosteni"_s,
        u"MnoPoli"_s,
        u"MnoPiliru"_s,
        u"MnoOper"_s,
        u"InfraMosty.Pozn"_s,
        u"JeXY"_s,
        u"IdeShp"_s,
        u"NazShp"_s,
        u"InfraMosty.w_datupd"_s,
        u"InfraMosty.w_osoupd"_s,
    };
    const struct
    {
        const char* name;
        // The lists are of different classes, so each case carries a function that creates and
        // opens its own. Nothing is opened until the loop reaches the case.
        std::function<CZyrListView*(InfraListViewTest&)> open;
        QStringList columns;
    } cases[] = {
        {"bridges", [](InfraListViewTest& t) { return t.Open<CRsInfraMosty>(new CInfraMostyList, kTplInfraMostyList); },
         bridges},
        {"bridges enumerated",
         [](InfraListViewTest& t) {
             // The flag is set before Open, so that it is already in force when the list defines
             // its columns.
             auto* list = new CInfraMostyList;
             list->SetExtraColumnsFlag(true);
             return t.Open<CRsInfraMosty>(list, kTplInfraMostyList);
         },
         // The base's empty column leads the enumerated set.
         QStringList{u"varPrazdnySloupec"_s} + bridges +
             QStringList{u"varMostyPole"_s, u"varMostyPilire"_s, u"varMostyOpery"_s}},
        {"sections in a form",
         [](InfraListViewTest& t) { return t.Open<CRsInfraUseky>(new CInfraUsekyListCtrl, kTplInfraUsekyList); },
         {u"PorUseku"_s, u"DopravnyZ.NazDopravny"_s, u"DopravnyDo.NazDopravny"_s, u"IdeUseku"_s, u"DelkaUseku"_s,
          u"KodGvd"_s, u"MnoKoleji"_s, u"InfraUseky.Pozn"_s, u"JeXY"_s, u"IdeShp"_s, u"NazShp"_s,
          u"InfraUseky.w_datupd"_s, u"InfraUseky.w_osoupd"_s}},
        {"tracks",
         [](InfraListViewTest& t) { return t.Open<CRsInfraKoleje>(new CInfraKolejeList, kTplInfraKolejeList); },
         {u"PorKoleje"_s, u"ZacKoleje"_s, u"KonKoleje"_s, u"DelkaStavebni"_s, u"DelkaUzitna"_s, u"DelkaLoznePrace"_s,
          u"InfraKoleje.Pozn"_s, u"NapSoustava"_s, u"KodKoleje"_s, u"InfraKoleje.w_datupd"_s,
          u"InfraKoleje.w_osoupd"_s}},
        {"sidings",
         [](InfraListViewTest& t) { return t.Open<CRsInfraVlecky>(new CInfraVleckyObrList, kTplInfraVleckyObrList); },
         {u"IdeVlecky"_s, u"NazVlecky"_s, u"OrgMaj.NazOrg"_s, u"OrgUziv.NazOrg"_s, u"Pozn"_s, u"InfraVlecky.w_datupd"_s,
          u"InfraVlecky.w_osoupd"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CZyrListView* list = c.open(*this);
        ASSERT_TRUE(list) << m_boxes.m_texts.join(u'|').toStdString();
        EXPECT_EQ(ShownColumns(*list), c.columns);
        // A list may open and still complain, so an empty set of boxes is required as well.
        EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << m_boxes.m_texts.join(u'|').toStdString();
    }
}

// Checks the texts a user reads above the bridge columns, together with their alignment and width.
// The map object's headers are not loaded in this program, so those columns cannot be compared by
// text.
TEST_P(InfraListViewTest, TheBridgesShowTheirCaptionsWidthsAndAlignment)
{
    CInfraMostyList* list = Open<CRsInfraMosty>(new CInfraMostyList, kTplInfraMostyList);
    ASSERT_TRUE(list);
    QStringList layout;
    for (const auto& column : list->GetDeclarations())
        if (!column->m_bHidden)
            layout << u"%1 %2 %3"_s.arg(ZyrUiString(column->m_nCaptionId)).arg(column->m_nFormat).arg(column->m_nWidth);
    const QString left = QString::number(kColumnLeft);
    const QString right = QString::number(kColumnRight);
    const QString centre = QString::number(kColumnCentre);
    // The first eleven columns, from the bridge number to the count of abutments, are compared in
    // full.
    EXPECT_EQ(layout.mid(0, 11),
              (QStringList{u"Číslo mostu "_s + left + u" 70"_s, u"Název mostu "_s + left + u" 300"_s,
                           u"Číslo úseku "_s + left + u" 70"_s, u"Z dopravny "_s + left + u" 120"_s,
                           u"Do dopravny "_s + left + u" 120"_s, u"Poloha začátku [km] "_s + right + u" 110"_s,
                           u"Délka mostu [m] "_s + right + u" 90"_s, u"Délka přemostění [m] "_s + right + u" 115"_s,
                           u"Počet polí "_s + right + u" 70"_s, u"Počet pilířů "_s + right + u" 70"_s,
                           u"Počet opěr "_s + right + u" 70"_s}));
    // The size is asserted before an element is taken by index. Index 12 is JeXY, the thirteenth
    // column; only the end of its entry is compared, so its header text does not matter.
    ASSERT_EQ(layout.size(), 17);
    EXPECT_TRUE(layout[12].endsWith(u' ' + centre + u" 80"_s)) << layout[12].toStdString();
}

// Shows that the section in the context narrows the list and that key 0 stands for no section,
// which gives all three bridges of the node.
TEST_P(InfraListViewTest, TheBridgesOfTheContextSectionOrElseAllOfTheNode)
{
    const struct
    {
        long section;
        QStringList names;
    } cases[] = {
        {11, {u"M1"_s, u"M3"_s}},
        {12, {u"M2"_s}},
        {0, {u"M1"_s, u"M2"_s, u"M3"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.section);
        Param().SetCurInfraUseky(c.section);
        CInfraMostyList* list = Open<CRsInfraMosty>(new CInfraMostyList, kTplInfraMostyList);
        ASSERT_TRUE(list) << m_boxes.m_texts.join(u'|').toStdString();
        QStringList names = Cells(*list, "IdeMostu");
        // Sorted because the order of the rows is not the subject here; just the set of bridges
        // counts.
        names.sort();
        EXPECT_EQ(names, c.names);
    }
    // The loop ended with section 0, so the context is set again. Bridges 1 and 3 both lie on
    // section 11, which runs from Praha to Kolín, hence each name appears twice.
    Param().SetCurInfraUseky(11);
    CInfraMostyList* list = Open<CRsInfraMosty>(new CInfraMostyList, kTplInfraMostyList);
    ASSERT_TRUE(list);
    EXPECT_EQ(Cells(*list, "DopravnyZ.NazDopravny"), (QStringList{u"Praha"_s, u"Praha"_s}));
    EXPECT_EQ(Cells(*list, "DopravnyDo.NazDopravny"), (QStringList{u"Kolín"_s, u"Kolín"_s}));
}

// Joining points to sections could repeat a point for each section it touches. The cases check
// that it appears once, and that filters on the starting and on the ending line find the right
// points.
TEST_P(InfraListViewTest, ThePointsOfLinesListAPointOnceAndFindItByEitherLine)
{
    const struct
    {
        const char* name;
        QString filter;
        QStringList points;
    } cases[] = {
        // Kolín ends section 11 and starts section 12, both of line 010.
        {"all", QString(), {u"Brno"_s, u"Kolín"_s, u"Praha"_s}},
        {"starting a section of 010", u"InfraTrateZ.IdeTrate = '010'"_s, {u"Kolín"_s, u"Praha"_s}},
        {"ending a section of 010", u"InfraTrateDo.IdeTrate = '010'"_s, {u"Brno"_s, u"Kolín"_s}},
        {"on 011", u"(InfraTrateZ.IdeTrate = '011' OR InfraTrateDo.IdeTrate = '011')"_s, {u"Brno"_s, u"Praha"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CInfraDopravnyTrateList* list =
            Open<CRsInfraDopravny>(new CInfraDopravnyTrateList, kTplInfraDopravnyTrateList, c.filter);
        ASSERT_TRUE(list) << m_boxes.m_texts.join(u'|').toStdString();
        // Compared without sorting, so the list itself has to deliver the points in order of name.
        EXPECT_EQ(Cells(*list, "NazDopravny"), c.points);
        // FindColumn gives a negative index for an unknown column, so this proves that the column
        // is there, whether shown or not.
        EXPECT_GE(list->FindColumn(u"InfraDopravny.JeZakaz"_s), 0);
        EXPECT_TRUE(m_boxes.m_texts.isEmpty()) << m_boxes.m_texts.join(u'|').toStdString();
    }
}

// A list reads its records as one recordset class, so a recordset of another class has to be
// turned away before its rows are used. No view is opened: the objects are created directly and
// asked.
TEST_P(InfraListViewTest, AListRefusesARecordsetOfAnotherClass)
{
    CInfraMostyList bridges;
    CRsInfraTrate lines(&ZyrDb());
    EXPECT_FALSE(bridges.AcceptRecordset(&lines));
    CInfraDopravnyTrateList points;
    CRsInfraUseky sections(&ZyrDb());
    EXPECT_FALSE(points.AcceptRecordset(&sections));
    CRsInfraDopravny ownPoints(&ZyrDb());
    // The same list that refused the sections takes its own class afterwards, so the refusal comes
    // from the class of the recordset and leaves no lasting effect.
    EXPECT_TRUE(points.AcceptRecordset(&ownPoints));
}

// The map command has two outcomes here: one warning and no map, or the map and no warning. Each
// case therefore fills either message or shown and leaves the other empty. Bridges, sections and
// points go by their own map object, while lines and sidings go by the objects of their sections.
TEST_P(InfraListViewTest, ShowInMapTakesTheRowsMapObjectsOrTheSectionsOfLinesAndSidings)
{
    const struct
    {
        const char* name;
        std::function<CZyrListView*(InfraListViewTest&)> open;
        long current;
        std::vector<long> alsoSelected;
        QString message;
        // Holds the filter, the key list in brackets, the kind and the object to show. A single
        // row puts its key into the filter and leaves the brackets empty; several rows put % there
        // and their keys in the brackets. Bridges 1, 2 and 3 give [5,6], because bridge 2 adds no
        // key, and object 5 belongs to the current bridge 1.
        QString shown;
    } cases[] = {
        {"siding whose section has no coordinates",
         [](InfraListViewTest& t) { return t.Open<CRsInfraVlecky>(new CInfraVleckyList, kTplInfraVleckyList); },
         71,
         {},
         u"Neexistuje žádný traťový úsek vlečky, jehož mapový objekt by měl souřadnice!"_s,
         QString()},
        {"siding without a mapped section",
         [](InfraListViewTest& t) { return t.Open<CRsInfraVlecky>(new CInfraVleckyList, kTplInfraVleckyList); },
         72,
         {},
         u"Neexistuje žádný traťový úsek vlečky, který by měl mapový objekt!"_s,
         QString()},
        {"line alone",
         [](InfraListViewTest& t) { return t.Open<CRsInfraTrate>(new CInfraTrateList, kTplInfraTrateList); },
         61,
         {},
         QString(),
         u"InfraUseky.nInfraTrate = 61 [] kind 15 object 6"_s},
        {"two lines",
         [](InfraListViewTest& t) { return t.Open<CRsInfraTrate>(new CInfraTrateList, kTplInfraTrateList); },
         61,
         {62},
         QString(),
         u"InfraUseky.nInfraTrate = % [61,62] kind 15 object 6"_s},
        {"line without a mapped section",
         [](InfraListViewTest& t) { return t.Open<CRsInfraTrate>(new CInfraTrateList, kTplInfraTrateList); },
         62,
         {61},
         u"Neexistuje žádný traťový úsek na trati, který by měl mapový objekt!"_s,
         QString()},
        // Bridge 2 has no map object: skipped among the selected, refused as the current row.
        {"three bridges",
         [](InfraListViewTest& t) { return t.Open<CRsInfraMosty>(new CInfraMostyList, kTplInfraMostyList); },
         1,
         {2, 3},
         QString(),
         u"InfraMosty.nShp = % [5,6] kind 12 object 5"_s},
        {"bridge without a map object",
         [](InfraListViewTest& t) { return t.Open<CRsInfraMosty>(new CInfraMostyList, kTplInfraMostyList); },
         2,
         {1},
         u"U žel. mostu nebyl zadán název mapového objektu!"_s,
         QString()},
        {"section",
         [](InfraListViewTest& t) { return t.Open<CRsInfraUseky>(new CInfraUsekyList, kTplInfraUsekyList); },
         11,
         {},
         QString(),
         u"InfraUseky.nShp = 6 [] kind 11 object 6"_s},
        {"section without coordinates",
         [](InfraListViewTest& t) { return t.Open<CRsInfraUseky>(new CInfraUsekyList, kTplInfraUsekyList); },
         14,
         {},
         u"Mapový objekt nemá souřadnice!"_s,
         QString()},
        {"point without a map object",
         [](InfraListViewTest& t) { return t.Open<CRsInfraDopravny>(new CInfraDopravnyList, kTplInfraDopravnyList); },
         1,
         {},
         u"U dopravny nebyl zadán název mapového objektu!"_s,
         QString()},
    };
    COpenRecorder recorder;
    // Only the map opens; every other view is refused.
    recorder.m_onOpen = [](int nTemplateId, CZyrParamCreate*) { return nTemplateId == kCmdShowDataInMap; };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_boxes.m_texts.clear();
        // The recorder lives through all the cases, so its list is emptied; otherwise a refused
        // case would still find the map opened by the one before.
        recorder.m_opened.clear();
        // The parameter object is shared as well. Setting the kind to -1 makes sure that the kind
        // reported later was set by this case's command.
        QelGetParam()->SetMapObjKind(-1);
        CZyrListView* list = c.open(*this);
        ASSERT_TRUE(list) << m_boxes.m_texts.join(u'|').toStdString();
        // This makes the row current; the loop that follows only widens the selection.
        list->SelectRow(RowOf(*list, c.current));
        // Selecting through the selection model leaves the current row where it is, which matters
        // because the command treats that row differently from the others.
        for (const long key : c.alsoSelected)
            list->selectionModel()->select(list->model()->index(RowOf(*list, key), 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
        ZyrSendCommand(list, kCmdShowInMap);
        // An empty message expects no box at all, not one box with an empty text.
        EXPECT_EQ(m_boxes.m_texts, c.message.isEmpty() ? QStringList{} : QStringList{c.message});
        EXPECT_EQ(ShownInMap(recorder), c.shown);
    }
}

// Asks the lists of lines and of sections for the state of the map command, once with no rows and
// once with the first row current.
TEST_P(InfraListViewTest, ShowInMapIsEnabledOnlyWithACurrentRow)
{
    const struct
    {
        const char* name;
        QString filter;
        bool enabled;
    } cases[] = {
        {"no row", u"InfraTrate.nInfraTrate = 0"_s, false},
        {"a row", QString(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The case's filter names the table of lines, so the section list gets one of its own that
        // also asks for key 0. An empty filter suits both and is passed on as it is.
        for (CZyrListView* list : std::initializer_list<CZyrListView*>{
                 Open<CRsInfraTrate>(new CInfraTrateList, kTplInfraTrateList, c.filter),
                 Open<CRsInfraUseky>(new CInfraUsekyList, kTplInfraUsekyList,
                                     c.filter.isEmpty() ? c.filter : u"InfraUseky.nInfraUseku = 0"_s)}) {
            ASSERT_TRUE(list);
            if (c.enabled)
                list->SelectRow(0);
            // Created anew for each list, so the state set by one list cannot be read as the
            // answer of the next.
            CZyrCmdUI update(kCmdShowInMap);
            // The list has to report the command as handled even when it disables it; whether it
            // is enabled is read separately.
            ASSERT_TRUE(list->OnUpdateCommand(update));
            EXPECT_EQ(update.IsEnabled(), c.enabled);
        }
    }
}

// Praha starts sections; Kolín too, but the sections that name it are removed first.
TEST_P(InfraListViewTest, APointThatASectionNamesIsNotDeleted)
{
    // The bridges refer to sections, so they go first. The second statement removes sections 11,
    // 12 and 15, which start or end in Kolín. Sections 13 and 14 remain, and both name Praha.
    Db().ExecuteSQL(u"DELETE FROM InfraMosty"_s);
    Db().ExecuteSQL(u"DELETE FROM InfraUseky WHERE nInfraDopravnyZ = 2 OR nInfraDopravnyDo = 2"_s);
    // The order of the cases matters, because they share the database. Praha is refused first and
    // all three points stay; then Kolín is deleted and two are left. The expected refusal has a
    // no-break space before its exclamation mark.
    const struct
    {
        long point;
        QStringList messages;
        QStringList left;
    } cases[] = {
        {1,
         {u"Záznam nelze vymazat, protože na něj odkazuje záznam tabulky 'Traťové úseky'\u00a0!"_s},
         {u"Brno"_s, u"Kolín"_s, u"Praha"_s}},
        {2, {}, {u"Brno"_s, u"Praha"_s}},
    };
    m_boxes.m_answer = EZyrAnswer::Yes;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.point);
        CInfraDopravnyList* list = Open<CRsInfraDopravny>(new CInfraDopravnyList, kTplInfraDopravnyList);
        ASSERT_TRUE(list);
        // A new order takes effect with Reload, and the rows are then loaded again, so that RowOf
        // can find the point.
        list->GetRecordset()->SetOrderBy(u"NazDopravny"_s);
        ASSERT_TRUE(list->Reload());
        list->LoadAllRows();
        list->SelectRow(RowOf(*list, c.point));
        m_boxes.m_texts.clear();
        ZyrSendCommand(list, kCmdDelete);
        // The question before a deletion is recorded among the boxes too, so only texts that begin
        // as a refusal are compared.
        QStringList errors;
        for (const QString& text : m_boxes.m_texts)
            if (text.startsWith(u"Záznam nelze"_s))
                errors << text;
        EXPECT_EQ(errors, c.messages) << m_boxes.m_texts.join(u"|").toStdString();
        // A second list reads the table afresh, so the result shows what is stored and not merely
        // what the first list still displays.
        CInfraDopravnyList* reopened = Open<CRsInfraDopravny>(new CInfraDopravnyList, kTplInfraDopravnyList);
        ASSERT_TRUE(reopened);
        QStringList left = Cells(*reopened, "NazDopravny");
        left.sort();
        EXPECT_EQ(left, c.left);
    }
}

// The contacts of Praha and Brno; the point's own columns join only when the columns are enumerated.
TEST_P(InfraListViewTest, TheContactsOfAPointShowThePointOnlyWhenEnumerated)
{
    // Contact 1 belongs to Praha and contact 2 to Brno. The lists below are filtered to point 1,
    // so the second number must not appear.
    Db().ExecuteSQL(
        u"INSERT INTO Spoje (nSpoje, gSpoje, nUzlu, nInfraDopravny, nTypuSpoje, KodSpoje, JePrednosta) "
        "VALUES (1, 'G-C-1', %1, 1, %2, '972111222', 'A'), (2, 'G-C-2', %1, 3, %2, '972333444', 'N')"_s.arg(m_nOwnNode)
            .arg(TypeKey(CRsSpoje::kTelefonGuid)));
    // These eight columns are expected in both cases. The enumerated list adds one in front and
    // the point's fourteen behind, 23 in all.
    const QStringList contact = {u"NazTypu"_s,    u"KodSpoje"_s,    u"JePrednosta"_s,    u"JeVypravci"_s,
                                 u"PopisSpoje"_s, u"PorCisSpoje"_s, u"Spoje.w_datupd"_s, u"Spoje.w_osoupd"_s};
    const struct
    {
        const char* name;
        bool enumerated;
        QStringList columns;
        QStringList points;
    } cases[] = {
        {"ordinary window", false, contact, {u"<no column>"_s}},
        {"enumerated",
         true,
         QStringList{u"varPrazdnySloupec"_s} + contact +
             QStringList{u"IdeDopravny"_s, u"NazDopravny"_s, u"NazTarifni"_s, u"KodOpr"_s, u"JeTarifMisto"_s,
                         u"KodKvalif"_s, u"JeVyhybna"_s, u"JeZastavka"_s, u"JeOdbocka"_s, u"JeNakladiste"_s,
                         u"JeHradlo"_s, u"JeHlaska"_s, u"JeOdbVlecky"_s, u"JeBodVlecky"_s},
         {u"Praha"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* list = new CSpojeDopravnyList;
        // Set before opening in both cases, because it decides which columns the list defines.
        list->SetExtraColumnsFlag(c.enumerated);
        ASSERT_TRUE(Open<CRsSpoje>(list, kTplSpojeDopravnyList, u"Spoje.nInfraDopravny = 1"_s))
            << m_boxes.m_texts.join(u'|').toStdString();
        EXPECT_EQ(ShownColumns(*list), c.columns);
        EXPECT_EQ(Cells(*list, "KodSpoje"), QStringList{u"972111222"_s});
        EXPECT_EQ(Cells(*list, "JePrednosta"), QStringList{u"A"_s});
        // One row is listed, so the ordinary window gives a single "<no column>" and the
        // enumerated one gives Praha.
        EXPECT_EQ(Cells(*list, "NazDopravny"), c.points);
    }
}

// Ready-made texts for the expected layouts below, taken from the alignment constants so that the
// tests do not repeat their numbers.
const QString kLeft = QString::number(kColumnLeft);
const QString kRight = QString::number(kColumnRight);
const QString kCentre = QString::number(kColumnCentre);

// Compares the train and car holder lists with their expected entries, each made of column name,
// header string id, alignment and width.
TEST_P(InfraListViewTest, EachRollingStockListShowsItsHeadersWidthsAndAlignments)
{
    const struct
    {
        const char* name;
        std::function<CZyrListView*(InfraListViewTest&)> open;
        QStringList layout;
    } cases[] = {
        {"trains",
         [](InfraListViewTest& t) { return t.Open<CRsVlaky>(new CVlakyList, kTplVlakyList); },
         {
             u"IdeVlaku|4213|"_s + kLeft + u"|120"_s,
             u"IdePridVlaku|4192|"_s + kLeft + u"|100"_s,
             u"NazVlaku|4599|"_s + kLeft + u"|200"_s,
             u"DatOdjVychBod|4081|"_s + kLeft + u"|100"_s,
             u"JePozadovan|4251|"_s + kCentre + u"|80"_s,
             u"Vlaky.Pozn|4708|"_s + kLeft + u"|300"_s,
             u"JeXY|4293|"_s + kCentre + u"|80"_s,
             u"IdeShp|4196|"_s + kLeft + u"|100"_s,
             u"NazShp|4554|"_s + kLeft + u"|200"_s,
             u"Vlaky.w_datupd|5031|"_s + kLeft + u"|120"_s,
             u"Vlaky.w_osoupd|5032|"_s + kLeft + u"|120"_s,
         }},
        {"car holders",
         [](InfraListViewTest& t) { return t.Open<CRsVlakyVozyOrg>(new CVlakyVozyOrgList, kTplVlakyVozyOrgList); },
         {
             u"IdeRadyVozu|4194|"_s + kLeft + u"|100"_s,
             u"NazRadyVozu|4548|"_s + kLeft + u"|250"_s,
             u"IdeTypuVozu|4206|"_s + kLeft + u"|100"_s,
             u"NazOrgDrzitele|4516|"_s + kLeft + u"|250"_s,
             u"NazOrgVlastnika|4529|"_s + kLeft + u"|250"_s,
             u"VlakyVozyOrg.MnoVozu|4444|"_s + kRight + u"|80"_s,
             u"NazTypuVozu|4589|"_s + kLeft + u"|200"_s,
             u"NazOrgVyrobce|4530|"_s + kLeft + u"|200"_s,
             u"VlakyVozyOrg.w_datupd|5031|"_s + kLeft + u"|120"_s,
             u"VlakyVozyOrg.w_osoupd|5032|"_s + kLeft + u"|120"_s,
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CZyrListView* list = c.open(*this);
        ASSERT_TRUE(list) << m_boxes.m_texts.join(u'|').toStdString();
        const QStringList layout = Layout(*list);
        // Only the end of the layout is compared, so columns that a base puts in front are let
        // through. If twelve columns were found and eleven expected, first would be 1 and the
        // comparison would begin at the second. A list shorter than expected makes it negative and
        // stops the case.
        const qsizetype first = layout.size() - c.layout.size();
        ASSERT_GE(first, 0) << layout.join(u'\n').toStdString();
        EXPECT_EQ(layout.mid(first), c.layout);
    }
}

// The car series list names the kind second, shows the load area and volume as numbers, ends with
// the audit columns and fetches the kind's number unseen; the rows come in the order of their keys.
TEST_P(InfraListViewTest, TheCarSeriesListShowsTheKindSecondAndFetchesItsNumberUnseen)
{
    // The four rows cover the kinds 1, NULL, 0 and 7. The first and the third have a name, while
    // an absent kind and the 7 must both come out empty.
    Db().ExecuteSQL(u"INSERT INTO VlakyVozy (nVlakyVozu, gVlakyVozu, nUzlu, DruhVozu, IdeRadyVozu) VALUES "
                    "(1, 'G-VV-1', %1, 1, 'Bdmtee'), (2, 'G-VV-2', %1, NULL, 'Eas'), (3, 'G-VV-3', %1, 0, 'Zaes'), "
                    "(4, 'G-VV-4', %1, 7, 'Xx')"_s.arg(m_nOwnNode));
    CVlakyVozyList* list = Open<CRsVlakyVozy>(new CVlakyVozyList, kTplVlakyVozyList);
    ASSERT_TRUE(list) << m_boxes.m_texts.join(u'|').toStdString();
    const QStringList layout = Layout(*list);
    // Columns in front of the series number are skipped. indexOf gives -1 if that exact entry is
    // missing, and the assertion then prints the layout found.
    const qsizetype first = layout.indexOf(u"IdeRadyVozu|4194|"_s + kLeft + u"|90"_s);
    ASSERT_GE(first, 0) << layout.join(u'\n').toStdString();
    EXPECT_EQ(layout.mid(first, 4),
              (QStringList{u"IdeRadyVozu|4194|"_s + kLeft + u"|90"_s, u"varDruhVozu|4120|"_s + kLeft + u"|80"_s,
                           u"NazRadyVozu|4548|"_s + kLeft + u"|200"_s, u"Pozn|4703|"_s + kLeft + u"|200"_s}));
    // Counted from the series number to the end, so leading columns do not change the 46.
    EXPECT_EQ(layout.size() - first, 46);
    EXPECT_TRUE(layout.contains(u"LoznaPlochaVozu|4357|"_s + kRight + u"|110"_s));
    EXPECT_TRUE(layout.contains(u"LoznyProstorVozu|4359|"_s + kRight + u"|110"_s));
    EXPECT_EQ(layout.back(), u"VlakyVozy.w_osoupd|5032|"_s + kLeft + u"|120"_s);
    ASSERT_FALSE(list->GetDeclarations().empty());
    // The last declaration is the unseen kind number, while the last entry of the layout is an
    // audit column. Both hold, because Layout leaves out select-only columns.
    EXPECT_EQ(list->GetDeclarations().back()->m_strName, u"DruhVozu"_s);
    EXPECT_TRUE(list->GetDeclarations().back()->m_bSelectOnly);
    // A passenger series is named so, one without a kind or with one past the list shows none.
    EXPECT_EQ(Cells(*list, "IdeRadyVozu"), (QStringList{u"Bdmtee"_s, u"Eas"_s, u"Zaes"_s, u"Xx"_s}));
    EXPECT_EQ(Cells(*list, "varDruhVozu"), (QStringList{u"Osobní"_s, QString(), u"Nákladní"_s, QString()}));
}

// The map object is outer-joined: a train without one is listed with empty map columns.
TEST_P(InfraListViewTest, ATrainWithoutAMapObjectShowsEmptyMapColumns)
{
    // Train 1 stands on map object 5 of the fixture and train 2 on none. An inner join would drop
    // the second, so the assertion on both names checks the join before the cells are compared.
    AddTrains();
    CVlakyList* list = Open<CRsVlaky>(new CVlakyList, kTplVlakyList);
    ASSERT_TRUE(list) << m_boxes.m_texts.join(u'|').toStdString();
    ASSERT_EQ(Cells(*list, "IdeVlaku"), (QStringList{u"Ex 1"_s, u"Os 2"_s}));
    // A null QString equals an empty one, so this expects an empty cell and does not tell the two
    // apart.
    EXPECT_EQ(Cells(*list, "JeXY"), (QStringList{u"A"_s, QString()}));
    EXPECT_EQ(Cells(*list, "IdeShp"), (QStringList{u"M-5"_s, QString()}));
    EXPECT_EQ(Cells(*list, "NazShp"), (QStringList{u"Most"_s, QString()}));
    EXPECT_EQ(Cells(*list, "IdePridVlaku"), (QStringList{u"1001"_s, u"2002"_s}));
}

// Supplies the database parameters for the TEST_P definitions above, which by themselves do not
// run.
ZYR_INSTANTIATE_DATABASE_TESTS(InfraListViewTest);

} // namespace ZYR_UNITY_ID
} // namespace
