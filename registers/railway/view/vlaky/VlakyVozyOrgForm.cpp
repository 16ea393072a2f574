/*
 * Edits one car holder, whose row points to a car series and a car type. Both are entered by code
 * or through a picker, and the descriptions and the maker shown beside them are read-only values
 * from the joined rows. When a single control is exchanged, ExchangeSingleControl first turns the
 * "more" buttons into their pickers, and DoDataExchange then refreshes the dependent fields from
 * the joined row. NeedsCodeListCheck asks for a check of typed codes.
 */
#include "registers/railway/view/vlaky/VlakyVozyOrgForm.h"

#include "codelists/view/CodeListsCaptionIds.h"
#include "codelists/view/CodeListsControlIds.h"
#include "codelists/view/classifications/CodeEd.h"
#include "framework/ui/controls/ZyrBoundEdit.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/controls/ZyrFieldControl.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "product/entity/fields/QelEditMember.h"
#include "registers/railway/view/RailwayCaptionIds.h"
#include "registers/railway/view/RailwayControlIds.h"
#include "registers/railway/view/RailwayTemplateIds.h"
#include "registers/railway/view/vlaky/VlakyVozyTypyEd.h"
#include "registers/railway/vlaky/RsVlakyVozy.h"
#include "registers/railway/vlaky/RsVlakyVozyTypy.h"

#include <vector>

// A series or type takes up a group of controls: the code edit, a "..." button whose picks names
// that edit, and a "more" button that names the form to open and the same edit. The row setting
// ties both buttons to the edit's line. Columns that come from a joined row carry its table name,
// and so does MnoVozu, which exists in the series as well as in the holder row.
CVlakyVozyOrgForm::CVlakyVozyOrgForm()
    : CEntityForm({
          .templateId = kTplVlakyVozyOrgForm,
          .newTemplateId = kTplVlakyVozyOrgFormAdd,
          .focusId = kIdeRadyVozu,
          .controls =
              {
                  {.id = kIdeRadyVozu,
                   .field = QelField<QE::IdeRadyVozu>,
                   .column = "VlakyVozy.IdeRadyVozu",
                   .label = "Řada:",
                   .required = kCapIdeRadyVozu},
                  {.id = kPickIdeRadyVozu,
                   .field = ZyrCommandButtonField,
                   .label = "...",
                   .row = kIdeRadyVozu,
                   .picks = kIdeRadyVozu},
                  {.id = kRadaVice,
                   .field = ZyrCommandButtonField,
                   .label = "O řadě více",
                   .row = kIdeRadyVozu,
                   .more = {.templateId = kTplVlakyVozyForm, .field = kIdeRadyVozu}},
                  {.id = kNazRadyVozu,
                   .field = ZyrReadOnlyField,
                   .column = "VlakyVozy.NazRadyVozu",
                   .label = "Popis řady:",
                   .resize = EZyrResize::Right},
                  {.id = kIdeTypuVozu,
                   .field = QelField<QE::IdeTypuVozu>,
                   .column = "VlakyVozyTypy.IdeTypuVozu",
                   .label = "Typ:",
                   .required = kCapIdeTypuVozu},
                  {.id = kPickIdeTypuVozu,
                   .field = ZyrCommandButtonField,
                   .label = "...",
                   .row = kIdeTypuVozu,
                   .picks = kIdeTypuVozu},
                  {.id = kTypVice,
                   .field = ZyrCommandButtonField,
                   .label = "O typu více",
                   .row = kIdeTypuVozu,
                   .more = {.templateId = kTplVlakyVozyTypyForm, .field = kIdeTypuVozu}},
                  {.id = kNazTypuVozu,
                   .field = ZyrReadOnlyField,
                   .column = "VlakyVozyTypy.NazTypuVozu",
                   .label = "Popis typu:",
                   .resize = EZyrResize::Right},
                  {.id = kNazOrgVyrobce,
                   .field = ZyrReadOnlyField,
                   .column = "VlakyVozyTypy.NazOrgVyrobce",
                   .label = "Výrobce:",
                   .resize = EZyrResize::Right},
                  {.id = kNazOrgDrzitele,
                   .field = ZyrEditField,
                   .column = "NazOrgDrzitele",
                   .label = "Držitel:",
                   .required = kCapNazOrgDrzitele,
                   .resize = EZyrResize::Right},
                  {.id = kNazOrgVlastnika,
                   .field = ZyrEditField,
                   .column = "NazOrgVlastnika",
                   .label = "Vlastník:",
                   .resize = EZyrResize::Right},
                  {.id = kMnoVozu,
                   .field = ZyrLongField,
                   .column = "VlakyVozyOrg.MnoVozu",
                   .label = "Počet vozů:",
                   .resize = EZyrResize::RightMove},
              },
      })
{
}

