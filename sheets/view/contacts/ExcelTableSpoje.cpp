#include "sheets/view/contacts/ExcelTableSpoje.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/recordset/ZyrLookupPolicy.h"
#include "framework/office/ZyrMsExcelColumn.h"
#include "product/core/QelContactKinds.h"
#include "product/core/RsTypyBranch.h"
#include "registers/organisations/RsSpoje.h"
#include "sheets/view/base/ExcelExchange.h"

namespace {

enum EContactColumn : size_t
{
    kContactKodSpoje,
    kContactKodSpojeNew,
    kContactNazTypu,
    kContactPopisSpoje,
    kContactPorCisSpoje,
};

} // namespace

CExcelTableSpoje::CExcelTableSpoje(CExcelExchange* exchange, int tableNumber, const char* ownerColumn)
    : CExcelTable(exchange, tableNumber), m_strOwnerColumn(QString::fromLatin1(ownerColumn))
{
}

QString CExcelTableSpoje::GetExportFilter()
{
    return SqlAnd(CExcelTable::GetExportFilter(),
                  m_pRecordset->GetSourceName() + QLatin1Char('.') + m_strOwnerColumn + QStringLiteral(" IS NOT NULL"));
}

std::unique_ptr<CRsSpoje> CExcelTableSpoje::CreateContacts()
{
    auto set = std::make_unique<CRsSpoje>(GetExchange()->GetDatabase());
    set->Initialize();
    set->m_pTypySpoje->SetUsed();
    set->m_pTypySpoje->Initialize();
    set->m_pTypySpoje->SetLookupPolicy(EZyrLookupPolicy::Find);
    set->m_pTypySpoje->SetReadOnly(true);
    return set;
}

void CExcelTableSpoje::AddContactColumns()
{
    m_nTextColumn = m_columns.size();
    AddColumn(SheetColumn("KodSpoje", "Spojení", 250, true));
    AddColumn(RenameColumn("KodSpojeNew", "Nové spojení", 100));
    AddColumn(SheetColumn("NazTypu", "Typ spojení", 80, true));
    AddColumn(SheetColumn("PopisSpoje", "Název/pozn.", 300));
    AddColumn(SheetColumn("PorCisSpoje", "Poř.", 50));
}

QString CExcelTableSpoje::ContactCondition(const QString& ownerKey) const
{
    const QString source = m_pRecordset->GetSourceName();
    return NodeCondition() + QStringLiteral(" AND ") + source + QLatin1Char('.') + m_strOwnerColumn +
           QStringLiteral(" = ") + ownerKey + QStringLiteral(" AND ") +
           SqlTextEquals(source + QStringLiteral(".KodSpoje"), At(m_nTextColumn + kContactKodSpoje)->GetValue());
}

void CExcelTableSpoje::StoreContact(CRsSpoje& contacts)
{
    SetFieldRenamed(contacts.m_strKodSpoje, At(m_nTextColumn + kContactKodSpoje),
                    At(m_nTextColumn + kContactKodSpojeNew));
    SetTypeKeyField(contacts.m_nTypuSpoje, At(m_nTextColumn + kContactNazTypu),
                    QString::fromUtf16(QelContactKind::kRoot), contacts);
    GetCellText(contacts.m_strPopisSpoje, At(m_nTextColumn + kContactPopisSpoje));
    GetCellLong(contacts.m_nPorCisSpoje, At(m_nTextColumn + kContactPorCisSpoje), contacts);
}
