/*
 * A table of chapter kinds is followed along the path from a kind number to a form:
 * QelKpKindFormClass names the class, ZyrFindViewClass finds the factory registered under that
 * name, and the view it makes must report the same kind and the expected dialog. A mismatch in the
 * kinds, in the registration or in the form's own declaration therefore fails here. No document is
 * opened.
 */
#include "plan/forms/view/KpObjDeclForm.h"
#include "plan/kinds/KpKinds.h"
#include "plan/view/PlanControlIds.h"
#include "product/core/ZyrClassRegistry.h"
#include "product/core/ids/QelControlIds.h"

#include <gtest/gtest.h>
#include <memory>

namespace {
namespace ZYR_UNITY_ID {

TEST(KpObjFormKindsTest, EachChapterKindOpensTheFormOfItsDialog)
{
    struct Case
    {
        long kind;
        const char* form;
        int dialog;
    };
    const Case cases[] = {
        {1, "CKpObjUdajeZpracForm", 8249},
        {3, "CKpObjFunkceOsoForm", 8218},
        {5, "CKpObjUdajeOrgForm", 8248},
        {6, "CKpObjOrgStruktForm", 8231},
        {2, "CKpObjSpojeZpracForm", 8239},
        {7, "CKpObjZprBudovyForm", 8262},
        {8, "CKpObjZprNebLatkyForm", 8263},
        {9, "CKpObjZprZdrojeForm", 8266},
        {10, "CKpObjZprTechnikaForm", 8265},
        {11, "CKpObjZprSluzbyForm", 8264},
        {12, "CKpObjOhrPrehledForm", 8225},
        {13, "CKpObjOhrAnalyzaForm", 8224},
        {14, "CKpObjOhrPrevopaForm", 8227},
        {16, "CKpObjSmlAllForm", 8237},
        {28, "CKpObjOhrPrehledMrForm", 8226},
        {29, "CKpObjZdrojeSilyForm", 8254},
        {30, "CKpObjZdrojeProstrForm", 8251},
        {31, "CKpObjZdrojeSluzbyForm", 8258},
        {32, "CKpObjZdrojeSilySkupForm", 8256},
        {35, "CKpObjZdrojeSilySestavyForm", 8255},
        {36, "CKpObjZdrojeProstrSestavyForm", 8252},
        {37, "CKpObjZdrojeSluzbySkupForm", 8260},
        {41, "CKpObjJmenovkyForm", 8219},
        {44, "CKpObjZdrojeSilySpojForm", 8257},
        {46, "CKpObjSkupinyForm", 8236},
        {47, "CKpObjZdrojeSluzbySestavyForm", 8259},
        {48, "CKpObjZdrojeProstrUcelUziForm", 8253},
        {49, "CKpObjZdrojeSluzbyUcelUziForm", 8261},
        {51, "CKpObjOrgForm", 8628},
        {53, "CKpObjOpravneniForm", 8735},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // A failed ASSERT ends the whole test, so the rows after it stay unchecked; the EXPECT
        // lines below let the loop go on. The trace names the kind in either case.
        ASSERT_EQ(QelKpKindFormClass(c.kind), QString::fromLatin1(c.form));
        const CZyrViewFactory factory = ZyrFindViewClass(QString::fromLatin1(c.form));
        ASSERT_TRUE(factory);
        std::unique_ptr<CZyrView> view(factory());
        // The factory returns a bare pointer, so the test owns the view and frees it at the end of
        // each pass.
        auto* form = dynamic_cast<CKpObjDeclForm*>(view.get());
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->GetKind(), c.kind);
        EXPECT_EQ(form->GetTemplateId(), c.dialog);
        // The chapter tree and the comment button have to exist as soon as the form is
        // constructed, before it has any record.
        EXPECT_NE(form->GetControl(kCtrlKpTree), nullptr);
        EXPECT_NE(form->GetControl(kCmdComment), nullptr);
    }
}

} // namespace ZYR_UNITY_ID
} // namespace
