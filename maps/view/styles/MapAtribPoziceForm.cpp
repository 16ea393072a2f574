/*
 * Declares the style form for mobile resources purely as data. The constructor hands the base
 * class CMapStyleForm the controls, the control that gets the first focus and the largest values
 * of the sizes; the class adds no state or behaviour, so loading, checking and saving are those of
 * the base. WithLabelControls extends the list with the controls for the label, under the caption
 * given here.
 */
#include "maps/view/styles/MapAtribPoziceForm.h"

#include "mapengine/view/styles/StylBoduCb.h"
#include "maps/view/MapsControlIds.h"
#include "maps/view/MapsTemplateIds.h"
#include "maps/view/styles/MapCb.h"
#include "product/core/ids/QelControlIds.h"

// Two groups of columns describe two symbols. Those ending in Pozice belong to the current
// position, the others to the points of the route. The second group uses the same columns of the
// style record as CMapAtribForm, but with another meaning: RozmerCary is a line's width there and
// the outline of a route point here. Each size field needs its own entry in the last argument to
// be capped: a route point may measure up to 200, the position symbol and both outlines up to 100.
// The ids there must match those of the controls.
CMapAtribPoziceForm::CMapAtribPoziceForm()
    : CMapStyleForm(
          {
              .templateId = kTplMapAtribPoziceForm,
              .focusId = kKodBarvyPoziceMapAtribPozice,
              .controls = WithLabelControls(
                  {
                      {.id = kKodBarvyPoziceMapAtribPozice,
                       .field = QelField<QS::KodBarvy>,
                       .column = "KodBarvyPozice",
                       .label = "Barva pozice:",
                       .resize = EZyrResize::Right},
                      {.id = kStylPozice,
                       .field = MapStyleFieldOf<CStylPoziceCb>,
                       .column = "StylPozice",
                       .label = "Styl pozice:",
                       .resize = EZyrResize::Right},
                      {.id = kRozmerPozice,
                       .field = ZyrLongField,
                       .column = "RozmerPozice",
                       .label = "Velikost pozice:",
                       .resize = EZyrResize::RightMove},
                      {.id = kKodBarvyHranicePozice,
                       .field = QelField<QS::KodBarvy>,
                       .column = "KodBarvyHranicePozice",
                       .label = "Barva hranice pozice:",
                       .resize = EZyrResize::Right},
                      {.id = kRozmerCaryPozice,
                       .field = ZyrLongField,
                       .column = "RozmerCaryPozice",
                       .label = "Tloušťka čáry pozice:",
                       .resize = EZyrResize::RightMove},
                      {.id = kKodBarvy,
                       .field = QelField<QS::KodBarvy>,
                       .column = "KodBarvy",
                       .label = "Barva bodu trasy:"},
                      {.id = kStylBodu,
                       .field = MapStyleFieldOf<CStylBoduCb>,
                       .column = "StylBodu",
                       .label = "Styl bodu trasy:",
                       .resize = EZyrResize::Right},
                      {.id = kRozmerBodu,
                       .field = ZyrLongField,
                       .column = "RozmerBodu",
                       .label = "Velikost bodu trasy:",
                       .resize = EZyrResize::RightMove},
                      {.id = kKodBarvyHranice,
                       .field = QelField<QS::KodBarvy>,
                       .column = "KodBarvyHranice",
                       .label = "Barva hranice bodu trasy:",
                       .resize = EZyrResize::Right},
                      {.id = kRozmerCary,
                       .field = ZyrLongField,
                       .column = "RozmerCary",
                       .label = "Tloušťka čáry bodu trasy:",
                       .resize = EZyrResize::RightMove},
                  },
                  "Zobrazit název mobilního zdroje jako nadpis nad pozicí ?"),
          },
          {},
          {{.id = kRozmerPozice, .largest = 100},
           {.id = kRozmerCaryPozice, .largest = 100},
           {.id = kRozmerBodu, .largest = 200},
           {.id = kRozmerCary, .largest = 100}})
{
}
