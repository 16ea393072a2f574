/*
 * Binds a combo box to a long key and shows the matching text from a code list. Each item's data
 * holds its key, and the sign carries the state: a negative key marks an inactive item that is
 * displayed but refused when chosen. Loading looks the key up among the items and, failing that,
 * in the own list recordset. A user's choice has to pass Validate before it is written to the
 * bound key.
 */
#include "framework/ui/ZyrComboBoxWithN.h"

#include "framework/data/ZyrRecordset.h"
#include "framework/platform/PseudoNull.h"
#include "framework/ui/ZyrBoundColumn.h"
#include "framework/ui/ZyrControls.h"
#include "framework/ui/ZyrDataExchange.h"
#include "framework/ui/ZyrMessageBox.h"
#include "framework/ui/ZyrRecordView.h"
#include "framework/ui/ZyrUiStrings.h"

#include <cstdlib>

CZyrComboBoxWithN::CZyrComboBoxWithN(const QString& columnName, const QString& displayColumn, QWidget* parent)
    : CZyrComboBox(columnName, true, parent), m_strDisplayColumn(displayColumn)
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
    return QString();
}

// A key column named by a derived class wins; otherwise the list recordset's own is used. The
// result stays empty when there is no list recordset either.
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
    return GetListRecordset()->GetFieldTextByName(GetListColumn(), false, true);
}

// Compares absolute values, so key 7 finds its item whether it is stored as 7 or as the inactive
// -7. Items without text are skipped, which keeps the empty item from matching a key.
int CZyrComboBoxWithN::FindKey(long key) const
{
    for (int i = 0; i < count(); ++i) {
        if (!itemText(i).isEmpty() && std::labs(long(itemData(i).toLongLong())) == std::labs(key))
            return i;
    }
    return -1;
}

// Merges the list rows into the existing items instead of clearing them. The empty item is added
// only when none stands at the top, so filling twice does not double it. The list recordset is
// left at its end.
void CZyrComboBoxWithN::FillFromRecordset()
{
    CZyrRecordset* list = GetListRecordset();
    if (!list || !list->IsOpen())
        return;
    if (IsAllowEmpty() && (count() == 0 || !itemText(0).isEmpty()))
        insertItem(0, QString(), qlonglong(kPseudoNullLong));
    list->MoveFirstRow();
    while (!list->IsEOF()) {
        const long key = CZyrRecordset::TextToLong(list->GetFieldTextByName(KeyColumn(), true, true));
        // A row whose key is already present only rewrites the item data. An inactive item -7
        // thereby becomes 7 and can be chosen again, and a repeated key adds no second item.
        if (const int found = FindKey(key); found >= 0)
            setItemData(found, qlonglong(key));
        else
            addItem(GetItemText(), qlonglong(key));
        list->MoveNextRow();
    }
}

bool CZyrComboBoxWithN::Bind(QWidget* pParent, int nId, long* pValue, CZyrRecordset* pSet)
{
    // The base gets no value pointer because the key is held in m_pKey.
    if (!CZyrComboBox::Bind(pParent, nId, nullptr, pSet))
        return false;
    m_pKey = pValue;
    // The own list recordset has to be set before Bind, or its fetch columns are not set here.
    if (m_pOwnListSet)
        m_pOwnListSet->SetFetchColumns(GetListColumnText());
    return true;
}

bool CZyrComboBoxWithN::BindColumn(QWidget* pForm, CZyrRecordset* pFormSet)
{
    const CZyrBoundColumn bound = ZyrFindBoundColumn(pFormSet, GetColumnName());
    if (!bound || bound.pColumn->type != EZyrColumnType::Integer)
        return false;
    return Bind(pForm, ZyrGetControlId(this), static_cast<long*>(bound.Member()), bound.pSet);
}

void CZyrComboBoxWithN::ExchangeWith(CDataExchange* pDX, CZyrRecordset* pSet)
{
    // For the form's own recordset the bound key is used; for another one the column is looked up
    // by name and exchanged directly.
    if (!pSet || pSet == GetFormRecordset()) {
        ExchangeBound(pDX);
        return;
    }
    const CZyrBoundColumn bound = ZyrFindBoundColumn(pSet, GetColumnName());
    if (bound && bound.pColumn->type == EZyrColumnType::Integer)
        DoItemDataExchange(pDX, static_cast<long*>(bound.Member()), bound.pSet);
}

void CZyrComboBoxWithN::ExchangeBound(CDataExchange* pDX)
{
    if (m_pKey)
        DoItemDataExchange(pDX, m_pKey, GetFormRecordset());
}

long CZyrComboBoxWithN::GetSelectedKey() const
{
    const int index = currentIndex();
    // With no item selected the bound key is returned, so saving keeps a key for which the combo
    // had no text to show.
    if (index < 0)
        return m_pKey ? *m_pKey : kPseudoNullLong;
    if (itemText(index).isEmpty())
        return kPseudoNullLong;
    return std::labs(long(itemData(index).toLongLong()));
}

