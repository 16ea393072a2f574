/*
 * Checks which buildings the lists show and which map objects they send to the map, using a small
 * set of organisations, addresses, workplaces and units. Each test opens a list through Open,
 * which puts the organisation keys into the context first, and compares its cells as text through
 * Rows. The map test records the attempts to open a view, so no real map is needed. Expected rows
 * follow from the keys inserted in SetUp, so a change there reaches all the tests.
 */
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/testkit/OpenInFrame.h"
#include "mapengine/view/objectfields/ShowInMap.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelShowInMapParam.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"
#include "product/entity/testkit/OpenRecorder.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/sites/RsBudovy.h"
#include "registers/sites/view/BudovyList.h"
#include "registers/sites/view/SitesTemplateIds.h"

#include <QItemSelectionModel>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The fire brigade (1) processes the town hall and the depot; the town (2) owns the store and has
// its seat at the town hall's address (another kind, neither with a postcode) and two units at
// the depot's workplaces; the police (3) has an address of the buildings' own kind at the store's.
// The garage has no address.
class BuildingListViewTest : public EntityBaseTest
{
protected:
    // Rows are inserted in the order in which they refer to each other: addresses, organisations,
    // buildings, workplaces, then units. The early return matters because a skip or fatal failure
    // in the base SetUp does not stop this function by itself.
    void SetUp() override
    {
        EntityBaseTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString node = QString::number(m_nOwnNode);
        const QString seat = QString::number(TypeKey(CRsAdresy::kOrganisationAddressGuid));
        const QString building = QString::number(TypeKey(CRsAdresy::kBuildingAddressGuid));
        // Address 20 repeats the text of 10 under the other address type, while 21 repeats 11
        // under the same type; that difference decides the two "used" cases. Only 12 has a
        // postcode. In the statement %2 is the organisation type and %3 the building type.
        Db().ExecuteSQL(u"INSERT INTO Adresy (nAdresy, gAdresy, nUzlu, nTypuAdresy, Misto, PSC, Ulice) VALUES "
                        "(10, 'G-A-10', %1, %3, 'Kolín', NULL, 'Náměstí 1'), "
                        "(11, 'G-A-11', %1, %3, 'Nymburk', NULL, 'Polní 2'), "
                        "(12, 'G-A-12', %1, %3, 'Praha', '11000', 'Dlouhá 3'), "
                        "(20, 'G-A-20', %1, %2, 'Kolín', NULL, 'Náměstí 1'), "
                        "(21, 'G-A-21', %1, %3, 'Nymburk', NULL, 'Polní 2')"_s.arg(node, seat, building));
        for (const QString& sql : {
                 u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg, nAdresy) VALUES (1, 'G-O-1', %1, 'Hasiči', NULL), "
                 "(2, 'G-O-2', %1, 'Město', 20), (3, 'G-O-3', %1, 'Policie', 21)"_s,
                 u"INSERT INTO Budovy (nBudovy, gBudovy, nUzlu, IdeBudovy, NazBudovy, nOrg, nOrgMaj, nAdresy) VALUES "
                 "(1, 'G-B-1', %1, '001', 'Radnice', 1, NULL, 10), (2, 'G-B-2', %1, '002', 'Sklad', NULL, 2, 11), "
                 "(3, 'G-B-3', %1, '003', 'Zbrojnice', 1, NULL, 12), "
                 "(4, 'G-B-4', %1, '004', 'Garáž', NULL, NULL, NULL)"_s,
                 u"INSERT INTO Pracov (nPracov, gPracov, nUzlu, IdePracov, NazPracov, nBudovy) VALUES "
                 "(1, 'G-P-1', %1, '001', 'Velín', 3), (2, 'G-P-2', %1, '002', 'Dílna', 3)"_s,
                 u"INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nUzlu, nOrg, nPracov, NazOrgStrukt) VALUES "
                 "(1, 'G-OS-1', %1, 2, 1, 'Krizový štáb'), (2, 'G-OS-2', %1, 2, 2, 'Údržba')"_s,
             })
            Db().ExecuteSQL(sql.arg(node));
    }
    // All three organisation keys are set on each call, so a 0 also wipes what an earlier case
    // left in the context.
    template <typename List> List* Open(int templateId, long org, long owner, long user)
    {
        Param().SetCurNode(m_nOwnNode);
        Param().SetCurOrg(org);
        Param().SetCurOrgMaj(owner);
        Param().SetCurOrgUziv(user);
        return OpenInFrame<CRsBudovy>(m_frames, new List, templateId, QString());
    }
    // Gives one text per row, its cells joined by "|". All rows are loaded before counting, and
    // the result is sorted, so expectations are written in sorted order and say nothing about the
    // order on screen. A missing column gives "<no column>" and so cannot pass for an empty cell.
    static QStringList Rows(CBudovyList* list, std::initializer_list<const char*> columns)
    {
        QStringList rows;
        list->LoadAllRows();
        for (int row = 0; row < list->GetRowCount(); ++row) {
            QStringList cells;
            for (const char* name : columns) {
                const int column = list->FindColumn(QString::fromLatin1(name));
                cells << (column < 0 ? u"<no column>"_s : list->GetCellText(row, column));
            }
            rows << cells.join(u'|');
        }
        rows.sort();
        return rows;
    }
};

