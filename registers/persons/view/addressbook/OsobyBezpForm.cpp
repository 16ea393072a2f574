/*
 * Edits a person's security clearance with its certificate and briefing, and separately his
 * special facts. The control table states which field follows which code, while
 * UpdateControlStates decides what is visible. It gets the codes from SelectedCode, which reads
 * the stored row while browsing and the combos otherwise, so fields appear and vanish with the
 * choice being made. The clearance combo also drives the two briefing check boxes, which
 * OnInitialUpdate attaches to it because the table ties them to the briefing alone.
 */
#include "registers/persons/view/addressbook/OsobyBezpForm.h"

#include "framework/ui/controls/ZyrButton.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/fields/CodeListCb.h"
#include "product/entity/fields/QelReadOnlyMember.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/view/addressbook/OrgEd.h"
#include "registers/persons/view/PersonsControlIds.h"
#include "registers/persons/view/PersonsTemplateIds.h"
#include "registers/persons/view/addressbook/KodBezpProvCb.h"
#include "registers/persons/view/functions/QelEditMemberPersons.h"

namespace {

using L = EZyrControlLink;
// Short names for the two group ids, used by the control table to place each field in its box.
constexpr int clearance = kGrpBezpProv;
constexpr int facts = kGrpZvlSku;

QWidget* KodBezpProvField(const CZyrControlDecl&)
{
    // The clearance needs its own class instead of a plain code-list field, because CKodBezpProvCb
    // also clears the briefing code when it validates.
    return new CKodBezpProvCb;
}

// What a clearance level brings with it; hidden without one.
constexpr int kCertificate[] = {
    kIdeBezpOsv, kDatBezpOsvOd, kDatBezpOsvDo, kKodBezpPouc, kJeBezpOsvCizi,
};
// These depend on two codes, the clearance and the briefing, and are therefore kept apart from
// kCertificate, which depends on the clearance alone.
constexpr int kBriefingKinds[] = {kJeBezpPoucEu, kJeBezpPoucNato};
constexpr int kSpecialFacts[] = {kIdeZvlUrc, kDatZvlUrcOd, kDatZvlUrcDo};

} // namespace

// The follows entries form two trees. The certificate fields and the briefing follow the
// clearance, and the EU and NATO boxes follow the briefing one level further down; the number and
// dates of the special facts follow kKodZvlSku. A field added to either tree also belongs in the
// matching id array above, or its visibility will not change with the code.
COsobyBezpForm::COsobyBezpForm()
    : CEntityForm(
          {.templateId = kTplOsobyBezpForm,
           .focusId = kKodBezpProv,
           .controls =
               {
                   {.id = kOsoba, .field = COsobyEd::ReadOnlyField, .label = "Osoba:", .resize = EZyrResize::Right},
                   {.id = kNazOrg,
                    .field = QelReadOnlyMember<QE::NazOrg>,
                    .column = "Org.NazOrg",
                    .label = "Organizace:",
                    .resize = EZyrResize::Right},
                   {.id = kKodBezpProv,
                    .field = KodBezpProvField,
                    .column = "KodBezpProv",
                    .label = "Bezpečnostní prověrka:",
                    .group = clearance},
                   {.id = kIdeBezpOsv,
                    .field = ZyrEditField,
                    .column = "IdeBezpOsv",
                    .label = "Číslo osvědčení:",
                    .group = clearance,
                    .follows = kKodBezpProv,
                    .link = L::Dependent},
                   {.id = kDatBezpOsvOd,
                    .field = ZyrDateField,
                    .column = "DatBezpOsvOd",
                    .label = "Platnost osvědčení od:",
                    .group = clearance,
                    .follows = kKodBezpProv,
                    .link = L::Dependent},
                   {.id = kDatBezpOsvDo,
                    .field = ZyrDateField,
                    .column = "DatBezpOsvDo",
                    .label = "do:",
                    .group = clearance,
                    .follows = kKodBezpProv,
                    .link = L::Dependent},
                   {.id = kKodBezpPouc,
                    .field = QelField<QL::KodBezpPouc>,
                    .column = "KodBezpPouc",
                    .label = "Poučení:",
                    .group = clearance,
                    .follows = kKodBezpProv,
                    .link = L::Linked},
                   {.id = kJeBezpPoucEu,
                    .field = ZyrCheckField,
                    .column = "JeBezpPoucEu",
                    .label = "EU?",
                    .group = clearance,
                    .follows = kKodBezpPouc,
                    .link = L::Dependent},
                   {.id = kJeBezpPoucNato,
                    .field = ZyrCheckField,
                    .column = "JeBezpPoucNato",
                    .label = "NATO?",
                    .group = clearance,
                    .follows = kKodBezpPouc,
                    .link = L::Dependent},
                   {.id = kJeBezpOsvCizi,
                    .field = ZyrCheckField,
                    .column = "JeBezpOsvCizi",
                    .label = "Je držitelem osvědčení pro cizí moc?",
                    .group = clearance,
                    .follows = kKodBezpProv,
                    .link = L::Dependent},
                   {.id = kKodZvlSku,
                    .field = QelField<QL::KodZvlSku>,
                    .column = "KodZvlSku",
                    .label = "Zvláštní skutečnosti:",
                    .group = facts},
                   {.id = kIdeZvlUrc,
                    .field = ZyrEditField,
                    .column = "IdeZvlUrc",
                    .label = "Číslo jednací záznamu o určení:",
                    .group = facts,
                    .follows = kKodZvlSku,
                    .link = L::Dependent},
                   {.id = kDatZvlUrcOd,
                    .field = ZyrDateField,
                    .column = "DatZvlUrcOd",
                    .label = "Platnost záznamu o určení od:",
                    .group = facts,
                    .follows = kKodZvlSku,
                    .link = L::Dependent},
                   {.id = kDatZvlUrcDo,
                    .field = ZyrDateField,
                    .column = "DatZvlUrcDo",
                    .label = "do:",
                    .group = facts,
                    .follows = kKodZvlSku,
                    .link = L::Dependent},
               },
           .groups = {{.id = clearance, .caption = "Bezpečnostní prověrka"},
                      {.id = facts, .caption = "Zvláštní skutečnosti"}}})
{
    SetNotifyOwnerForm(true);
}

