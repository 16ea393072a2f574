/*
 * Builds a list view from declared tables. The constructor keeps the tables and registers captions
 * and templates, DefineColumns turns them into shown and key columns, and PrepareRecordset joins
 * the lookups those columns read. Deleting also depends on the form in the same frame, whose
 * record is tested against the lock.
 */
#include "app/entity/CodeListList.h"

#include "framework/data/ZyrRecordset.h"
#include "framework/ui/ZyrDocument.h"
#include "framework/ui/ZyrListViewCol.h"
#include "framework/ui/ZyrRecordView.h"
#include "framework/ui/ZyrUiStrings.h"

// Column names are kept as raw pointers, so the declared strings must outlive the list, as
// literals do.
CCodeListList::CCodeListList(const CDecl& decl)
    : m_columns(decl.columns), m_strAuditTable(QString::fromLatin1(decl.auditTable)), m_keyColumns(decl.keyColumns),
      m_lock(decl.lock), m_accepts(decl.accepts)
{
    QHash<int, QString> captions{{kCapDatUpd, QStringLiteral("Datum aktualizace")},
                                 {kCapOsoUpd, QStringLiteral("Osoba aktualizace")}};
    // Inserted after the audit captions, so a column that reuses one of their ids replaces that
    // text.
    for (const CCodeListColumn& column : m_columns)
        captions.insert(column.nCaptionId, QString::fromUtf8(column.caption));
    ZyrAddStrings(captions);
    if (decl.nReportId)
        SetReportTemplateId(decl.nReportId);
    if (decl.nDetailId)
        SetDetailTemplateId(decl.nDetailId);
    if (decl.nNewId)
        SetNewTemplateId(decl.nNewId);
    if (decl.nSearchId)
        SetSearchTemplateId(decl.nSearchId);
}

void CCodeListList::DefineColumns()
{
    CBaseList::DefineColumns();
    for (const CCodeListColumn& column : m_columns)
        AddColumn(QString::fromUtf8(column.name), column.nCaptionId, column.nFormat, column.nWidth);
    // A null auditTable became an empty string and adds no audit columns; "Nd" would add
    // Nd.w_datupd and Nd.w_osoupd.
    if (!m_strAuditTable.isEmpty()) {
        AddColumn(m_strAuditTable + QStringLiteral(".w_datupd"), kCapDatUpd, kColumnLeft, kAuditWidth);
        AddColumn(m_strAuditTable + QStringLiteral(".w_osoupd"), kCapOsoUpd, kColumnLeft, kAuditWidth);
    }
    for (const char* name : m_keyColumns)
        AddKeyColumn(QString::fromUtf8(name));
}

bool CCodeListList::AcceptRecordset(CZyrRecordset* pSet)
{
    return (!m_accepts || m_accepts(pSet)) && CBaseList::AcceptRecordset(pSet);
}

namespace {

void UseLookups(CZyrRecordset& set)
{
    for (const auto& lookup : set.GetLookups()) {
        lookup->SetUsed();
        // Lookups of lookups are joined too; the recursion ends at a recordset that has none.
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
    // Without a form recordset there is no row to test, and the base's consent is enough.
    return !formSet || CCodeListRules::MayDelete(formSet, m_lock);
}
