/*
 * Builds transfer files as XML text, writes them to a temporary folder and imports them into the
 * product's database. File wraps tables in a foreign node's header, Import saves the result and
 * passes it to ImportFile, which runs it through ImportInTransaction. SetUp reads the database
 * name and version that both the header and the importer are given, so it has to run before
 * either. The question about nodes is answered by the fixture through a static hook, which
 * TearDown takes away again.
 */
#include "exchange/testkit/QelXmlImportTest.h"

#include "exchange/export/QelXmlExport.h"
#include "exchange/testkit/ImportSteps.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/system/RsZyrSys.h"
#include "framework/data/transaction/ZyrTransaction.h"
#include "framework/util/ZyrMessages.h"
#include "product/core/QelParam.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

// The base class may skip or fail the test; the parameters and the database are then not touched.
void QelXmlImportTest::SetUp()
{
    SeededProductTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
        return;
    m_strOwnGuid = QelGetParam()->GetOwnNodeGuid();
    m_nOwnNode = QelGetParam()->GetOwnNode();
    CRsZyrSys system(Product().GetDatabase());
    m_strDbName = system.GetValue(CRsZyrSys::kDatabaseName);
    m_strDbVersion = system.GetValue(CRsZyrSys::kDatabaseVersion);
    // The dialog would wait for a user: the test answers in its place.
    CQelXmlImport::SetNodesQuestion([this](const CQelXmlImport::NodesInFile& nodes, bool own) {
        m_asked.push_back({nodes, own});
        return m_bAnswer;
    });
}

void QelXmlImportTest::TearDown()
{
    // The installed answer captures this fixture, so it has to go before the fixture does; a later
    // import would otherwise call into a destroyed object.
    CQelXmlImport::SetNodesQuestion({});
    SeededProductTest::TearDown();
}

// The texts go in unescaped, so a caller has to pass valid XML content. The pair nazuzlu and "Obec
// Lhota" becomes <nazuzlu>Obec Lhota</nazuzlu>.
QString QelXmlImportTest::File(const QString& tables, const QString& type, const QString& caption,
                               const QString& deleted) const
{
    QString xml = u"<?xml version=\"1.0\" encoding=\"windows-1250\"?>\r\n<nst><nstheader>"_s;
    const TransferHeader header = ForeignBatchHeader(kForeignGuid, type, caption, m_strDbName, m_strDbVersion);
    for (const auto& [name, text] : header)
        xml += u"<%1>%2</%1>"_s.arg(name, text);
    return xml + u"</nstheader><nstdata>"_s + tables + u"</nstdata><nstdeletedinfo>"_s + deleted +
           u"</nstdeletedinfo></nst>"_s;
}

QString QelXmlImportTest::Import(CQelXmlImport& importer, const QString& xml, const QString& tables)
{
    const QString path = m_folder.filePath(u"Data.xml"_s);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    // The bytes are UTF-8, so the encoding that File declares is changed to match; otherwise Czech
    // letters would be decoded wrongly. Each call overwrites the previous Data.xml.
    file.write(xml.toUtf8().replace("windows-1250", "utf-8"));
    file.close();
    return ImportFile(importer, path, tables);
}

QString QelXmlImportTest::ImportFile(CQelXmlImport& importer, const QString& path, const QString& tables)
{
    CZyrTransaction command(Product().GetDatabase(), true);
    return ImportInTransaction(importer, command, path, tables, m_strDbName, m_strDbVersion);
}

QStringList QelXmlImportTest::Protocol(const CQelXmlImport& importer)
{
    return importer.GetMessages().Paragraphs();
}

QString QelXmlImportTest::Export(CZyrXmlExport& exporter, const QString& tables, const QString& path,
                                 const QString& sender)
{
    CZyrTransaction command(Product().GetDatabase(), true);
    exporter.SetTransaction(&command);
    exporter.SetTables(tables);
    exporter.SetHeaderInfo(sender.isEmpty() ? m_strOwnGuid : sender, u"Krajský úřad"_s, QString(), QString());
    exporter.SetFileName(path);
    try {
        exporter.Execute();
    } catch (const std::exception& e) {
        return QString::fromUtf8(e.what());
    }
    return QString();
}

QString QelXmlImportTest::ForeignNode(const QString& more) const
{
    // The further columns land inside the row, after the fixed ones, so they have to be complete
    // elements.
    return u"<Table Name=\"Uzle\"><Row><nUzlu>7</nUzlu><gUzlu>%1</gUzlu><NazUzlu>Obec Lhota</NazUzlu>"
           "<NazImpSoub>jiný.nst</NazImpSoub><DatImpSoub>1.1.2000 "
           "10:00:00</DatImpSoub><GidImpServer>X</GidImpServer>%2"
           "</Row></Table>"_s.arg(kForeignGuid, more);
}
