/*
 * Goes from each "..." button on the form, through the button's declaration, to the field it
 * serves, and keeps that field when it is a bound edit with no column name.
 */
#include "app/tests/walks/LookupsKeptByHand.h"

#include "framework/ui/controls/ZyrBoundEdit.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "framework/ui/forms/ZyrRecordView.h"

#include <QPushButton>

std::set<QWidget*> WalkLookupsKeptByHand(const CZyrRecordView* form)
{
    const QList<QWidget*> widgets = form->GetContent()->findChildren<QWidget*>();
    std::set<QWidget*> kept;
    for (const QWidget* widget : widgets) {
        // A "..." button beside the field, which the form answers itself.
        const auto* button = qobject_cast<const QPushButton*>(widget);
        const CZyrControlDecl* picker =
            button && button->text() == u"..." ? form->FindDeclaration(ZyrGetControlId(widget)) : nullptr;
        // The declaration's picks names the field when it is set; otherwise its row does. Without
        // a declaration there is no field, and the cast below gives null.
        QWidget* field = picker ? form->GetControl(picker->picks ? picker->picks : picker->row) : nullptr;
        if (const auto* edit = dynamic_cast<const CZyrBoundEdit*>(field); edit && edit->GetColumnName().isEmpty())
            kept.insert(field);
    }
    return kept;
}
