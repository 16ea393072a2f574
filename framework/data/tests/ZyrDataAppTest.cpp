#include "framework/data/testkit/ZyrDataTestSupport.h"

#include <QFile>
#include <QRegularExpression>

namespace {

QByteArray Contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

TEST(ZyrDataApp, AppendedTextsEndInCrLfAndReplacingStartsTheFileAnew)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("protokol.txt"));
    CZyrDataApp::AppendToFile(path, QString(), false);
    EXPECT_EQ(Contents(path), QByteArray());
    CZyrDataApp::AppendToFile(path, QStringLiteral("první"), false);
    CZyrDataApp::AppendToFile(path, QStringLiteral("druhý"), false);
    EXPECT_EQ(Contents(path), QStringLiteral("první\r\ndruhý\r\n").toUtf8());
    CZyrDataApp::AppendToFile(path, QStringLiteral("znovu"), true);
    EXPECT_EQ(Contents(path), QByteArray("znovu\r\n"));
}

TEST(ZyrDataApp, ALogLineIsTheTimeABlankAndTheText)
{
    QTemporaryDir folder;
    const CTestDataApp app(QString(), folder.filePath(QStringLiteral("QelZyr.log")));
    app.WriteLog(QStringLiteral("Spuštěno"));
    const QString line = QString::fromUtf8(Contents(app.LogPath()));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d{4} \\d\\d:\\d\\d:\\d\\d Spuštěno\r\n$"))
                    .match(line)
                    .hasMatch())
        << line.toStdString();
}

} // namespace
