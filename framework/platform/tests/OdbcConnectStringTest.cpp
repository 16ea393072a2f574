/*
 * Checks the text functions for ODBC connect strings: one hides passwords before a string is
 * shown, the others read and replace single attributes. The strings are only parsed here and no
 * connection is opened.
 */
#include "framework/platform/odbc/OdbcConnectString.h"

#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

TEST(OdbcConnectStringTest, MasksEveryPasswordAttribute)
{
    struct Case
    {
        const char* text;
        const char* masked;
    };
    // A plain password ends at the next semicolon or at the end of the text, which is why the
    // message in brackets loses its closing bracket. A password in braces ends at the single
    // closing brace: in {se;cr}}et;Server=t} the doubled brace is content, so Server=t is masked
    // too.
    const Case cases[] = {
        {"Driver=X;UID=u;PWD=secret;Server=s", "Driver=X;UID=u;PWD=***;Server=s"},
        {"DSN=Qel;UID=u;pwd=secret", "DSN=Qel;UID=u;pwd=***"},
        {"Provider=P;User ID=u;Password=a b;Data Source=d", "Provider=P;User ID=u;Password=***;Data Source=d"},
        {"Driver=X;PWD={se;cret};Server=s", "Driver=X;PWD=***;Server=s"},
        {"Driver=X;PWD={se;cr}}et;Server=t};Server=s", "Driver=X;PWD=***;Server=s"},
        {"Chyba: přihlášení selhalo (PWD=tajne)", "Chyba: přihlášení selhalo (PWD=***"},
        {"Driver=X;UID=u;PWD=", "Driver=X;UID=u;PWD=***"},
        {"no secrets here", "no secrets here"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MaskConnectStringPasswords(QString::fromUtf8(c.text)), QString::fromUtf8(c.masked)) << c.text;
}

TEST(OdbcConnectStringTest, ReadsAndReplacesAttributes)
{
    const QString connect = QStringLiteral("Driver={PostgreSQL Unicode};Server=127.0.0.1;database=postgres;Pwd=p");
    EXPECT_EQ(ConnectStringValue(connect, QStringLiteral("DRIVER")), QStringLiteral("PostgreSQL Unicode"));
    EXPECT_EQ(ConnectStringValue(connect, QStringLiteral("Database")), QStringLiteral("postgres"));
    EXPECT_EQ(ConnectStringValue(connect, QStringLiteral("Port")), QString());
    // An attribute already present is replaced in its place and keeps its own spelling, here
    // "database"; a missing one is appended.
    EXPECT_EQ(WithConnectStringValue(connect, QStringLiteral("Database"), QStringLiteral("qel")),
              QStringLiteral("Driver={PostgreSQL Unicode};Server=127.0.0.1;database=qel;Pwd=p"));
    EXPECT_EQ(WithConnectStringValue(QStringLiteral("DSN=Qel"), QStringLiteral("UID"), QStringLiteral("u")),
              QStringLiteral("DSN=Qel;UID=u"));
}

} // namespace ZYR_UNITY_ID
} // namespace
