/*
 * Tests that a receiver unit can be joined with its organisation, superior unit and workplace
 * under aliases of its own. Two nested units are saved, then read row by row and again as a
 * fetched list.
 */
#include "registers/organisations/RsOrgStruktPrij.h"
#include "registers/organisations/testkit/OrganisationTests.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The receiver unit with its workplace, whose register is this one.
TEST_P(UnitRecordsetTest, TheReceiverUnitJoinsUnderItsOwnAliases)
{
    ASSERT_TRUE(SaveUnit(u"Odbor A"_s)) << m_strError.toStdString();
    // The key left by the previous save makes "Odbor A" the superior unit.
    ASSERT_TRUE(SaveUnit(u"Oddělení A1"_s, m_nKey));
    CRsOrgStruktPrij units;
    units.Initialize();
    units.m_pOrg->SetUsed();
    units.m_pPracov->SetUsed();
    units.m_pOrgStruktVys->SetUsed();
    // Leaves out units without a superior, such as the root "Struktura organizace".
    units.SetFilter(u"OrgStruktPrij.nOrgStruktVys IS NOT NULL"_s);
    units.SetSort(u"OrgStruktPrij.WbsOrgStrukt"_s);
    ASSERT_TRUE(units.Open());
    QStringList rows;
    for (; !units.IsEOF(); units.MoveNextRow())
        rows << QStringList{units.m_strNazOrgStrukt, units.m_pOrg->m_strNazOrg,
                            units.m_pOrgStruktVys->m_strNazOrgStrukt, units.m_varNazOrgStruktTree}
                    .join(u'|');
    // The tree text indents the lower unit by four spaces.
    EXPECT_EQ(rows, (QStringList{u"Odbor A|Alfa|Struktura organizace|Odbor A"_s,
                                 u"Oddělení A1|Alfa|Odbor A|    Oddělení A1"_s}));
    units.Close();

    // A list fetches the joined columns under the aliases.
    units.SetMultiFetch(10, u"OrgStruktPrij.NazOrgStrukt,OrgPrij.NazOrg,PracovPrij.NazPracov"_s);
    // Neither unit has a workplace, so the join must keep such rows and give an empty text.
    EXPECT_EQ(ListRows(units, {u"OrgStruktPrij.NazOrgStrukt"_s, u"OrgPrij.NazOrg"_s, u"PracovPrij.NazPracov"_s}),
              (QStringList{u"Odbor A|Alfa|"_s, u"Oddělení A1|Alfa|"_s}));
}

ZYR_INSTANTIATE_DATABASE_TESTS(UnitRecordsetTest);

} // namespace ZYR_UNITY_ID
} // namespace
