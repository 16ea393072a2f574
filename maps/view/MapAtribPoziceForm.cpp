/*
 * Describes a form for the look of a position and of the points of a route, entirely through the
 * data handed to the CMapStyleForm constructor. Each control entry ties an id to a field factory,
 * a column and a label, and the later tables refer back to the controls by the same ids. There is
 * no other code here, so how the values are loaded, checked and saved is decided by the base
 * class.
 */
#include "maps/view/MapAtribPoziceForm.h"

#include "maps/engine/view/StylBoduCb.h"
#include "maps/view/MapCb.h"
#include "maps/view/MapsTemplateIds.h"

// An id has to agree across the tables: a control that is renamed or dropped must also be changed
// in the resize rules and in the limits. kFontFace and kFontButton have resize rules but no entry
// in the control list written here. The required list is empty, so this form names no field that
// must be filled. The four plain number fields have an upper limit: 150 fits under the 200 of
// kRozmerBodu but is over the 100 of kRozmerPozice, kRozmerCaryPozice and kRozmerCary.
CMapAtribPoziceForm::CMapAtribPoziceForm()
    : CMapStyleForm(
          {
              .templateId = kTplMapAtribPoziceForm,
              .focusId = kKodBarvyPozice,
              .controls = WithLabelControls(
                  {
                      {.id = kKodBarvyPozice,
                       .field = QelField<QS::KodBarvy>,
                       .column = "KodBarvyPozice",
                       .label = "Barva pozice:"},
                      {.id = kStylPozice,
                       .field = MapStyleFieldOf<CStylPoziceCb>,
                       .column = "StylPozice",
                       .label = "Styl pozice:"},
                      {.id = kRozmerPozice,
                       .field = ZyrLongField,
                       .column = "RozmerPozice",
                       .label = "Velikost pozice:"},
                      {.id = kKodBarvyHranicePozice,
                       .field = QelField<QS::KodBarvy>,
                       .column = "KodBarvyHranicePozice",
                       .label = "Barva hranice pozice:"},
                      {.id = kRozmerCaryPozice,
                       .field = ZyrLongField,
                       .column = "RozmerCaryPozice",
                       .label = "Tloušťka čáry pozice:"},
                      {.id = kKodBarvy,
                       .field = QelField<QS::KodBarvy>,
                       .column = "KodBarvy",
                       .label = "Barva bodu trasy:"},
                      {.id = kStylBodu,
                       .field = MapStyleFieldOf<CStylBoduCb>,
                       .column = "StylBodu",
                       .label = "Styl bodu trasy:"},
                      {.id = kRozmerBodu,
                       .field = ZyrLongField,
                       .column = "RozmerBodu",
                       .label = "Velikost bodu trasy:"},
                      {.id = kKodBarvyHranice,
                       .field = QelField<QS::KodBarvy>,
                       .column = "KodBarvyHranice",
                       .label = "Barva hranice bodu trasy:"},
                      {.id = kRozmerCary,
                       .field = ZyrLongField,
                       .column = "RozmerCary",
                       .label = "Tloušťka čáry bodu trasy:"},
                  },
                  "Zobrazit název mobilního zdroje jako nadpis nad pozicí ?"),
              .required = {},
              .resize = {{.id = kKodBarvyPozice, .rule = ECodeListResize::Right},
                         {.id = kKodBarvyHranice, .rule = ECodeListResize::Right},
                         {.id = kKodBarvyHranicePozice, .rule = ECodeListResize::Right},
                         {.id = kStylBodu, .rule = ECodeListResize::Right},
                         {.id = kStylPozice, .rule = ECodeListResize::Right},
                         {.id = kFontFace, .rule = ECodeListResize::Right},
                         {.id = kRozmerBodu, .rule = ECodeListResize::RightMove},
                         {.id = kRozmerPozice, .rule = ECodeListResize::RightMove},
                         {.id = kRozmerCaryPozice, .rule = ECodeListResize::RightMove},
                         {.id = kRozmerCary, .rule = ECodeListResize::RightMove},
                         {.id = kFontButton, .rule = ECodeListResize::RightMove}},
          },
          {{.id = kRozmerPozice, .largest = 100},
           {.id = kRozmerCaryPozice, .largest = 100},
           {.id = kRozmerBodu, .largest = 200},
           {.id = kRozmerCary, .largest = 100}})
{
}
