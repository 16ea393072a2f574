/*
 * Decides which tables, rows and field values go into an export without personal details. The
 * caller fills the selection and the excluded addresses first; BeforeExport then reduces the
 * selection to one flag and, in own-node mode, finds the key of the own node. The table and row
 * checks rely on both results, so they give their final answers only after BeforeExport has run.
 */
#include "exchange/export/QelXmlExportNeOso.h"

#include "exchange/ZyrTransferStep.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/recordset/ZyrRecordset.h"

void CQelXmlExportNeOso::FilterFieldValue(const QString& table, const QString& column, QString& value)
{
    CQelXmlExport::FilterFieldValue(table, column, value);
    static const QStringList personal = {"DatNarozeni", "RodneCislo", "nAdresyTrv", "nAdresyPrech"};
    if (table == QLatin1String("Osoby") && personal.contains(column))
        value.clear();
}

bool CQelXmlExportNeOso::CanExportTable(const QString& table)
{
    return m_bSelectionEmpty || m_selection.HasTable(table);
}

bool CQelXmlExportNeOso::CanExportRecord(std::shared_ptr<CZyrRecordset> recordset)
{
    return ZyrTransferStep("CQelXmlExportNeOso::CanExportRecord(...)", [&] {
        const QString table = recordset->GetDefaultSQL();
        const long key = QelKeyOfText(GetStringValue(recordset, recordset->GetKeyColumn()));
        if (key == 0)
            return false;
        if (table == QLatin1String("Adresy") && m_excludedAddresses.Contains(key))
            return false;
        // A contact of a person stays out when either address flag is "A"; a row with an empty
        // nOsoby passes this test whatever its flags say.
        if (table == QLatin1String("Spoje") && !GetStringValue(recordset, QStringLiteral("nOsoby")).isEmpty() &&
            (GetStringValue(recordset, QStringLiteral("JeAdresyTrv")) == QLatin1String("A") ||
             GetStringValue(recordset, QStringLiteral("JeAdresyPrech")) == QLatin1String("A")))
            return false;
        if (!m_bSelectionEmpty && !m_selection.Contains(table, key))
            return false;
        if (m_bOwnNodeOnly) {
            const long node = QelKeyOfText(GetStringValue(recordset, QStringLiteral("nUzlu")));
            // A row without a node passes: with own node 7, rows of nodes 0 and 7 go out and a row
            // of node 9 stays.
            if (node != 0 && node != m_nOwnNode)
                return false;
        }
        return true;
    });
}

void CQelXmlExportNeOso::BeforeExport()
{
    ZyrTransferStep("CQelXmlExportNeOso::BeforeExport()", [this] {
        CQelXmlExport::BeforeExport();
        // The selection names registered tables only.
        const std::vector<CZyrRecordsetInfo>& tables = GetDatabase()->GetTableInfos();
        // One selected table is enough to make this false, and from then on tables and rows
        // outside the selection are refused.
        m_bSelectionEmpty = std::none_of(tables.begin(), tables.end(), [this](const CZyrRecordsetInfo& info) {
            return m_selection.HasTable(info.table);
        });
        if (m_bOwnNodeOnly)
            m_nOwnNode = QelFindOwnNode(*this).key;
    });
}