// The layout reads Org.NazOrg, so a recordset not yet open needs the organisation marked as used
// before it is opened. One that is already open is taken unchanged, since its joins are settled by
// then.
bool COsobyBezpForm::PrepareRecord(CRsOsoby& person)
{
    // The person form hands its recordset over with the organisation joined.
    if (!person.IsOpen())
        person.m_pOrg->SetUsed();
    return true;
}

void COsobyBezpForm::OnInitialUpdate()
{
    // A new level also clears the briefing's kinds, which follow the briefing in the table.
    auto* level = dynamic_cast<CZyrComboBox*>(GetControl(kKodBezpProv));
    // A check box that is missing or is no CZyrButton is skipped, and so are both if the clearance
    // control is no combo box. The attaching is done before the base class's initial update.
    for (const int id : kBriefingKinds) {
        if (auto* kind = dynamic_cast<CZyrButton*>(GetControl(id)); kind && level)
            level->AddDependentButton(kind);
    }
    CEntityForm::OnInitialUpdate();
}

// Returns the code that decides visibility. With 2 stored and 0 just picked in the combo, it gives
// 2 while browsing and 0 in any other state.
long COsobyBezpForm::SelectedCode(int nCtrlId, long stored) const
{
    // While browsing the stored code counts; the combos may not show it yet when the states are set.
    if (GetState() == kBrowse)
        return stored;
    const auto* combo = dynamic_cast<const CCodeListCb*>(GetControl(nCtrlId));
    // A control that is missing or is no code-list combo falls back to the stored code.
    return combo ? combo->GetSelectedKey() : stored;
}

void COsobyBezpForm::UpdateControlStates()
{
    // The base class sets its states first, so the visibility chosen below is applied on top of
    // them.
    CEntityForm::UpdateControlStates();
    // Record() is used from here on, so without a recordset there is nothing to decide by.
    if (!GetRecordset())
        return;
    const CRsOsoby& person = Record();
    const bool cleared = SelectedCode(kKodBezpProv, person.m_nKodBezpProv) != 0;
    // The briefing combo is itself in this array, so it disappears together with the certificate
    // when the clearance is 0.
    for (const int id : kCertificate)
        ZyrShowControl(GetControl(id), cleared);
    // The clearance is tested as well, because a briefing code may still be set when the clearance
    // has just become 0: clearance 0 with briefing 3 hides both boxes, clearance 1 with briefing 0
    // shows the certificate without them, and 1 with 3 shows everything.
    const bool briefed = cleared && SelectedCode(kKodBezpPouc, person.m_nKodBezpPouc) != 0;
    for (const int id : kBriefingKinds)
        ZyrShowControl(GetControl(id), briefed);
    // The special facts do not depend on the clearance, so a person with clearance 0 can still
    // have them. Within this function the name stands for the flag and hides the group id of the
    // same name.
    const bool facts = SelectedCode(kKodZvlSku, person.m_nKodZvlSku) != 0;
    for (const int id : kSpecialFacts)
        ZyrShowControl(GetControl(id), facts);
}
