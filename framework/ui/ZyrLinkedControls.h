#pragma once

#include <vector>

class CZyrBoundEdit;
class CZyrButton;
class CZyrComboBox;
class CZyrRichEditCtrl;

// One group of the controls of a form that follow a field control: re-read after it commits
// (its linked controls) or cleared and re-read whenever it changes (its dependents). The
// controls belong to the form; a control is used only while it has its window bound.
struct CZyrLinkedControls
{
    std::vector<CZyrBoundEdit*> edits;
    std::vector<CZyrRichEditCtrl*> richEdits;
    std::vector<CZyrComboBox*> combos;
    std::vector<CZyrButton*> buttons;

    // Exchanges the edits, the rich edits, the combos and the buttons in the direction; the first
    // refusal ends.
    bool Update(bool bSave) const;
    // Empties the edits, rich edits and combos and sets the buttons to "N".
    void Clear() const;
    // Some edit or combo holds a value.
    bool HasFilled() const;
};
