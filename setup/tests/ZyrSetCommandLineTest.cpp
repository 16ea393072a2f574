/*
 * Feeds argument lists to CZyrSetCommandLine and checks the log flag, the added path, the file
 * name and the unattended flag it reads from them. The argument after an addpath switch counts
 * twice, once as the path and once as an argument of its own, so "-addpath log" also turns the log
 * on.
 */
#include "setup/ZyrSetCommandLine.h"

#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

TEST(ZyrSetCommandLineTest, SwitchesLoseOneMarkAndCompareExactly)
{
    const struct
    {
        QStringList arguments;
        bool log;
        // The last addpath that has a value wins, less one mark: -addpath Qmt -addpath /Zuka gives
        // Zuka. A trailing addpath with nothing after it leaves the earlier path.
        QString addPath;
        // The first argument without a mark, even if it is also taken as the log switch or as a
        // path.
        QString fileName{};
        // Needs its mark, as addpath does; log works without one.
        bool unattended = false;
    } cases[] = {
        {{u"log"_s}, true, QString(), u"log"_s},
        {{u"-log"_s}, true, QString()},
        {{u"/log"_s}, true, QString()},
        {{u"LOG"_s}, false, QString(), u"LOG"_s},
        {{u"--log"_s}, false, QString()},
        {{u"-addpath"_s, u"Qmt"_s}, false, u"Qmt"_s, u"Qmt"_s},
        {{u"/addpath"_s, u"-Zuka"_s}, false, u"Zuka"_s},
        {{u"addpath"_s, u"Qmt"_s}, false, QString(), u"addpath"_s},
        {{u"log"_s, u"-addpath"_s}, true, QString(), u"log"_s},
        {{u"-log"_s, u"-addpath"_s, u"Qmt"_s}, true, u"Qmt"_s, u"Qmt"_s},
        {{u"-addpath"_s, u"Qmt"_s, u"-addpath"_s, u"/Zuka"_s}, false, u"Zuka"_s, u"Qmt"_s},
        {{u"-addpath"_s, u"-Qmt"_s, u"-addpath"_s}, false, u"Qmt"_s},
        {{u"-addpath"_s, u"-"_s}, false, QString()},
        {{u"-addpath"_s, u"log"_s}, true, u"log"_s, u"log"_s},
        {{u"-AddPath"_s, u"-Qmt"_s}, false, QString()},
        {{u"-log"_s, u"media/cd/\""_s, u"second"_s}, true, QString(), u"media/cd/\""_s},
        {{}, false, QString()},
        {{u"-unattended"_s}, false, QString(), QString(), true},
        {{u"/unattended"_s, u"log"_s}, true, QString(), u"log"_s, true},
        {{u"unattended"_s}, false, QString(), u"unattended"_s, false},
        {{u"-addpath"_s, u"-unattended"_s}, false, u"unattended"_s, QString(), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const CZyrSetCommandLine line(c.arguments);
        EXPECT_EQ(line.IsLog(), c.log);
        EXPECT_EQ(line.GetAddPath(), c.addPath);
        EXPECT_EQ(line.GetFileName(), c.fileName);
        EXPECT_EQ(line.IsUnattended(), c.unattended);
    }
}

} // namespace ZYR_UNITY_ID
} // namespace
