#include "registers/organisations/view/addresses/AdresyForm.h"

#include "product/core/ids/QelControlIds.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"
#include "registers/organisations/view/addresses/AdresyEd.h"

// Lays out the form of a single address wholly by declaration: three edits, each tied to a column
// of the address record. Street and place widen with the form while the postcode keeps its width.
// The column is named both here and in the edit's specification, so a renamed column has to be
// changed in both places.
CAdresyForm::CAdresyForm()
    : CEntityForm({.templateId = kTplAdresyForm,
                   .controls = {{.id = kUlice,
                                 .field = QelField<QE::Ulice>,
                                 .column = "Ulice",
                                 .label = "Ulice:",
                                 .resize = EZyrResize::Right},
                                {.id = kPSC, .field = QelField<QE::PSC>, .column = "PSC", .label = "PSČ:"},
                                {.id = kMisto,
                                 .field = QelField<QE::Misto>,
                                 .column = "Misto",
                                 .label = "Obec:",
                                 .resize = EZyrResize::Right}}})
{
}
