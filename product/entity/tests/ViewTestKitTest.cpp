#include "product/entity/testkit/ViewTestKit.h"

#include "framework/ui/forms/ZyrRecordView.h"
#include "framework/ui/testkit/ZyrUiTestSupport.h"

#include <QLineEdit>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

// Typing fails the test with the id for a control the form lacks or one that takes no text.
TEST(ViewTestKit, TypingNamesTheIdOfAMissingOrWrongControl)
{
    CUiTestApp app;
    CZyrRecordView form;
    form.SetLayout({{.id = 7001, .field = ZyrEditField, .column = "Prijmeni", .label = "Příjmení:"},
                    {.id = 7002, .field = ZyrCheckField, .column = "JeAktivni", .label = "Aktivní"}});
    Type(form, 7001, QStringLiteral("Novák"));
    EXPECT_EQ(qobject_cast<QLineEdit*>(form.GetControl(7001))->text(), "Novák");
    EXPECT_NONFATAL_FAILURE(Type(form, 7999, QStringLiteral("x")), "no control 7999");
    EXPECT_NONFATAL_FAILURE(TypeAndCommit(form, 7999, QStringLiteral("x")), "no control 7999");
    EXPECT_NONFATAL_FAILURE(Type(form, 7002, QStringLiteral("x")), "Control 7002");
}

} // namespace ZYR_UNITY_ID
} // namespace
