#include "app/tests/walks/WalkModules.h"

#include "app/QelTemplateRegistration.h"
#include "app/ZyrMultiDocTemplate.h"
#include "app/tests/QelShellTestSupport.h"
#include "app/tests/walks/ViewWalk.h"

#include <algorithm>
#include <iterator>

namespace {
namespace ZYR_UNITY_ID {

class WalkModulesTest : public ShellTest
{
};

// The walks over every template run a case for each module of WalkModuleNames: these are exactly the modules with a
// template that a walk opens, and their templates together are every template of the program that a walk opens.
TEST_F(WalkModulesTest, TheModulesCasesTogetherWalkEveryTemplateThatAWalkOpens)
{
    QelRegisterTemplates(m_manager);
    std::set<int> opened;
    for (const auto& docTemplate : m_manager.GetTemplates()) {
        if (WalkOpensTemplate(*docTemplate))
            opened.insert(docTemplate->GetTemplateId());
    }
    ASSERT_FALSE(opened.empty());
    QStringList withOpened;
    std::set<int> walked;
    for (const SWalkModule& module : WalkRegisteredModules()) {
        if (std::ranges::any_of(module.templates, [&](int id) { return opened.contains(id); }))
            withOpened << module.name;
        if (WalkModuleNames().contains(module.name))
            walked.insert(module.templates.begin(), module.templates.end());
    }
    // The modules register in the order of their declarations, the cases run in the order of the list.
    QStringList cases = WalkModuleNames();
    cases.sort();
    withOpened.sort();
    EXPECT_EQ(withOpened, cases);
    std::vector<int> notWalked;
    std::ranges::set_difference(opened, walked, std::back_inserter(notWalked));
    EXPECT_EQ(notWalked, std::vector<int>()) << "templates in no walk case";
}

} // namespace ZYR_UNITY_ID
} // namespace
