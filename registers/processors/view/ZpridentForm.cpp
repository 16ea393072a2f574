/*
 * Runs the form of one processor with its responsible person, territorial authority, authorised
 * workplace and the workplace's contacts. The constructor declares the controls, PrepareRecord
 * puts the joined recordsets behind them into use and embeds the contact list, and OnInitialUpdate
 * links the person's fields. Picking a person, or coming back from the person's own form, ends in
 * TakePerson, which writes the person and his organisation into both the record and the controls.
 * The contact entry and its list are shared state that PrepareRecord must set up before the edit
 * and command handlers use them.
 */
#include "registers/processors/view/ZpridentForm.h"

#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/controls/ZyrComboBox.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/controls/ZyrLinkedControls.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/bases/CodeListForm.h"
#include "product/entity/fields/NazTypuCb.h"
#include "product/entity/fields/QelReadOnlyMember.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsSpoje.h"
#include "registers/organisations/view/addressbook/IcoEd.h"
#include "registers/organisations/view/addressbook/OrgEd.h"
#include "registers/organisations/view/addresses/AdresyEd.h"
#include "registers/organisations/view/contacts/JmenoEd.h"
#include "registers/organisations/view/contacts/SpojeList.h"
#include "registers/persons/RsOsoby.h"
#include "registers/persons/view/PersonsTemplateIds.h"
#include "registers/persons/view/functions/QelEditMemberPersons.h"
#include "registers/processors/view/ProcessorsControlIds.h"
#include "registers/processors/view/ProcessorsTemplateIds.h"
#include "registers/processors/view/ZprEd.h"
#include "registers/sites/view/ContactEntry.h"
#include "registers/sites/view/SitesCaptionIds.h"

