/*
 * Filters the registered template rows down to usable overview sources and keeps one windowless
 * list object whose column declarations translate between captions and stored columns. The two
 * translations need a successful Select first: without a list they return their input unchanged.
 * The list and its recordset class are set and dropped together, and Select frees the previous
 * pair first, even when the new id turns out to be unknown.
 */
#include "plan/overview/view/TabSourceList.h"

#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/lists/ZyrListView.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "product/core/ZyrClassRegistry.h"
#include "product/entity/QelTemplateRow.h"

namespace {

bool IsListRegistration(EQelRegistration registration)
{
    using R = EQelRegistration;
    return registration == R::ListTemplate || registration == R::ListTemplateInFrame ||
           registration == R::ListTemplateFw || registration == R::ListTemplateInFrameFw;
}

QString Text(const char16_t* text)
{
    return text ? QString::fromUtf16(text) : QString();
}

} // namespace

std::vector<STabSourceTemplate> QelTabSourceTemplates()
{
    std::vector<STabSourceTemplate> offered;
    for (const SQelModuleTemplates& module : QelRegisteredTemplateRows()) {
        for (const SQelTemplateRow& row : module.templates) {
            // A row is left out when its view or recordset class is not registered, so Select can
            // call the view factory it looks up without a null check.
            if (!row.flag || !IsListRegistration(row.registration) || !ZyrFindRecordsetClass(Text(row.recordset)) ||
                !ZyrFindViewClass(Text(row.view)))
                continue;
            // Only the part of the title before its first line break becomes the name.
            offered.push_back({.id = row.id,
                               .name = ZyrUiString(row.id).section(u'\n', 0, 0),
                               .viewClass = Text(row.view),
                               .recordsetClass = Text(row.recordset)});
        }
    }
    return offered;
}

CTabSourceList::CTabSourceList() = default;

CTabSourceList::~CTabSourceList()
{
    Free();
}

void CTabSourceList::Free()
{
    if (m_pList)
        m_pList->DestroyView();
    m_pList.reset();
    m_pRecordsetClass = nullptr;
}

bool CTabSourceList::Select(int templateId)
{
    Free();
    for (const STabSourceTemplate& source : QelTabSourceTemplates()) {
        if (source.id != templateId)
            continue;
        // The unique_ptr deletes a view that turns out not to be a list; release below hands a
        // real list over to m_pList, so one owner remains.
        std::unique_ptr<CZyrView> view(ZyrFindViewClass(source.viewClass)());
        auto* list = dynamic_cast<CZyrListView*>(view.get());
        if (!list)
            continue;
        view.release();
        m_pList.reset(list);
        m_pRecordsetClass = ZyrFindRecordsetClass(source.recordsetClass);
        // Every column the list may show, key columns with their captions, whatever context it was made in.
        m_pList->SetExtraColumnsFlag(true);
        m_pList->ClearContext();
        m_pList->DefineColumns();
        return true;
    }
    return false;
}

QStringList CTabSourceList::GetCaptions() const
{
    return m_pList ? m_pList->GetColumnCaptions() : QStringList();
}

// A column without a caption is skipped, so IsListColumn answers false for it even though the list
// declares it.
const CZyrListViewInsertCol* CTabSourceList::FindByStored(const QString& column) const
{
    if (!m_pList || column.isEmpty())
        return nullptr;
    for (const auto& declaration : m_pList->GetDeclarations()) {
        if (ZyrUiString(declaration->m_nCaptionId).isEmpty())
            continue;
        if (declaration->GetName() == column || declaration->GetExpression() == column)
            return declaration.get();
    }
    return nullptr;
}

QString CTabSourceList::ValueToText(const QString& column) const
{
    if (!m_pList)
        return column;
    const CZyrListViewInsertCol* declaration = FindByStored(column);
    return declaration ? ZyrUiString(declaration->m_nCaptionId) : QString();
}

QString CTabSourceList::TextToValue(const QString& caption) const
{
    if (!m_pList)
        return caption;
    const CZyrListViewInsertCol* declaration = m_pList->FindDeclarationByCaption(caption);
    if (!declaration)
        return QString();
    // FindByStored accepts either form, so a row that holds the field name of a column with an
    // expression still finds its caption, but saving it through here rewrites it as the
    // expression.
    return declaration->GetExpression().isEmpty() ? declaration->GetName() : declaration->GetExpression();
}

bool CTabSourceList::IsListColumn(const QString& column) const
{
    return FindByStored(column) != nullptr;
}
