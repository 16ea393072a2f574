/*
 * Checks how a worksheet finds database records for the texts typed in its cells. The fixture
 * stores rows that resemble one another across nodes 1 and 2, across contracts and across kinds of
 * resource, so a lookup that drops one of its conditions comes back with a wrong key. The tests
 * pass cell texts to the sheet's lookups and compare the key, the thrown message or the filled
 * record. The sheet works through the exchange object, so rows, exchange and sheet are set up in
 * that order.
 */
#include "framework/platform/db/DbFaultInjection.h"
#include "product/core/testkit/RegisterRecordsetTest.h"
#include "registers/contracts/RsSmlouvy.h"
#include "registers/contracts/RsSmlouvyProstr.h"
#include "registers/organisations/RsOrg.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsProstr.h"
#include "sheets/view/base/tests/ExcelSheetFixture.h"

#include <functional>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// A sheet of means resources, keyed by their identifier.
class CZkResourceSheet : public CExcelTable
{
public:
    using CExcelTable::CExcelTable;

    std::unique_ptr<CZyrRecordset> CreateRecordset() override
    {
        auto set = std::make_unique<CRsAnZdrojeProstr>(GetExchange()->GetDatabase());
        set->Initialize();
        set->RemoveUnusedLookups();
        return set;
    }
};

// Rows of the own node 1 and of node 2 that look alike, so that a lookup shows which it finds.
class ExcelLookupsTest : public RegisterRecordsetTest
{
protected:
    void SetUp() override
    {
        RegisterRecordsetTest::SetUp();
        // A skip or fatal failure in the base set-up ends just that function, so it has to be
        // asked for here; otherwise the inserts below would run without the database it prepares.
        if (IsSkipped() || HasFatalFailure())
            return;
        Exec(u"INSERT INTO Uzle (nUzlu, gUzlu, NazUzlu) SELECT 2, 'U-2', 'Jiný uzel' "
             "WHERE NOT EXISTS (SELECT 1 FROM Uzle WHERE nUzlu = 2)"_s);
        // Parents come before the rows that point to them: contract 811 before its item 821, unit
        // 901 before means 831. The doubled apostrophes are SQL escapes, so the stored texts are
        // O'Neil s.r.o. and Z'1. Three resources share that identifier, 841 and 842 of node 1 with
        // KodTypu 1 and 0, and 843 of node 2, so neither node nor kind alone singles one out.
        for (const QString& sql : {
                 u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (801, 'G-O-801', 1, 'Acme'), "
                 "(802, 'G-O-802', 1, 'O''Neil s.r.o.'), (803, 'G-O-803', 2, 'Jen cizí')"_s,
                 u"INSERT INTO Smlouvy (nSmlouvy, gSmlouvy, nUzlu, IdeSmlouvy, NazSmlouvy) VALUES "
                 "(811, 'G-S-811', 1, 'S-1', 'První'), (812, 'G-S-812', 1, 'S-2', 'Druhá'), "
                 "(813, 'G-S-813', 2, 'S-3', 'Cizí')"_s,
                 u"INSERT INTO SmlouvyProstr (nSmlouvyProstr, gSmlouvyProstr, nUzlu, nSmlouvy, NazProstrSml) VALUES "
                 "(821, 'G-P-821', 1, 811, 'Stan'), (822, 'G-P-822', 1, 812, 'Stan'), "
                 "(823, 'G-P-823', 2, 813, 'Lopata')"_s,
                 u"INSERT INTO MJ (nMJ, gMJ, nUzlu, IdeMJ, NazMJ) VALUES (901, 'G-MJ-901', 1, 'ks', 'kus'), "
                 "(902, 'G-MJ-902', 2, 'bal', 'balení')"_s,
                 u"INSERT INTO Prostr (nProstr, gProstr, nUzlu, NazProstr, nMJ) VALUES "
                 "(831, 'G-PR-831', 1, 'Stan', 901), (832, 'G-PR-832', 2, 'Cizí stan', 902)"_s,
                 u"INSERT INTO AnZdroje (nAnZdroje, gAnZdroje, nUzlu, KodTypu, IdeAnZdroje, NazAnZdroje) VALUES "
                 "(841, 'G-Z-841', 1, 1, 'Z''1', 'Prostředek'), (842, 'G-Z-842', 1, 0, 'Z''1', 'Síla'), "
                 "(843, 'G-Z-843', 2, 1, 'Z''1', 'Cizí')"_s,
             })
            Exec(sql);
        m_pExchange = std::make_unique<CZkExcelExchange>(&ZyrDb());
        m_pExchange->Init();
        m_pSheet = std::make_unique<CZkHodnotySheet>(m_pExchange.get(), CZkExcelExchange::kTableHodnoty);
    }

    // A column of the sheet holding the value in the current row.
    static std::unique_ptr<CZyrMsExcelColumn> Cell(const QString& value)
    {
        auto column = ZkColumn("Hodnota", "Hodnota");
        column->SetValue(value);
        return column;
    }

    // Must stay declared before the sheet, which is given a plain pointer to it: members are
    // destroyed in reverse order, so the sheet goes first.
    std::unique_ptr<CZkExcelExchange> m_pExchange;
    std::unique_ptr<CZkHodnotySheet> m_pSheet;
};