// Column prefixes such as AdresyZpr, AdresyPrac and UsuOrg name joined sources, so a control with
// a new prefix also needs its recordset put into use in PrepareRecord. The two addresses share the
// field kinds Ulice, PSC and Misto and differ only by prefix. The processor's name is the one
// control marked as required; the surname is required only under a condition, which DoDataExchange
// checks.
CZpridentForm::CZpridentForm()
    : CEntityForm({
          .templateId = kTplZpridentForm,
          .focusId = kNazZpr,
          .controls =
              {
                  // The organisation follows the processor's responsible person; it is not typed here.
                  {.id = kNazOrg,
                   .field = QelReadOnlyMember<QE::NazOrg>,
                   .column = "Org.NazOrg",
                   .label = "Název organizace:",
                   .group = kUdaje},
                  {.id = kNazZpr,
                   .field = QelField<QE::NazZpr>,
                   .column = "NazZpr",
                   .label = "Název zpracovatele:",
                   .required = kCapOddeleniZpr,
                   .group = kUdaje},
                  {.id = kUliceZpr,
                   .field = QelField<QE::Ulice>,
                   .column = "AdresyZpr.Ulice",
                   .label = "Adresa zpracovatele:",
                   .group = kUdaje},
                  {.id = kPSCZpr,
                   .field = QelField<QE::PSC>,
                   .column = "AdresyZpr.PSC",
                   .label = "PSČ:",
                   .group = kUdaje},
                  {.id = kMistoZpr,
                   .field = QelField<QE::Misto>,
                   .column = "AdresyZpr.Misto",
                   .label = "Obec:",
                   .group = kUdaje},
                  // The heading of the responsible person's fields, above the row the surname heads.
                  {.id = kZyrStaticText,
                   .field = ZyrTextField,
                   .label = "Zodpovědná osoba zpracovatele:",
                   .group = kUdaje},
                  {.id = kPrijmeni,
                   .field = QelField<QE::PrijmeniZdr>,
                   .column = "Osoby.Prijmeni",
                   .label = "Příjmení:",
                   .group = kUdaje},
                  {.id = kPickOsoby,
                   .field = ZyrCommandButtonField,
                   .label = "...",
                   .group = kUdaje,
                   .row = kPrijmeni,
                   .picks = kPrijmeni},
                  {.id = kOsobaVice,
                   .field = ZyrCommandButtonField,
                   .label = "O osobě více",
                   .group = kUdaje,
                   .row = kPrijmeni},
                  {.id = kJmeno,
                   .field = QelField<QE::Jmeno>,
                   .column = "Osoby.Jmeno",
                   .label = "Jméno:",
                   .group = kUdaje},
                  {.id = kIdeOsoby,
                   .field = QelReadOnlyMember<QE::IdeOsoby>,
                   .column = "Osoby.IdeOsoby",
                   .label = "Ident. osoby:",
                   .group = kUdaje},
                  {.id = kNazUsuOrg,
                   .field = QelField<QE::NazUsuOrg>,
                   .column = "UsuOrg.NazOrg",
                   .label = "Název územního orgánu:",
                   .group = kUdaje},
                  {.id = kPickUsuOrg,
                   .field = ZyrCommandButtonField,
                   .label = "...",
                   .group = kUdaje,
                   .row = kNazUsuOrg,
                   .picks = kNazUsuOrg},
                  {.id = kUsuOrgVice,
                   .field = ZyrCommandButtonField,
                   .label = "O úz.orgánu více",
                   .group = kUdaje,
                   .row = kNazUsuOrg,
                   .more = {.templateId = kTplOrgExtForm, .field = kNazUsuOrg}},

                  {.id = kNazPrac,
                   .field = ZyrEditField,
                   .column = "NazPrac",
                   .label = "Název pověřeného pracoviště:",
                   .group = kPracoviste},
                  {.id = kUlicePrac,
                   .field = QelField<QE::Ulice>,
                   .column = "AdresyPrac.Ulice",
                   .label = "Adresa pověřeného pracoviště:",
                   .group = kPracoviste},
                  {.id = kPSCPrac,
                   .field = QelField<QE::PSC>,
                   .column = "AdresyPrac.PSC",
                   .label = "PSČ:",
                   .group = kPracoviste},
                  {.id = kMistoPrac,
                   .field = QelField<QE::Misto>,
                   .column = "AdresyPrac.Misto",
                   .label = "Obec:",
                   .group = kPracoviste},
                  {.id = kTypSpoje,
                   .field = QelField<QS::NazTypuSpoje>,
                   .column = "SpojeNove.nTypuSpoje",
                   .label = "Typ spojení:",
                   .group = kPracoviste},
                  {.id = kKodSpoje,
                   .field = QelField<QE::KodSpoje>,
                   .column = "SpojeNove.KodSpoje",
                   .label = "Spojení na pracoviště:",
                   .group = kPracoviste},
                  {.id = kPopisSpoje,
                   .field = QelField<QE::PopisSpoje>,
                   .column = "SpojeNove.PopisSpoje",
                   .label = "Název/pozn.:",
                   .group = kPracoviste},
                  {.id = kNoveSpojeni, .field = ZyrCommandButtonField, .label = "Nové spojení", .group = kPracoviste},
                  {.id = kSpojeList, .field = ZyrListPlaceField, .group = kPracoviste},
              },
          .groups = {{.id = kUdaje, .caption = "Údaje o zpracovateli", .resize = EZyrResize::Right},
                     {.id = kPracoviste, .caption = "Pověřené pracoviště", .resize = EZyrResize::Right}},
      })
{
    SetNotifyOwnerList(true);
}

