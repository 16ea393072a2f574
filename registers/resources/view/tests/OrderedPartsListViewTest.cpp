#include "framework/data/database/ZyrTableDdl.h"
#include "framework/data/recordset/ZyrSelect.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/testkit/RegisterViewTest.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"
#include "registers/organisations/view/structure/OrgStruktList.h"
#include "registers/persons/RsOsoby.h"
#include "registers/persons/view/PersonsTemplateIds.h"
#include "registers/persons/view/addressbook/OsobyList.h"
#include "registers/persons/view/functions/OsobyFunkceOrgList.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsProstr.h"
#include "registers/resources/view/ResourcesTemplateIds.h"
#include "registers/resources/view/catalogue/ProstrList.h"
#include "registers/resources/view/means/ZdrojeProstrList.h"

#include <functional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The lists whose sort leads through a joined table, on rows that part it every way: without the
// joined row, of a joined row without a name, of two joined rows of one name (one of another node),
// of equal names, without a node, and of another node, which the node's list leaves out; a person
// of two functions gives two rows of one sort value.
class OrderedPartsListViewTest : public RegisterViewTest
{
protected:
    void SetUp() override
    {
        RegisterViewTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        const QString own = QString::number(m_nOwnNode);
        const QString other = QString::number(m_nOwnNode + 1);
        for (
            const QString& sql : {
                u"INSERT INTO Org (nOrg, gOrg, NazOrg, nUzlu) VALUES (10, 'O10', 'Beta', %1), "
                "(11, 'O11', 'Alfa', %1), (12, 'O12', 'Alfa', %2), (13, 'O13', NULL, %1), (14, 'O14', 'Čáp', %1)"_s,
                u"INSERT INTO Osoby (nOsoby, gOsoby, IdeOsoby, Prijmeni, Jmeno, nOrg, nUzlu) VALUES "
                "(30, 'P30', 'I30', 'Novák', 'Jan', 10, %1), (31, 'P31', 'I31', 'Novák', 'Jan', 10, %1), "
                "(32, 'P32', 'I32', 'Novák', 'Jan', NULL, %1), (33, 'P33', 'I33', 'Novák', 'Jan', NULL, NULL), "
                "(34, 'P34', 'I34', 'Adam', 'Eva', 11, %1), (35, 'P35', 'I35', 'Adam', 'Eva', 12, %1), "
                "(36, 'P36', 'I36', 'Zeman', NULL, 13, %1), (37, 'P37', 'I37', 'Černý', 'Petr', NULL, %1), "
                "(38, 'P38', 'I38', 'Bílý', 'Ivo', 10, %2), (39, 'P39', 'I39', 'Dvořák', 'Karel', 11, NULL), "
                "(40, 'P40', 'I40', 'Cibulka', 'Jan', 14, %1), (41, 'P41', 'I41', NULL, 'Xaver', 10, %1), "
                "(42, 'P42', 'I42', 'Adam', 'Eva', NULL, NULL)"_s,
                // Items of one name within a node, as a database from before the rule was held keeps them.
                u"DROP INDEX UX_Prostr_NazProstr"_s,
                u"INSERT INTO Typy (nTypu, gTypu, NazTypu) VALUES (9001, 'T9001', 'Vybavení'), "
                "(9002, 'T9002', 'Vybavení'), (9003, 'T9003', NULL)"_s,
                u"INSERT INTO Prostr (nProstr, gProstr, NazProstr, nTypuProstr, JeZruseno, nUzlu) VALUES "
                "(20, 'M20', 'Deka', 9001, 'N', %1), (21, 'M21', 'Deka', 9001, 'N', %1), "
                "(22, 'M22', 'Deka', 9002, 'N', %1), (23, 'M23', 'Deka', NULL, 'N', %1), "
                "(24, 'M24', 'Deka', NULL, 'N', NULL), (25, 'M25', 'Lano', 9003, 'N', %1), "
                "(26, 'M26', 'Áčko', 9001, 'N', %2), (27, 'M27', 'Člun', 9002, 'N', NULL), "
                "(28, 'M28', NULL, 9001, 'N', %1), (29, 'M29', 'Bedna', NULL, 'N', %1)"_s,
                // Means resources: without an item (with a node and without), of the nameless item, of an item of
                // another node, three of one item and one of another item of the same name; a force of no item
                // and a resource of another node, which the list leaves out.
                u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, IdeAnZdroje, NazAnZdroje, KodTypu, nProstr, nUzlu) "
                u"VALUES "
                "(90, 'R90', 'Z90', 'N90', 1, 20, %1), (91, 'R91', 'Z91', 'N91', 1, 21, %1), "
                "(92, 'R92', 'Z92', 'N92', 1, 22, %1), (93, 'R93', 'Z93', 'N93', 1, NULL, %1), "
                "(94, 'R94', 'Z94', 'N94', 1, 23, NULL), (95, 'R95', 'Z95', 'N95', 1, 20, %2), "
                "(96, 'R96', 'Z96', 'N96', 0, NULL, %1), (97, 'R97', 'Z97', 'N97', 1, 28, %1), "
                "(98, 'R98', 'Z98', 'N98', 1, 26, %1), (99, 'R99', 'Z99', 'N99', 1, 29, %1), "
                "(100, 'R100', 'Z100', 'N100', 1, 20, %1), (101, 'R101', 'Z101', 'N101', 1, NULL, NULL), "
                "(102, 'R102', 'Z102', 'N102', 1, 25, %1)"_s,
                // Units below one root (which the list leaves out): of equal outlines, without an outline, of
                // no organisation, of the nameless one, of both organisations of one name, of no node.
                u"INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, IdeOrgStrukt, NazOrgStrukt, WbsOrgStrukt, nOrg, "
                "nOrgStruktVys, nUzlu) VALUES (50, 'U50', 'U50', 'Kořen', '1', 10, NULL, %1), "
                "(51, 'U51', 'U51', 'Sklad', '1.1', 10, 50, %1), (52, 'U52', 'U52', 'Dílna', '1.1', 10, 50, %1), "
                "(53, 'U53', 'U53', 'Sklad', '1.2', 11, 50, %1), (54, 'U54', 'U54', 'Sklad', '1.1', 12, 50, %1), "
                "(55, 'U55', 'U55', 'Sklad', '2', NULL, 50, %1), (56, 'U56', 'U56', 'Sklad', '1', 13, 50, %1), "
                "(57, 'U57', 'U57', 'Sklad', NULL, 10, 50, %1), (58, 'U58', 'U58', 'Sklad', '1.1', 11, 50, %2), "
                "(59, 'U59', 'U59', 'Sklad', '1.10', 14, 50, NULL), (60, 'U60', 'U60', 'Sklad', '1', NULL, 50, NULL)"_s,
                // Groups of one identifier (one of another node), a group without one and another group.
                u"INSERT INTO Skupiny (nSkupiny, gSkupiny, IdeSkupiny, nUzlu) VALUES (110, 'S110', 'Hasiči', %1), "
                "(111, 'S111', 'Hasiči', %2), (112, 'S112', 'Auta', %1), (113, 'S113', NULL, %1)"_s,
                // Means resources without an item, which sort next by group, organisation and unit: in each group,
                // in none, of the group without an identifier, of the organisations of one name and the nameless
                // one, of none, of units of one name and of none, two of all alike, one without a node; and one of
                // another node and a force, which the list leaves out.
                u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, IdeAnZdroje, NazAnZdroje, KodTypu, nProstr, nSkupiny, "
                "nOrg, nOrgStrukt, nUzlu) VALUES "
                "(103, 'R103', 'Z103', 'N103', 1, NULL, 110, 10, 51, %1), "
                "(104, 'R104', 'Z104', 'N104', 1, NULL, 111, 11, NULL, %1), "
                "(105, 'R105', 'Z105', 'N105', 1, NULL, 110, 11, 52, %1), "
                "(106, 'R106', 'Z106', 'N106', 1, NULL, 112, NULL, NULL, %1), "
                "(107, 'R107', 'Z107', 'N107', 1, NULL, 113, 14, NULL, %1), "
                "(108, 'R108', 'Z108', 'N108', 1, NULL, NULL, 12, 53, %1), "
                "(109, 'R109', 'Z109', 'N109', 1, NULL, NULL, 11, 51, %1), "
                "(110, 'R110', 'Z110', 'N110', 1, NULL, NULL, 11, 53, %1), "
                "(111, 'R111', 'Z111', 'N111', 1, NULL, NULL, NULL, 52, %1), "
                "(112, 'R112', 'Z112', 'N112', 1, NULL, NULL, NULL, 50, %1), "
                "(113, 'R113', 'Z113', 'N113', 1, NULL, NULL, 13, NULL, %1), "
                "(114, 'R114', 'Z114', 'N114', 1, NULL, 110, 10, 51, %2), "
                "(115, 'R115', 'Z115', 'N115', 1, NULL, 112, NULL, NULL, NULL), "
                "(116, 'R116', 'Z116', 'N116', 0, NULL, 110, 10, 51, %1), "
                "(117, 'R117', 'Z117', 'N117', 1, NULL, 110, 10, 51, %1)"_s,
                u"INSERT INTO Funkce (nFunkce, gFunkce, NazFunkce, nOrgStrukt, nUzlu) VALUES "
                "(70, 'F70', 'Ředitel', 51, %1), (71, 'F71', 'Zástupce', 53, %1), (72, 'F72', NULL, 51, %1)"_s,
                u"INSERT INTO OsobyFunkce (nOsobyFunkce, gOsobyFunkce, nOsoby, nFunkce, JeHlavni, nUzlu) VALUES "
                "(80, 'A80', 30, 70, 'A', %1), (81, 'A81', 30, 71, 'N', %1), (82, 'A82', 34, 70, 'A', %1), "
                "(83, 'A83', 35, 72, 'A', NULL), (84, 'A84', 37, 70, 'A', %2), (85, 'A85', 36, 71, 'N', %1)"_s,
            })
            Db().ExecuteSQL(QString(sql).replace(u"%1"_s, own).replace(u"%2"_s, other));
    }
    template <typename List, typename Recordset> CZyrListView* OpenSorted(int templateId)
    {
        // Each list spends the node of its context.
        Param().SetCurNode(m_nOwnNode);
        auto* list = new List;
        return Open(list, templateId, std::make_unique<Recordset>()) ? list : nullptr;
    }
};