TEST_P(ExcelLookupsTest, TheLookupsFindTheOwnNodesRowByItsNameInAnyCapitals)
{
    const struct
    {
        const char* name;
        // A function per case lets lookups with different recordsets share one table. Each call
        // makes its own recordset, so no position or filter is carried from one case to the next.
        std::function<long(CExcelTable&, const QString&)> find;
        QString value;
        long key;
    } cases[] = {
        {"organisation",
         [](CExcelTable& t, const QString& v) {
             CRsOrg orgs;
             return t.FindOrgByName(orgs, Cell(v).get());
         },
         u"Acme"_s, 801},
        {"organisation in other capitals",
         [](CExcelTable& t, const QString& v) {
             CRsOrg orgs;
             return t.FindOrgByName(orgs, Cell(v).get());
         },
         u"ACME"_s, 801},
        {"organisation with an apostrophe",
         [](CExcelTable& t, const QString& v) {
             CRsOrg orgs;
             return t.FindOrgByName(orgs, Cell(v).get());
         },
         u"o'neil S.R.O."_s, 802},
        {"organisation of another node",
         [](CExcelTable& t, const QString& v) {
             CRsOrg orgs;
             return t.FindOrgByName(orgs, Cell(v).get());
         },
         u"Jen cizí"_s, kPseudoNullLong},
        {"contract",
         [](CExcelTable& t, const QString& v) {
             CRsSmlouvy contracts;
             return t.FindSmlouvaByIde(contracts, Cell(v).get());
         },
         u"s-2"_s, 812},
        {"contract of another node",
         [](CExcelTable& t, const QString& v) {
             CRsSmlouvy contracts;
             return t.FindSmlouvaByIde(contracts, Cell(v).get());
         },
         u"S-3"_s, kPseudoNullLong},
        {"item of the first contract",
         [](CExcelTable& t, const QString& v) {
             CRsSmlouvyProstr items;
             return t.FindSmlouvyProstr(items, 811, v);
         },
         u"Stan"_s, 821},
        {"item of the second contract",
         [](CExcelTable& t, const QString& v) {
             CRsSmlouvyProstr items;
             return t.FindSmlouvyProstr(items, 812, v);
         },
         u"STAN"_s, 822},
        {"item of a contract that is none",
         [](CExcelTable& t, const QString& v) {
             CRsSmlouvyProstr items;
             // Contracts 811 and 812 both have an item Stan, yet a contract key of kPseudoNullLong
             // must give kPseudoNullLong back and not the first Stan of some contract.
             return t.FindSmlouvyProstr(items, kPseudoNullLong, v);
         },
         u"Stan"_s, kPseudoNullLong},
        {"item of another node's contract",
         [](CExcelTable& t, const QString& v) {
             CRsSmlouvyProstr items;
             // Item 823 does belong to contract 813 and bears this name, but both are rows of node
             // 2, so the right contract key alone must not be enough.
             return t.FindSmlouvyProstr(items, 813, v);
         },
         u"Lopata"_s, kPseudoNullLong},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.find(*m_pSheet, c.value), c.key);
    }
}

// A lookup that cannot look fails the row: the stand-in would add a second row of the name.
TEST_P(ExcelLookupsTest, ALookupWhoseTableCannotBeReadFailsTheRow)
{
    CRsOrg orgs;
    const CDbFaultInjection fault(u"NazOrg"_s, u"08S01"_s);
    QString failure;
    try {
        m_pSheet->FindOrgByName(orgs, Cell(u"Acme"_s).get());
    } catch (const CDBException& e) {
        failure = e.m_strError;
    }
    // Tells two failures apart: a fault that never met the lookup's query, and an exception that
    // was lost on its way here. In both, the failure text would stay empty.
    EXPECT_TRUE(fault.HasFired());
    EXPECT_EQ(failure, u"Nepodařilo se otevřít tabulku 'Org' v databázi !"_s);
}

TEST_P(ExcelLookupsTest, AMeansGetsTheUnitOfTheCatalogueAndAResourceIsFoundByItsIdentifier)
{
    const struct
    {
        const char* name;
        QString value;
        QString means;
        QString unit;
    } cases[] = {
        {"a means of the catalogue", u"stan"_s, u"stan"_s, u"ks"_s},
        {"a means only another node has", u"Cizí stan"_s, u"Cizí stan"_s, u"-"_s},
        {"a means the catalogue lacks", u"Nosítka"_s, u"Nosítka"_s, u"-"_s},
        {"an empty value changes nothing", QString(), u"Původní"_s, u"kg"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CRsProstr means(&ZyrDb());
        // The preset name and unit differ from what the filled cases expect, so a value left alone
        // can be told from one written. For "Cizí stan" the unit must turn from "kg" to "-", not
        // to the "bal" of node 2; the empty cell must leave both presets.
        means.m_strNazProstr = u"Původní"_s;
        means.m_pMJ->m_strIdeMJ = u"kg"_s;
        m_pSheet->SetProstrWithUnit(Cell(c.value).get(), means);
        EXPECT_EQ(means.m_strNazProstr, c.means);
        EXPECT_EQ(means.m_pMJ->m_strIdeMJ, c.unit);
    }

    CZkResourceSheet resources(m_pExchange.get(), 12);
    resources.PrepareRecordset();
    CRsAnZdrojeProstr found(&ZyrDb());
    found.SetBaseFilter(resources.GetResourceKeyCondition(Cell(u"z'1"_s).get()));
    ASSERT_TRUE(found.Open());
    ASSERT_FALSE(found.IsEOF());
    EXPECT_EQ(found.m_nAnZdroje, 841) << "the own node's means, not the force of the same identifier";
    // Moving on shows that 841 is the single match: 842 has the same node and identifier but the
    // other kind, and 843 the same kind but node 2.
    found.MoveNext();
    EXPECT_TRUE(found.IsEOF());
}

ZYR_INSTANTIATE_DATABASE_TESTS(ExcelLookupsTest);

} // namespace ZYR_UNITY_ID
} // namespace
