/*
 * Connects a check box to a text flag column of a recordset. A click is first offered to
 * OnUserChange and is committed only when that accepts; columns of a type other than Varchar are
 * left alone.
 */
#include "framework/ui/ZyrButton.h"

#include "framework/data/ZyrRecordset.h"
#include "framework/ui/ZyrDataExchange.h"

CZyrButton::CZyrButton(const QString& columnName, bool threeState, QWidget* parent)
    : QCheckBox(parent), CZyrBoundControl(columnName)
{
    setTristate(threeState);
    // Qt emits clicked only for user actions, so setting the state from code does not commit.
    connect(this, &QCheckBox::clicked, this, [this] {
        if (OnUserChange())
            Commit();
    });
}

void CZyrButton::ExchangeWith(CDataExchange* pDX, CZyrRecordset* pSet)
{
    const CZyrBoundColumn bound = ColumnIn(pSet);
    if (bound && bound.pColumn->type == EZyrColumnType::Varchar)
        DDX_FieldCheckAN(pDX, GetControlId(), *static_cast<QString*>(bound.Member()), bound.pSet);
}

void CZyrButton::SetValueN()
{
    const CZyrBoundColumn bound = ColumnIn(GetBoundRecordset());
    if (bound && bound.pColumn->type == EZyrColumnType::Varchar) {
        *static_cast<QString*>(bound.Member()) = QStringLiteral("N");
        // The NULL mark is kept apart from the value, so writing "N" alone would leave a NULL
        // field NULL.
        bound.pSet->SetFieldNull(bound.Member(), false);
    }
}

bool CZyrButton::event(QEvent* event)
{
    bool handled = false;
    if (ZyrDispatchCommandEvent(*this, event, handled))
        return handled;
    return QCheckBox::event(event);
}
