#pragma once

#include "framework/ui/controls/ZyrComboBox.h"

// What the combos bound to a long (a key or a colour value) share: the binding of the form's
// long column, the exchange with the form's or another recordset, and the pseudo-NULL long as
// the empty value with a NULL field.
class CZyrComboBoxLong : public CZyrComboBox
{
public:
    using CZyrComboBox::CZyrComboBox;

    // The exchange of a long value of the combo: the bound one or another recordset's member.
    virtual void ExchangeLong(CDataExchange* pDX, long* pValue, CZyrRecordset* pSet) = 0;

    virtual bool Bind(QWidget* pParent, int nId, long* pValue, CZyrRecordset* pSet);
    long GetValue() const { return m_pLong ? *m_pLong : 0; }

    bool IsNumeric() override { return false; }
    bool IsEmpty() const override;
    void ClearValue() override;
    void ExchangeBound(CDataExchange* pDX) override;
    bool BindColumn(QWidget* pForm, CZyrRecordset* pFormSet) override;
    void ExchangeWith(CDataExchange* pDX, CZyrRecordset* pSet) override;

protected:
    // The common start of a long exchange: the editable state, the control prepared for a
    // failure, and a stored value the recordset wrongly marked NULL taken as set.
    void BeginLongExchange(CDataExchange* pDX, long* pValue, CZyrRecordset* pSet);
    // A saved value is NULL exactly when nothing is selected.
    void MarkSavedNull(long* pValue, CZyrRecordset* pSet);

    long* m_pLong = nullptr;
};
