/*
 * Declares the forms that edit a group's name and its order among the other groups. Three of them
 * rest on CGroupEntriesForm and add a button for the group's entries; the header gives that base
 * the group's key member, the CQelParam setter, a command number and the template of the list to
 * open. The coefficient groups have no such button and use CEntityForm directly. The order number
 * typed here is the first sort key of the matching list.
 */
#include "risk/view/codelists/RiskGroupForms.h"

#include "product/core/ids/QelControlIds.h"
#include "product/entity/fields/QelField.h"
#include "risk/view/RiskCaptionIds.h"
#include "risk/view/RiskControlIds.h"
#include "risk/view/threats/QelEditMemberCodes.h"

// Only the name is marked as required. The button has no column, as it stores nothing. When the
// form widens, the name field grows and the order and the button move aside with the edge, so they
// do not overlap.
COhrozSkupForm::COhrozSkupForm()
    : CGroupEntriesForm({
          .templateId = kTplOhrozSkupForm,
          .newTemplateId = kTplOhrozSkupFormAdd,
          .focusId = kNazOhrozSkup,
          .controls =
              {
                  {.id = kNazOhrozSkup,
                   .field = QelField<QE::NazOhrozSkup>,
                   .column = "NazOhrozSkup",
                   .label = "Název skupiny ohrožení:",
                   .required = kCapNazOhrozSkup,
                   .resize = EZyrResize::Right},
                  {.id = kPorOhrozSkup,
                   .field = ZyrLongField,
                   .column = "PorOhrozSkup",
                   .label = "Pořadí skupiny:",
                   .resize = EZyrResize::RightMove},
                  {.id = kCmdThreats,
                   .field = ZyrCommandButtonField,
                   .label = "Ohrožení ve skupině",
                   .resize = EZyrResize::RightMove},
              },
      })
{
}

// Inherits the controls together with the entries button; only the mode differs.
COhrozSkupFormAdd::COhrozSkupFormAdd()
{
    SetAddForm(true);
}

// The control id kNazKoefSkup also appears in CKoefDopadForm, but there it picks a group by its
// key in nKoefSkup. Here it edits the text of the name itself, so the two declarations are not
// interchangeable.
CKoefSkupForm::CKoefSkupForm()
    : CEntityForm({
          .templateId = kTplKoefSkupForm,
          .newTemplateId = kTplKoefSkupFormAdd,
          .focusId = kNazKoefSkup,
          .controls =
              {
                  {.id = kNazKoefSkup,
                   .field = QelField<QE::NazKoefSkup>,
                   .column = "NazKoefSkup",
                   .label = "Skupina koeficientů:",
                   .required = kCapNazKoefSkup,
                   .resize = EZyrResize::Right},
                  {.id = kPorKoefSkup,
                   .field = ZyrLongField,
                   .column = "PorKoefSkup",
                   .label = "Pořadí:",
                   .resize = EZyrResize::RightMove},
              },
      })
{
}

// The template for adding is already named in the parent's declaration, so nothing but the mode is
// set here.
CKoefSkupFormAdd::CKoefSkupFormAdd()
{
    SetAddForm(true);
}

// Laid out like the threat groups, but the button has an id of its own and the base arguments
// point to SetCurDuslSkup and the list of consequences. A change of the button's id has to be
// weighed against the command number given in the header.
CDuslSkupForm::CDuslSkupForm()
    : CGroupEntriesForm({
          .templateId = kTplDuslSkupForm,
          .newTemplateId = kTplDuslSkupFormAdd,
          .focusId = kNazDuslSkup,
          .controls =
              {
                  {.id = kNazDuslSkup,
                   .field = QelField<QE::NazDuslSkup>,
                   .column = "NazDuslSkup",
                   .label = "Název skupiny důsledků:",
                   .required = kCapNazDuslSkup,
                   .resize = EZyrResize::Right},
                  {.id = kPorDuslSkup,
                   .field = ZyrLongField,
                   .column = "PorDuslSkup",
                   .label = "Pořadí skupiny:",
                   .resize = EZyrResize::RightMove},
                  {.id = kDusledkyVeSkupine,
                   .field = ZyrCommandButtonField,
                   .label = "Důsledky ve skupině",
                   .resize = EZyrResize::RightMove},
              },
      })
{
}

CDuslSkupFormAdd::CDuslSkupFormAdd()
{
    SetAddForm(true);
}

// No newTemplateId is given, which agrees with CRizMistaSkupList, where the detail and add
// templates are left out as well. An add form would need a template here, a class of its own and
// the ids in the list.
CRizMistaSkupForm::CRizMistaSkupForm()
    : CGroupEntriesForm({
          .templateId = kTplRizMistaSkupForm,
          .focusId = kNazRizMistaSkup,
          .controls =
              {
                  {.id = kNazRizMistaSkup,
                   .field = QelField<QE::NazRizMistaSkup>,
                   .column = "NazRizMistaSkup",
                   .label = "Název skupiny míst vzniku:",
                   .required = kCapNazRizMistaSkup,
                   .resize = EZyrResize::Right},
                  {.id = kPorRizMistaSkup,
                   .field = ZyrLongField,
                   .column = "PorRizMistaSkup",
                   .label = "Pořadí skupiny:",
                   .resize = EZyrResize::RightMove},
                  {.id = kMistaVeSkupine,
                   .field = ZyrCommandButtonField,
                   .label = "Místa vzniku ve skupině",
                   .resize = EZyrResize::RightMove},
              },
      })
{
}
