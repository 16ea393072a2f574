/*
 * Checks that deleting a function which a measure refers to, once the user answers yes, removes
 * the function and keeps the measure with an empty reference.
 */
#include "measures/RsAnPrj.h"
#include "product/core/testkit/DeleteAsList.h"
#include "registers/organisations/RsFunkce.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

using FunctionMeasuresTest = WithDeleteAsList<RegisterRecordsetTest>;

TEST_P(FunctionMeasuresTest, DeletingAFunctionOnYesKeepsItsMeasuresWithoutIt)
{
    // The rows are inserted from the top down, since each refers to the one before: organisation,
    // unit, function, measure.
    Exec(u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg, IdeOrg) VALUES (10, 'G-ORG-10', 1, 'Alfa', '001')"_s);
    Exec(u"INSERT INTO OrgStrukt (nOrgStrukt, gOrgStrukt, nUzlu, nOrg, NazOrgStrukt) VALUES "
         "(20, 'G-OS-20', 1, 10, 'Odbor A')"_s);
    Exec(u"INSERT INTO Funkce (nFunkce, gFunkce, nUzlu, nOrgStrukt, NazFunkce) VALUES (40, 'F40', 1, 20, 'Vedoucí')"_s);
    Exec(u"INSERT INTO AnPrj (nAnPrj, gAnPrj, nUzlu, NazAnPrj, nFunkce) VALUES (50, 'P50', 1, 'Evakuace', 40)"_s);

    EXPECT_EQ(DeleteAsList<CRsFunkce>(40, {true}), u"no exception"_s);
    // The question must name measures among the places where the function is used, so the user
    // knows what the yes affects.
    EXPECT_TRUE(Question().contains(u"- v opatřeních\n"_s));
    EXPECT_TRUE(Rows(u"SELECT nFunkce FROM Funkce"_s).isEmpty());
    EXPECT_EQ(Rows(u"SELECT nAnPrj, nFunkce FROM AnPrj"_s), QStringList{u"50|<NULL>"_s});
}

ZYR_INSTANTIATE_DATABASE_TESTS(FunctionMeasuresTest);

} // namespace ZYR_UNITY_ID
} // namespace
