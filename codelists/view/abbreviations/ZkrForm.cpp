/*
 * Describes the form as data: two required edit fields bound to IdeZkr and NazZkr, with the focus
 * starting in the abbreviation. The caption ids given as required are the ones the list uses for
 * its column headings.
 */
#include "codelists/view/abbreviations/ZkrForm.h"

#include "codelists/view/CodeListsControlIds.h"

CZkrForm::CZkrForm()
    : CEntityForm({
          .templateId = kTplZkrForm,
          .focusId = kIdeZkr,
          .controls =
              {
                  {.id = kIdeZkr,
                   .field = ZyrEditField,
                   .column = "IdeZkr",
                   .label = "Zkratka:",
                   .required = kCapIdeZkr},
                  {.id = kNazZkr,
                   .field = ZyrEditField,
                   .column = "NazZkr",
                   .label = "Význam zkratky:",
                   .required = kCapNazZkr,
                   .resize = EZyrResize::Right},
              },
      })
{
}
