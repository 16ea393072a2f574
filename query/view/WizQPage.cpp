#include "query/view/WizQPage.h"

#include "framework/ui/ZyrBoundEdit.h"
#include "framework/ui/ZyrComboBox.h"

#include <QStringList>

bool CWizQPage::OnWizardFinish()
{
    if (!CZyrPropertyPageEx::OnWizardFinish())
        return false;
    m_strQueryText = ComposeCondition();
    return true;
}

QString CWizQPage::ComposeCondition() const
{
    QStringList parts;
    for (const CZyrComboBox* combo : m_combos)
        parts << combo->GetQueryCondition();
    for (CZyrBoundEdit* edit : m_edits)
        parts << edit->GetQueryCondition();
    parts.removeAll(QString());
    return parts.join(QStringLiteral(" AND "));
}
