#pragma once

#include "product/entity/EntityForm.h"
#include "registers/organisations/RsAdresy.h"

// The form of one address on its own: street, postcode and place.
class CAdresyForm : public CEntityForm<CRsAdresy>
{
public:
    static constexpr int kUlice = 8070;
    static constexpr int kPSC = 7856;
    static constexpr int kMisto = 7019;

    CAdresyForm();
};
