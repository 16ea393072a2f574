#pragma once

#include <QString>

class CZyrRecordView;
class QWidget;

// What a view test does with a form's controls as a person would. A control id that the form
// does not have, or a control that takes no typed text, fails the calling test with the id.

// Puts the text into the edit, the editable combo or the text box, without committing it.
void Type(const CZyrRecordView& form, int nCtrlId, const QString& text);
// Types the text as edited by the user and commits the control, as leaving it does.
void TypeAndCommit(const CZyrRecordView& form, int nCtrlId, const QString& text);
// Saves a grab of the window as NAME.png into the folder that QELZYR_GRAB_DIR names; nothing
// without it.
void GrabWindow(QWidget& window, const QString& name);