TEST_P(BuildingListViewTest, AnOrganisationSeesTheBuildingsItProcessesOwnsOrUses)
{
    // The "used" case for organisation 2 has two paths. Its units 1 and 2 sit at workplaces 1 and
    // 2, both in building 3, which gives Zbrojnice once. Its seat, address 20, matches address 10
    // of building 1, which gives Radnice. Both postcodes there are NULL, and in SQL NULL = NULL is
    // not true, so a plain comparison of the columns would lose that pair.
    const struct
    {
        const char* opened;
        long org;
        long owner;
        long user;
        QStringList names;
    } cases[] = {
        {"all", 0, 0, 0, {u"Garáž"_s, u"Radnice"_s, u"Sklad"_s, u"Zbrojnice"_s}},
        {"processed", 1, 0, 0, {u"Radnice"_s, u"Zbrojnice"_s}},
        {"owned", 0, 2, 0, {u"Sklad"_s}},
        // Once although two of its units sit there; the seat pairs without a postcode.
        {"used", 0, 0, 2, {u"Radnice"_s, u"Zbrojnice"_s}},
        // An address of the buildings' own kind is no use of the building.
        {"used, same kind", 0, 0, 3, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opened);
        CBudovyList* list = Open<CBudovyList>(kTplBudovyList, c.org, c.owner, c.user);
        ASSERT_TRUE(list) << m_boxes.m_texts.join(u'|').toStdString();
        EXPECT_EQ(Rows(list, {"NazBudovy"}), c.names);
        // Sorted by the address text, whose columns stay unambiguous beside the organisation's addresses.
        list->GetRecordset()->SetOrderBy(u"Adresy.Misto, Adresy.PSC, Adresy.Ulice"_s);
        // Since Rows sorts, this checks that the ordered query runs and returns the same
        // buildings, not the sequence they come in.
        ASSERT_TRUE(list->Reload()) << m_boxes.m_texts.join(u'|').toStdString();
        EXPECT_EQ(Rows(list, {"NazBudovy"}), c.names);
    }
    CBudovyList* list = Open<CBudovyList>(kTplBudovyList, 0, 0, 0);
    ASSERT_TRUE(list);
    // The address text leaves out a missing postcode: "Kolín, Náměstí 1" against "Praha, 11000,
    // Dlouhá 3". Processor and owner are separate columns, so Sklad, which has only an owner,
    // shows an empty third cell, and Garáž shows its name alone.
    EXPECT_EQ(Rows(list, {"NazBudovy", "varAdresyFull", "Org.NazOrg", "OrgMaj.NazOrg"}),
              (QStringList{u"Garáž|||"_s, u"Radnice|Kolín, Náměstí 1|Hasiči|"_s, u"Sklad|Nymburk, Polní 2||Město"_s,
                           u"Zbrojnice|Praha, 11000, Dlouhá 3|Hasiči|"_s}));
    // The documents are columns of the full column set only.
    EXPECT_EQ(list->FindColumn(u"nDocCesty"_s), -1);
}

