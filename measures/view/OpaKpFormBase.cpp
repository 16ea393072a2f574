/*
 * Runs the block of who answers for a measure over two chains of joined rows: the function with
 * its unit and organisation, and the person with an organisation of its own. PrepareRecord joins
 * both chains before the recordset opens, and the declared rows bind controls to them. A pick
 * arrives through ExchangeSingleControl, which hands it to a PersonPicks helper that calls back
 * into the form. The typed texts are checked against the rules of the block, while ValidateRecord
 * settles on the record which organisation a typed person belongs to.
 */
#include "measures/view/OpaKpFormBase.h"

#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "measures/view/MeasuresControlIds.h"
#include "product/core/RsDoc.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/fields/QelEditMember.h"
#include "product/entity/fields/QelField.h"
#include "product/entity/fields/QelReadOnlyMember.h"
#include "registers/organisations/RsFunkce.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"
#include "registers/organisations/view/addressbook/OrgEd.h"
#include "registers/organisations/view/contacts/JmenoEd.h"
#include "registers/persons/RsOsoby.h"
#include "registers/persons/view/PersonsTemplateIds.h"
#include "registers/persons/view/functions/QelEditMemberPersons.h"
#include "registers/persons/view/functions/QelPersonPicks.h"

// Static, so that a derived form can put the rows into its declaration before the form exists. The
// structure button has no .more entry, unlike those of the organisation and the person: OnCommand
// opens the tree by code, because the organisation's key has to be handed over. The person's
// identifier is read-only, and NeedsCodeListCheck takes a filled one as the sign of a picked
// person.
std::vector<CZyrControlDecl> COpaKpFormBase::ResponsibilityRows(int nTab)
{
    return {
        {.id = kNazOrg,
         .field = QelField<QE::NazOrg>,
         .column = "Org.NazOrg",
         .label = "Název organizace:",
         .tab = nTab},
        {.id = kPickOrg, .field = ZyrCommandButtonField, .label = "...", .tab = nTab, .row = kNazOrg, .picks = kNazOrg},
        {.id = kOrgVice,
         .field = ZyrCommandButtonField,
         .label = "O org. více",
         .tab = nTab,
         .row = kNazOrg,
         .more = {.templateId = kTplOrgExtForm, .field = kNazOrg}},
        {.id = kNazOrgStrukt,
         .field = QelField<QE::NazOrgStrukt>,
         .column = "OrgStrukt.NazOrgStrukt",
         .label = "Název org. jednotky:",
         .tab = nTab},
        {.id = kPickOrgStrukt,
         .field = ZyrCommandButtonField,
         .label = "...",
         .tab = nTab,
         .row = kNazOrgStrukt,
         .picks = kNazOrgStrukt},
        {.id = kOrgStruktVice,
         .field = ZyrCommandButtonField,
         .label = "O org. struktuře více",
         .tab = nTab,
         .row = kNazOrgStrukt},
        {.id = kNazFunkce,
         .field = QelField<QE::NazFunkceOsoby>,
         .column = "Funkce.NazFunkce",
         .label = "Název funkce:",
         .tab = nTab,
         .condition = kNazOrgStrukt},
        {.id = kPickFunkce,
         .field = ZyrCommandButtonField,
         .label = "...",
         .tab = nTab,
         .row = kNazFunkce,
         .picks = kNazFunkce},
        {.id = kPrijmeni,
         .field = QelField<QE::PrijmeniFunkce>,
         .column = "Osoby.Prijmeni",
         .label = "Příjmení:",
         .tab = nTab,
         .condition = kNazOrg},
        {.id = kPickOsoby,
         .field = ZyrCommandButtonField,
         .label = "...",
         .tab = nTab,
         .row = kPrijmeni,
         .picks = kPrijmeni},
        {.id = kOsobaVice,
         .field = ZyrCommandButtonField,
         .label = "O osobě více",
         .tab = nTab,
         .row = kPrijmeni,
         .more = {.templateId = kTplOsobyForm, .field = kPrijmeni, .saveFirst = true}},
        {.id = kJmeno, .field = QelField<QE::Jmeno>, .column = "Osoby.Jmeno", .label = "Jméno:", .tab = nTab},
        {.id = kIdeOsoby,
         .field = QelReadOnlyMember<QE::IdeOsoby>,
         .column = "Osoby.IdeOsoby",
         .tab = nTab,
         .row = kJmeno},
    };
}

