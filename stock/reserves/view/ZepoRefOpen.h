#pragma once

#include "framework/ui/ZyrFormBuilder.h"

#include <QString>
#include <initializer_list>
#include <utility>
#include <vector>

class CZyrRecordView;

// What the reference forms' buttons share: the current text of a field (not the saved value),
// and the custodians' lists opened over all nodes from the form's frame.
QString ZepoFieldText(const CZyrRecordView& form, int nCtrlId);
// "column = 'text'", the text as an SQL literal.
QString ZepoTextFilter(const QString& column, const QString& text);
void ZepoOpenForAllNodes(CZyrRecordView& form, int nTemplateId, const QString& filter);
// The buttons of a reference form in one row along its bottom.
std::vector<CZyrControlDecl> ZepoButtonRow(std::initializer_list<std::pair<int, const char*>> buttons);
