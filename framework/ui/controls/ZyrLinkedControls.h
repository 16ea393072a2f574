#pragma once

#include <vector>

class CZyrBoundEdit;
class QWidget;
class CZyrButton;
class CZyrComboBox;
class CZyrRichEditCtrl;

// How a control follows another control of its form: re-read after the other commits its value
// (a combo is refilled), or emptied and re-read whenever the other changes.
enum class EZyrControlLink
{
    None,
    Linked,
    Dependent,
};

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

// Enters the follower among the linked or dependent controls of the control it follows; false when
// the source offers no such link to a control of the follower's kind.
bool ZyrLinkControls(QWidget* source, QWidget* follower, EZyrControlLink link);
