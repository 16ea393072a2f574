#include "registers/codes/view/ZkrCb.h"

CIdeZkrCb::CIdeZkrCb(const QString& column, QWidget* parent) : CQelComboOf(column, parent)
{
    SetAppendSeparator(QStringLiteral(", "));
}

void CIdeZkrCb::FillFromRecordset()
{
    if (m_extraTexts.isEmpty()) {
        CQelComboOf::FillFromRecordset();
        return;
    }
    if (!IsBound())
        return;
    if (IsAllowEmpty())
        addItem(QString());
    addItems(m_extraTexts);
}
