#pragma once

#include <QString>

class CDataExchange;
class CZyrRecordset;
class QWidget;

// A control of a form bound to one column: the form binds every such control to its recordset
// when it is shown and exchanges them in its data exchange, all of them or, in a single-control
// exchange, the one with the exchange id against another recordset.
class CZyrFieldControl
{
public:
    virtual ~CZyrFieldControl() = default;

    virtual int GetControlId() const = 0;
    // The column, "Alias.Column" for a column of a lookup or detail of the form's recordset.
    virtual QString GetColumnName() const = 0;
    // Binds to the column in the form's recordset; false when the column or its list is missing.
    virtual bool BindColumn(QWidget* pForm, CZyrRecordset* pFormSet) = 0;
    virtual bool IsBound() const = 0;
    // The user changed the value since it was last shown or committed.
    virtual bool IsModified() const = 0;
    // Exchanges this control alone: with bSave false it shows the record's value again.
    virtual bool UpdateValue(bool bSave) = 0;
    // Exchanges the control with its column in the recordset (the form's or a foreign one).
    virtual void ExchangeWith(CDataExchange* pDX, CZyrRecordset* pSet) = 0;
};
