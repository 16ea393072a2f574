/*
 * Reads the text of a form's field whatever its widget, and opens a list from the form's frame
 * with a ready filter.
 */
#include "stock/reserves/view/ZepoRefOpen.h"

#include "framework/ui/controls/ZyrComboBox.h"
#include "framework/ui/forms/ZyrRecordView.h"
#include "product/entity/QelParamCreate.h"
#include "product/entity/fields/QelEditMember.h"

#include <QLineEdit>

QString ZepoFieldText(const CZyrRecordView& form, int nCtrlId)
{
    QWidget* control = form.GetControl(nCtrlId);
    if (const auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->text();
    if (const auto* combo = dynamic_cast<const CZyrComboBox*>(control))
        return QelComboText(combo);
    // A missing control or another kind of widget gives an empty text, which the calling forms
    // treat as nothing to open.
    return QString();
}

void ZepoOpenForAllNodes(CZyrRecordView& form, int nTemplateId, const QString& filter)
{
    CQelParamCreate request;
    request.m_bSearchResult = true;
    request.m_pCallerFrame = form.GetParentFrame();
    request.m_strFilter = filter;
    form.OpenDocument(nTemplateId, &request);
}
