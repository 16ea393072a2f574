/*
 * Edits one car type and leads to the list of its holders. The fields come from a declarative
 * table, and the one command handled here passes the type's key to the shared opening function,
 * which stores it in the context that the holder list filters by.
 */
#include "registers/railway/view/vlaky/VlakyVozyTypyForm.h"

#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "product/core/QelParam.h"
#include "product/entity/fields/QelEditMember.h"
#include "registers/railway/view/RailwayCaptionIds.h"
#include "registers/railway/view/RailwayControlIds.h"
#include "registers/railway/view/RailwayTemplateIds.h"
#include "registers/railway/view/vlaky/VlakyVozyOrgOpen.h"
#include "registers/railway/view/vlaky/VlakyVozyTypyEd.h"

// The "Seznam držitelů" button has neither a picks nor a more setting, so its action is in
// OnCommand. The maker is edited here, while the holder form shows it read-only.
CVlakyVozyTypyForm::CVlakyVozyTypyForm()
    : CEntityForm({
          .templateId = kTplVlakyVozyTypyForm,
          .newTemplateId = kTplVlakyVozyTypyFormAdd,
          .focusId = kIdeTypuVozu,
          .controls =
              {
                  {.id = kIdeTypuVozu,
                   .field = QelField<QE::IdeTypuVozu>,
                   .column = "IdeTypuVozu",
                   .label = "Typ:",
                   .required = kCapIdeTypuVozu},
                  {.id = kSeznamDrzitelu,
                   .field = ZyrCommandButtonField,
                   .label = "Seznam držitelů",
                   .row = kIdeTypuVozu},
                  {.id = kNazTypuVozu,
                   .field = ZyrEditField,
                   .column = "NazTypuVozu",
                   .label = "Popis typu:",
                   .resize = EZyrResize::Right},
                  {.id = kProvedTypuVozu, .field = ZyrEditField, .column = "ProvedTypuVozu", .label = "Provedení:"},
                  {.id = kTechPruTypuVozu,
                   .field = ZyrEditField,
                   .column = "TechPruTypuVozu",
                   .label = "Tech. průkaz:",
                   .resize = EZyrResize::Right},
                  {.id = kNazOrgVyrobce,
                   .field = ZyrEditField,
                   .column = "NazOrgVyrobce",
                   .label = "Výrobce:",
                   .resize = EZyrResize::Right},
              },
      })
{
}

bool CVlakyVozyTypyForm::OnCommand(int nId, qintptr argument)
{
    if (nId != kSeznamDrzitelu)
        return CEntityForm::OnCommand(nId, argument);
    // Without a recordset the key is 0 and Record() is not touched. The lambda must stay without
    // captures to convert to the plain function pointer the parameter takes.
    QelOpenVlakyVozyOrgOf(*this, GetRecordset() ? Record().m_nVlakyVozyTypy : 0,
                          [](long nKey) { QelGetParam()->SetCurWagonType(nKey); });
    // The command counts as handled even when an unsaved type opened nothing.
    return true;
}
