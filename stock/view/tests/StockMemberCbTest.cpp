#include "codelists/RsDruhZasob.h"
#include "measures/RsUdal.h"
#include "product/entity/testkit/ComboMemberTest.h"
#include "registers/organisations/testkit/OrganisationComboRows.h"
#include "registers/processors/RsRes.h"
#include "registers/processors/testkit/ProcessorComboRows.h"
#include "registers/sites/RsEvidSklady.h"
#include "registers/warehouses/RsEvidInventSkup.h"
#include "stock/view/InventoryCb.h"
#include "stock/view/StockCb.h"

#include <QWidget>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Kinds of supplies, record stores, inventory groups and events of node 1, of node 2 and shared
// ones; the events solved by the solvers of kComboSolverRows, event KS-10 of node 2.
class StockMemberCbTest : public ComboMemberTest
{
protected:
    std::vector<const char*> FixtureRows() const override
    {
        return {
            kComboActivityRows,
            kComboOrgRows,
            kComboSolverRows,
            "INSERT INTO Rezorty (nRezortu, gRezortu, IdeRezortu, NazRezortu, JeZruseno, nUzlu) VALUES "
            "(1, 'RZ1', 'MV', 'Vnitro', 'N', 1), (2, 'RZ2', 'MO', 'Obrana', 'N', NULL)",
            "INSERT INTO DruhZasob (nDruhZasob, gDruhZasob, IdeDruhZasob, JeZruseno, nUzlu) VALUES "
            "(1, 'D1', 'QMT', 'N', 1), (2, 'D2', 'PKW', 'A', 1), (3, 'D3', 'HMR', 'N', 2)",
            "INSERT INTO EvidSklady (nEvidSkladu, gEvidSkladu, IdeEvidSkladu, nDruhZasob, nRezortu, nUzlu) VALUES "
            "(1, 'E1', 'Sklad 1', 1, 1, 1), (2, 'E2', 'Sklad O''2', 3, 2, NULL), (3, 'E3', 'Sklad 3', 3, 1, 2)",
            "INSERT INTO EvidInventSkup (nEvidInventSkup, gEvidInventSkup, NazEvidInventSkup, KodUctSkup, nUzlu) "
            "VALUES (1, 'I1', 'Skupina O''1', 1, 1), (2, 'I2', 'Skupina 2', 2, 2), (3, 'I3', 'Skupina 3', 3, NULL)",
            "INSERT INTO AnPrj (nAnPrj, gAnPrj, IdeAnPrj, NazAnPrj, nRes, nUzlu) VALUES "
            "(1, 'A1', 'U-1', 'Povodeň O''Hara', 1, 1), (2, 'A2', 'U-2', 'Požár', 2, 2)",
            "INSERT INTO Udal (nUdal, gUdal, IdeEvidUdal, nAnPrj, KodReseni, nUzlu) VALUES "
            "(1, 'UD1', 'KS-1', 1, 0, 1), (2, 'UD2', 'KS-2', 2, 1, 2), (3, 'UD3', 'KS-3', 1, 1, 1), "
            "(4, 'UD4', 'KS-10', 1, 1, 2)",
        };
    }
};

