#include "plan/kinds/KpKinds.h"
#include "plan/outlines/KpOutlines.h"
#include "plan/view/NazKpTemplateCb.h"
#include "product/core/QelClientVersion.h"
#include "product/core/testkit/ClassStandIn.h"
#include "product/core/testkit/ShellAppTestSupport.h"

#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

TEST(OutlineChoiceTest, TheComboOffersTheOutlinesTheEditionAllowsInRegistrationOrder)
{
    QelRegisterPlanOutlines();
    CQelShellApp* previous = QelGetShellApp();
    CTestShellApp shell;
    QelSetShellApp(&shell);
    // The outlines are registered before QelPlanOutlineKinds() is asked for them, and the allowed
    // set is in place before the combo is filled.
    shell.m_pEdition->AllowPlanOutlines(QelPlanOutlineKinds());
    CNazKpTemplateCb outlines;
    outlines.FillFromRecordset();
    QStringList names;
    for (int i = 0; i < outlines.count(); ++i)
        names << outlines.itemText(i);
    EXPECT_EQ(names, (QStringList{u"Dokument bez osnovy"_s, u"KP 462/2000 (metodika 2003/09)"_s, u"Typový plán"_s}));
    // An edition that allows only the empty outline offers only it.
    shell.m_pEdition->AllowPlanOutlines({CKpTaEmpty::kKind});
    CNazKpTemplateCb few;
    few.FillFromRecordset();
    EXPECT_EQ(few.count(), 1);
    // The test shell is local, so the former one is put back before it is destroyed.
    QelSetShellApp(previous);
}

TEST(OutlineChoiceTest, AChapterOpensInItsKindsFormOnceThatIsRegisteredElseInTheDescriptionForm)
{
    const CViewClassStandIn pictures(u"CKpObjObrForm"_s, [] { return static_cast<CZyrView*>(nullptr); });
    const CViewClassStandIn none(u"CKpObjOrgStruktForm"_s, nullptr);
    const struct
    {
        long kind;
        const char* form;
    } cases[] = {{0, "CPopKpObjForm"}, {27, "CKpObjObrForm"}, {6, "CPopKpObjForm"}, {57, "CPopKpObjForm"}};
    for (const auto& c : cases)
        EXPECT_EQ(QelKpKindFormClass(c.kind), QString::fromLatin1(c.form)) << c.kind;
}

} // namespace ZYR_UNITY_ID
} // namespace
