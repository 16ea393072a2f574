/*
 * For the chapter kinds listed here, the test goes from the kind number to the class name, from
 * the name to the registered factory and from there to a constructed form, which must carry the
 * expected numbers. The rows are independent of each other, and a new kind needs its number, class
 * name and dialog id together.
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

TEST(KpObjLinkFormKindsTest, EachChapterKindOfLinkedRecordsOpensTheFormOfItsDialog)
{
    struct Case
    {
        long kind;
        const char* form;
        int dialog;
    };
    const Case cases[] = {
        {15, "CKpObjOpaForm", 8228},      {24, "CKpObjRizMistaForm", 8235}, {25, "CKpObjPricinyForm", 8234},
        {26, "CKpObjDusledkyForm", 8217}, {27, "CKpObjObrForm", 8223},      {34, "CKpObjOpaSestavyForm", 8229},
        {33, "CKpObjMapZakrForm", 8222},  {38, "CKpObjPracovForm", 8233},   {39, "CKpObjBudovyForm", 8215},
        {40, "CKpObjSmlouvyForm", 8238},  {42, "CKpObjTpOpaAllForm", 8245}, {43, "CKpObjKlForm", 8220},
        {45, "CKpObjOpaProForm", 8230},   {52, "CKpObjKoForm", 8713},       {54, "CKpObjKonsrkForm", 8747},
        {55, "CKpObjPrnsrkForm", 8748},   {56, "CKpObjKl24Form", 8749},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        ASSERT_EQ(QelKpKindFormClass(c.kind), QString::fromLatin1(c.form));
        const CZyrViewFactory factory = ZyrFindViewClass(QString::fromLatin1(c.form));
        ASSERT_TRUE(factory);
        std::unique_ptr<CZyrView> view(factory());
        auto* form = dynamic_cast<CKpObjDeclForm*>(view.get());
        ASSERT_NE(form, nullptr);
        // Kind and dialog are read from the constructed form, so a constructor that passes another
        // form's numbers fails here even though the lookup by name succeeded.
        EXPECT_EQ(form->GetKind(), c.kind);
        EXPECT_EQ(form->GetTemplateId(), c.dialog);
        EXPECT_NE(form->GetControl(kCtrlKpTree), nullptr);
        EXPECT_NE(form->GetControl(kCmdComment), nullptr);
    }
}

} // namespace ZYR_UNITY_ID
} // namespace
