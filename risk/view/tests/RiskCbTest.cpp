#include "risk/view/codelists/RiskCb.h"

#include "framework/data/system/RsUzle.h"
#include "product/entity/testkit/ComboMemberTest.h"
#include "registers/organisations/RsOrg.h"
#include "risk/codelists/RsKoefDopad.h"
#include "risk/codelists/RsMnoRok.h"
#include "risk/consequences/RsDuslSkup.h"
#include "risk/view/codelists/RiskQueryCb.h"

#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Frequencies, impact coefficients, consequence groups, consequences and threat groups of node 1,
// of node 2 and shared ones.
class RiskCbTest : public ComboMemberTest
{
protected:
    std::vector<const char*> FixtureRows() const override
    {
        return {
            "INSERT INTO MnoRok (nMnoRok, gMnoRok, MnoRok, NazMnoRok, nUzlu) VALUES (1, 'M1', 10, 'Často', 1), "
            "(2, 'M2', 0.1, 'Zřídka', NULL), (3, 'M3', 1, 'Ročně', 2)",
            "INSERT INTO KoefDopad (nKoefDopad, gKoefDopad, KodKoefDopad, KoefDopad, NazKoefDopad, nUzlu) VALUES "
            "(1, 'KD1', 0, 2, 'Dvojnásobek', 1), (2, 'KD2', 1, 2, 'Polovina', 1), (3, 'KD3', 0, 3, 'Trojnásobek', "
            "NULL)",
            "INSERT INTO DuslSkup (nDuslSkup, gDuslSkup, NazDuslSkup, nUzlu) VALUES (1, 'DS1', 'Zdraví', 1), "
            "(2, 'DS2', 'Majetek', 2), (3, 'DS3', 'Zdraví O''Hara', NULL)",
            "INSERT INTO Dusledky (nDusledku, gDusledku, nDuslSkup, NazDusledku, nUzlu) VALUES "
            "(1, 'DU1', 1, 'Zranění', 1), (2, 'DU2', 2, 'Škody', 2), (3, 'DU3', 1, 'Úmrtí', 2)",
            "INSERT INTO OhrozSkup (nOhrozSkup, gOhrozSkup, PorOhrozSkup, NazOhrozSkup, nUzlu) VALUES "
            "(1, 'OS1', 2, 'Přírodní', 1), (2, 'OS2', 1, 'Technické', 1), (3, 'OS3', 1, 'Cizí', 2)",
        };
    }
};

// Each member lists the rows of this installation's node and the shared ones in its order; its
// condition for the chosen item keeps to the rows of the form's node and the shared ones.
TEST_P(RiskCbTest, MembersListTheirRowsAndSelectByTheChosenItem)
{
    const std::vector<SComboMemberCase> cases = {
        {&QS::NazMnoRok,
         RowOf<CRsMnoRok>,
         u"NazMnoRok"_s,
         QString(),
         {QString(), u"Zřídka"_s, u"Často"_s},
         u"Zřídka"_s,
         u"MnoRok"_s,
         u"NazMnoRok"_s,
         {u"Zřídka"_s}},
        // The multiplying and the dividing coefficients apart.
        {&QS::NazKoefDopadNasobici,
         RowOf<CRsKoefDopad>,
         u"NazKoefDopad"_s,
         QString(),
         {QString(), u"Dvojnásobek"_s, u"Trojnásobek"_s},
         u"Trojnásobek"_s,
         u"KoefDopad"_s,
         u"NazKoefDopad"_s,
         {u"Trojnásobek"_s}},
        // This node's coefficient is not one of the form's node.
        {&QS::NazKoefDopadDelici,
         RowOf<CRsKoefDopad>,
         u"NazKoefDopad"_s,
         QString(),
         {QString(), u"Polovina"_s},
         u"Polovina"_s,
         u"KoefDopad"_s,
         u"NazKoefDopad"_s,
         {}},
        // The condition takes the names that begin with the chosen one.
        {&QS::NazDuslSkup,
         RowOf<CRsDuslSkup>,
         u"NazDuslSkup"_s,
         QString(),
         {u"Zdraví"_s, u"Zdraví O'Hara"_s},
         u"Zdraví"_s,
         u"DuslSkup"_s,
         u"NazDuslSkup"_s,
         {u"Zdraví O'Hara"_s}},
    };
    for (const SComboMemberCase& c : cases)
        ExpectMember(c);
}

// A search combo lists the values used by the rows of the node its scope control shows.
TEST_P(RiskCbTest, SearchCombosNarrowTheirListsToTheScopesNode)
{
    CZyrComboBox* byNode = ScopeOf<CRsUzle>(2);
    CZyrComboBox* byOrg = ScopeOf<CRsOrg>(2);
    ExpectSearchItems(QS::NazDuslSkupQuery, byNode, {u"Majetek"_s, u"Zdraví"_s});
    // The consequences take no organisation as their scope.
    ExpectSearchItems(QS::NazDuslSkupQuery, byOrg, {u"Majetek"_s, u"Zdraví"_s});
    ExpectSearchItems(QS::NazOhrozSkupQuery, byOrg, {u"Cizí"_s});
    ExpectSearchItems(QS::NazOhrozSkupQuery, nullptr, {u"Cizí"_s, u"Technické"_s, u"Přírodní"_s});
}

ZYR_INSTANTIATE_DATABASE_TESTS(RiskCbTest);

} // namespace ZYR_UNITY_ID
} // namespace
