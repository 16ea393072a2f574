/*
 * Gives sheets whose rows hang on a threat their common joins, row key and measure handling.
 * UseThreat leads through the threat's processor to its organisation, so one call prepares the
 * whole chain. UseMeasure keeps the measure's lookup in m_pMeasure and StoreMeasure dereferences
 * it, so a sheet must call UseMeasure while building its recordset, before it stores a row.
 */
#include "sheets/view/risk/ExcelTableOhrozeniBase.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/office/ZyrMsExcelColumn.h"
#include "measures/RsAnPrj.h"
#include "measures/RsAnUzly.h"
#include "measures/RsOpa.h"
#include "registers/organisations/RsOrg.h"
#include "registers/processors/RsZpr.h"
#include "risk/threats/RsOhrozeni.h"

QString CExcelTableOhrozeniBase::GetExportFilter()
{
    const QString node = CExcelTable::GetExportFilter();
    // -1 means no processor was chosen, so the node condition stands alone. With 7 the export also
    // requires Ohrozeni.nZpr = 7, which needs the threats to be in the query under the name
    // Ohrozeni.
    if (m_nExportProcessor == -1)
        return node;
    return SqlAnd(node, QStringLiteral("Ohrozeni.nZpr = ") + QString::number(m_nExportProcessor));
}

void CExcelTableOhrozeniBase::UseProcessor(CRsZpr& processor)
{
    processor.SetUsed();
    processor.Initialize();
    UseOrgByName(*processor.m_pOrg);
}

void CExcelTableOhrozeniBase::UseThreat(CRsOhrozeni& threat)
{
    threat.SetUsed();
    threat.Initialize();
    threat.SkipIdentifierKey();
    UseProcessor(*threat.m_pZpr);
}

void CExcelTableOhrozeniBase::UseMeasure(CZyrRecordset& rows, CZyrRecordset& measure)
{
    m_pMeasure = rows.LookupAs<CRsOpaKp>(measure);
    CRsAnPrj& plan = *m_pMeasure;
    plan.SetUsed();
    plan.Initialize();
    plan.SetKeepValuesOnInsert(true);
    plan.m_pZpr->SetUsed();
    plan.m_pZpr->Initialize();
    // The threat's processor is read as Zpr, so the measure's processor needs another source name
    // to stay apart from it in the same query.
    plan.m_pZpr->SetSourceName(QStringLiteral("ZprAnPrj"));
    plan.m_pAnUzlyOd->SetUsed();
    plan.m_pAnUzlyOd->Initialize();
    plan.m_pAnUzlyDo->SetUsed();
    plan.m_pAnUzlyDo->Initialize();
}

void CExcelTableOhrozeniBase::StoreMeasure(const CZyrMsExcelColumn* ident, const CZyrMsExcelColumn* name,
                                           const CZyrMsExcelColumn* processor, const char* message)
{
    // An identifier A1 with an empty name throws before the measure is touched. A name alone
    // passes, and so does a row with both cells empty.
    if (!ident->GetValue().isEmpty() && name->GetValue().isEmpty())
        ZyrThrowDbError(QString::fromUtf8(message));
    CRsAnPrj& plan = *m_pMeasure;
    GetCellText(plan.m_strIdeAnPrj, ident);
    GetCellText(plan.m_strNazAnPrj, name);
    // A new measure belongs to the threat's processor.
    GetCellText(plan.m_pZpr->m_strNazZpr, processor);
}

CExcelTable::SRowMatch CExcelTableOhrozeniBase::ThreatLinkMatch(const char* column,
                                                                const std::function<QString()>& findKey)
{
    return RowMatch([&] {
        const QString source = m_pRecordset->GetSourceName();
        // QString::toLong gives 0 for text that is not a number, so an empty key text becomes
        // parent key 0.
        const long threat = KeyOfOhrozeniByName(Cell("Zpr.NazZpr"), Cell("NazOhrozeni")).toLong();
        return SRowMatch{.within = NodeCondition(),
                         .column = source + QLatin1Char('.') + QLatin1StringView(column),
                         .value = findKey(),
                         .parent = CZyrParentKey{.column = source + QStringLiteral(".nOhrozeni"), .key = threat},
                         .wholeNumber = true};
    });
}
