#include "framework/ui/ZyrUiStrings.h"
#include "plan/view/KpEd.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"

#include <memory>
#include <vector>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

using PlanMemberTest = EntityBaseTest;

// A bookmark name becomes a name the Word document accepts once committed; an empty one stays empty.
TEST_P(PlanMemberTest, ABookmarkNameBecomesANameTheDocumentAccepts)
{
    const struct
    {
        QString typed;
        QString committed;
    } cases[] = {
        {u" Příloha č. 1 "_s, u"_Priloha_c_1"_s},
        {QString(), QString()},
    };
    for (const auto& c : cases) {
        std::unique_ptr<CZyrEdit> edit(QelNewMember(QE::NazZalozky));
        EXPECT_EQ(edit->GetColumnName(), u"NazZalozky"_s);
        EXPECT_EQ(ZyrUiString(edit->GetCaptionId()), u"Název záložky"_s);
        edit->setText(c.typed);
        EXPECT_TRUE(edit->CommitValue());
        EXPECT_EQ(edit->text(), c.committed) << c.typed.toStdString();
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(PlanMemberTest);

} // namespace ZYR_UNITY_ID
} // namespace
