#include "framework/data/recordset/ZyrConditionFit.h"

#include "framework/data/testkit/ZyrDataTestSupport.h"
#include "framework/data/testkit/ZyrFixtureRecordsets.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

using ZyrConditionFitTest = ZyrFixtureTest;

// What a form's field hands to the list it picks from names the picked table under the form's alias or bare: each
// column of the list's own table is named under the list's alias, the rest as the list joins it; values are text.
TEST_P(ZyrConditionFitTest, APickListsConditionAndSortNameItsOwnColumnsUnderItsAlias)
{
    CRsFixOrg organisations(&ZyrDb());
    CRsFixOsoby persons(&ZyrDb());
    struct Case
    {
        const char* title;
        CZyrRecordset& list;
        bool sort;
        QString given;
        QString fitted;
    };
    const Case cases[] = {
        {"a column under the form's alias", organisations, true, u"OrgVys.NazOrg"_s, u"Org.NazOrg"_s},
        {"a bare column, descending", organisations, true, u"NazOrg DESC"_s, u"Org.NazOrg DESC"_s},
        {"two items", organisations, true, u"IdeOrg, OrgDod.NazOrg"_s, u"Org.IdeOrg,Org.NazOrg"_s},
        {"a function's argument and a literal that looks like a column", persons, false,
         u"UPPER(Prijmeni) LIKE 'PRIJMENI%' AND (Osoby.nOrg = 1)"_s,
         u"UPPER(Osoby.Prijmeni) LIKE 'PRIJMENI%' AND (Osoby.nOrg = 1)"_s},
        {"a lookup the list joins keeps its alias", persons, true, u"Org.NazOrg"_s, u"Org.NazOrg"_s},
        {"a name the list has no column for stays", organisations, false, u"Jinde.Sloupec = 2"_s,
         u"Jinde.Sloupec = 2"_s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        const QString fitted = c.sort ? ZyrFitPickSort(c.list, c.given) : ZyrFitPickCondition(c.list, c.given);
        EXPECT_EQ(fitted, c.fitted);
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(ZyrConditionFitTest);

} // namespace ZYR_UNITY_ID
} // namespace
