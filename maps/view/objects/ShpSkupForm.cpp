/*
 * Builds the group form from a single declaration: one edit field bound to NazShpSkup, which also
 * takes the focus. The caption id under .required marks the name as mandatory.
 */
#include "maps/view/objects/ShpSkupForm.h"

#include "maps/view/MapsCaptionIds.h"
#include "maps/view/MapsTemplateIds.h"
#include "product/core/ids/QelControlIds.h"

CShpSkupForm::CShpSkupForm()
    : CEntityForm({
          .templateId = kTplShpSkupForm,
          .focusId = kNazShpSkup,
          .controls = {{.id = kNazShpSkup,
                        .field = ZyrEditField,
                        .column = "NazShpSkup",
                        .label = "Název skupiny mapových objektů:",
                        .required = kCapNazShpSkup,
                        .resize = EZyrResize::Right}},
      })
{
}
