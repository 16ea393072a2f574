#include "framework/data/errors/ZyrLogFailure.h"

#include "framework/data/testkit/ZyrDataTestSupport.h"

#include <QFile>
#include <QRegularExpression>
#include <stdexcept>

namespace {
namespace ZYR_UNITY_ID {

// Each failure that the program goes on after leaves one line in the log: the time, the place in brackets and the
// failure's own text; a database error by its diagnostics, any other exception by what it says.
TEST(ZyrLogFailure, OneLineNamesThePlaceAndTheFailuresText)
{
    struct Case
    {
        const char* title;
        std::function<void()> fail;
        QString line;
    };
    const Case cases[] = {
        {"a database error",
         [] {
             ZyrLogFailure("CQelXmlExportAll::AfterExport", CDBException(SqlReturn::Error, QStringLiteral("08S01"), 0,
                                                                         QStringLiteral("spojení ztraceno")));
         },
         QStringLiteral("[CQelXmlExportAll::AfterExport] spojení ztraceno")},
        {"another exception",
         [] { ZyrLogFailure("COpaKpTree::ReadMainStart", std::runtime_error("čas nelze přečíst")); },
         QStringLiteral("[COpaKpTree::ReadMainStart] čas nelze přečíst")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        QTemporaryDir folder;
        const CTestDataApp app(QString(), folder.filePath(QStringLiteral("QelZyr.log")));
        c.fail();
        QFile log(app.LogPath());
        ASSERT_TRUE(log.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(log.readAll());
        EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d:\\d\\d ") +
                                       QRegularExpression::escape(c.line) + QStringLiteral("\r\n$"))
                        .match(text)
                        .hasMatch())
            << text.toStdString();
        EXPECT_TRUE(app.m_messages.m_messages.empty()) << "the user is not troubled";
    }
}

} // namespace ZYR_UNITY_ID
} // namespace
