/*
 * Shows the texts of a list recordset while the bound member holds the key of the chosen row. The
 * sign of an item's data carries a state: a positive key may be chosen, a negated one is only
 * displayed, for a stored value that the current list does not offer. FindKey and GetSelectedKey
 * therefore ignore the sign, and Validate refuses by it. A load finds the text through
 * GetValueText, then RefreshForFilter rebuilds the list if its filter has changed; a pick passes
 * Validate before it reaches the member.
 */
#include "framework/ui/controls/ZyrComboBoxWithN.h"

#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/controls/ZyrBoundColumn.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/forms/ZyrRecordView.h"

#include <algorithm>
#include <cstdlib>

CZyrComboBoxWithN::CZyrComboBoxWithN(const QString& columnName, const QString& displayColumn, QWidget* parent)
    : CZyrComboBoxLong(columnName, true, parent), m_strDisplayColumn(displayColumn)
{
    SetSelectionCheck(true);
    SetKeyed(true);
}

CZyrComboBoxWithN::~CZyrComboBoxWithN()
{
    if (m_pOwnListSet && m_pOwnListSet->IsOpen())
        m_pOwnListSet->Close();
}

QString CZyrComboBoxWithN::GetKeyColumn() const
{
    // An empty name makes KeyColumn fall back on the list recordset's own key column; a derived
    // combo overrides this to use another.
    return QString();
}

QString CZyrComboBoxWithN::KeyColumn() const
{
    const QString key = GetKeyColumn();
    return key.isEmpty() && GetListRecordset() ? GetListRecordset()->GetKeyColumn() : key;
}

QString CZyrComboBoxWithN::GetListColumnText() const
{
    return KeyColumn() + u',' + GetListColumn();
}

QString CZyrComboBoxWithN::GetSourceQualifier() const
{
    return GetListRecordset() ? GetListRecordset()->GetSourceName() : QString();
}

QString CZyrComboBoxWithN::GetItemText()
{
    // Needs a list recordset; FillFromRecordset has checked for one before it calls this.
    return GetListRecordset()->GetFieldTextByName(GetListColumn(), false, true);
}

int CZyrComboBoxWithN::FindKey(long key) const
{
    for (int i = 0; i < count(); ++i) {
        // Key 17 matches items holding 17 or -17. Items without text are skipped, so the empty
        // item is never taken for a key.
        if (!itemText(i).isEmpty() && std::labs(long(itemData(i).toLongLong())) == std::labs(key))
            return i;
    }
    return -1;
}

void CZyrComboBoxWithN::FillFromRecordset()
{
    // Merges the rows into the items already there instead of clearing them, so an item put in for
    // display survives a refill.
    CZyrRecordset* list = GetListRecordset();
    if (!list || !list->IsOpen())
        return;
    // The width comes from the column the list shows, as a text column's does from its own.
    if (const CZyrBoundColumn shown = ZyrFindBoundColumn(list, GetListColumn());
        shown && shown.pColumn->type == EZyrColumnType::Varchar)
        setMinimumContentsLength(std::max(minimumContentsLength(), ZyrFieldChars(shown.pColumn->length)));
    // The check of the first item keeps a repeated fill from adding a second empty item.
    if (IsAllowEmpty() && (count() == 0 || !itemText(0).isEmpty()))
        insertItem(0, QString(), qlonglong(kPseudoNullLong));
    list->MoveFirstRow();
    while (!list->IsEOF()) {
        const long key = CZyrRecordset::TextToLong(list->GetFieldTextByName(KeyColumn(), true, true));
        // A key already present is not added twice. Its data is overwritten with the positive key,
        // so an item held as -17 becomes selectable once the list contains 17.
        if (const int found = FindKey(key); found >= 0)
            setItemData(found, qlonglong(key));
        else
            addItem(GetItemText(), qlonglong(key));
        list->MoveNextRow();
    }
}

bool CZyrComboBoxWithN::Bind(QWidget* pParent, int nId, long* pValue, CZyrRecordset* pSet)
{
    if (!CZyrComboBoxLong::Bind(pParent, nId, pValue, pSet))
        return false;
    if (m_pOwnListSet)
        m_pOwnListSet->SetFetchColumns(GetListColumnText());
    return true;
}

long CZyrComboBoxWithN::GetSelectedKey() const
{
    const int index = currentIndex();
    // Without a current item the stored key is the answer, so a key the list cannot show is not
    // lost.
    if (index < 0)
        return m_pLong ? *m_pLong : kPseudoNullLong;
    if (itemText(index).isEmpty())
        return kPseudoNullLong;
    // The sign is dropped because it marks only the item's state; an item holding -17 still stands
    // for key 17.
    return std::labs(long(itemData(index).toLongLong()));
}

