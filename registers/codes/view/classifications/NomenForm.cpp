#include "registers/codes/view/classifications/NomenForm.h"

#include "product/core/ids/QelControlIds.h"
#include "registers/codes/view/classifications/CodeEd.h"

CNomenForm::CNomenForm()
    : CEntityForm({
          .templateId = kTplNomenForm,
          .newTemplateId = kTplNomenFormAdd,
          .focusId = kIdeNomen,
          .controls =
              {
                  {.id = kIdeNomen,
                   .field = QelField<QE::IdeNomen>,
                   .column = "IdeNomen",
                   .label = "Ident.:",
                   .required = kCapIdeNomen},
                  {.id = kNazNomen,
                   .field = QelField<QE::NazNomen>,
                   .column = "NazNomen",
                   .label = "Název:",
                   .resize = EZyrResize::Right},
              },
      })
{
}

CNomenFormAdd::CNomenFormAdd()
{
    SetAddForm(true);
}
