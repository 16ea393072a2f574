/*
 * Describes a form of three bound controls (code, name and cancelled flag) as data passed to
 * CEntityForm, and overrides one permission so that no record can be created from it.
 */
#include "codelists/view/classifications/CzCpaForm.h"

#include "codelists/view/classifications/CodeEd.h"
#include "product/core/ids/QelControlIds.h"

// kCapIdeCzCpa also heads the code column of CCzCpaList, so another caption id changes both
// places.
CCzCpaForm::CCzCpaForm()
    : CEntityForm(
          {
              .templateId = kTplCzCpaForm,
              .focusId = kIdeCzCpa,
              .controls =
                  {
                      {.id = kIdeCzCpa,
                       .field = QelField<QE::IdeCzCpa>,
                       .column = "IdeCzCpa",
                       .label = "Kód:",
                       .required = kCapIdeCzCpa},
                      {.id = kNazCzCpa,
                       .field = QelField<QE::NazCzCpa>,
                       .column = "NazCzCpa",
                       .label = "Název:",
                       .resize = EZyrResize::Right},
                      {.id = kJeZruseno,
                       .field = ZyrCheckField,
                       .column = "JeZruseno",
                       .label = "Zrušeno",
                       .resize = EZyrResize::RightMove},
                  },
          },
          {
              .lock = ECodeListLock::Cancelled,
          })
{
}

bool CCzCpaForm::CanAddNew()
{
    // Refused outright: neither the base class nor the user's rights are asked.
    return false;
}
