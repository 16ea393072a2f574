/*
 * Maps organisation contacts to a sheet of nine columns that serves both export and import. The
 * column definitions fix the layout, the filter and the order choose and arrange the exported
 * records, the record condition identifies the contact an imported row stands for, and StoreRow
 * copies the cells into its fields. All of them rely on the recordset that CreateRecordset builds.
 */
#include "stock/excel/view/ExcelTableQelOrgSpoje.h"

#include "framework/data/ZyrLookupPolicy.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/office/ZyrMsExcelColumn.h"
#include "product/core/QelContactKinds.h"
#include "product/core/RsTypyBranch.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsSpoje.h"
#include "stock/excel/view/ExcelExchange.h"

namespace {

// The values index the cells through At(), so they must follow the AddColumn order in
// DefineColumns. A column inserted in only one of the two places shifts the later cells to the
// wrong fields.
enum EOrgSpojeColumn : size_t
{
    kOrgSpojeNazOrg,
    kOrgSpojeKodSpoje,
    kOrgSpojeKodSpojeNew,
    kOrgSpojeNazTypu,
    kOrgSpojePopisSpoje,
    kOrgSpojePorCisSpoje,
    kOrgSpojeJeHlavni,
    kOrgSpojeJeKrizovy,
    kOrgSpojeJeMultiSms,
};

} // namespace

void CExcelTableQelOrgSpoje::DefineColumns()
{
    AddColumn(SheetColumn("NazOrg", "Název organizace", 300, true));
    AddColumn(SheetColumn("KodSpoje", "Spojení", 250, true));
    AddColumn(RenameColumn("KodSpojeNew", "Nové spojení", 100));
    AddColumn(SheetColumn("NazTypu", "Typ spojení", 80, true));
    AddColumn(SheetColumn("PopisSpoje", "Název/pozn.", 300));
    AddColumn(SheetColumn("PorCisSpoje", "Poř.", 50));
    AddColumn(SheetColumn("JeHlavni", "Hlavní?", 50));
    AddColumn(SheetColumn("JeKrizovy", "Krizové?", 70));
    AddColumn(SheetColumn("JeMultiSms", "Dlouhá SMS ?", 90));
}

std::unique_ptr<CZyrRecordset> CExcelTableQelOrgSpoje::CreateRecordset()
{
    auto set = std::make_unique<CRsSpoje>(GetExchange()->GetDatabase());
    set->Initialize();
    UseOrgByName(*set->m_pOrg);
    // The kind is shown on export; the import writes its key itself.
    set->m_pTypySpoje->SetUsed();
    set->m_pTypySpoje->Initialize();
    set->m_pTypySpoje->SetLookupPolicy(EZyrLookupPolicy::Find);
    set->m_pTypySpoje->SetReadOnly(true);
    // Runs last because it drops the lookups not in use; the organisation and the kind have to be
    // set up before it.
    set->RemoveUnusedLookups();
    return set;
}

QString CExcelTableQelOrgSpoje::GetExportFilter()
{
    // The source name qualifies nOrg because the organisation table has a column of the same name.
    return SqlAnd(CExcelTable::GetExportFilter(), m_pRecordset->GetSourceName() + QStringLiteral(".nOrg IS NOT NULL"));
}

QString CExcelTableQelOrgSpoje::GetExportOrderBy()
{
    return QStringLiteral("NazOrg, NazTypu, KodSpoje");
}

QString CExcelTableQelOrgSpoje::GetRecordCondition()
{
    const QString source = m_pRecordset->GetSourceName();
    // The search goes by the old contact text. A row with "A" in KodSpoje and "B" in KodSpojeNew
    // looks for "A"; the new text plays a part only in StoreRow.
    return NodeCondition() + QStringLiteral(" AND ") + source + QStringLiteral(".nOrg = ") +
           FindOrgKeyText(At(kOrgSpojeNazOrg)) + QStringLiteral(" AND ") +
           SqlTextEquals(source + QStringLiteral(".KodSpoje"), At(kOrgSpojeKodSpoje)->GetValue());
}

void CExcelTableQelOrgSpoje::StoreRow()
{
    // The cast holds because CreateRecordset makes a CRsSpoje.
    auto& set = static_cast<CRsSpoje&>(*m_pRecordset);
    GetCellText(set.m_pOrg->m_strNazOrg, At(kOrgSpojeNazOrg));
    SetFieldRenamed(set.m_strKodSpoje, At(kOrgSpojeKodSpoje), At(kOrgSpojeKodSpojeNew));
    SetTypeKeyField(set.m_nTypuSpoje, At(kOrgSpojeNazTypu), QString::fromUtf16(QelContactKind::kRoot), set);
    GetCellText(set.m_strPopisSpoje, At(kOrgSpojePopisSpoje));
    GetCellLong(set.m_nPorCisSpoje, At(kOrgSpojePorCisSpoje), set);
    SetFlagField(set.m_strJeHlavni, At(kOrgSpojeJeHlavni));
    SetFlagField(set.m_strJeKrizovy, At(kOrgSpojeJeKrizovy));
    SetFlagField(set.m_strJeMultiSms, At(kOrgSpojeJeMultiSms));
}
