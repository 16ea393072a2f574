#include "notify/reports/RsSitParHodn.h"
#include "notify/reports/view/HodnParCb.h"
#include "product/entity/testkit/ComboMemberTest.h"

#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Two situation parameters of node 1 with their values, one value of node 2.
class HodnParTextCbTest : public ComboMemberTest
{
protected:
    std::vector<const char*> FixtureRows() const override
    {
        return {"INSERT INTO SitPar (nSitPar, gSitPar, NazSitPar, nUzlu) VALUES (1, 'SD1', 'Hladina', 1), "
                "(2, 'SD2', 'Stav', 1)",
                "INSERT INTO SitParHodn (nSitParHodn, gSitParHodn, nSitPar, PorSitParHodn, HodnParText, HodnParNum, "
                "nUzlu) VALUES (1, 'SP1', 1, 2, 'nízká', 1, 1), (2, 'SP2', 1, 1, 'vysoká', 3, 1), "
                "(3, 'SP3', 2, 1, 'jiná', 2, 1), (4, 'SP4', 2, 2, 'nízká', 1, 1), "
                "(5, 'SP5', 2, 3, 'vysoká voda', 4, 2)"};
    }
};

// The value combo lists every value of every parameter, in each parameter's order; its condition
// takes the values of the form's node whose text begins with the chosen one.
TEST_P(HodnParTextCbTest, TheValueComboListsEveryValueAndSelectsByTheChosenText)
{
    ExpectMember({&QS::HodnParText,
                  RowOf<CRsSitParHodn>,
                  u"HodnParText"_s,
                  QString(),
                  {QString(), u"jiná"_s, u"vysoká"_s, u"nízká"_s, u"nízká"_s},
                  u"vysoká"_s,
                  u"SitParHodn"_s,
                  u"HodnParText"_s,
                  {u"vysoká voda"_s}});
}

ZYR_INSTANTIATE_DATABASE_TESTS(HodnParTextCbTest);

} // namespace ZYR_UNITY_ID
} // namespace