bool CZpridentForm::PrepareRecord(CRsZpr& processor)
{
    // Set on every call, ahead of the early return below, so a repeated call still moves to the
    // context's current processor. A value of 0 or less sets no key filter.
    if (m_context.CurZpr > 0)
        processor.SetKeyFilter(m_context.CurZpr);
    // The attached contacts mark that the set-up below is done; without this test a second call
    // would embed another contact list.
    if (m_contacts.contacts)
        return true;
    // These are the joins the controls read: organisation, both addresses, responsible person and
    // territorial authority. None of the pointers is tested, so the processor must arrive with all
    // five created.
    for (CZyrRecordset* joined :
         std::initializer_list<CZyrRecordset*>{processor.m_pOrg, processor.m_pAdresyZpr, processor.m_pAdresyPrac,
                                               processor.m_pOsobyOdp, processor.m_pUsuOrg}) {
        joined->Initialize();
        joined->SetUsed();
    }
    // The person's organisation goes under an alias of its own beside the processor's.
    if (CRsOrg* personOrg = processor.m_pOsobyOdp->m_pOrg) {
        personOrg->Initialize();
        personOrg->SetUsed();
        // The column Org.NazOrg must keep meaning the processor's organisation, which it could not
        // do if two organisation sources shared one name.
        personOrg->SetSourceName(QStringLiteral("OrgOsoby"));
    }
    // Ties the contacts to the processor through nZpr, given both as a column name and as the
    // CRsSpoje member; the two must name the same field.
    m_contacts = QelAttachContactEntry(processor, QStringLiteral("nZpr"), QStringLiteral("Spoje_nZpr_Mf"),
                                       &CRsSpoje::m_nZpr, kKodSpoje);
    // The pointer is kept because OnCommand sends the button for a new contact to this list.
    m_pContactsList = new CSpojeList(m_contacts.contacts);
    AddDetailList(m_pContactsList)->EmbedInForm(kSpojeList);
    return true;
}

void CZpridentForm::OnInitialUpdate()
{
    // The responsible person is looked up in the organisation shown above him.
    if (auto* surname = dynamic_cast<CPrijmeniEd*>(GetControl(kPrijmeni)))
        surname->m_pOrgNameEdit = dynamic_cast<CZyrEdit*>(GetControl(kNazOrg));
    // The identifier depends on both surname and first name, and the first name on the surname:
    // surname, then first name, then identifier.
    ZyrLinkControls(GetControl(kPrijmeni), GetControl(kIdeOsoby), EZyrControlLink::Dependent);
    ZyrLinkControls(GetControl(kPrijmeni), GetControl(kJmeno), EZyrControlLink::Dependent);
    ZyrLinkControls(GetControl(kJmeno), GetControl(kIdeOsoby), EZyrControlLink::Dependent);
    // The base class runs last, so the organisation field and the links are in place before its
    // own start-up work.
    CEntityForm::OnInitialUpdate();
}

QString CZpridentForm::ControlText(int nId) const
{
    // A missing control and one that is not a bound edit both give an empty text, so callers
    // cannot tell them from an empty field.
    auto* edit = dynamic_cast<CZyrBoundEdit*>(GetControl(nId));
    return edit ? edit->GetText() : QString();
}

void CZpridentForm::DoDataExchange(CDataExchange* pDX)
{
    CEntityForm::DoDataExchange(pDX);
    // The rule below compares two fields, so it waits for a full save; while loading, or when a
    // single control is exchanged, it would judge a half-filled form.
    if (!pDX->m_bSaveAndValidate || IsSingleControlExchange())
        return;
    // A first name alone does not identify a person: "Jan" without a surname is refused, while
    // both fields empty pass, as the person is optional.
    if (!ControlText(kJmeno).isEmpty())
        DDV_Required(pDX, ControlText(kPrijmeni), kCapPrijmeni, GetControl(kPrijmeni));
}

void CZpridentForm::OnBeginEdit()
{
    CEntityForm::OnBeginEdit();
    // Follows the base class, so the contact type is shown once the edit has begun.
    QelShowContactEntryType(*this, m_contacts, kTypSpoje);
}

bool CZpridentForm::NeedsCodeListCheck(int nCtrlId)
{
    switch (nCtrlId) {
    case kPrijmeni:
        // A surname with an identifier beside it counts as a person already found. Only a typed
        // surname without one, such as "Novák" with an empty identifier, needs the check.
        return !ControlText(kPrijmeni).isEmpty() && ControlText(kIdeOsoby).isEmpty();
    case kNazUsuOrg:
        // The authority has no identifier field on this form, so any text in it is checked.
        return !ControlText(kNazUsuOrg).isEmpty();
    default:
        return false;
    }
}

