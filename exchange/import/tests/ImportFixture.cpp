#include "exchange/import/tests/ImportFixture.h"

#include "framework/platform/Cp1250.h"
#include "product/core/testkit/OpenSslTool.h"

#include <QDirIterator>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

QStringList CRecordingImport::Writes() const
{
    QStringList writes;
    for (const CWrite& write : m_writes) {
        const QString* key = write.guid.isEmpty() ? FindRowFieldValue(u"n"_s + write.table, write.row) : nullptr;
        writes << write.kind + u' ' + write.table + u' ' + (key ? *key : write.guid);
    }
    return writes;
}

void ImportTest::SetUp()
{
    TransferTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
        return;
    // What the import leaves in the temporary folder is seen there alone.
    m_savedTmpDir = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(m_temporary.path()));
    m_strDbName = Rows(u"SELECT HodnZyrSys FROM ZyrSys WHERE nZyrSys = 1"_s).value(0);
    m_strDbVersion = Rows(u"SELECT HodnZyrSys FROM ZyrSys WHERE nZyrSys = 2"_s).value(0);
}

void ImportTest::TearDown()
{
    if (m_savedTmpDir.isEmpty())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", m_savedTmpDir);
    TransferTest::TearDown();
}

ImportTest::Header ImportTest::DefaultHeader() const
{
    return {
        {u"datdavky"_s, u"05.03.2010 14:05:09"_s},
        {u"emailuzlu"_s, QString()},
        {u"gdavky"_s, u"0A1B2C3D-0000-1111-2222-333344445555"_s},
        {u"gtypupren"_s, u"CB75631A-01D0-4E06-9C0E-7DD1514F0ADD"_s},
        {u"naztypupren"_s, u"Celá databáze"_s},
        {u"guzlu"_s, kForeignGuid},
        {u"nazuzlu"_s, u"Obec Lhota"_s},
        {u"popisdavky"_s, QString()},
        {u"nazdb"_s, m_strDbName},
        {u"verdb"_s, m_strDbVersion},
        {u"pubkeyuzlu"_s, QString()},
    };
}

QByteArray ImportTest::TransferXml(const QString& root, const Header& header, const QString& tables)
{
    QString xml = u"<?xml version=\"1.0\" encoding=\"windows-1250\"?>\r\n<%1><nstheader>"_s.arg(root);
    for (const auto& [name, text] : header)
        xml += text.isEmpty() ? u"<%1/>"_s.arg(name) : u"<%1>%2</%1>"_s.arg(name, text);
    xml += u"</nstheader><nstdata>"_s + tables + u"</nstdata><nstdeletedinfo/></%1>"_s.arg(root);
    return Cp1250::Encode(xml);
}

QString ImportTest::Import(CZyrXmlImport& importer, const QString& file, const QString& tables)
{
    importer.SetTransaction(m_pCommand.get());
    importer.SetTables(tables);
    importer.SetFileName(Path(file));
    // What the header reader hands on in the user interface.
    importer.SetFileDbInfo(m_strDbName, m_strDbVersion);
    return ThrownText([&] { importer.Execute(); });
}

QStringList ImportTest::TemporaryFiles() const
{
    QStringList files;
    QDirIterator it(m_temporary.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    return files;
}
