/*
 * Checks the typed form and list of the product: which recordsets they accept, judged by class,
 * and that their typed access gives the record they are showing. Both views are tried with the
 * same recordsets, so their rules must agree.
 */
#include "framework/data/system/RsUzle.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

class EntityViewsTest : public EntityBaseTest
{
};

// A typed form and list take only a recordset of their class, a derived one included.
TEST_P(EntityViewsTest, ATypedViewTakesOnlyARecordsetOfItsClass)
{
    // Adds nothing to its base, so only the inheritance can decide whether it is taken.
    class CRsZkouskyOdvozene : public CRsZkousky
    {
    };
    CZkouskyForm form;
    CZkouskyList list(false, true);
    const struct
    {
        const char* name;
        std::unique_ptr<CZyrRecordset> rows;
        bool taken;
    } cases[] = {
        {"its own class", std::make_unique<CRsZkousky>(), true},
        {"a derived class", std::make_unique<CRsZkouskyOdvozene>(), true},
        {"another class", std::make_unique<CRsUzle>(), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The views get a plain pointer here; the case still owns the recordset.
        EXPECT_EQ(form.PrepareRecordset(c.rows.get()), c.taken);
        EXPECT_EQ(list.AcceptRecordset(c.rows.get()), c.taken);
    }
}

TEST_P(EntityViewsTest, TheViewsHandOutTheirRecordTyped)
{
    CZkouskyForm* form = OpenForm(u"nZkousky = 3"_s);
    EXPECT_EQ(form->Record().m_strNazZkousky, u"sdílený"_s);
    CZkouskyList* list = OpenList();
    // Comparing addresses shows that Record() refers to the list's own recordset and not to a
    // copy.
    EXPECT_EQ(&list->Record(), list->GetRecordset());
}

ZYR_INSTANTIATE_DATABASE_TESTS(EntityViewsTest);

} // namespace ZYR_UNITY_ID
} // namespace
