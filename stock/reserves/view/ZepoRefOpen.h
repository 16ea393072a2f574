#pragma once

#include <QString>

class CZyrRecordView;

// What the reference forms' buttons share: the current text of a field (not the saved value),
// and the custodians' lists opened over all nodes from the form's frame.
QString ZepoFieldText(const CZyrRecordView& form, int nCtrlId);
void ZepoOpenForAllNodes(CZyrRecordView& form, int nTemplateId, const QString& filter);
