#include "product/entity/fields/NazTypuCb.h"

#include "product/entity/testkit/ComboMemberTest.h"

#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

using NazTypuCbTest = ComboMemberTest;

// The type combos list their branch of the code tree under their caption.
TEST_P(NazTypuCbTest, TypeCombosListTheirBranch)
{
    ExpectTypeBranch(QS::NazTypuKrizStavu, u"Název krizového stavu"_s, "7A43E9AF-AF6E-44B5-AD69-BBCC3AD5934C");
    ExpectTypeBranch(QS::NazTypuSluzby, u"Typ služby"_s, "CC93E375-7A76-4B5D-81E9-00E60D382453");
    ExpectTypeBranch(QS::NazTypuSmlouvy, u"Typ smlouvy"_s, "D3948414-D6B9-40E1-8335-B47030CAD7C6");
    ExpectTypeBranch(QS::NazTypuSkupiny, u"Typ skupiny"_s, "8CE6B9AE-322E-4892-9950-E664BDC86AD6");
    ExpectTypeBranch(QS::NazTypuTpInt, u"Intenzita dopadů"_s, "2D70753C-8826-40A4-8A08-8009805C1664");
}

ZYR_INSTANTIATE_DATABASE_TESTS(NazTypuCbTest);

} // namespace ZYR_UNITY_ID
} // namespace
