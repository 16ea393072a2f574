/*
 * Describes the forms of the four group code lists as data: the controls with their columns and
 * labels, the column that must be filled and how the controls follow a resize. Each main form
 * hands this to its base constructor and, where groups are added through a separate template,
 * names that template in its body. The matching Add class only switches itself to adding.
 * RiskGroupLists.cpp names the same template ids, so they change in both files.
 */
#include "risk/view/RiskGroupForms.h"

#include "app/entity/QelField.h"
#include "risk/view/QelEditMemberCodes.h"
#include "risk/view/RiskCaptionIds.h"

// The button has no column, as it holds no value of the record. kCapNazOhrozSkup is looked up in
// class scope first, so it means the form's own constant, which COhrozSkupList uses for its
// heading too, and not the one of RiskCaptionIds.h.
COhrozSkupForm::COhrozSkupForm()
    : CGroupEntriesForm({
          .templateId = kTplOhrozSkupForm,
          .focusId = kNazOhrozSkup,
          .controls =
              {
                  {.id = kNazOhrozSkup,
                   .field = QelField<QE::NazOhrozSkup>,
                   .column = "NazOhrozSkup",
                   .label = "Název skupiny ohrožení:"},
                  {.id = kPorOhrozSkup, .field = ZyrLongField, .column = "PorOhrozSkup", .label = "Pořadí skupiny:"},
                  {.id = kOhrozeniVeSkupine, .field = QelPushButtonField, .label = "Ohrožení ve skupině"},
              },
          .required = {{.column = "NazOhrozSkup", .captionId = kCapNazOhrozSkup}},
          .resize = {{.id = kNazOhrozSkup, .rule = ECodeListResize::Right},
                     {.id = kPorOhrozSkup, .rule = ECodeListResize::RightMove},
                     {.id = kOhrozeniVeSkupine, .rule = ECodeListResize::RightMove}},
      })
{
    SetNewTemplateId(kTplOhrozSkupFormAdd);
}

COhrozSkupFormAdd::COhrozSkupFormAdd()
{
    // The body runs after the base constructors, so the flag is set on a form whose settings are
    // already in place.
    SetAddForm(true);
}

// Built on CEntityForm, not on CGroupEntriesForm like the other three: it has no button for the
// group's entries, only the name and the order.
CKoefSkupForm::CKoefSkupForm()
    : CEntityForm({
          .templateId = kTplKoefSkupForm,
          .focusId = kNazKoefSkup,
          .controls =
              {
                  {.id = kNazKoefSkup,
                   .field = QelField<QE::NazKoefSkup>,
                   .column = "NazKoefSkup",
                   .label = "Skupina koeficientů:"},
                  {.id = kPorKoefSkup, .field = ZyrLongField, .column = "PorKoefSkup", .label = "Pořadí:"},
              },
          .required = {{.column = "NazKoefSkup", .captionId = kCapNazKoefSkup}},
          .resize = {{.id = kNazKoefSkup, .rule = ECodeListResize::Right},
                     {.id = kPorKoefSkup, .rule = ECodeListResize::RightMove}},
      })
{
    SetNewTemplateId(kTplKoefSkupFormAdd);
}

CKoefSkupFormAdd::CKoefSkupFormAdd()
{
    SetAddForm(true);
}

// Only the name is required. The order number is not, and nothing here keeps it unique, so
// CDuslSkupList sorts by name as its second key.
CDuslSkupForm::CDuslSkupForm()
    : CGroupEntriesForm({
          .templateId = kTplDuslSkupForm,
          .focusId = kNazDuslSkup,
          .controls =
              {
                  {.id = kNazDuslSkup,
                   .field = QelField<QE::NazDuslSkup>,
                   .column = "NazDuslSkup",
                   .label = "Název skupiny důsledků:"},
                  {.id = kPorDuslSkup, .field = ZyrLongField, .column = "PorDuslSkup", .label = "Pořadí skupiny:"},
                  {.id = kDusledkyVeSkupine, .field = QelPushButtonField, .label = "Důsledky ve skupině"},
              },
          .required = {{.column = "NazDuslSkup", .captionId = kCapNazDuslSkup}},
          .resize = {{.id = kNazDuslSkup, .rule = ECodeListResize::Right},
                     {.id = kPorDuslSkup, .rule = ECodeListResize::RightMove},
                     {.id = kDusledkyVeSkupine, .rule = ECodeListResize::RightMove}},
      })
{
    SetNewTemplateId(kTplDuslSkupFormAdd);
}

CDuslSkupFormAdd::CDuslSkupFormAdd()
{
    SetAddForm(true);
}

// The body is empty because this group has no separate add template: CRizMistaSkupList gives no
// newId either. A separate add form would need its template named in both places, an Add class and
// a registration in RiskModule.cpp.
CRizMistaSkupForm::CRizMistaSkupForm()
    : CGroupEntriesForm({
          .templateId = kTplRizMistaSkupForm,
          .focusId = kNazRizMistaSkup,
          .controls =
              {
                  {.id = kNazRizMistaSkup,
                   .field = QelField<QE::NazRizMistaSkup>,
                   .column = "NazRizMistaSkup",
                   .label = "Název skupiny míst vzniku:"},
                  {.id = kPorRizMistaSkup,
                   .field = ZyrLongField,
                   .column = "PorRizMistaSkup",
                   .label = "Pořadí skupiny:"},
                  {.id = kMistaVeSkupine, .field = QelPushButtonField, .label = "Místa vzniku ve skupině"},
              },
          .required = {{.column = "NazRizMistaSkup", .captionId = kCapNazRizMistaSkup}},
          .resize = {{.id = kNazRizMistaSkup, .rule = ECodeListResize::Right},
                     {.id = kPorRizMistaSkup, .rule = ECodeListResize::RightMove},
                     {.id = kMistaVeSkupine, .rule = ECodeListResize::RightMove}},
      })
{
}
