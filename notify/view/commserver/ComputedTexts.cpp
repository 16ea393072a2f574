/*
 * Writes the given texts into a form's controls, choosing the setter by the type each control
 * turns out to have.
 */
#include "notify/view/commserver/ComputedTexts.h"

#include "framework/ui/forms/ZyrRecordView.h"

#include <QLineEdit>
#include <QPlainTextEdit>

void NotifyShowComputedTexts(CZyrRecordView& form, std::initializer_list<std::pair<int, const QString*>> texts,
                             bool hasRecord)
{
    for (const auto& [id, text] : texts) {
        // The pointer is not read without a record.
        const QString shown = hasRecord ? *text : QString();
        QWidget* control = form.GetControl(id);
        // A null control fails both casts and is skipped.
        if (auto* line = qobject_cast<QLineEdit*>(control))
            line->setText(shown);
        else if (auto* lines = qobject_cast<QPlainTextEdit*>(control))
            lines->setPlainText(shown);
    }
}
