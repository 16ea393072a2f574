#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/ZyrBoundEdit.h"
#include "framework/ui/ZyrCommandIds.h"
#include "plan/forms/view/KpObjFunkceOsoForm.h"
#include "plan/forms/view/KpObjOpaForms.h"
#include "plan/forms/view/KpObjOpaSestavyForm.h"
#include "plan/forms/view/KpObjOrgForms.h"
#include "plan/forms/view/KpObjPlaceForms.h"
#include "plan/forms/view/KpObjRiskForms.h"
#include "plan/forms/view/tests/KpObjFormTestSupport.h"
#include "product/entity/testkit/OpenRecorder.h"

namespace {

class KpObjPickerButtonsTest : public KpObjFormTest
{
};

// The "..." beside an edit of a chapter form opens that edit's list to pick from, and the edit takes
// the picked row back from that very button.
TEST_P(KpObjPickerButtonsTest, EachPickerOpensTheListOfTheEditBesideIt)
{
    using P = CKpObjFunkceOsoForm;
    using T = CKpObjOrgStruktForm;
    using L = CKpObjOpaListForm;
    using S = CKpObjOpaSestavyForm;
    const struct
    {
        long kind;
        int button;
        int edit;
    } cases[] = {
        {3, P::kCmdPickOrg, P::kCtrlNazOrg},
        {3, P::kCmdPickOrgStrukt, P::kCtrlNazOrgStrukt},
        {3, P::kCmdPickFunkce, P::kCtrlNazFunkce},
        {3, P::kCmdPickPrijmeni, P::kCtrlPrijmeni},
        {5, CKpObjUdajeOrgForm::kCmdPickOrg, CKpObjUdajeOrgForm::kCtrlNazOrg},
        {6, T::kCmdPickOrg, T::kCtrlNazOrg},
        {6, T::kCmdPickOrgStrukt, T::kCtrlNazOrgStrukt},
        {51, CKpObjOrgForm::kCmdPickOrg, CKpObjOrgForm::kCtrlNazOrg},
        {38, CKpObjPracovForm::kCmdPickPracov, CKpObjPracovForm::kCtrlNazPracov},
        {39, CKpObjBudovyForm::kCmdPickBudovy, CKpObjBudovyForm::kCtrlNazBudovy},
        {40, CKpObjSmlouvyForm::kCmdPickSmlouvy, CKpObjSmlouvyForm::kCtrlIdeSmlouvy},
        {33, CKpObjMapZakrForm::kCmdPickZakr, CKpObjMapZakrForm::kCtrlNazZakr},
        {26, CKpObjDusledkyForm::kCmdPickDusledky, CKpObjDusledkyForm::kCtrlNazDusledku},
        {25, CKpObjPricinyForm::kCmdPickPriciny, CKpObjPricinyForm::kCtrlNazPriciny},
        {24, CKpObjRizMistaForm::kCmdPickRizMista, CKpObjRizMistaForm::kCtrlNazRizMista},
        {46, CKpObjDeclForm::kCmdPickSkupiny, CKpObjDeclForm::kCtrlIdeSkupiny},
        {32, CKpObjDeclForm::kCmdPickSkupiny, CKpObjDeclForm::kCtrlIdeSkupiny},
        {15, L::kCmdPickAnPrj, L::kCtrlNazAnPrj},
        {45, L::kCmdPickAnPrj, L::kCtrlNazAnPrj},
        {34, S::kCmdPickAnPrj, S::kCtrlNazAnPrj},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        SCOPED_TRACE(c.button);
        m_frames.clear();
        CKpObjDeclForm* form = Open(AddChapter(c.kind), c.kind);
        ASSERT_NE(form, nullptr);
        const auto* edit = dynamic_cast<const CZyrBoundEdit*>(form->GetControl(c.edit));
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->GetLookupTargetId(), c.button);
        ASSERT_TRUE(ZyrSendCommand(form, kCmdBeginEdit));
        COpenRecorder recorder;
        ZyrSendCommand(form, c.button);
        ASSERT_EQ(recorder.m_opened.size(), 1U);
        EXPECT_EQ(recorder.m_opened.front().templateId, edit->GetLookupTemplateId());
        EXPECT_TRUE(recorder.m_opened.front().Pick());
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(KpObjPickerButtonsTest);

} // namespace