// A list sorted through a joined table: how it opens, the rows it holds, the sorts read as ordered parts (first, ""
// the list's own), those read as written, and where given, the order of one column's cells in the list's own sort.
struct SOrderedList
{
    const char* name = nullptr;
    std::function<CZyrListView*()> open{};
    qsizetype rows = 0;
    QStringList partsSorts{};
    QStringList plainSorts{};
    QString column{};
    QString cells{};
};

TEST_P(OrderedPartsListViewTest, EveryListSortedThroughAJoinedTableReadsTheRowsOfThePlainStatementInItsOrder)
{
    const SOrderedList lists[] = {
        {.name = "persons",
         .open = [this] { return OpenSorted<COsobyList, CRsOsoby>(kTplOsobyList); },
         .rows = 12,
         .partsSorts = {QString(), u"NazOrg, Prijmeni, Jmeno"_s, u"NazOrg, Prijmeni, Jmeno DESC"_s,
                        u"NazOrg DESC, Prijmeni, Jmeno"_s},
         // A sort that begins with a column of the persons' own comes by that column's index.
         .plainSorts = {u"IdeOsoby, Prijmeni, Jmeno, NazOrg"_s},
         // The node's rows and those without a node, by organisation (none first), surname, name and key.
         .column = u"IdeOsoby"_s,
         .cells = u"I42 I33 I39 I37 I32 I36 I34 I35 I41 I30 I31 I40"_s},
        {.name = "means",
         .open = [this] { return OpenSorted<CProstrList, CRsProstr>(kTplProstrList); },
         .rows = 9,
         .partsSorts = {QString(), u"Typy.NazTypu, Prostr.NazProstr"_s, u"Typy.NazTypu DESC, Prostr.NazProstr"_s,
                        u"Prostr.nUzlu DESC, Typy.NazTypu, Prostr.NazProstr DESC"_s}},
        {.name = "means resources",
         .open = [this] { return OpenSorted<CZdrojeProstrList, CRsAnZdrojeProstr>(kTplZdrojeProstrList); },
         .rows = 24,
         .partsSorts = {QString(), u"NazProstr"_s, u"NazProstr DESC"_s, u"AnZdroje.nUzlu DESC, NazProstr DESC"_s,
                        u"NazProstr, IdeSkupiny DESC, Org.NazOrg DESC, NazOrgStrukt"_s,
                        u"AnZdroje.nUzlu DESC, NazProstr DESC, IdeSkupiny, Org.NazOrg, NazOrgStrukt DESC"_s,
                        u"NazProstr, IdeSkupiny, NazOrgStrukt DESC, Org.NazOrg"_s},
         .plainSorts = {u"IdeAnZdroje"_s},
         // Without a node first, by item name (none first), those without an item by group (none first),
         // organisation and unit, then by key where nothing else parts them.
         .column = u"IdeAnZdroje"_s,
         .cells = u"Z101 Z115 Z94 Z93 Z97 Z113 Z111 Z112 Z108 Z109 Z110 Z107 Z106 Z104 Z105 Z103 Z117 Z98 Z99 Z90 "
                  u"Z91 Z92 Z100 Z102"_s},
        {.name = "means resources' parameters",
         .open = [this] { return OpenSorted<CZdrojeProstrParList, CRsAnZdrojeProstr>(kTplZdrojeProstrParList); },
         .rows = 24,
         .partsSorts = {QString(), u"Typy.NazTypu"_s, u"Typy.NazTypu DESC, NazProstr"_s,
                        u"AnZdroje.nUzlu DESC, Typy.NazTypu, NazProstr DESC"_s},
         // A sort by the item's name leads through the first join alone.
         .plainSorts = {u"NazProstr"_s},
         // By the item's type (no item, an item of no type and a type of no name first), then by the item's name:
         // the chain breaks at each link.
         .column = u"IdeAnZdroje"_s,
         .cells = u"Z101 Z115 Z94 Z93 Z111 Z112 Z113 Z108 Z109 Z110 Z107 Z106 Z104 Z105 Z103 Z117 Z99 Z102 Z97 Z98 "
                  u"Z90 Z91 Z92 Z100"_s},
        {.name = "units",
         .open = [this] { return OpenSorted<COrgStruktList, CRsOrgStrukt>(kTplOrgStruktList); },
         .rows = 9,
         .partsSorts = {QString(), u"NazOrg, WbsOrgStrukt DESC"_s, u"NazOrg DESC"_s,
                        u"OrgStrukt.nUzlu DESC, NazOrg, WbsOrgStrukt"_s},
         .plainSorts = {u"WbsOrgStrukt, NazOrg"_s},
         // Without a node first, by organisation (none first), outline and key.
         .column = u"IdeOrgStrukt"_s,
         .cells = u"U60 U59 U56 U55 U54 U53 U57 U51 U52"_s},
        {.name = "persons' functions",
         .open = [this] { return OpenSorted<COsobyFunkceOrgList, CRsOsoby>(kTplOsobyFunkceOrgList); },
         .rows = 13,
         .partsSorts = {u"NazOrg"_s, u"NazOrg DESC, Prijmeni"_s},
         // Its own order leads with the assignment's node, a detail's column.
         .plainSorts = {u"OsobyFunkce.nUzlu, Prijmeni, Jmeno, NazOrg, NazFunkce"_s}},
    };
    for (const SOrderedList& entry : lists) {
        SCOPED_TRACE(entry.name);
        CZyrListView* list = entry.open();
        ASSERT_NE(list, nullptr);
        list->LoadAllRows();
        if (!entry.column.isEmpty()) {
            EXPECT_EQ(Cells(*list, {entry.column}).join(u' '), entry.cells);
        }
        ExpectRowsOfThePlainStatement(*list->GetRecordset(), entry.rows, entry.partsSorts, entry.plainSorts);
    }
}

