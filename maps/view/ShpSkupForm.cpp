/*
 * Edits one map-object group through a single text field for its name, which must be filled in,
 * takes the focus and stretches to the right with the form.
 */
#include "maps/view/ShpSkupForm.h"

#include "maps/view/MapsCaptionIds.h"
#include "maps/view/MapsTemplateIds.h"

CShpSkupForm::CShpSkupForm()
    : CEntityForm({
          .templateId = kTplShpSkupForm,
          .focusId = kNazShpSkup,
          .controls = {{.id = kNazShpSkup,
                        .field = ZyrEditField,
                        .column = "NazShpSkup",
                        .label = "Název skupiny mapových objektů:"}},
          .required = {{.column = "NazShpSkup", .captionId = kCapNazShpSkup}},
          .resize = {{.id = kNazShpSkup, .rule = ECodeListResize::Right}},
      })
{
}
