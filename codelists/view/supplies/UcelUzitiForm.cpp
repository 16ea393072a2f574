/*
 * Declares the edit form of a purpose of use and its add variant, which differs only in its mode.
 */
#include "codelists/view/supplies/UcelUzitiForm.h"

#include "product/core/ids/QelControlIds.h"

// The code is the one field with a required caption, and its id also heads the list's code column.
// The Tpkv mark is disabled, so it can be read but not set by hand.
CUcelUzitiForm::CUcelUzitiForm()
    : CEntityForm(
          {
              .templateId = kTplUcelUzitiForm,
              .newTemplateId = kTplUcelUzitiFormAdd,
              .focusId = kIdeUcelUziti,
              .controls =
                  {
                      {.id = kIdeUcelUziti,
                       .field = ZyrEditField,
                       .column = "IdeUcelUziti",
                       .label = "Kód:",
                       .required = kCapIdeUcelUziti},
                      {.id = kNazUcelUziti,
                       .field = ZyrEditField,
                       .column = "NazUcelUziti",
                       .label = "Název:",
                       .resize = EZyrResize::Right},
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

// Runs after the base constructor has declared the controls and the lock, so both forms keep one
// layout and a change to CUcelUzitiForm reaches this one too.
CUcelUzitiFormAdd::CUcelUzitiFormAdd()
{
    SetAddForm(true);
}
