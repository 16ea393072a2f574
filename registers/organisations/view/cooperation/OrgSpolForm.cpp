/*
 * Edits one cooperation row, which joins an owning organisation in kNazOrgVys with a cooperating
 * one in kNazOrg. The context's CurOrg steers the form throughout: above zero the form was opened
 * for that organisation, which is then preset and locked; at zero or below the user names it. The
 * same test therefore appears in the set-up of the field, in the preparation of the record and in
 * the code list check, and the three have to agree.
 */
#include "registers/organisations/view/cooperation/OrgSpolForm.h"

#include "framework/ui/controls/ZyrBoundEdit.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/view/OrganisationsControlIds.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"
#include "registers/organisations/view/addressbook/OrgEd.h"

namespace {

constexpr int kCapNazOrgSpol = 4566;

} // namespace

// Both buttons serve the cooperating organisation: kPickOrg picks into kNazOrg and kOrgVice opens
// the fuller organisation form for the same field. The owning organisation has no button of its
// own.
COrgSpolForm::COrgSpolForm()
    : CEntityForm({.templateId = kTplOrgSpolForm,
                   .focusId = kNazOrg,
                   .controls = {
                       {.id = kNazOrgVys,
                        .field = QelField<QE::NazOrgSouc>,
                        .column = "OrgVys.NazOrg",
                        .label = "Organizace:",
                        .required = kCapNazOrg,
                        .resize = EZyrResize::Right},
                       {.id = kNazOrg,
                        .field = QelField<QE::NazOrg>,
                        .column = "Org.NazOrg",
                        .label = "Spolupracující:",
                        .required = kCapNazOrgSpol,
                        .resize = EZyrResize::Right},
                       {.id = kPickOrg,
                        .field = ZyrCommandButtonField,
                        .label = "...",
                        .row = kNazOrg,
                        .resize = EZyrResize::RightMove,
                        .picks = kNazOrg},
                       {.id = kOrgVice,
                        .field = ZyrCommandButtonField,
                        .label = "O org. více",
                        .row = kNazOrg,
                        .resize = EZyrResize::RightMove,
                        .more = {.templateId = kTplOrgExtForm, .field = kNazOrg}},
                   }})
{
}

void COrgSpolForm::OnInitialUpdate()
{
    // Opened for an organisation, the form adds to it; without one the user names an organisation of the register.
    if (auto* organisation = dynamic_cast<CZyrEdit*>(GetControl(kNazOrgVys))) {
        const bool given = m_context.CurOrg > 0;
        // With CurOrg 12 the field is locked, offers no lookup and is not held to the code list;
        // with CurOrg 0 all three are reversed.
        organisation->SetEditable(!given);
        organisation->SetLookupEnabled(!given);
        organisation->SetCodeListOnly(!given);
    }
    CEntityForm::OnInitialUpdate();
}

bool COrgSpolForm::PrepareRecord(CRsOrgSouc& cooperation)
{
    cooperation.Initialize();
    // The form's columns Org.NazOrg and OrgVys.NazOrg come from these two lookups, so both must be
    // marked as used.
    cooperation.m_pOrg->SetUsed();
    cooperation.m_pOrgVys->SetUsed();
    const long key = m_context.CurOrg;
    // Without a context organisation there is no name to preset; the record is accepted and the
    // user fills the field in.
    if (key <= 0)
        return true;
    // CurOrg is only a key, so the name is read from the database here. If none comes back, the
    // record is refused instead of starting without its owner.
    const std::optional<QString> name = CRsOrg::ReadName(cooperation.GetDatabase(), key);
    if (!name)
        return false;
    // A new row's organisation takes the name and is found again by the node and the name.
    cooperation.m_pOrgVys->SetPresetName(*name);
    return true;
}

QString COrgSpolForm::ControlText(int nId) const
{
    // A missing control, or one that is not a bound edit, gives an empty text, which
    // NeedsCodeListCheck takes as nothing to check.
    auto* edit = dynamic_cast<CZyrBoundEdit*>(GetControl(nId));
    return edit ? edit->GetText() : QString();
}

bool COrgSpolForm::NeedsCodeListCheck(int nCtrlId)
{
    // The owning organisation is checked only when the user typed it. With CurOrg 12 a filled
    // kNazOrgVys gives false, with CurOrg 0 it gives true; a filled kNazOrg gives true in both
    // cases.
    return (nCtrlId == kNazOrg || (nCtrlId == kNazOrgVys && m_context.CurOrg <= 0)) && !ControlText(nCtrlId).isEmpty();
}

bool COrgSpolForm::ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource)
{
    // Back from the organisation's form the field takes the organisation as from the picker.
    return CEntityForm::ExchangeSingleControl(nCtrlId == kOrgVice ? kPickOrg : nCtrlId, pValue, bSave, pSource);
}
