#pragma once

#include <QString>
#include <initializer_list>
#include <utility>

class CZyrRecordView;

// Shows the computed texts of the record in their read-only controls; the form's exchange reads them before the
// record computes them. Without a record the controls are emptied.
void NotifyShowComputedTexts(CZyrRecordView& form, std::initializer_list<std::pair<int, const QString*>> texts,
                             bool hasRecord);