// Both joined rows are readied along with the holder, since the form shows columns of each.
bool CVlakyVozyOrgForm::PrepareRecord(CRsVlakyVozyOrg& holder)
{
    holder.Initialize();
    holder.m_pVlakyVozy->SetUsed();
    holder.m_pVlakyVozy->Initialize();
    holder.m_pVlakyVozyTypy->SetUsed();
    holder.m_pVlakyVozyTypy->Initialize();
    return true;
}

void CVlakyVozyOrgForm::DoDataExchange(CDataExchange* pDX)
{
    CEntityForm::DoDataExchange(pDX);
    // The extra work is for loading one control. On saving, or when the whole form is exchanged,
    // the base call above has done everything, and without a recordset Record() must not be used.
    if (pDX->m_bSaveAndValidate || !IsSingleControlExchange() || !GetRecordset())
        return;
    // A picked series or type brings the fields shown from it along with its code; the "more"
    // buttons come back as their pickers.
    const int control = GetExchangeControl();
    std::vector<int> shown;
    // Points into the holder's record, which keeps ownership. It stays null for other controls,
    // but then shown is empty and the loop below does not run.
    CZyrRecordset* picked = nullptr;
    if (control == kPickIdeRadyVozu || control == kIdeRadyVozu) {
        shown = {kNazRadyVozu};
        picked = Record().m_pVlakyVozy.get();
    } else if (control == kPickIdeTypuVozu || control == kIdeTypuVozu) {
        // The maker belongs to the type, so picking a type refreshes two fields where a series
        // refreshes one.
        shown = {kNazTypuVozu, kNazOrgVyrobce};
        picked = Record().m_pVlakyVozyTypy.get();
    }
    // For example, a type picked through kPickIdeTypuVozu reloads kNazTypuVozu and kNazOrgVyrobce
    // from the type's row. An id whose control is absent or is not a field control is skipped.
    for (const int id : shown) {
        if (auto* field = dynamic_cast<CZyrFieldControl*>(GetControl(id)))
            field->ExchangeWith(pDX, picked);
    }
}

// Asks for a check only where a code can be typed by hand.
bool CVlakyVozyOrgForm::NeedsCodeListCheck(int nCtrlId)
{
    if (nCtrlId != kIdeRadyVozu && nCtrlId != kIdeTypuVozu)
        return false;
    auto* edit = dynamic_cast<CZyrBoundEdit*>(GetControl(nCtrlId));
    // An empty code gives false, as there is nothing to look up; both edits are marked required in
    // the control table.
    return edit && !edit->GetText().isEmpty();
}

bool CVlakyVozyOrgForm::ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource)
{
    // Back from the series' or the type's form the fields take the row as from the picker.
    const int picker = nCtrlId == kRadaVice ? kPickIdeRadyVozu : nCtrlId == kTypVice ? kPickIdeTypuVozu : nCtrlId;
    // kRadaVice goes on as kPickIdeRadyVozu and kTypVice as kPickIdeTypuVozu, while other ids pass
    // unchanged. That is why DoDataExchange tests for the pickers and edits but not for the "more"
    // buttons.
    return CEntityForm::ExchangeSingleControl(picker, pValue, bSave, pSource);
}
