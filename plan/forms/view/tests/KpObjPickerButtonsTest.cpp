/*
 * Runs a table of chapter kinds, picker buttons and edits through real chapter forms and checks
 * that button and edit belong together. For each row it adds a chapter, opens its form, starts
 * editing and sends the button's command while a recorder notes what opens. The edit itself
 * supplies the expected template, so the table holds no list ids.
 */
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/controls/ZyrBoundEdit.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "plan/forms/view/KpObjFunkceOsoForm.h"
#include "plan/forms/view/KpObjOpaForms.h"
#include "plan/forms/view/KpObjOpaSestavyForm.h"
#include "plan/forms/view/tests/KpObjFormTestSupport.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/testkit/OpenRecorder.h"

namespace {
namespace ZYR_UNITY_ID {

class KpObjPickerButtonsTest : public KpObjFormTest
{
};

// The "..." beside an edit of a chapter form opens that edit's list to pick from, and the edit takes
// the picked row back from that very button.
TEST_P(KpObjPickerButtonsTest, EachPickerOpensTheListOfTheEditBesideIt)
{
    const struct
    {
        // The button id serves twice: it is the command sent to the form and the lookup target the
        // edit has to name.
        long kind;
        int button;
        int edit;
    } cases[] = {
        {3, kPickOrg, kNazOrg},
        {3, kPickOrgStrukt, kNazOrgStrukt},
        {3, kPickFunkce, kNazFunkce},
        {3, kPickOsoby, kPrijmeni},
        {5, kPickOrg, kNazOrg},
        {6, kPickOrg, kNazOrg},
        {6, kPickOrgStrukt, kNazOrgStrukt},
        {51, kPickOrg, kNazOrg},
        {38, kPickPracov, kNazPracov},
        {39, kPickBudovy, kNazBudovy},
        {40, kPickSmlouvy, kIdeSmlouvy},
        {33, kPickNazZakr, kNazZakr},
        {26, kCmdPickDusledky, kNazDusledku},
        {25, kCmdPickPriciny, kNazPriciny},
        {24, kPickRizMista, kNazRizMista},
        {46, kPickSkupiny, kIdeSkupiny},
        {32, kPickSkupiny, kIdeSkupiny},
        {15, kCmdPickAnPrj, kNazAnPrj},
        {45, kCmdPickAnPrj, kNazAnPrj},
        {34, kCmdPickAnPrj, kNazAnPrj},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // The kind alone does not tell the rows apart: kind 3 has four of them.
        SCOPED_TRACE(c.button);
        m_frames.clear();
        CKpObjDeclForm* form = Open(AddChapter(c.kind), c.kind);
        ASSERT_NE(form, nullptr);
        const auto* edit = dynamic_cast<const CZyrBoundEdit*>(form->GetControl(c.edit));
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(edit->GetLookupTargetId(), c.button);
        ASSERT_TRUE(ZyrSendCommand(form, kCmdBeginEdit));
        // Made inside the loop and before the command, so that the count of one covers this button
        // alone and nothing opened by an earlier row.
        COpenRecorder recorder;
        ZyrSendCommand(form, c.button);
        ASSERT_EQ(recorder.m_opened.size(), 1U);
        EXPECT_EQ(recorder.m_opened.front().templateId, edit->GetLookupTemplateId());
        EXPECT_TRUE(recorder.m_opened.front().Pick());
    }
}

ZYR_INSTANTIATE_DATABASE_TESTS(KpObjPickerButtonsTest);

} // namespace ZYR_UNITY_ID
} // namespace
