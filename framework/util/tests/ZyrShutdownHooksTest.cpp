#include "framework/util/ZyrShutdownHooks.h"

#include "framework/util/testkit/RegistrationRefusal.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Two modules end what they keep, the upper one registered after the one it is built on; a name registered twice
// keeps its first hook.
TEST(ZyrShutdownHooksTest, TheHooksRunLastRegisteredFirstAtEveryEndAndANameIsRefusedTheSecondTime)
{
    // The hooks stay registered after the test.
    static QStringList ended;
    EXPECT_EQ(RegistrationRefusal(u"mapengine"_s,
                                  [] { ZyrRegisterShutdownHook(u"FreeShpDataCache"_s, [] { ended << u"shapes"_s; }); }),
              QString());
    EXPECT_EQ(RegistrationRefusal(u"exchange"_s,
                                  [] { ZyrRegisterShutdownHook(u"StopFtpClient"_s, [] { ended << u"ftp"_s; }); }),
              QString());
    EXPECT_EQ(RegistrationRefusal(u"maps"_s,
                                  [] { ZyrRegisterShutdownHook(u"FreeShpDataCache"_s, [] { ended << u"again"_s; }); }),
              u"Dvojí registrace ukončení FreeShpDataCache: mapengine a maps."_s);
    ZyrRunShutdownHooks();
    EXPECT_EQ(ended, QStringList({u"ftp"_s, u"shapes"_s}));
    ZyrRunShutdownHooks();
    EXPECT_EQ(ended, QStringList({u"ftp"_s, u"shapes"_s, u"ftp"_s, u"shapes"_s}));
}

} // namespace ZYR_UNITY_ID
} // namespace
