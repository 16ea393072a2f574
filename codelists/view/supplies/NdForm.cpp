/*
 * Declares the edit form of an essential supply and its add variant, which reuses the same
 * controls and lock.
 */
#include "codelists/view/supplies/NdForm.h"

#include "codelists/view/CodeListsCaptionIds.h"
#include "codelists/view/classifications/CodeEd.h"
#include "codelists/view/departments/RezortyCb.h"
#include "product/core/ids/QelControlIds.h"

// The department field shows names but is bound to the key column nRezortu, so the record refers
// to the department itself and not to its text. Its choices include an empty item for no
// department and leave out cancelled ones. kJeTpkv is disabled, so the mark is visible but not
// editable.
CNdForm::CNdForm()
    : CEntityForm(
          {
              .templateId = kTplNdForm,
              .newTemplateId = kTplNdFormAdd,
              .focusId = kIdeNd,
              .controls =
                  {
                      {.id = kIdeNd,
                       .field = QelField<QE::IdeNd>,
                       .column = "IdeNd",
                       .label = "Kód:",
                       .required = kCapKodUrovne},
                      {.id = kNazNd,
                       .field = QelField<QE::NazNd>,
                       .column = "NazNd",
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
                      {.id = kNazRezortu,
                       .field = QelField<QS::NazRezortu>,
                       .column = "nRezortu",
                       .label = "Odpovědnost za CND:"},
                  },
          },
          {
              .disabled = {kJeTpkv},
              .lock = ECodeListLock::Tpkv,
          })
{
}

// The base constructor has already declared everything, so only the add mode is switched on here;
// a control added to CNdForm appears in both forms.
CNdFormAdd::CNdFormAdd()
{
    SetAddForm(true);
}
