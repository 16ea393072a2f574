#include "sheets/view/contacts/ExcelTableSpoje.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/recordset/ZyrLookupPolicy.h"
#include "framework/office/ZyrMsExcelColumn.h"
#include "product/core/QelContactKinds.h"
#include "product/core/RsTypyBranch.h"
#include "sheets/view/base/ExcelSheetOf.h"

CExcelTableSpoje::CExcelTableSpoje(CExcelExchange* exchange, int tableNumber, const char* ownerColumn)
    : CExcelTable(exchange, tableNumber), m_ownerColumn(ownerColumn)
{
}

QString CExcelTableSpoje::GetExportFilter()
{
    return SqlAnd(CExcelTable::GetExportFilter(), m_pRecordset->GetSourceName() + QLatin1Char('.') +
                                                      QLatin1StringView(m_ownerColumn) +
                                                      QStringLiteral(" IS NOT NULL"));
}

CExcelTableSpoje::ContactColumns CExcelTableSpoje::WithContactColumns(ContactColumns owner, const ContactColumns& flags)
{
    using Column = CExcelSheetColumn<CRsSpoje>;
    owner.push_back(Column::Field("KodSpoje", "Spojení", 250).Mandatory().Renamed(&CRsSpoje::m_strKodSpoje));
    owner.push_back(Column::ImportOnly("KodSpojeNew", "Nové spojení", 100));
    // The kind is typed by its name below the contact kinds' root.
    owner.push_back(Column::Field("NazTypu", "Typ spojení", 80).Mandatory());
    owner.push_back(Column::Field("PopisSpoje", "Název/pozn.", 300).Text(&CRsSpoje::m_strPopisSpoje));
    owner.push_back(Column::Field("PorCisSpoje", "Poř.", 50).Long(&CRsSpoje::m_nPorCisSpoje));
    owner.insert(owner.end(), flags.begin(), flags.end());
    return owner;
}

void CExcelTableSpoje::ShowContactKind(CRsSpoje& contacts)
{
    contacts.m_pTypySpoje->SetUsed();
    contacts.m_pTypySpoje->Initialize();
    contacts.m_pTypySpoje->SetLookupPolicy(EZyrLookupPolicy::Find);
    contacts.m_pTypySpoje->SetReadOnly(true);
}

std::optional<CExcelTableSpoje::SRowMatch> CExcelTableSpoje::GetRowMatch()
{
    return RowMatch(
        [this] { return NodeTextMatchInParent(m_ownerColumn, FindOwnerKey(), "KodSpoje", Cell("KodSpoje")); });
}

void CExcelTableSpoje::StoreContactKind(CRsSpoje& contacts)
{
    SetTypeKeyField(contacts.m_nTypuSpoje, Cell("NazTypu"), QString::fromUtf16(QelContactKind::kRoot), contacts);
}
