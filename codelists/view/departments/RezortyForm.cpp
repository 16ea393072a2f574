/*
 * Describes a form of five bound controls, three texts and two check boxes, as data for
 * CEntityForm; a second argument adds which control is disabled and which lock applies.
 */
#include "codelists/view/departments/RezortyForm.h"

#include "codelists/view/CodeListsControlIds.h"
#include "product/core/ids/QelControlIds.h"

// JeTpkv is shown but disabled, so the user sees the flag without being able to set it here. Only
// IdeRezortu is marked as required. The lock is the one CRezortyList has; the two have to change
// together, or form and list would treat the same row differently.
CRezortyForm::CRezortyForm()
    : CEntityForm(
          {
              .templateId = kTplRezortyForm,
              .focusId = kIdeRezortu,
              .controls =
                  {
                      {.id = kIdeRezortu,
                       .field = ZyrEditField,
                       .column = "IdeRezortu",
                       .label = "Zkratka:",
                       .required = kCapIdeRezortu},
                      {.id = kNazRezortu,
                       .field = ZyrEditField,
                       .column = "NazRezortu",
                       .label = "Název:",
                       .resize = EZyrResize::Right},
                      {.id = kKodRezortu,
                       .field = ZyrEditField,
                       .column = "KodRezortu",
                       .label = "Kód:",
                       .resize = EZyrResize::RightMove},
                      {.id = kJeZruseno,
                       .field = ZyrCheckField,
                       .column = "JeZruseno",
                       .label = "Zrušeno",
                       .resize = EZyrResize::RightMove},
                      {.id = kJeTpkv,
                       .field = ZyrCheckField,
                       .column = "JeTpkv",
                       .label = "Je TPKV ?",
                       .resize = EZyrResize::RightMove},
                  },
          },
          {
              .disabled = {kJeTpkv},
              .lock = ECodeListLock::Tpkv,
          })
{
}
