#include "framework/ui/controls/ZyrEdit.h"
#include "registers/sites/view/QelEditMemberSites.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The building and means edits take the edit that a form declares as their condition: its typed text narrows their
// lookup from then on.
TEST(SiteMemberConditionTest, TheBuildingAndMeansEditsNarrowByTheEditTheFormDeclares)
{
    const std::vector<std::function<CQelEditMember*()>> makers = {
        [] { return new CNazBudovyEd(QE::NazBudovy); },
        [] { return new CQelMeansEd(QE::IdeAnZdrojeProstr); },
    };
    const QString narrowed = u"{fn UCASE(NazOrgStrukt)} LIKE 'O''NEILL%'"_s;
    for (const auto& make : makers) {
        CZyrEdit condition{u"NazOrgStrukt"_s};
        condition.setText(u"O'Neill"_s);
        std::unique_ptr<CQelEditMember> edit(make());
        EXPECT_FALSE(edit->GetQueryCondition().contains(narrowed));
        ASSERT_TRUE(edit->FollowCondition(&condition));
        EXPECT_TRUE(edit->GetQueryCondition().contains(narrowed)) << edit->GetQueryCondition().toStdString();
    }
}

} // namespace ZYR_UNITY_ID
} // namespace
