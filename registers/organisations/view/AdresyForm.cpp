#include "registers/organisations/view/AdresyForm.h"

#include "framework/ui/ZyrEnlargeControl.h"
#include "registers/organisations/view/AdresyEd.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"

CAdresyForm::CAdresyForm() : CEntityForm(kTplAdresyForm)
{
    SetLayout({{.id = kUlice, .field = QelField<QE::Ulice>, .column = "Ulice", .label = "Ulice:"},
               {.id = kPSC, .field = QelField<QE::PSC>, .column = "PSC", .label = "PSČ:"},
               {.id = kMisto, .field = QelField<QE::Misto>, .column = "Misto", .label = "Obec:"}});
}

void CAdresyForm::OnInitialUpdate()
{
    AddEnlargeControl(new CZyrECRight(kMisto));
    AddEnlargeControl(new CZyrECRight(kUlice));
    CEntityForm::OnInitialUpdate();
}
