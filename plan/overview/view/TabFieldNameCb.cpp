/*
 * Lets the user pick a source-list column by its caption while the definition row keeps the
 * expression or field name. The overview-name combo supplies a template id, FillFromRecordset
 * builds that template's list and adds the captions the subclass's Offers accepts, and
 * DoFieldExchange translates in both directions through the same list. For a shown column,
 * Validate also copies the declared alignment and width into the row.
 */
#include "plan/overview/view/TabFieldNameCb.h"

#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/lists/ZyrListView.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "plan/overview/RsKpTab.h"
#include "plan/overview/TabCodes.h"
#include "plan/overview/view/NazTabCb.h"

namespace {

// Millimetres of a list width in pixels.
constexpr double kPixelsPerMillimetre = 6.5;

} // namespace

CTabFieldNameCb::CTabFieldNameCb(int captionId, const QString& column, QWidget* parent)
    : CZyrComboBox(column, false, parent), m_nCaptionId(captionId)
{
}

bool CTabFieldNameCb::SelectList()
{
    return m_source.Select(int(m_nFollowedId));
}

QString CTabFieldNameCb::GetSelectedFieldName() const
{
    if (!m_source.GetList())
        return QString();
    const int index = currentIndex();
    return TextToValue(index >= 0 ? itemText(index) : currentText());
}

// An unbound name combo, or one with a null or zero value, leaves in place the list chosen earlier
// through Follow and SelectList; an unchanged id saves creating the list again.
void CTabFieldNameCb::FillFromRecordset()
{
    if (m_pNazTab && m_pNazTab->IsBound()) {
        const long templateId = m_pNazTab->GetValue();
        if (templateId != kPseudoNullLong && templateId != 0 && templateId != m_nFollowedId) {
            m_nFollowedId = templateId;
            SelectList();
        }
    }
    if (!m_source.GetList())
        return;
    for (const QString& caption : m_source.GetCaptions()) {
        if (Offers(caption))
            addItem(caption);
    }
}

void CTabFieldNameCb::DoFieldExchange(CDataExchange* pDX, int nId, QString& value, CZyrRecordset* pSet)
{
    // The combo shows the caption of the stored column and stores the column of the caption.
    if (!pDX->m_bSaveAndValidate) {
        QString shown = ValueToText(value);
        DDX_CBStringEx(pDX, nId, shown, this, 0);
        return;
    }
    QString shown;
    DDX_CBStringEx(pDX, nId, shown, this, 0);
    value = TextToValue(shown);
    // Empty text is stored as null.
    if (pSet)
        pSet->SetFieldNull(&value, value.isEmpty());
}

// Runs only from FillFromRecordset, after its check for a list, since GetList is dereferenced here
// unchecked.
bool CTabFieldNameColCb::Offers(const QString& caption) const
{
    return GetSource().GetList()->IsOfferedAsColumn(caption);
}

bool CTabFieldNameFilterCb::Offers(const QString& caption) const
{
    return GetSource().GetList()->IsOfferedForFilter(caption);
}

bool CTabFieldNameSortCb::Offers(const QString& caption) const
{
    return GetSource().GetList()->IsOfferedForSort(caption);
}

bool CTabFieldNameColCb::Validate()
{
    if (!CTabFieldNameCb::Validate())
        return false;
    auto* row = dynamic_cast<CRsKpTab*>(GetBoundRecordset());
    const CZyrListView* list = GetSource().GetList();
    if (!row || !list)
        return true;
    const CZyrListViewInsertCol* column = list->FindDeclarationByCaption(currentText());
    if (!column)
        return true;
    const CTabColAlign alignments;
    const QString alignment = column->m_nFormat == kColumnRight    ? alignments.CodeListTextAt(CTabColAlign::kRight)
                              : column->m_nFormat == kColumnCentre ? alignments.CodeListTextAt(CTabColAlign::kCentre)
                                                                   : alignments.CodeListTextAt(CTabColAlign::kLeft);
    row->m_nZarovnani = alignments.CodeListIndexOf(alignment);
    // The cast drops the fraction: 50 pixels / 6.5 gives 7.69, stored as 7.
    row->m_nSirka = long(column->m_nWidth / kPixelsPerMillimetre);
    // Both members are assigned directly, so the row is told here that they changed and are no
    // longer null.
    for (long* member : {&row->m_nZarovnani, &row->m_nSirka}) {
        row->SetFieldDirty(member, true);
        row->SetFieldNull(member, false);
    }
    return true;
}