// These texts are columns of the measure's own row, so PrepareRecord needs no lookup for them. The
// control kCtrlOr holds the column Dokum.
std::vector<CZyrControlDecl> COpaKpFormBase::ManagementRows(int nTab)
{
    return {
        {.id = kNarizuje, .field = ZyrEditField, .column = "Narizuje", .label = "Nařizuje (schvaluje):", .tab = nTab},
        {.id = kProvadi, .field = ZyrEditField, .column = "Provadi", .label = "Provádí:", .tab = nTab},
        {.id = kSpolupr, .field = ZyrEditField, .column = "Spolupr", .label = "Spolupracuje:", .tab = nTab},
        {.id = kCtrlOr, .field = ZyrEditField, .column = "Dokum", .label = "Dokumentace:", .tab = nTab},
    };
}

void COpaKpFormBase::ArrangeResponsibility()
{
    // Linking and PersonPicks use the same kQelPersonBlock, so both work on one set of controls. A
    // derived form calls this in its constructor body, once the base has taken the declaration.
    QelLinkPersonBlockEdits(*this, kQelPersonBlock);
}

bool COpaKpFormBase::PrepareRecord(CRsAnPrj& project)
{
    if (!CAnPrjOwnerForm::PrepareRecord(project))
        return false;
    // The joins shape the query, so they can be chosen only before it opens; an open recordset is
    // taken as already prepared.
    if (project.IsOpen())
        return true;
    QelUseLookups({project.m_pOsoby, project.m_pOsoby->m_pOrg});
    // Organisations are joined twice, through the person and through the unit. This one gets a
    // source name of its own, which leaves the plain name Org, used by the kNazOrg row, to the
    // unit's organisation.
    project.m_pOsoby->m_pOrg->SetSourceName(QStringLiteral("OrgOsoby"));
    CRsFunkce* function = project.m_pFunkce;
    QelUseLookups({function, function->m_pOrgStrukt, function->m_pOrgStrukt->m_pOrg});
    // A unit typed without its place in the structure hangs under the organisation's root unit.
    function->m_pOrgStrukt->SetAutoRootUnit(true);
    // Has to precede the removal of unused lookups below, which would otherwise drop the
    // description's document.
    project.m_pDocAnPrjPop->SetUsed();
    // An unused lookup leaves its key a plain column, read and written with the row.
    project.RemoveUnusedLookups();
    return true;
}

std::vector<QString> COpaKpFormBase::TypedResponsibility() const
{
    // ValidateResponsibility reads these by position, 0 for the organisation up to 5 for the
    // identifier, so a change of order or number must be made in both places.
    return {ControlText(kNazOrg),   ControlText(kNazOrgStrukt), ControlText(kNazFunkce),
            ControlText(kPrijmeni), ControlText(kJmeno),        ControlText(kIdeOsoby)};
}

void COpaKpFormBase::ValidateResponsibility(CDataExchange* pDX, const std::vector<QString>& typed)
{
    // The indexes are not checked against the size: the vector must hold all six texts of
    // TypedResponsibility.
    const QString& organisation = typed[0];
    const QString& unit = typed[1];
    const QString& function = typed[2];
    const QString& surname = typed[3];
    const QString& firstName = typed[4];
    const QString& ident = typed[5];
    // The joined text is empty only when all three parts are, so any one of them counts as a
    // person.
    const bool person = !(firstName + surname + ident).isEmpty();
    // Read from the record after the exchange, not from the typed texts, because the form has no
    // control for the person's own organisation.
    const bool personsOwnOrgEmpty = Record().m_pOsoby->m_pOrg->m_strNazOrg.isEmpty();
    // A surname alone asks for an organisation if the person has none of its own; a picked person
    // who brings one passes with the field left empty.
    if (!unit.isEmpty() || !function.isEmpty() || (person && personsOwnOrgEmpty))
        DDV_Required(pDX, organisation, kCapNazOrg, GetControl(kNazOrg));
    // An organisation alone is not enough: it needs a unit, and the next rule then a function. An
    // organisation with a surname passes, since the person answers for it.
    if (!function.isEmpty() || (surname.isEmpty() && !organisation.isEmpty()))
        DDV_Required(pDX, unit, kCapNazOrgStrukt, GetControl(kNazOrgStrukt));
    // With the rule above, a unit and a function are accepted only as a pair.
    if (!unit.isEmpty())
        DDV_Required(pDX, function, kCapNazFunkce, GetControl(kNazFunkce));
    if (!firstName.isEmpty())
        DDV_Required(pDX, surname, kCapPrijmeni, GetControl(kPrijmeni));
}

bool COpaKpFormBase::ValidateRecord()
{
    if (!CAnPrjOwnerForm::ValidateRecord())
        return false;
    // A person typed by name joins the organisation the form names.
    CRsOsoby* person = Record().m_pOsoby;
    // Without a surname there is no person, so organisation texts left in the person's chain are
    // cleared. With one, the form's organisation is taken only where the person has none; an
    // organisation already there stays, even if it differs from the form's.
    if (person->m_strPrijmeni.isEmpty())
        QelClearRowTexts(person->m_pOrg);
    else if (person->m_pOrg->m_strNazOrg.isEmpty())
        QelSetRowText(person->m_pOrg, QStringLiteral("NazOrg"), ControlText(kNazOrg));
    return true;
}

