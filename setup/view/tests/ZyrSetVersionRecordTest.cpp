#include "setup/ZyrSetVersionInfo.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The built programs carry their record, and the first record in the installer is its own.
TEST(ZyrSetVersionRecordTest, TheBuiltProgramsCarryTheirVersion)
{
    for (const QString& program : {u"Setup"_s, u"QelZyr"_s}) {
        SCOPED_TRACE(program.toStdString());
        const std::optional<SZyrSetVersionInfo> info =
            SZyrSetVersionInfo::Read(QCoreApplication::applicationDirPath() + u'/' + program);
        ASSERT_TRUE(info);
        EXPECT_EQ(info->fileVersion, u"8.30"_s);
        EXPECT_EQ(info->translation, u"040504e2"_s);
    }
}

} // namespace ZYR_UNITY_ID
} // namespace
