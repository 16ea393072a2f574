/*
 * Builds the order field as a CZyrEditLong, the class that a range check casts to.
 */
#include "registers/railway/view/vlaky/TrainOrderField.h"

#include "framework/ui/controls/ZyrEditLong.h"
#include "framework/ui/forms/ZyrFormBuilder.h"

QWidget* TrainOrderField(const CZyrControlDecl& declaration)
{
    auto* edit = new CZyrEditLong(declaration.column);
    edit->setAlignment(Qt::AlignCenter);
    return edit;
}
