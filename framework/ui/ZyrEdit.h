#pragma once

#include "framework/ui/ZyrBoundControl.h"

#include <QLineEdit>

// An edit bound to one column of the form's recordset. It shows and reads the value by the
// column's type: text, decimal number, double, integer, date and time (or only the date or the
// time of it), text of a long binary.
class CZyrEdit : public QLineEdit, public CZyrBoundControl
{
public:
    enum EKind
    {
        kByColumn,
        kDateOnly,
        kTimeOnly,
    };

    explicit CZyrEdit(const QString& columnName = QString(), EKind kind = kByColumn, QWidget* parent = nullptr);

    void ExchangeWith(CDataExchange* pDX, CZyrRecordset* pSet) override;
    // Empties the bound value and sets its field NULL.
    virtual void ClearValue();
    // The bound value is empty.
    virtual bool IsEmpty() const;

protected:
    QWidget* GetControlWidget() override { return this; }
    bool event(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    EKind m_eKind;
};