bool CZpridentForm::ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource)
{
    // Back from a linked form, the field is refreshed as after a pick.
    if (nCtrlId == kOsobaVice)
        nCtrlId = kPickOsoby;
    else if (nCtrlId == kUsuOrgVice)
        nCtrlId = kPickUsuOrg;
    // The base exchange runs first with the mapped id, and its result is what the caller gets,
    // whether or not a person is taken over afterwards.
    const bool exchanged = CEntityForm::ExchangeSingleControl(nCtrlId, pValue, bSave, pSource);
    auto* picked = dynamic_cast<CRsOsoby*>(pValue);
    // Only a person moving into the form is taken over: the cast rules out other recordsets, bSave
    // rules out the opposite direction, and a record must exist to receive him.
    if (nCtrlId == kPickOsoby && picked && !bSave && GetRecordset())
        TakePerson(*picked);
    return exchanged;
}

void CZpridentForm::TakePerson(CRsOsoby& picked)
{
    // The person's names and identifier, and his organisation as the processor's.
    const QString orgName = QelRowText(picked.m_pOrg, QStringLiteral("NazOrg"));
    // Each row pairs a control with the recordset and column behind it, so that the loop writes
    // the same text to both and the screen cannot differ from the record.
    const struct
    {
        int id;
        CZyrRecordset* target;
        const char* column;
        QString text;
    } fields[] = {
        {kNazOrg, Record().m_pOrg, "NazOrg", orgName},
        {kPrijmeni, Record().m_pOsobyOdp, "Prijmeni", picked.m_strPrijmeni},
        {kJmeno, Record().m_pOsobyOdp, "Jmeno", picked.m_strJmeno},
        {kIdeOsoby, Record().m_pOsobyOdp, "IdeOsoby", picked.m_strIdeOsoby},
    };
    for (const auto& field : fields) {
        QelSetRowText(field.target, QString::fromLatin1(field.column), field.text);
        // The record is filled even when the control is missing or is not an edit; only the
        // display is skipped then.
        if (auto* edit = dynamic_cast<CZyrEdit*>(GetControl(field.id)))
            edit->setText(field.text);
    }
    // The processor's organisation becomes the person's, found by its key and GUID.
    Record().m_pOrg->m_nOrg = picked.m_nOrg;
    // The key comes from the person's own row, but the GUID only from his joined organisation, so
    // without that join it becomes empty.
    Record().m_pOrg->m_gOrg = picked.m_pOrg ? picked.m_pOrg->m_gOrg : QString();
    Record().m_pOsobyOdp->m_nOsoby = picked.m_nOsoby;
    // Keeps the person's joined organisation in step with the processor's. After picking someone
    // from organisation 12, both hold key 12 and the same name.
    if (CRsOrg* personOrg = Record().m_pOsobyOdp->m_pOrg) {
        QelSetRowText(personOrg, QStringLiteral("NazOrg"), orgName);
        personOrg->m_nOrg = picked.m_nOrg;
    }
}

bool CZpridentForm::OnCommand(int nId, qintptr argument)
{
    switch (nId) {
    case kNoveSpojeni:
        // The contact list carries out the command as its own "new", so PrepareRecord must have
        // created the list.
        return ZyrSendCommand(m_pContactsList, kCmdNew);
    case kOsobaVice:
        // When saving does not succeed the command still counts as handled, and the person's form
        // stays closed, so the unfinished edit remains in front of the user.
        if (!SaveIfEditing())
            return true;
        if (!GetRecordset())
            return true;
        // Set before the person's form opens, so that the context already holds the processor's
        // organisation when that form starts.
        QelGetParam()->SetCurOrg(Record().m_nOrg);
        // Without a surname there is nobody to show and nothing opens. The button's id goes along,
        // and ExchangeSingleControl treats it on return like a pick.
        if (Record().m_pOsobyOdp && !ControlText(kPrijmeni).isEmpty())
            OpenLinkedWithSet(kTplOsobyForm, kOsobaVice, Record().m_pOsobyOdp);
        return true;
    default:
        // The authority's button needs no case here, because its declaration already names the
        // template to open and the field it belongs to.
        return CEntityForm::OnCommand(nId, argument);
    }
}
