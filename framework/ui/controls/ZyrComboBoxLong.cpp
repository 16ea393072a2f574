/*
 * Ties a combo to a long member of a recordset instead of a string. BindColumn finds the member by
 * column name and Bind stores its address in m_pLong, which the other methods treat as null until
 * then. Exchanges end in the derived class's ExchangeLong, with either the bound member or that of
 * another recordset.
 */
#include "framework/ui/controls/ZyrComboBoxLong.h"

#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/controls/ZyrBoundColumn.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/forms/ZyrDataExchange.h"

namespace {

long* LongMember(const CZyrBoundColumn& bound)
{
    // Member() is untyped, so the cast is valid only for an Integer column; another type or an
    // unknown column gives null, which callers take as nothing to bind.
    return bound && bound.pColumn->type == EZyrColumnType::Integer ? static_cast<long*>(bound.Member()) : nullptr;
}

} // namespace

bool CZyrComboBoxLong::Bind(QWidget* pParent, int nId, long* pValue, CZyrRecordset* pSet)
{
    if (!CZyrComboBox::Bind(pParent, nId, nullptr, pSet))
        return false;
    // Set only after the base has bound, so a refused Bind leaves the earlier pointer unchanged.
    m_pLong = pValue;
    return true;
}

bool CZyrComboBoxLong::BindColumn(QWidget* pForm, CZyrRecordset* pFormSet)
{
    // A lookup's column ("OsobyVojak.KodHodnosti") binds to that lookup's member.
    const CZyrBoundColumn bound = ZyrFindBoundColumn(pFormSet, GetDeclaredColumn());
    long* member = LongMember(bound);
    // The recordset that owns the member is passed on, which for a lookup's column is the
    // lookup's, because the dirty and null flags are kept per recordset by member address.
    return member && Bind(pForm, ZyrGetControlId(this), member, bound.pSet);
}

void CZyrComboBoxLong::ExchangeWith(CDataExchange* pDX, CZyrRecordset* pSet)
{
    if (!pSet || pSet == GetFormRecordset()) {
        ExchangeBound(pDX);
        return;
    }
    // The declared lookup column when the recordset joins that lookup, else its own column.
    const CZyrBoundColumn declared = ZyrFindBoundColumn(pSet, GetDeclaredColumn());
    const CZyrBoundColumn column = declared ? declared : ZyrFindBoundColumn(pSet, GetColumnName());
    if (long* member = LongMember(column))
        ExchangeLong(pDX, member, column.pSet);
}

void CZyrComboBoxLong::ExchangeBound(CDataExchange* pDX)
{
    if (m_pLong)
        ExchangeLong(pDX, m_pLong, GetFormRecordset());
}

bool CZyrComboBoxLong::IsEmpty() const
{
    return !m_pLong || *m_pLong == kPseudoNullLong;
}

void CZyrComboBoxLong::ClearValue()
{
    if (!m_pLong)
        return;
    *m_pLong = kPseudoNullLong;
    // The null flag must follow the member, since the pseudo-null alone does not mark the field.
    // The item shown is not changed here.
    if (GetFormRecordset())
        GetFormRecordset()->SetFieldNull(m_pLong, true);
}

void CZyrComboBoxLong::BeginLongExchange(CDataExchange* pDX, long* pValue, CZyrRecordset* pSet)
{
    ApplyEditableState();
    pDX->PrepareCtrl(GetControlId());
    // Must come before a load looks at the null flag, or a member with a real value would be shown
    // as empty.
    if (pSet && pSet->IsFieldNull(pValue) && *pValue != kPseudoNullLong)
        pSet->SetFieldNull(pValue, false);
}

void CZyrComboBoxLong::MarkSavedNull(long* pValue, CZyrRecordset* pSet)
{
    if (pSet)
        pSet->SetFieldNull(pValue, GetSelectedText().isEmpty());
}
