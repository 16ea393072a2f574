/*
 * Describes the form for one unit of measure entirely by data handed to CEntityForm: the controls
 * bound to their columns, and the rules for locking.
 */
#include "codelists/view/units/MjForm.h"

#include "codelists/view/CodeListsControlIds.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelControlIds.h"

// The body stays empty because the base gets everything from the two descriptions. The
// abbreviation is the one required field, and its requirement is given as a caption id, not a
// flag. JeTpkv is shown but disabled; a unit having it set to 'A' cannot be edited here and can be
// deleted only after it is cancelled.
CMjForm::CMjForm()
    : CEntityForm(
          {
              .templateId = kTplMjForm,
              .focusId = kIdeMJ,
              .controls =
                  {
                      {.id = kIdeMJ,
                       .field = ZyrEditField,
                       .column = "IdeMJ",
                       .label = "Zkratka:",
                       .required = kCapIdeMJ},
                      {.id = kNazMJ,
                       .field = ZyrEditField,
                       .column = "NazMJ",
                       .label = "Název:",
                       .resize = EZyrResize::Right},
                      {.id = kKodMJ,
                       .field = ZyrEditField,
                       .column = "KodMJ",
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
