/*
 * Declares the edit form of a kind of stock as data for CEntityForm: the first argument lays out
 * the controls, the second sets what the user may not change.
 */
#include "codelists/view/supplies/DruhZasobForm.h"

#include "codelists/view/CodeListsControlIds.h"
#include "product/core/ids/QelControlIds.h"

// Only the code carries a required caption; the name has none. kJeTpkv is shown but disabled, so
// the user can see the mark that goes with the Tpkv lock but cannot change it here. The caption id
// is also the heading of the code column in CDruhZasobList.
CDruhZasobForm::CDruhZasobForm()
    : CEntityForm(
          {
              .templateId = kTplDruhZasobForm,
              .focusId = kIdeDruhZasob,
              .controls =
                  {
                      {.id = kIdeDruhZasob,
                       .field = ZyrEditField,
                       .column = "IdeDruhZasob",
                       .label = "Kód:",
                       .required = kCapIdeDruhZasob},
                      {.id = kNazDruhZasob,
                       .field = ZyrEditField,
                       .column = "NazDruhZasob",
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
