/*
 * Makes a number edit for the declared column, centres its text and returns it, with no parent
 * passed.
 */
#include "registers/railway/view/TrainOrderField.h"

#include "framework/ui/ZyrEditLong.h"
#include "framework/ui/ZyrFormBuilder.h"

QWidget* TrainOrderField(const CZyrControlDecl& declaration)
{
    auto* edit = new CZyrEditLong(declaration.column);
    edit->setAlignment(Qt::AlignCenter);
    return edit;
}
