#include "exchange/update/TrEvidNstSend.h"

#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The node code of the file names: from a name ending in "U" only, three characters or four when a digit stands
// before them, the sending node's designation in front only of such a code.
TEST(TrEvidNstSendTest, TheNodeCodeComesFromTheNameAndTheSendersDesignation)
{
    const struct
    {
        QString name;
        int designation;
        QString code;
    } cases[] = {
        {u"Sklad 12U"_s, 0, u"12U"_s},  {u"AB12U"_s, 0, u"12U"_s},     {u"A123U"_s, 0, u"123U"_s},
        {u"123U"_s, 0, u"123U"_s},      {u"ABU"_s, 0, u"ABU"_s},       {u"XU"_s, 0, u"XXX"_s},
        {u"Kraj"_s, 5, u"XXX"_s},       {u"Sklad 12u"_s, 0, u"XXX"_s}, {u"Sklad 12U"_s, 2, u"QMT_12U"_s},
        {u"A123U"_s, 3, u"QMT_123U"_s}, {u"AB12U"_s, 4, u"ZP_12U"_s},  {u"AB12U"_s, 5, u"ZU_12U"_s},
        {u"AB12U"_s, 1, u"12U"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CTrEvidNstSend::NodeCode(c.name, c.designation), c.code) << c.name.toStdString() << c.designation;
}

} // namespace ZYR_UNITY_ID
} // namespace