TEST_P(BuildingListViewTest, TheWarehouseListShowsABuildingOncePerWarehouseAndOnceWithoutAny)
{
    // Both warehouses belong to building 3, so it takes two rows, while the other three buildings
    // keep one row each with empty warehouse cells. A stored 'A' is shown as A and a stored 'N' as
    // an empty cell, hence "Sklad A|A|" and "Sklad B||A".
    Db().ExecuteSQL(u"INSERT INTO Sklady (nSkladu, gSkladu, nUzlu, IdeSkladu, NazSkladu, nBudovy, JeZdroje, JeProstr) "
                    "VALUES (1, 'G-S-1', %1, '001', 'Sklad A', 3, 'A', 'N'), (2, 'G-S-2', %1, '002', 'Sklad B', 3, "
                    "'N', 'A')"_s.arg(m_nOwnNode));
    CBudovySkladyList* list = Open<CBudovySkladyList>(kTplBudovySkladyList, 0, 0, 0);
    ASSERT_TRUE(list) << m_boxes.m_texts.join(u'|').toStdString();
    EXPECT_EQ(Rows(list, {"NazBudovy", "NazSkladu", "JeZdroje", "JeProstr"}),
              (QStringList{u"Garáž|||"_s, u"Radnice|||"_s, u"Sklad|||"_s, u"Zbrojnice|Sklad A|A|"_s,
                           u"Zbrojnice|Sklad B||A"_s}));
}

// The town hall's map object has coordinates, the store's has none; the depot and the garage have none.
TEST_P(BuildingListViewTest, ShowInMapTakesTheCurrentRowsMapObjectOrTheSelectedRowsOnes)
{
    // JeXY tells whether the object has coordinates: 'A' for object 6, 'N' for object 7. The
    // updates below link them to buildings 1 and 2.
    Db().ExecuteSQL(u"INSERT INTO Shp (nShp, gShp, nUzlu, NazShp, IdeShp, JeXY) VALUES "
                    "(6, 'G-S-6', %1, 'Radnice', 'R-6', 'A'), (7, 'G-S-7', %1, 'Sklad', 'S-7', 'N')"_s.arg(m_nOwnNode));
    Db().ExecuteSQL(u"UPDATE Budovy SET nShp = 6 WHERE nBudovy = 1"_s);
    Db().ExecuteSQL(u"UPDATE Budovy SET nShp = 7 WHERE nBudovy = 2"_s);
    // With building 1 current and 2 and 3 selected as well, the keys are 6 and 7, since building 3
    // has no object, and object 6 of the current row is the one singled out. With building 3
    // current, the message comes even though the selected building 1 has an object.
    const struct
    {
        long current;
        std::vector<long> alsoSelected;
        QString message;
        QString shown;
    } cases[] = {
        {3, {}, u"U budovy nebyl zadán název mapového objektu!"_s, QString()},
        {2, {}, u"Mapový objekt u budovy nemá souřadnice!"_s, QString()},
        {1, {}, QString(), u"Budovy.nShp = 6 [] kind 1 object 6"_s},
        // The messages speak of the current row only; rows without a map object are left out.
        {1, {2, 3}, QString(), u"Budovy.nShp = % [6,7] kind 1 object 6"_s},
        {3, {1}, u"U budovy nebyl zadán název mapového objektu!"_s, QString()},
    };
    COpenRecorder recorder;
    // Only the map opens; every other view is refused.
    recorder.m_onOpen = [](int nTemplateId, CZyrParamCreate*) { return nTemplateId == kCmdShowDataInMap; };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.current);
        // Messages, recorded openings and the map object kind are reset for each case; the "kind
        // 1" in an expected text can then only come from the command sent in that case.
        m_boxes.m_texts.clear();
        recorder.m_opened.clear();
        QelGetParam()->SetMapObjKind(-1);
        CBudovyList* list = Open<CBudovyList>(kTplBudovyList, 0, 0, 0);
        ASSERT_TRUE(list);
        list->LoadAllRows();
        // Rows are found by key because their position depends on the list's order; -1 means the
        // key is not listed.
        const auto rowOf = [list](long key) {
            for (int row = 0; row < list->GetRowCount(); ++row) {
                if (list->GetRowKey(row) == key)
                    return row;
            }
            return -1;
        };
        // SelectRow comes first and settles the current row. The selection model's select() then
        // adds whole rows without moving the current index, which keeps "current" and "also
        // selected" apart.
        list->SelectRow(rowOf(c.current));
        for (const long key : c.alsoSelected)
            list->selectionModel()->select(list->model()->index(rowOf(key), 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
        ZyrSendCommand(list, kCmdShowInMap);
        // A case without a message expects no box at all, and a case with one expects an empty map
        // text, so both outcomes are checked every time.
        EXPECT_EQ(m_boxes.m_texts, c.message.isEmpty() ? QStringList{} : QStringList{c.message});
        EXPECT_EQ(ShownInMap(recorder), c.shown);
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(BuildingListViewTest);

} // namespace ZYR_UNITY_ID
} // namespace