// Tells whether a typed text must be looked up. An empty field never is, and the first name and
// identifier are not looked up by themselves.
bool COpaKpFormBase::NeedsCodeListCheck(int nCtrlId)
{
    switch (nCtrlId) {
    case kNazOrg:
    case kNazOrgStrukt:
    case kNazFunkce:
        return !ControlText(nCtrlId).isEmpty();
    case kPrijmeni:
        // A picked person is not looked up again.
        return !ControlText(kPrijmeni).isEmpty() && ControlText(kIdeOsoby).isEmpty();
    default:
        return false;
    }
}

// Returns the row inside the record that a picker fills; the record keeps ownership. The result is
// null without a recordset or for an id not listed. The organisation is the unit's, not the
// person's own.
CZyrRecordset* COpaKpFormBase::LookupOfPicker(int nPickerId) const
{
    if (!GetRecordset())
        return nullptr;
    CRsFunkce* function = Record().m_pFunkce;
    switch (nPickerId) {
    case kPickOrg:
        return function->m_pOrgStrukt->m_pOrg;
    case kPickOrgStrukt:
        return function->m_pOrgStrukt;
    case kPickFunkce:
        return function;
    case kPickOsoby:
    case kOsobaVice:
        return Record().m_pOsoby;
    default:
        return nullptr;
    }
}

// The callbacks capture this form, so the helper must not outlive it; the callers here use it
// within one statement.
CQelPersonPicks COpaKpFormBase::PersonPicks()
{
    return {*this,
            kQelPersonBlock,
            {.takeRow =
                 [this](int nPickerId, long key, const CZyrRecordsetClass* rowClass) {
                     return TakeRowOfClass(nPickerId, LookupOfPicker(nPickerId), key, rowClass);
                 },
             .exchange =
                 [this](int nPickerId, CZyrRecordset* pValue, CZyrRecordset* pSource) {
                     // Calls the base version by name. Going through this class's override would
                     // send the unit, function and person picks back to PersonPicks without end.
                     return CAnPrjOwnerForm::ExchangeSingleControl(nPickerId, pValue, false, pSource);
                 },
             .controlText = [this](int nId) { return ControlText(nId); }}};
}

bool COpaKpFormBase::ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource)
{
    // Only a row coming into the form is treated here. Past this point there is a recordset, so
    // Record() may be used and the pickers below find their rows.
    if (bSave || !pValue || !GetRecordset())
        return CAnPrjOwnerForm::ExchangeSingleControl(nCtrlId, pValue, bSave, pSource);
    switch (nCtrlId) {
    case kOrgVice:
        // An organisation coming back from its own form is taken as if it had been picked, into
        // the same row.
        return CAnPrjOwnerForm::ExchangeSingleControl(kPickOrg, pValue, false, LookupOfPicker(kPickOrg));
    case kPickOrgStrukt:
        return PersonPicks().TakeUnit(pValue, LookupOfPicker(nCtrlId));
    case kPickFunkce:
        // The function's holder comes without owners of its own: the function has set them.
        return PersonPicks().TakeFunction(pValue, LookupOfPicker(nCtrlId), EQelPersonOwners::None, Record().m_pOsoby);
    case kPickOsoby:
        return PersonPicks().TakePerson(pValue, EQelPersonOwners::All, Record().m_pOsoby);
    case kOsobaVice:
        // A person back from its form brings only its organisation.
        return PersonPicks().TakePerson(pValue, EQelPersonOwners::Organisation, Record().m_pOsoby);
    default:
        return CAnPrjOwnerForm::ExchangeSingleControl(nCtrlId, pValue, bSave, pSource);
    }
}

void COpaKpFormBase::OpenOrganisationStructure()
{
    // Outside browsing the record is saved first, and a refused save leaves the tree closed. While
    // browsing, nothing is saved.
    if (!GetRecordset() || (GetState() != kBrowse && !SaveRecord()))
        return;
    // Read only after the save, which may have given the unit its organisation key.
    CRsOrgStrukt* unit = Record().m_pFunkce->m_pOrgStrukt;
    if (!ZyrIsSetKey(unit->m_nOrg) || unit->m_nOrg <= 0)
        return;
    // The call below carries no key, so the organisation has to be set beforehand.
    m_nNextOrg = unit->m_nOrg;
    OpenTemplate(kTplOrgStruktTreeOrg, QString(), false);
}

bool COpaKpFormBase::OnCommand(int nId, qintptr argument)
{
    switch (nId) {
    case kOrgStruktVice:
        OpenOrganisationStructure();
        return true;
    default:
        return CAnPrjOwnerForm::OnCommand(nId, argument);
    }
}