QString CZyrComboBoxWithN::GetValueText()
{
    if (!m_pLong || *m_pLong == kPseudoNullLong)
        return QString();
    if (const int found = FindKey(*m_pLong); found >= 0)
        return itemText(found);
    if (!m_pOwnListSet)
        return QString();
    // The list lacks this key, so its single row is looked up in the separate own list set, which
    // leaves the list recordset's position and filter alone.
    m_pOwnListSet->SetKeyFilter(*m_pLong);
    const bool open = m_pOwnListSet->IsOpen() ? m_pOwnListSet->Requery() : m_pOwnListSet->Open();
    QString text;
    if (open && !m_pOwnListSet->IsEOF())
        text = m_pOwnListSet->GetFieldTextByName(GetListColumn(), false, true);
    // Stored key 17 is added as an item with data -17: its text can be shown and saving gives 17
    // again, but Validate refuses it as a new choice.
    if (!text.isEmpty())
        addItem(text, qlonglong(-*m_pLong));
    return text;
}

void CZyrComboBoxWithN::DoItemDataExchange(CDataExchange* pDX, long* pValue, CZyrRecordset* pSet)
{
    BeginLongExchange(pDX, pValue, pSet);
    if (pDX->m_bSaveAndValidate) {
        // A combo that shows no item was not chosen from: the stored key stays, one the list cannot show too.
        if (currentIndex() >= 0) {
            *pValue = GetSelectedKey();
            MarkSavedNull(pValue, pSet);
        }
    } else {
        // GetValueText and RefreshForFilter read m_pLong, so it points to the exchanged value for
        // their duration. It must be restored afterwards, or the combo would stay tied to another
        // recordset's member.
        long* bound = m_pLong;
        m_pLong = pValue;
        const QString text = GetValueText();
        const bool none = (pSet && (!pSet->IsOpen() || pSet->IsFieldNull(pValue))) || *pValue == kPseudoNullLong;
        // A key whose text the lists do not hold shows no item, never the empty one that stands for no value.
        setCurrentIndex(none || text.isEmpty() ? -1 : findText(text, Qt::MatchExactly));
        RefreshForFilter();
        m_pLong = bound;
    }
    if (m_bRequired)
        ValidateSelection(pDX, GetCaptionId());
}

// Rebuilds the list when GetListFilter gives a filter other than the one in force; an equal or
// empty filter costs no query.
void CZyrComboBoxWithN::RefreshForFilter()
{
    CZyrRecordset* list = GetListRecordset();
    const QString filter = GetListFilter();
    if (!m_pLong || !list || filter.isEmpty() || filter == list->GetFilter())
        return;
    const long key = *m_pLong;
    // Runs from the end because removing an item shifts the ones after it.
    for (int i = count() - 1; i >= 0; --i) {
        const bool bound = std::labs(long(itemData(i).toLongLong())) == std::labs(key) && !itemText(i).isEmpty();
        if (!bound || m_bDropAllOnFilter)
            removeItem(i);
        else
            setItemData(i, qlonglong(-std::labs(key)));
    }
    list->SetFilter(filter);
    list->Requery();
    FillFromRecordset();
    // Removing and adding items has moved the indexes, so the current item is found again by key.
    setCurrentIndex(FindKey(key));
}

bool CZyrComboBoxWithN::Validate()
{
    const int index = currentIndex();
    // The empty item is let through by its missing text, whatever the sign of its data.
    if (index >= 0 && !itemText(index).isEmpty() && itemData(index).toLongLong() < 0) {
        ZyrWarn(ZyrUiFormatString(kStrNotSelectable, itemText(index)));
        return false;
    }
    return true;
}

void CZyrComboBoxWithN::OnSelected()
{
    if (!m_pLong)
        return;
    CZyrRecordset* set = GetFormRecordset();
    if (IsFixedAfterSave() && !(set && set->IsAdding())) {
        CZyrComboBoxLong::OnSelected();
        return;
    }
    // Kept so that a refused choice can restore both the value and its null flag; the reload then
    // puts the previous item back on display.
    const long previous = *m_pLong;
    const bool previousNull = set && set->IsFieldNull(m_pLong);
    if (!Validate()) {
        // An inactive item: the previous value is shown again.
        *m_pLong = previous;
        if (set)
            set->SetFieldNull(m_pLong, previousNull);
        UpdateValue(false);
        return;
    }
    *m_pLong = GetSelectedKey();
    // As the flags are set before the base runs, anything it triggers reads the new key and a
    // matching null state.
    if (set) {
        set->SetFieldDirty(m_pLong, true);
        set->SetFieldNull(m_pLong, *m_pLong == kPseudoNullLong);
    }
    CZyrComboBoxLong::OnSelected();
}

QString CZyrComboBoxWithN::GetQueryCondition() const
{
    const QString key = KeyColumn();
    // IsEmpty also covers an unbound combo, so the member can be read below. Key 17 in a column
    // KOD gives "KOD = 17"; no value gives no condition.
    if (key.isEmpty() || IsEmpty())
        return QString();
    return key + QStringLiteral(" = ") + QString::number(*m_pLong);
}