// A database made before the lists read these sorts as ordered parts gains their indexes at its completion.
TEST_P(OrderedPartsListViewTest, TheCompletionMakesTheSortIndexesADatabaseLacks)
{
    const QStringList indexes{SortIndexName(u"Osoby"_s, CRsOsoby::kOrgSortIndex),
                              SortIndexName(u"Prostr"_s, CRsProstr::kTypeSortIndex),
                              SortIndexName(u"OrgStrukt"_s, CRsOrgStrukt::kOrgSortIndex),
                              SortIndexName(u"AnZdroje"_s, CRsAnZdroje::kItemSortIndex),
                              SortIndexName(u"AnZdroje"_s, CRsAnZdroje::kNoItemSortIndex),
                              SortIndexName(u"Prostr"_s, CRsProstr::kItemsOfTypeSortIndex)};
    const QString catalog =
        IsSqlite()
            ? u"SELECT name FROM sqlite_master WHERE type = 'index' AND name = '%1'"_s
            : u"SELECT indexname FROM pg_indexes WHERE schemaname = current_schema() AND indexname = lower('%1')"_s;
    for (const QString& index : indexes)
        Exec(u"DROP INDEX "_s + index);
    ASSERT_TRUE(Product().GetDatabase()->CreateMissingTables());
    for (const QString& index : indexes)
        EXPECT_EQ(Rows(catalog.arg(index)).size(), 1) << index.toStdString();
}

ZYR_INSTANTIATE_DATABASE_TESTS(OrderedPartsListViewTest);

} // namespace ZYR_UNITY_ID
} // namespace
