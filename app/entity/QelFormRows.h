#pragma once

#include <vector>

class CZyrRecordView;
class QWidget;

// Layout steps that fit a tall form onto the screen after its control table has been laid out.

// Sets the group boxes side by side: each inner list is one column of groups, top-aligned, in the place of
// the first group named.
void QelPlaceGroupsInColumns(QWidget* content, const std::vector<std::vector<int>>& columns);

// The rich text of a document form fills its group box, without a label of its own, and grows
// with the group.
void QelFillGroupWithText(CZyrRecordView& form, int groupId, int textId);
// The rich text alone on a tab page fills the page, which the form's largest page sizes.
void QelFillPageWithText(CZyrRecordView& form, int textId);