// Each member lists the rows of this installation's node and the shared ones in its order (a
// member without node scoping every row); its condition for the chosen item keeps to the rows of
// the form's node and the shared ones.
TEST_P(StockMemberCbTest, MembersListTheirRowsAndSelectByTheChosenItem)
{
    const QString events = u"Udal JOIN AnPrj ON AnPrj.nAnPrj = Udal.nAnPrj"_s;
    const std::vector<SComboMemberCase> cases = {
        // Only the kinds not cancelled; this node's kind is not one of the form's node.
        {&QS::IdeDruhZasob,
         RowOf<CRsDruhZasob>,
         u"IdeDruhZasob"_s,
         u"Druh zásob"_s,
         {u"QMT"_s},
         u"QMT"_s,
         u"DruhZasob"_s,
         u"IdeDruhZasob"_s,
         {}},
        {&QS::IdeEvidSkladu,
         RowOf<CRsEvidSklady>,
         u"IdeEvidSkladu"_s,
         u"Evidenční sklad"_s,
         {u"Sklad 1"_s, u"Sklad O'2"_s},
         u"Sklad O'2"_s,
         u"EvidSklady"_s,
         u"IdeEvidSkladu"_s,
         {u"Sklad O'2"_s}},
        {&QS::NazEvidInventSkup,
         RowOf<CRsEvidInventSkup>,
         u"NazEvidInventSkup"_s,
         u"Inventurní skupina"_s,
         {u"Skupina 3"_s, u"Skupina O'1"_s},
         u"Skupina O'1"_s,
         u"EvidInventSkup"_s,
         u"NazEvidInventSkup"_s,
         {}},
        {&QS::NazEvidInventSkupZ,
         RowOf<CRsEvidInventSkup>,
         u"NazEvidInventSkup"_s,
         u"Z invent. skup."_s,
         {u"Skupina 3"_s, u"Skupina O'1"_s},
         u"Skupina 3"_s,
         u"EvidInventSkup"_s,
         u"NazEvidInventSkup"_s,
         {u"Skupina 3"_s}},
        // The groups of every node, whose name begins with the chosen one.
        {&QS::NazEvidInvent,
         RowOf<CRsEvidInventSkup>,
         u"NazEvidInventSkup"_s,
         u"Inventurní skupina"_s,
         {u"Skupina 2"_s, u"Skupina 3"_s, u"Skupina O'1"_s},
         u"Skupina O'1"_s,
         u"EvidInventSkup"_s,
         u"NazEvidInventSkup"_s,
         {u"Skupina O'1"_s}},
        // The events whose number, or whose solution's identifier or name, begins with the chosen one.
        {&QS::IdeEvidUdal,
         RowOf<CRsUdal>,
         u"IdeEvidUdal"_s,
         u"Evid.č.kriz.sit."_s,
         {u"KS-1"_s, u"KS-3"_s},
         u"KS-1"_s,
         events,
         u"IdeEvidUdal"_s,
         {u"KS-10"_s}},
        {&QS::IdeUdalosti,
         RowOf<CRsUdal>,
         u"IdeAnPrj"_s,
         u"Ident. řeš. mim. udál."_s,
         {u"U-1"_s},
         u"U-1"_s,
         events,
         u"IdeEvidUdal"_s,
         {u"KS-10"_s}},
        {&QS::NazUdalosti,
         RowOf<CRsUdal>,
         u"NazAnPrj"_s,
         u"Název řešení mimořádné události"_s,
         {u"Povodeň O'Hara"_s},
         u"Povodeň O'Hara"_s,
         events,
         u"IdeEvidUdal"_s,
         {u"KS-10"_s}},
        // By the event's key: KS-1 is this node's event, not the form node's.
        {&QS::IdeEvidUdalN,
         RowOf<CRsUdal>,
         u"IdeEvidUdal"_s,
         u"Evid.č.kriz.sit."_s,
         {u"KS-1"_s, u"KS-3"_s},
         u"KS-1"_s,
         events,
         u"IdeEvidUdal"_s,
         {}},
    };
    for (const SComboMemberCase& c : cases)
        ExpectMember(c);
}

// The events of a solution kind and of a solver.
TEST_P(StockMemberCbTest, EventCombosNarrowTheirListsToTheSolutionKindAndSolver)
{
    auto solver = Opened<CRsRes>(u"Res.nRes = 1"_s);
    const int own = 0;
    const int other = 2;
    const struct
    {
        const int* kind;
        CRsRes* solver;
        QStringList items;
    } cases[] = {
        {&own, nullptr, {u"KS-1"_s}},
        {&other, solver.get(), {u"KS-1"_s, u"KS-3"_s}},
    };
    for (const auto& c : cases) {
        QWidget form;
        CUdalCb events(QS::IdeEvidUdal);
        events.m_pSolutionKind = c.kind;
        events.m_pSolver = c.solver;
        QString text;
        ASSERT_TRUE(events.Bind(&form, kCombo, &text, nullptr));
        EXPECT_EQ(ComboItems(events), c.items);
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(StockMemberCbTest);

TEST(NazEvidInventSkupCisCbTest, AnInventoryGroupSelectsItsAccountingGroup)
{
    QWidget form;
    CNazEvidInventSkupCisCb groups;
    groups.SetAllowEmpty(true);
    QString text;
    ASSERT_TRUE(groups.Bind(&form, ComboMemberTest::kCombo, &text, nullptr));
    ASSERT_EQ(groups.count(), 14);
    EXPECT_EQ(groups.itemText(0), QString());
    EXPECT_EQ(groups.itemText(13), u"13. PKW - prostředky vyjmuté z pohotovosti - w"_s);
    CZyrComboBox accounting;
    accounting.addItems({u"Nezařazeno"_s, u"MAJ.31 - pozemky - p"_s, u"MAJ.21 - stavby a budovy - b"_s});
    groups.m_pGroupCombo = &accounting;
    const struct
    {
        QString group;
        int selected;
    } cases[] = {{u"10. Pozemky - p"_s, 1}, {u"11. Stavby a budovy - b"_s, 2}, {u"Jiná skupina"_s, 2}};
    for (const auto& c : cases) {
        groups.setEditText(c.group);
        EXPECT_TRUE(groups.Validate());
        EXPECT_EQ(accounting.currentIndex(), c.selected) << c.group.toStdString();
    }
}

} // namespace ZYR_UNITY_ID
} // namespace
