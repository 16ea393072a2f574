/*
 * Adapts the general XML export to the product: it strips machine-specific folders from exported
 * file names and ties exports to the own node's row of Uzle. BeforeExport looks that row up and
 * stops the export with a shown message when a needed public key is missing. The visit profile
 * also remembers the row's key there, and CanExportRecord later compares each offered record with
 * it, so BeforeExport has to run first. The full export writes its time and file name back to the
 * same row at the end.
 */
#include "exchange/export/QelXmlExport.h"

#include "exchange/ZyrTransferStep.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrParamGlobal.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/errors/ZyrLogFailure.h"
#include "framework/data/system/RsUzle.h"
#include "framework/platform/FileName.h"
#include "framework/util/SystemFunctions.h"

#include <algorithm>

namespace {

const QString kTable = QStringLiteral("Uzle");
const QString kMapFiles = QStringLiteral("MapPodklSoub");

// A path written on another kind of machine separates its folders by backslashes.
qsizetype FolderEnd(const QString& path)
{
    // Gives -1 when there is no separator, so callers that take the text from the next position
    // get the whole name.
    return std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
}

// A map file of this machine travels as the seeded ones do: inside the program's folder relative to it, as in
// ".\MAPY\SJTSK\stat.shp", outside it by its name alone; a path that is relative already stays.
QString TravellingMapFile(const QString& path)
{
    // The third test catches drive letters, as in "D:\mapy\a.shp".
    const bool absolute = path.startsWith(u'/') || path.startsWith(u'\\') || (path.size() > 1 && path[1] == u':');
    if (!absolute)
        return path;
    const QString folder = FileName::Decode(QByteArray::fromStdString(GetProgramFolder()));
    QString forward = path;
    forward.replace(u'\\', u'/');
    // With the program's folder "/opt/qel/", "/opt/qel/MAPY/a.shp" becomes ".\MAPY\a.shp". A path
    // equal to the folder itself has no rest to keep and falls through to the bare name.
    if (forward.startsWith(folder) && forward.size() > folder.size())
        return QStringLiteral(".\\") + forward.mid(folder.size()).replace(u'/', u'\\');
    return path.mid(FolderEnd(path) + 1);
}

// Opens the own node's row; the failures name the table or the node.
void OpenOwnNode(CRsUzle& nodes)
{
    CZyrParamGlobal* context = ZyrAppParamGlobal();
    const QString guid = context ? context->GetOwnNodeGuid() : QString();
    nodes.DisableBaseFilter();
    nodes.SetFilter(QStringLiteral("gUzlu = ") + SqlTextLiteral(guid));
    if (!nodes.Open())
        ZyrThrowTransferText(QStringLiteral("Nepodařilo se otevřít tabulku: '%1' !").arg(kTable));
    if (nodes.IsEOF())
        ZyrThrowTransferText(QStringLiteral("Nepodařilo se najít vlastní uzel '%1' !").arg(guid));
}

} // namespace

SQelOwnNode QelFindOwnNode(const CZyrXmlExport& exporter)
{
    CRsUzle nodes(exporter.GetDatabase());
    OpenOwnNode(nodes);
    return SQelOwnNode{.key = nodes.m_nUzlu, .publicKey = nodes.m_strPubKeyUzlu};
}

long QelKeyOfText(const QString& text)
{
    return CZyrRecordset::TextToLong(text);
}

void CQelXmlExport::StopWithoutPublicKey(const QString& firstOperation)
{
    ShowMessage(QStringLiteral("V databázi není ještě uložen pro vlastní uzel veřejný klíč uzlu !\n\n") +
                    firstOperation +
                    QStringLiteral("\nNástroje -> Generování soukromého a veřejného klíče pro podpis a šifrování"),
                true);
    ZyrThrowTransferCancel(QString());
}

void CQelXmlExport::BeforeExport()
{
    ZyrTransferStep("CQelXmlExport::BeforeExport()", [this] {
        // An unsigned export does not touch the table here, since IsSign() is tested first.
        if (IsSign() && QelFindOwnNode(*this).publicKey.isEmpty())
            StopWithoutPublicKey(QStringLiteral("Před prvním podpisem souboru zvolte volbu:"));
    });
}

void CQelXmlExport::FilterFieldValue(const QString& table, const QString& column, QString& value)
{
    // The base class filters first; the folder is then cut from its result.
    CZyrXmlExport::FilterFieldValue(table, column, value);
    if (table == kMapFiles && column == QLatin1String("NazSoub")) {
        value = TravellingMapFile(value);
        return;
    }
    if (table != kTable || (column != QLatin1String("NazExpSoubDb") && column != QLatin1String("NazImpSoub")))
        return;
    value = value.mid(FolderEnd(value) + 1);
}

void CQelXmlExportAll::AfterExport()
{
    ZyrTransferStep("CQelXmlExportAll::AfterExport()", [this] {
        try {
            CRsUzle nodes(GetDatabase());
            OpenOwnNode(nodes);
            nodes.Edit();
            nodes.m_datExpSoubDb.SetNow();
            for (const CZyrColumn& column : nodes.GetColumns()) {
                // The name is cut to the column's own length, so a long path cannot overrun the
                // field.
                if (column.name == QLatin1String("NazExpSoubDb"))
                    nodes.m_strNazExpSoubDb = GetFileName().left(column.length);
            }
            nodes.Update();
            nodes.Close();
        } catch (const CDBException& e) {
            // The stamp is a courtesy: the file has been written, and the export counts as done.
            ZyrLogFailure("CQelXmlExportAll::AfterExport", e);
        }
    });
}

void CQelXmlExportVisit::BeforeExport()
{
    ZyrTransferStep("CQelXmlExportVisit::BeforeExport()", [this] {
        // The base check runs first, so a signed export without a key names signing as the first
        // operation. The check below applies to unsigned exports too, because the public key is
        // itself part of what this profile sends.
        CQelXmlExport::BeforeExport();
        const SQelOwnNode own = QelFindOwnNode(*this);
        m_nOwnNode = own.key;
        if (own.publicKey.isEmpty())
            StopWithoutPublicKey(QStringLiteral("Před prvním exportem navštívenky zvolte volbu:"));
        SetTables(QStringLiteral("Uzle;"));
    });
}

bool CQelXmlExportVisit::CanExportRecord(std::shared_ptr<CZyrRecordset> recordset)
{
    return ZyrTransferStep("CQelXmlExportVisit::CanExportRecord(...)", [&] {
        if (recordset->GetDefaultSQL() != kTable)
            return false;
        const QString key = GetStringValue(recordset, recordset->GetKeyColumn());
        // An empty key text would convert to 0, the value m_nOwnNode starts with, so it is refused
        // before the numbers are compared.
        return !key.isEmpty() && QelKeyOfText(key) == m_nOwnNode;
    });
}
