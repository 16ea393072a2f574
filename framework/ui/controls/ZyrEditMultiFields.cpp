/*
 * Joins the texts of several fields into one shown value and writes nothing back from the edit.
 * The field list belongs to one recordset at a time: SetRecordset empties it and OnFieldsReset
 * fills it again through AddField. An exchange with a foreign recordset swaps the list over, shows
 * the text and swaps back before the required check.
 */
#include "framework/ui/controls/ZyrEditMultiFields.h"

#include "framework/data/recordset/ZyrColumn.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/forms/ZyrDataExchange.h"

#include <algorithm>

CZyrEditMultiFields::CZyrEditMultiFields(const QString& columnName, QWidget* parent) : CZyrEdit(columnName, parent) {}

bool CZyrEditMultiFields::Bind(QWidget* pParent, int nId, CZyrRecordset* pSet)
{
    if (Attach(pParent, nId, pSet)) {
        // The fields must be added before the length is asked for, since GetMaxLength adds up
        // their columns.
        OnFieldsReset();
        if (const int length = GetMaxLength(); length > 0)
            SetTextLimit(length);
    }
    return IsAttached();
}

int CZyrEditMultiFields::GetMaxLength()
{
    int length = 0;
    for (int i = 0; i < m_fields.GetCount(); ++i) {
        const CZyrRecordset* set = m_fields.GetRecordset(i);
        if (!set)
            return -1;
        const auto& columns = set->GetColumns();
        const auto column = std::ranges::find(columns, static_cast<void*>(m_fields.GetField(i)), &CZyrColumn::member);
        // One field without a known text length makes the whole length unknown, which is -1, and
        // Bind then sets no limit.
        if (column == columns.end() || column->type != EZyrColumnType::Varchar)
            return -1;
        // A separator counts from the second field on: columns of 30 and 20 with a separator of 2
        // characters give 30 + 2 + 20 = 52.
        length += column->length + (i > 0 ? int(m_fields.GetSeparator(i - 1).size()) : 0);
    }
    return length > 0 ? length : -1;
}

bool CZyrEditMultiFields::BindColumn(QWidget* pForm, CZyrRecordset* pFormSet)
{
    return Bind(pForm, ZyrGetControlId(this), pFormSet);
}

void CZyrEditMultiFields::OnFieldsReset() {}

void CZyrEditMultiFields::AddField(QString* pMember, CZyrRecordset* pSet, const QString& separator)
{
    m_fields.AddField(pMember, pSet, separator);
}

void CZyrEditMultiFields::SetRecordset(CZyrRecordset* pSet)
{
    // Without emptying the list first, OnFieldsReset would add the same fields again and the
    // joined text would repeat.
    m_fields.RemoveAll();
    m_pRecordset = pSet;
    OnFieldsReset();
}

void CZyrEditMultiFields::Exchange(CDataExchange* pDX)
{
    m_bInExchange = true;
    DoMultiExchange(pDX, m_pRecordset);
    m_bInExchange = false;
}

void CZyrEditMultiFields::ExchangeValue(CDataExchange* pDX, void*, CZyrRecordset* pSet)
{
    DoMultiExchange(pDX, pSet);
}

void CZyrEditMultiFields::ExchangeWith(CDataExchange* pDX, CZyrRecordset* pSet)
{
    if (!pSet || pSet == m_pRecordset)
        Exchange(pDX);
    else
        DoMultiExchange(pDX, pSet);
}

void CZyrEditMultiFields::DoMultiExchange(CDataExchange* pDX, CZyrRecordset* pSet)
{
    ApplyEditableState();
    // Called with another recordset, the fields are rebuilt on it for the show and then on the
    // edit's own recordset again.
    CZyrRecordset* own = m_pRecordset;
    if (!m_bInExchange && pSet != own)
        SetRecordset(pSet);
    if (!pDX->m_bSaveAndValidate)
        ZyrSetWindowText(pDX->PrepareCtrl(GetControlId()), m_fields.GetText());
    // The edit's own fields must be back before the check below and before later calls of IsEmpty
    // or ClearValue, which read the same list.
    if (!m_bInExchange && pSet != own)
        SetRecordset(own);
    if (m_bRequired)
        ValidateRequired(pDX, GetCaptionId());
    if (!pDX->m_bSaveAndValidate)
        m_bModified = false;
}

void CZyrEditMultiFields::ValidateRequired(CDataExchange* pDX, int nCaptionId)
{
    if (!IsFormExchangingOneControl())
        DDV_Required(pDX, m_fields.GetText(), nCaptionId, this);
}

void CZyrEditMultiFields::ClearValue()
{
    if (m_bClearable)
        m_fields.SetEmpty();
}
