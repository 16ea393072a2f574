/*
 * Edits one contact entry of an organisation. The constructor declares the fields, with the
 * organisation's name shown but not editable, and PrepareRecord joins the organisation and presets
 * that name from the context. The adding form is the same form with its own template and the add
 * mode switched on.
 */
#include "registers/organisations/view/contacts/SpojeOrgForm.h"

#include "framework/ui/controls/ZyrEdit.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/fields/NazTypuCb.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/view/OrganisationsCaptionIds.h"
#include "registers/organisations/view/OrganisationsControlIds.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"
#include "registers/organisations/view/addressbook/OrgEd.h"
#include "registers/organisations/view/contacts/JmenoEd.h"

namespace {

// The organisation is the one whose contacts are listed: shown, not chosen.
QWidget* OrganisationField(const CZyrControlDecl& declaration)
{
    // Uses the organisation name's specification but binds to the declared column, Org.NazOrg,
    // since the name lies in the joined organisation and not in the contact.
    CZyrEdit* edit = QelNewMember(QE::NazOrg, declaration.column);
    edit->SetEditable(false);
    return edit;
}

} // namespace

// Template 0 stands for the ordinary editing form, while CSpojeOrgFormAdd passes its own id. The
// number or address of the contact is the one required field, and its caption id is what marks it
// so. The type field is bound to the key nTypuSpoje, although its specification is named after the
// type's name.
CSpojeOrgForm::CSpojeOrgForm(int nTemplateId)
    : CEntityForm({.templateId = nTemplateId ? nTemplateId : kTplSpojeOrgForm,
                   .newTemplateId = kTplSpojeOrgFormAdd,
                   .focusId = kFirstFocus,
                   .controls =
                       {
                           {.id = kNazOrg,
                            .field = OrganisationField,
                            .column = "Org.NazOrg",
                            .label = "Organizace:",
                            .group = kSpojeni},
                           {.id = kTypSpoje,
                            .field = QelField<QS::NazTypuSpoje>,
                            .column = "nTypuSpoje",
                            .label = "Typ spojení:",
                            .group = kSpojeni},
                           {.id = kKodSpoje,
                            .field = QelField<QE::KodSpoje>,
                            .column = "KodSpoje",
                            .label = "Číslo (adresa) spojení:",
                            .required = kCapKodSpoje,
                            .group = kSpojeni},
                           {.id = kPopisSpoje,
                            .field = QelField<QE::PopisSpoje>,
                            .column = "PopisSpoje",
                            .label = "Název/pozn:",
                            .group = kSpojeni},
                           {.id = kJeHlavni,
                            .field = ZyrCheckField,
                            .column = "JeHlavni",
                            .label = "Hlavní ?",
                            .group = kSpojeni},
                           {.id = kPorCisSpoje,
                            .field = ZyrLongField,
                            .column = "PorCisSpoje",
                            .label = "Poř.spoje",
                            .group = kSpojeni},
                           {.id = kJeKrizovy,
                            .field = ZyrCheckField,
                            .column = "JeKrizovy",
                            .label = "Krizové ?",
                            .group = kSpojeni},
                       },
                   // The group widens with the form; its fields follow the group's form layout.
                   .groups = {{.id = kSpojeni, .caption = "Spojení", .resize = EZyrResize::Right}}})
{
    SetNotifyOwnerForm(true);
}

// Returns false when the context names an organisation that cannot be read, and true in the other
// cases.
bool CSpojeOrgForm::PrepareRecord(CRsSpoje& contact)
{
    contact.Initialize();
    // The name field is bound to a column of this joined row, so the join is needed even when no
    // name is preset below.
    contact.m_pOrg->SetUsed();
    // Without an organisation in the context the form is still accepted, but no name is preset.
    if (m_context.CurOrg <= 0)
        return true;
    // A new contact's organisation lookup starts with the context organisation's name, which its
    // unique key (node and name) resolves to that organisation on save.
    CRsOrg organisation(contact.GetDatabase());
    // Only the name is wanted from this second recordset, so its lookups are left out of the
    // query.
    organisation.InitializeWithoutLookups();
    organisation.SetKeyFilter(m_context.CurOrg);
    // A failed query and an organisation that no longer exists are treated alike; checking here
    // also keeps the name from being read without a current row.
    if (!organisation.Open() || organisation.IsEOF())
        return false;
    contact.m_pOrg->SetPresetName(organisation.m_strNazOrg);
    return true;
}

// Passing the template explicitly bypasses the base's default of the editing form.
CSpojeOrgFormAdd::CSpojeOrgFormAdd() : CSpojeOrgForm(kTplSpojeOrgFormAdd)
{
    SetAddForm(true);
}
