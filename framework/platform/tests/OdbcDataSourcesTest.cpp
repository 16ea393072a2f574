/*
 * Points ODBCINI at a temporary odbc.ini, lists the data sources and checks that the two written
 * there come back in file order, with the driver as their description.
 */
#include "framework/platform/odbc/OdbcDataSources.h"

#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

TEST(OdbcDataSourcesTest, ListsTheUsersDataSourcesWithTheirDrivers)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("odbc.ini"));
    QFile ini(path);
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[QelZyr Test Vedlejší]\nDriver=SQLite3\nDatabase=/tmp/nic.sqlite\n\n"
              "[QelZyr Test Server]\nDriver=PostgreSQL Unicode\nServername=127.0.0.1\n");
    // Closing flushes the sections to disk before the listing reads them.
    ini.close();
    const QByteArray previous = qgetenv("ODBCINI");
    setenv("ODBCINI", path.toLocal8Bit().constData(), 1);

    std::vector<COdbcDataSource> ours;
    // The listing may hold other sources of the machine, so only the names with the test's prefix
    // are kept.
    for (const COdbcDataSource& source : ListOdbcDataSources()) {
        if (source.name.startsWith(QLatin1String("QelZyr Test")))
            ours.push_back(source);
    }
    if (previous.isNull())
        unsetenv("ODBCINI");
    else
        setenv("ODBCINI", previous.constData(), 1);

    // The checks come after the environment is restored, because a failed ASSERT leaves the test
    // at once.
    ASSERT_EQ(ours.size(), 2u);
    EXPECT_EQ(ours[0].name, QStringLiteral("QelZyr Test Vedlejší"));
    EXPECT_EQ(ours[0].description, QStringLiteral("SQLite3"));
    EXPECT_EQ(ours[1].name, QStringLiteral("QelZyr Test Server"));
    EXPECT_EQ(ours[1].description, QStringLiteral("PostgreSQL Unicode"));
}

} // namespace ZYR_UNITY_ID
} // namespace
