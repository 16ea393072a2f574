/*
 * Gives import tests a private temporary folder, transfer files built in memory and a readable
 * record of what an importer wrote. SetUp points TMPDIR at that folder and reads the database's
 * name and version, which DefaultHeader and Import later pass on, so both need SetUp to have run
 * through. A test typically builds bytes with TransferXml, stores them, runs Import and compares
 * texts or the files left behind.
 */
#include "exchange/import/tests/ImportFixture.h"

#include "exchange/testkit/ImportSteps.h"
#include "framework/platform/values/Cp1250.h"
#include "product/core/testkit/OpenSslTool.h"

#include <QDirIterator>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

QStringList CRecordingImport::Writes() const
{
    QStringList writes;
    for (const CWrite& write : m_writes) {
        // A write without a GUID is named by its key field, "n" plus the table: for ZyrSys that is
        // nZyrSys. If the row lacks it too, the text ends in a blank.
        const QString* key = write.guid.isEmpty() ? FindRowFieldValue(u"n"_s + write.table, write.row) : nullptr;
        writes << write.kind + u' ' + write.table + u' ' + (key ? *key : write.guid);
    }
    return writes;
}

void ImportTest::SetUp()
{
    TransferTest::SetUp();
    // A skip or fatal failure in the base only leaves the base's own function, so it has to be
    // asked for here before the database is queried.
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
    return ForeignBatchHeader(kForeignGuid, u"CB75631A-01D0-4E06-9C0E-7DD1514F0ADD"_s, u"Celá databáze"_s, m_strDbName,
                              m_strDbVersion);
}

QByteArray ImportTest::TransferXml(const QString& root, const Header& header, const QString& tables)
{
    QString xml = u"<?xml version=\"1.0\" encoding=\"windows-1250\"?>\r\n<%1><nstheader>"_s.arg(root);
    // Both places are filled in one pass, so a "%1" inside the text stays as it is.
    for (const auto& [name, text] : header)
        xml += text.isEmpty() ? u"<%1/>"_s.arg(name) : u"<%1>%2</%1>"_s.arg(name, text);
    // The empty nstdeletedinfo is needed: CheckWholeFile refuses a file without all three parts in
    // this order.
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

void ImportTest::RequireSignature(bool on)
{
    QFile settings(SettingsPath());
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    QByteArray text = settings.readAll();
    settings.close();
    // Removing the section before adding it keeps repeated calls from piling up copies.
    text.replace("\r\n[Transfer]\r\nRequireSignature=Ano\r\n", "");
    if (on)
        text += "\r\n[Transfer]\r\nRequireSignature=Ano\r\n";
    WriteBytes(SettingsPath(), text);
}

QStringList ImportTest::TemporaryFiles() const
{
    QStringList files;
    QDirIterator it(m_temporary.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << it.next();
    return files;
}
