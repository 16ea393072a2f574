#pragma once

#include "product/entity/bases/EntityForm.h"
#include "registers/organisations/RsAdresy.h"

// The form of one address on its own: street, postcode and place.
class CAdresyForm : public CEntityForm<CRsAdresy>
{
public:
    CAdresyForm();
};
