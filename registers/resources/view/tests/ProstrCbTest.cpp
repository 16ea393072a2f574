#include "registers/resources/view/catalogue/ProstrCb.h"

#include "product/entity/testkit/ComboMemberTest.h"

#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

using ProstrCbTest = ComboMemberTest;

// The means' type combo lists the means branch of the code tree under its caption.
TEST_P(ProstrCbTest, TheMeansTypeComboListsItsBranch)
{
    ExpectTypeBranch(QS::NazTypuProstr, u"Typ prostředku"_s, "5C37F183-C02A-4585-89A5-9CF98C552ABB");
}

ZYR_INSTANTIATE_DATABASE_TESTS(ProstrCbTest);

} // namespace ZYR_UNITY_ID
} // namespace
