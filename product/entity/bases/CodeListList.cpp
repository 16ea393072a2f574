#include "product/entity/bases/CodeListList.h"

#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/ui/docview/ZyrDocument.h"
#include "framework/ui/forms/ZyrRecordView.h"

CCodeListList::CCodeListList(const CDecl& decl)
    : m_columns(decl.columns), m_strAuditTable(QString::fromLatin1(decl.auditTable)), m_keyColumns(decl.keyColumns),
      m_lock(decl.lock)
{
    if (decl.reportId)
        SetReportTemplateId(decl.reportId);
    if (decl.detailId)
        SetDetailTemplateId(decl.detailId);
    if (decl.newId)
        SetNewTemplateId(decl.newId);
    if (decl.searchId)
        SetSearchTemplateId(decl.searchId);
}

void CCodeListList::DefineColumns()
{
    CBaseList::DefineColumns();
    AddColumns(m_columns);
    if (!m_strAuditTable.isEmpty()) {
        AddColumn(m_strAuditTable + QStringLiteral(".w_datupd"), kCapDatUpd, kColumnLeft, kAuditWidth);
        AddColumn(m_strAuditTable + QStringLiteral(".w_osoupd"), kCapOsoUpd, kColumnLeft, kAuditWidth);
    }
    for (const char* name : m_keyColumns)
        AddKeyColumn(QString::fromUtf8(name));
}

namespace {

void UseLookups(CZyrRecordset& set)
{
    for (const auto& lookup : set.GetLookups()) {
        lookup->SetUsed();
        UseLookups(*lookup);
    }
}

} // namespace

bool CCodeListList::PrepareRecordset(CZyrRecordset* pSet)
{
    if (!CBaseList::PrepareRecordset(pSet))
        return false;
    UseLookups(*pSet);
    return true;
}

CZyrRecordset* CCodeListList::GetFrameFormRecordset() const
{
    const CZyrDocument* document = GetDocument();
    if (!document || !document->HasFormMark() || !document->GetFormView())
        return nullptr;
    return document->GetFormView()->GetRecordset();
}

bool CCodeListList::CanDelete()
{
    if (!CBaseList::CanDelete())
        return false;
    CZyrRecordset* formSet = GetFrameFormRecordset();
    return !formSet || CCodeListRules::MayDelete(formSet, m_lock);
}
