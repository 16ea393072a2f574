#pragma once

#include "framework/ui/ZyrBoundControl.h"

#include <QCheckBox>

// A check box bound to an "A"/"N" flag column (empty for NULL: the indeterminate state of a
// three-state box). A click commits the value at once.
class CZyrButton : public QCheckBox, public CZyrBoundControl
{
public:
    explicit CZyrButton(const QString& columnName = QString(), bool threeState = false, QWidget* parent = nullptr);

    void ExchangeWith(CDataExchange* pDX, CZyrRecordset* pSet) override;
    // Sets the bound flag to "N".
    virtual void SetValueN();

protected:
    QWidget* GetControlWidget() override { return this; }
    bool event(QEvent* event) override;
};
