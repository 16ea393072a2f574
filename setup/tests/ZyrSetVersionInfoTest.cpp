#include "setup/ZyrSetVersionInfo.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

TEST(ZyrSetVersionInfoTest, TheRecordIsFoundAmongTheFilesBytes)
{
    const QByteArray marker = "\x1bZYR-VERSION-RECORD\x1b";
    const struct
    {
        const char* name;
        QByteArray bytes;
        std::optional<QString> version;
        QString translation;
        QString language;
    } cases[] = {
        {"inside a program",
         "\x7f"
         "ELF\x02\x01" +
             QByteArray(300, '\0') + marker + "Translation=0405 04e2\nFileVersion=8.30\n" + QByteArray(1, '\0') +
             "FileVersion=9",
         u"8.30"_s, u"040504e2"_s, u"Czech"_s},
        {"another language at the end", "#!/bin/sh\n" + marker + "Translation=0409 04E4\nFileVersion=10.0\n", u"10.0"_s,
         u"040904e4"_s, u"English"_s},
        {"an unknown language", marker + "Translation=0444 04e2\nFileVersion=1\n", u"1"_s, u"044404e2"_s, u"0444"_s},
        {"no record", "FileVersion=8.30\nTranslation=0405 04e2\n", std::nullopt, {}, {}},
        {"half a marker",
         "\x1bZYR-VERSION\x1b"
         "FileVersion=8.30\n",
         std::nullopt,
         {},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        QFile file(root.filePath(u"program"_s));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(c.bytes), c.bytes.size());
        file.close();
        const std::optional<SZyrSetVersionInfo> info = SZyrSetVersionInfo::Read(file.fileName());
        ASSERT_EQ(info.has_value(), c.version.has_value());
        if (info) {
            EXPECT_EQ(info->fileVersion, *c.version);
            EXPECT_EQ(info->translation, c.translation);
            EXPECT_EQ(info->LanguageName(), c.language);
        }
    }
    EXPECT_FALSE(SZyrSetVersionInfo::Read(u"/nonexistent/program"_s));
}

} // namespace ZYR_UNITY_ID
} // namespace
