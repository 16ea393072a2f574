/*
 * Drives the controls of a form from a test by their ids and saves pictures of windows. Both
 * typing functions find the control through one check, which fails the test and gives null, so
 * nothing is typed into a wrong control. Committing goes on to send the command that ends the
 * entry.
 */
#include "product/entity/testkit/ViewTestKit.h"

#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/forms/ZyrRecordView.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <gtest/gtest.h>

namespace {

// The control that takes typed text, or null after the test was failed with the id.
QWidget* TypedControl(const CZyrRecordView& form, int nCtrlId)
{
    QWidget* control = form.GetControl(nCtrlId);
    if (!control) {
        ADD_FAILURE() << "The form has no control " << nCtrlId;
        return nullptr;
    }
    // A combo that is not editable is refused because setEditText has no line edit to write to
    // there.
    if (!qobject_cast<QLineEdit*>(control) && !qobject_cast<QPlainTextEdit*>(control) &&
        !qobject_cast<QTextEdit*>(control) &&
        !(qobject_cast<QComboBox*>(control) && qobject_cast<QComboBox*>(control)->isEditable())) {
        ADD_FAILURE() << "Control " << nCtrlId << " (" << control->metaObject()->className() << ") takes no typed text";
        return nullptr;
    }
    return control;
}

void SetText(QWidget* control, const QString& text)
{
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->setText(text);
    else if (auto* plain = qobject_cast<QPlainTextEdit*>(control))
        plain->setPlainText(text);
    else if (auto* rich = qobject_cast<QTextEdit*>(control))
        rich->setPlainText(text);
    else if (auto* combo = qobject_cast<QComboBox*>(control))
        combo->setEditText(text);
}

} // namespace

void Type(const CZyrRecordView& form, int nCtrlId, const QString& text)
{
    if (QWidget* control = TypedControl(form, nCtrlId))
        SetText(control, text);
}

void TypeAndCommit(const CZyrRecordView& form, int nCtrlId, const QString& text)
{
    QWidget* control = TypedControl(form, nCtrlId);
    if (!control)
        return;
    SetText(control, text);
    // QLineEdit::setText emits textChanged but not textEdited, which Qt keeps for user input, so
    // handlers of textEdited need it emitted here, before the commit.
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        emit edit->textEdited(text);
    ZyrSendCommand(control, kCmdCommit);
}

void GrabWindow(QWidget& window, const QString& name)
{
    const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR");
    if (folder.isEmpty())
        return;
    // Pending layout and show events are handled first so that the grab has the current state.
    QCoreApplication::processEvents();
    window.grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}