// May change the item list: a key found only in the own list recordset is appended as a negated
// item, so the next call finds it without a query. The result is empty when there is no key or no
// text is found.
QString CZyrComboBoxWithN::GetValueText()
{
    if (!m_pKey || *m_pKey == kPseudoNullLong)
        return QString();
    if (const int found = FindKey(*m_pKey); found >= 0)
        return itemText(found);
    if (!m_pOwnListSet)
        return QString();
    m_pOwnListSet->SetKeyFilter(*m_pKey);
    const bool open = m_pOwnListSet->IsOpen() ? m_pOwnListSet->Requery() : m_pOwnListSet->Open();
    QString text;
    if (open && !m_pOwnListSet->IsEOF())
        text = m_pOwnListSet->GetFieldTextByName(GetListColumn(), false, true);
    if (!text.isEmpty())
        addItem(text, qlonglong(-*m_pKey));
    return text;
}

void CZyrComboBoxWithN::DoItemDataExchange(CDataExchange* pDX, long* pValue, CZyrRecordset* pSet)
{
    ApplyEditableState();
    pDX->PrepareCtrl(GetControlId());
    // A field marked NULL that still holds a real key loses the mark first; otherwise the load
    // below would take it for no value.
    if (pSet && pSet->IsFieldNull(pValue) && *pValue != kPseudoNullLong)
        pSet->SetFieldNull(pValue, false);
    if (pDX->m_bSaveAndValidate) {
        *pValue = GetSelectedKey();
        if (pSet)
            pSet->SetFieldNull(pValue, GetSelectedText().isEmpty());
    } else {
        // GetValueText and RefreshForFilter work on m_pKey, so it points to the exchanged value
        // during the load and is put back afterwards.
        long* bound = m_pKey;
        m_pKey = pValue;
        const QString text = GetValueText();
        const bool none = (pSet && (!pSet->IsOpen() || pSet->IsFieldNull(pValue))) || *pValue == kPseudoNullLong;
        setCurrentIndex(none ? -1 : findText(text, Qt::MatchExactly));
        RefreshForFilter();
        m_pKey = bound;
    }
    if (m_bRequired)
        ValidateSelection(pDX, GetCaptionId());
}

// Applies a changed list filter. The item of the bound key is kept but negated, and refilling
// makes it positive again if the filtered list still offers that key. With m_bDropAllOnFilter it
// is removed as well, and nothing is selected unless the new list contains the key.
void CZyrComboBoxWithN::RefreshForFilter()
{
    CZyrRecordset* list = GetListRecordset();
    const QString filter = GetListFilter();
    if (!m_pKey || !list || filter.isEmpty() || filter == list->m_strFilter)
        return;
    const long key = *m_pKey;
    // Runs from the end so that a removal does not shift the items still to be visited.
    for (int i = count() - 1; i >= 0; --i) {
        const bool bound = std::labs(long(itemData(i).toLongLong())) == std::labs(key) && !itemText(i).isEmpty();
        if (!bound || m_bDropAllOnFilter)
            removeItem(i);
        else
            setItemData(i, qlonglong(-std::labs(key)));
    }
    list->m_strFilter = filter;
    list->Requery();
    FillFromRecordset();
    setCurrentIndex(FindKey(key));
}

bool CZyrComboBoxWithN::Validate()
{
    const int index = currentIndex();
    // No selection and the empty item both pass; only an item with text and a negative key is
    // refused.
    if (index >= 0 && !itemText(index).isEmpty() && itemData(index).toLongLong() < 0) {
        ZyrMessageBox(ZyrUiFormatString(kStrNotSelectable, itemText(index)));
        return false;
    }
    return true;
}

void CZyrComboBoxWithN::OnSelected()
{
    if (!m_pKey)
        return;
    CZyrRecordset* set = GetFormRecordset();
    // A value fixed after saving can change only while the record is being added; otherwise the
    // bound key stays untouched and the base handles the selection.
    if (IsFixedAfterSave() && !(set && set->IsAdding())) {
        CZyrComboBox::OnSelected();
        return;
    }
    const long previous = *m_pKey;
    const bool previousNull = set && set->IsFieldNull(m_pKey);
    if (!Validate()) {
        // An inactive item: the previous value is shown again.
        *m_pKey = previous;
        if (set)
            set->SetFieldNull(m_pKey, previousNull);
        UpdateValue(false);
        return;
    }
    *m_pKey = GetSelectedKey();
    if (set) {
        set->SetFieldDirty(m_pKey, true);
        set->SetFieldNull(m_pKey, *m_pKey == kPseudoNullLong);
    }
    CZyrComboBox::OnSelected();
}

bool CZyrComboBoxWithN::IsEmpty() const
{
    return !m_pKey || *m_pKey == kPseudoNullLong;
}

void CZyrComboBoxWithN::ClearValue()
{
    // An unbound combo has no key to clear.
    if (!m_pKey)
        return;
    *m_pKey = kPseudoNullLong;
    if (GetFormRecordset())
        GetFormRecordset()->SetFieldNull(m_pKey, true);
}

QString CZyrComboBoxWithN::GetQueryCondition() const
{
    const QString key = KeyColumn();
    if (key.isEmpty() || IsEmpty())
        return QString();
    // With key column ID and key 12 the condition reads "ID = 12".
    return key + QStringLiteral(" = ") + QString::number(*m_pKey);
}
