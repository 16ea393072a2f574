/*
 * Binds the identifier and the name of an item to two controls; CNomenFormAdd reuses that
 * description and only switches the form to adding.
 */
#include "codelists/view/classifications/NomenForm.h"

#include "codelists/view/classifications/CodeEd.h"
#include "product/core/ids/QelControlIds.h"

// Both templates are also named by CNomenList, so a change of either has to be made there too.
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
