/*
 * Holds the row and table checks of the exports that follow a caller's choice, either of single
 * rows or of whole nodes. The selection profiles share QelSelectionHasRow, which identifies a row
 * by its table and numeric key. The accounting export builds on the selection check and also
 * rewrites stock fields while they are written.
 */
#include "exchange/export/QelXmlExportSelection.h"

#include "exchange/ZyrTransferStep.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/data/system/RsUzle.h"

bool QelSelectionHasRow(CZyrXmlExport& exporter, CZyrMemoTables& selection,
                        const std::shared_ptr<CZyrRecordset>& recordset)
{
    const long key = QelKeyOfText(exporter.GetStringValue(recordset, recordset->GetKeyColumn()));
    // Key 0 is refused before the selection is asked, so a row without a usable key cannot match
    // an entry by accident.
    return key != 0 && selection.Contains(recordset->GetDefaultSQL(), key);
}

bool CQelXmlExportMemo::CanExportTable(const QString& table)
{
    return m_selection.HasTable(table);
}

bool CQelXmlExportMemo::CanExportRecord(std::shared_ptr<CZyrRecordset> recordset)
{
    return ZyrTransferStep("CQelXmlExportMemo::CanExportRecord(...)",
                           [&] { return QelSelectionHasRow(*this, m_selection, recordset); });
}

bool CQelXmlExportNoGid::CanClearGid(std::shared_ptr<CZyrRecordset> recordset)
{
    return ZyrTransferStep("CQelXmlExportNoGid::CanClearGid(...)",
                           [&] { return recordset->GetDefaultSQL() != QLatin1String("Typy"); });
}

bool CQelXmlExportNoGidMemo::CanExportTable(const QString& table)
{
    return m_selection.HasTable(table);
}

bool CQelXmlExportNoGidMemo::CanExportRecord(std::shared_ptr<CZyrRecordset> recordset)
{
    return ZyrTransferStep("CQelXmlExportNoGidMemo::CanExportRecord(...)",
                           [&] { return QelSelectionHasRow(*this, m_selection, recordset); });
}

QString QelStoreNodeName(const CZyrXmlExport& exporter, const QString& guid)
{
    if (guid.isEmpty())
        ZyrThrowTransferText(QStringLiteral("Nebyl zadán GID uzlu!"));
    CRsUzle nodes(exporter.GetDatabase());
    // With the base filter off, the search depends on the GUID filter set below and nothing else.
    nodes.DisableBaseFilter();
    nodes.SetFilter(QStringLiteral("gUzlu = ") + SqlTextLiteral(guid));
    if (!nodes.Open())
        ZyrThrowTransferText(QStringLiteral("Nepodařilo se otevřít tabulku: '%1' !").arg(nodes.GetDefaultSQL()));
    if (nodes.IsEOF())
        ZyrThrowTransferText(QStringLiteral("Nepodařilo se najít uzel '%1' !").arg(guid));
    return nodes.m_strNazUzlu;
}

void CQelXmlExportNoGidEvidUct::SetStoreNode(const QString& text, long storeKey)
{
    // This text goes into the description as it stands, whereas the plan and document profiles
    // keep a GUID in the same field.
    m_strStoreNode = text;
    m_nStoreKey = storeKey;
}

QString CQelXmlExportNoGidEvidUct::GetDescription() const
{
    // Init reads the description during Execute, so SetStoreNode has to be called before that.
    // With the store text "Brno" the result ends in " a evid. sklad Brno".
    const QString description = CQelXmlExportNamed::GetDescription();
    return m_strStoreNode.isEmpty() ? description : description + QStringLiteral(" a evid. sklad ") + m_strStoreNode;
}

bool CQelXmlExportNoGidEvidUct::CanExportTable(const QString& table)
{
    // EvidInvent stays out even when the caller has selected it; other tables follow the
    // selection.
    return table != QLatin1String("EvidInvent") && CQelXmlExportNoGidMemo::CanExportTable(table);
}

void CQelXmlExportNoGidEvidUct::FilterFieldValue(const QString& table, const QString& column, QString& value)
{
    CQelXmlExportNoGidMemo::FilterFieldValue(table, column, value);
    if (table != QLatin1String("AnZdroje"))
        return;
    // In AnZdroje the store key is replaced and not blanked: with store key 12, whatever
    // nEvidSkladu held becomes "12", while the listed quantities and totals become empty.
    static const QStringList blanked = {"MnoStav", "MnoDokl", "MnoUct", "CenStavCelk", "CenDoklCelk", "CenUctCelk"};
    if (column == QLatin1String("nEvidSkladu"))
        value = QString::number(m_nStoreKey);
    else if (blanked.contains(column))
        value.clear();
}

bool CQelXmlExportUzle::CanExportRecord(std::shared_ptr<CZyrRecordset> recordset)
{
    return ZyrTransferStep("CQelXmlExportUzle::CanExportRecord(...)", [&] {
        const QString node = GetStringValue(recordset, QStringLiteral("nUzlu"));
        const long key = QelKeyOfText(node);
        // With nodes 3 and 5 chosen, rows of nodes 3, 5 and 0 pass and a row of node 4 does not.
        return key == 0 || m_nodes.Contains(key);
    });
}
