/*
 * Builds chapter outlines as trees of items and saves them as chapter rows. An item is created
 * from its kind code, children are attached to it, and the creation then runs from parent to
 * child, because each child row stores the key of its parent's saved row. Any failure or cancel
 * leaves the whole recursion by exception.
 */
#include "plan/kinds/KpTemplateItem.h"

#include "framework/data/errors/ZyrDbError.h"
#include "framework/platform/values/Cp1250.h"
#include "framework/util/TextHelpers.h"
#include "framework/util/ZyrProgressCallback.h"
#include "plan/RsKp.h"
#include "plan/RsKpObj.h"
#include "product/core/RsDoc.h"
#include "registers/processors/RsZpr.h"

namespace {

// The code is known only at run time, while CKpTi needs it as a template argument. The fold
// therefore compares it with the code of each table row and creates the matching class: 12 gives
// CKpTi<12>. The 0 after the comma gives both branches the same type.
template <size_t... I>
std::unique_ptr<CKpTemplateItem> CreateOfKind(long code, const QString& title, const QString& guid,
                                              const QString& comment, const CKpObjParam& param,
                                              std::index_sequence<I...>)
{
    std::unique_ptr<CKpTemplateItem> item;
    ((kKpKinds[I].code == code ? (item = std::make_unique<CKpTi<kKpKinds[I].code>>(title, guid, comment, param), 0)
                               : 0),
     ...);
    // Still null when no row has the code.
    return item;
}

// The bytes as the document's content, written with its row.
void SetDocumentBytes(CRsDoc& document, const QByteArray& bytes)
{
    document.m_DataDoc.SetData(bytes);
    document.SetFieldNull(&document.m_DataDoc, false);
    document.SetFieldDirty(&document.m_DataDoc);
}

} // namespace

std::unique_ptr<CKpTemplateItem> QelCreateKpItem(long code, const QString& title, const QString& guid,
                                                 const QString& comment, const CKpObjParam& param)
{
    // The index range comes from the size of the kind table, so a new row there is covered without
    // a change here.
    return CreateOfKind(code, title, guid, comment, param, std::make_index_sequence<std::size(kKpKinds)>());
}

CKpTemplateItem::CKpTemplateItem(QString title, QString guid, QString comment, const CKpObjParam& param)
    : m_strTitle(std::move(title)), m_strGuid(std::move(guid)), m_strComment(std::move(comment)), m_param(param)
{
}

CKpTemplateItem::~CKpTemplateItem() = default;

// The returned pointer stays valid when more children are added, since the vector moves only the
// owning pointers. A null child must not be passed, as the walks below dereference each one.
CKpTemplateItem* CKpTemplateItem::AddChild(std::unique_ptr<CKpTemplateItem> child)
{
    m_children.push_back(std::move(child));
    return m_children.back().get();
}

int CKpTemplateItem::CountDescendants() const
{
    int count = 0;
    // Each child counts itself and its own subtree: one child with two children gives 1 + 2 = 3.
    for (const auto& child : m_children)
        count += 1 + child->CountDescendants();
    return count;
}

void CKpTemplateItem::ApplyParam(CRsKpObj& chapter)
{
    chapter.SetParam(m_param);
}

void CKpTemplateItem::PrepareKpObj(CRsKpObj&) {}

void CKpTemplateItem::FinishKpObj(CRsKpObj&) {}

void CKpTemplateItem::CreateKpObj(CZyrProgressCallback* progress, CRsKp* document, long parent, long position)
{
    if (!document)
        return;
    CRsKpObj chapter(document->GetDatabase());
    chapter.Initialize();
    // The comment's document is brought in only for an item that has one, and this has to happen
    // before the open.
    if (!m_strComment.isEmpty())
        chapter.m_pDocKomentar->SetUsed();
    chapter.SetEmptyFilter();
    chapter.OpenOrThrow();
    chapter.AddNew();
    chapter.m_nKp = document->m_nKp;
    chapter.m_nZpr = document->m_nZpr;
    chapter.m_nKpObjVys = parent;
    chapter.m_nPorKpObj = position;
    chapter.m_nKodTypuKpObj = GetKindCode();
    chapter.m_strNazKpObj = m_strTitle;
    chapter.m_strGidTemplKpObj = m_strGuid;
    // The outlines' comments are RTF in Windows-1250, stored byte for byte.
    if (!m_strComment.isEmpty())
        SetDocumentBytes(*chapter.m_pDocKomentar, Cp1250::Encode(m_strComment));
    // The settings go in first, so the hooks can still change them, and everything must be in
    // place before the update.
    ApplyParam(chapter);
    PrepareKpObj(chapter);
    FinishKpObj(chapter);
    // A save refused without a database error still ends the run: the children would have no parent.
    if (!chapter.Update())
        ZyrThrowDbError(QStringLiteral("Nepodařilo se uložit kapitolu '") + ZyrQuotedValue(m_strTitle) +
                        QStringLiteral("' !"));
    // The key is read after the save because the children store it as their parent.
    const long key = chapter.GetKey();
    if (progress) {
        // A cancel is noticed between rows: the current row is saved by then, but its children are
        // not started.
        if (progress->TakeCancel())
            ZyrThrowDbError(QStringLiteral("Předčasné ukončení !"));
        progress->StepIt();
    }
    // Positions begin at 1 again below each parent.
    long childPosition = 0;
    // Each child finishes its whole subtree before the next one starts, and this chapter's
    // recordset stays open meanwhile.
    for (const auto& child : m_children)
        child->CreateKpObj(progress, document, key, ++childPosition);
    chapter.Close();
}
