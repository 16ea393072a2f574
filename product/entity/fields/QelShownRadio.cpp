/*
 * Makes radio buttons that are disabled from the start, so they show a value but take no click.
 */
#include "product/entity/fields/QelShownRadio.h"

#include "framework/ui/controls/ZyrRadio.h"

QWidget* QelShownRadioField(const CZyrControlDecl& declaration)
{
    auto* radio = new CZyrRadio(declaration.column);
    radio->setEnabled(false);
    return radio;
}

QWidget* QelShownRadioMemberField(const CZyrControlDecl&)
{
    auto* radio = new CZyrRadio;
    radio->setEnabled(false);
    return radio;
}
