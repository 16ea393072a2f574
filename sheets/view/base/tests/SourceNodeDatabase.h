#pragma once

#include "framework/platform/odbc/OdbcConnectString.h"
#include "framework/platform/tests/support/TestDatabase.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

// Another node's database made from the same seed as the test's own, reached through a data source
// of a private odbc.ini, as the node-copy sheets reach one by its name.
class CSourceNodeDatabase
{
public:
    CSourceNodeDatabase(TestDbKind kind, const CReadyDatabase* ready)
        : m_database(std::make_unique<CTestDatabase>(kind, ready))
    {
        m_connection.OpenEx(m_database->ConnectString());
        WriteDataSource();
    }
    ~CSourceNodeDatabase()
    {
        qputenv("ODBCINI", m_previousIni);
        if (m_connection.IsOpen())
            m_connection.Close();
    }
    CSourceNodeDatabase(const CSourceNodeDatabase&) = delete;
    CSourceNodeDatabase& operator=(const CSourceNodeDatabase&) = delete;

    void Exec(const QString& sql) { m_connection.ExecuteSQL(sql); }
    const QString& Dsn() const { return m_strDsn; }

private:
    // A data source of its own name for every database, on it through the ODBC driver.
    void WriteDataSource()
    {
        static int counter = 0;
        m_strDsn = QStringLiteral("ZdrUzel%1").arg(++counter);
        const QString sqliteFile = SqliteConnectFile(m_database->ConnectString());
        const QString connect =
            sqliteFile.isEmpty() ? m_database->ConnectString() : SqliteOdbcConnectString(sqliteFile);
        QString section = QStringLiteral("[%1]\n").arg(m_strDsn);
        for (const QString& attribute : connect.split(u';', Qt::SkipEmptyParts)) {
            const QString name = attribute.section(u'=', 0, 0).trimmed();
            if (name.compare(QLatin1String("Uid"), Qt::CaseInsensitive) == 0 ||
                name.compare(QLatin1String("Pwd"), Qt::CaseInsensitive) == 0)
                continue;
            QString value = attribute.section(u'=', 1);
            // The PostgreSQL driver reads the server of a data source under this key.
            if (name.compare(QLatin1String("Server"), Qt::CaseInsensitive) == 0)
                section += QStringLiteral("Servername=") + value + u'\n';
            if (value.startsWith(u'{') && value.endsWith(u'}'))
                value = value.mid(1, value.size() - 2);
            section += name + u'=' + value + u'\n';
        }
        QFile ini(m_iniFolder.filePath(QStringLiteral("odbc.ini")));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ini.write(section.toUtf8());
        ini.close();
        m_previousIni = qgetenv("ODBCINI");
        qputenv("ODBCINI", ini.fileName().toLocal8Bit());
    }

    std::unique_ptr<CTestDatabase> m_database;
    CDatabase m_connection;
    QTemporaryDir m_iniFolder;
    QByteArray m_previousIni;
    QString m_strDsn;
};
