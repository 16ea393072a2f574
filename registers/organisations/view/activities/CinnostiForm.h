#pragma once

#include "product/entity/bases/EntityForm.h"
#include "registers/organisations/RsCinnosti.h"

// The form of one economic activity: its name, category and section; from a stored activity it
// opens the address book of the organisations with that activity.
class CCinnostiForm : public CEntityForm<CRsCinnosti>
{
public:
    CCinnostiForm();

    bool OnCommand(int nId, qintptr argument) override;
};
