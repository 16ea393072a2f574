/*
 * Builds the form of one workplace from a table of controls and prepares the joined records it
 * shows. PrepareRecord switches on the lookups and, on its first run, attaches the hierarchy link
 * and the contact entry, whose recordset also feeds the embedded contact list. Picks pass through
 * ExchangeSingleControl, which refuses a workplace as its own manager and lets TakeBuilding fill
 * what depends on a picked building. Commands that open a list hand over the workplace's key
 * through the shared QelGetParam() object, so the key has to be set there before the list is
 * opened.
 */
#include "registers/sites/view/PracovForm.h"

#include "codelists/RsOrp.h"
#include "codelists/view/classifications/CodeEd.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/controls/ZyrComboBox.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/richtext/ZyrRichEditCtrl.h"
#include "mapengine/objects/MapDataTypes.h"
#include "mapengine/objects/RsShp.h"
#include "mapengine/view/objectfields/NazShpEd.h"
#include "mapengine/view/objectfields/ShowInMap.h"
#include "product/core/RsDoc.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/fields/NazTypuCb.h"
#include "product/entity/fields/QelReadOnlyMember.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsSpoje.h"
#include "registers/organisations/view/addressbook/OrgEd.h"
#include "registers/organisations/view/addresses/AdresyEd.h"
#include "registers/organisations/view/contacts/JmenoEd.h"
#include "registers/persons/view/PersonsTemplateIds.h"
#include "registers/persons/view/addressbook/OsobyListing.h"
#include "registers/sites/RsBudovy.h"
#include "registers/sites/RsPracovStru.h"
#include "registers/sites/view/QelEditMemberSites.h"
#include "registers/sites/view/SitesCaptionIds.h"
#include "registers/sites/view/SitesControlIds.h"
#include "registers/sites/view/SitesTemplateIds.h"
#include "registers/sites/view/SpojePracovList.h"

namespace {

using L = EZyrControlLink;

// The numbers follow the order of the .tabs entries in the constructor, contacts first and
// description second. Reordering those entries without changing these constants would put the
// controls on the wrong page.
constexpr int kContactsTab = 0;
constexpr int kDescriptionTab = 1;

} // namespace

CPracovForm::CPracovForm()
    : CEntityForm({
          .templateId = kTplPracovForm,
          .newTemplateId = kTplPracovFormAdd,
          .focusId = kNazPracov,
          .controls =
              {
                  {.id = kNazPracov,
                   .field = QelField<QE::NazPracov>,
                   .column = "NazPracov",
                   .label = "Název pracoviště:",
                   .required = kCapNazPracov,
                   .group = kZakladni},
                  {.id = kIdePracov,
                   .field = QelField<QE::IdePracov>,
                   .column = "IdePracov",
                   .label = "Ident.:",
                   .group = kZakladni},
                  {.id = kNazPriciny,
                   .field = ZyrEditField,
                   .column = "CharPracov",
                   .label = "Charakteristika:",
                   .group = kZakladni},
                  {.id = kPoznPracov,
                   .field = ZyrEditField,
                   .column = "PoznPracov",
                   .label = "Poznámka:",
                   .group = kZakladni},
                  {.id = kKrizRiz,
                   .field = ZyrCheckField,
                   .column = "JeKrizRiz",
                   .label = "Je pro krizové řízení ?",
                   .group = kZakladni},
                  {.id = kObnova,
                   .field = ZyrCheckField,
                   .column = "JeObnova",
                   .label = "Je pro obnovu ?",
                   .group = kZakladni,
                   .row = kKrizRiz},

                  {.id = kNazBudovy,
                   .field = QelField<QE::NazBudovy>,
                   .column = "Budovy.NazBudovy",
                   .label = "Název budovy (areálu):",
                   .group = kUmisteni},
                  {.id = kPickBudovy,
                   .field = ZyrCommandButtonField,
                   .label = "...",
                   .group = kUmisteni,
                   .row = kNazBudovy,
                   .picks = kNazBudovy},
                  {.id = kBudovaVice,
                   .field = ZyrCommandButtonField,
                   .label = "O budově (areálu) více",
                   .group = kUmisteni,
                   .row = kNazBudovy,
                   .more = {.templateId = kTplBudovyForm, .field = kNazBudovy}},
                  {.id = kUlice,
                   .field = QelReadOnlyMember<QE::Ulice>,
                   .column = "Adresy.Ulice",
                   .label = "Adresa:",
                   .group = kUmisteni},
                  {.id = kPSC,
                   .field = QelReadOnlyMember<QE::PSC>,
                   .column = "Adresy.PSC",
                   .label = "PSČ:",
                   .group = kUmisteni},
                  {.id = kMisto,
                   .field = QelReadOnlyMember<QE::Misto>,
                   .column = "Adresy.Misto",
                   .label = "Obec:",
                   .group = kUmisteni},
                  {.id = kNazOrp,
                   .field = QelReadOnlyMember<QE::NazOrp>,
                   .column = "Orp.NazOrp",
                   .label = "Obec s r.p.:",
                   .group = kUmisteni},
                  {.id = kMistnost,
                   .field = ZyrEditField,
                   .column = "MistnostPracov",
                   .label = "Mistnost:",
                   .group = kUmisteni},
                  {.id = kNazOrgZpr,
                   .field = QelReadOnlyMember<QE::NazOrg>,
                   .column = "Org.NazOrg",
                   .label = "Organizace zpracov.:",
                   .group = kUmisteni},
                  {.id = kOrgVice,
                   .field = ZyrCommandButtonField,
                   .label = "O zpracov. více",
                   .group = kUmisteni,
                   .row = kNazOrgZpr,
                   .more = {.templateId = kTplOrgExtForm, .field = kNazOrgZpr}},
                  {.id = kNazShp,
                   .field = QelField<QE::NazShp>,
                   .column = "Shp.NazShp",
                   .label = "Název map.objektu:",
                   .group = kUmisteni},
                  {.id = kPickShp,
                   .field = ZyrCommandButtonField,
                   .label = "...",
                   .group = kUmisteni,
                   .row = kNazShp,
                   .picks = kNazShp},
                  {.id = kShpVice,
                   .field = ZyrCommandButtonField,
                   .label = "O map.objektu více",
                   .group = kUmisteni,
                   .row = kNazShp,
                   .more = {.templateId = kTplShpForm, .field = kNazShp, .itsNode = true}},
                  {.id = kIdeShp,
                   .field = QelReadOnlyMember<QE::IdeShp>,
                   .column = "Shp.IdeShp",
                   .label = "Ident. map.objektu:",
                   .group = kUmisteni,
                   .follows = kNazShp,
                   .link = L::Dependent},
                  {.id = kCmdShowInMap,
                   .field = ZyrCommandButtonField,
                   .label = "Zobrazit v mapě",
                   .group = kUmisteni,
                   .row = kIdeShp},
                  {.id = kRizikovaMista,
                   .field = ZyrCommandButtonField,
                   .label = "Seznam rizikových míst",
                   .group = kUmisteni,
                   .row = kIdeShp},

                  {.id = kNazPracovVys,
                   .field = QelField<QE::NazPracovVys>,
                   .column = "PracovVys.NazPracov",
                   .label = "Řídící pracoviště:",
                   .group = kRizeni},
                  {.id = kPickPracovVys,
                   .field = ZyrCommandButtonField,
                   .label = "...",
                   .group = kRizeni,
                   .row = kNazPracovVys,
                   .picks = kNazPracovVys},
                  {.id = kPracovVice,
                   .field = ZyrCommandButtonField,
                   .label = "O řídícím pracovišti více",
                   .group = kRizeni,
                   .row = kNazPracovVys,
                   .more = {.templateId = kTplPracovForm, .field = kNazPracovVys}},
                  {.id = kSeznamPracujicich,
                   .field = ZyrCommandButtonField,
                   .label = "Seznam pracujících osob",
                   .group = kRizeni},

                  {.id = kZdrojeSil,
                   .field = ZyrCommandButtonField,
                   .label = "Zdroje sil  na pracovišti",
                   .group = kSilySluzby},
                  {.id = kZdrojeSluzeb,
                   .field = ZyrCommandButtonField,
                   .label = "Zdroje služeb na pracovišti",
                   .group = kSilySluzby,
                   .row = kZdrojeSil},
                  {.id = kPodrizenaPracoviste,
                   .field = ZyrCommandButtonField,
                   .label = "Podřízená pracoviště",
                   .group = kProstory},
                  {.id = kSeznamSkladu,
                   .field = ZyrCommandButtonField,
                   .label = "Podřízené sklady",
                   .group = kProstory,
                   .row = kPodrizenaPracoviste},

                  {.id = kTypSpoje,
                   .field = QelField<QS::NazTypuSpoje>,
                   .column = "SpojeNove.nTypuSpoje",
                   .label = "Typ spojení:",
                   .tab = kContactsTab},
                  {.id = kKodSpoje,
                   .field = QelField<QE::KodSpoje>,
                   .column = "SpojeNove.KodSpoje",
                   .label = "Spojení:",
                   .tab = kContactsTab},
                  {.id = kPopisSpoje,
                   .field = QelField<QE::PopisSpoje>,
                   .column = "SpojeNove.PopisSpoje",
                   .label = "Název/pozn.:",
                   .tab = kContactsTab},
                  {.id = kPorCisSpoje,
                   .field = ZyrLongField,
                   .column = "SpojeNove.PorCisSpoje",
                   .label = "Poř.spoje:",
                   .tab = kContactsTab},
                  {.id = kJeKrizovy,
                   .field = ZyrCheckField,
                   .column = "SpojeNove.JeKrizovy",
                   .label = "Krizové ?",
                   .tab = kContactsTab,
                   .row = kPorCisSpoje},
                  {.id = kNoveSpojeni,
                   .field = ZyrCommandButtonField,
                   .label = "Nové spojení",
                   .tab = kContactsTab,
                   .row = kKodSpoje},
                  {.id = kSpojeList, .field = ZyrListPlaceField, .tab = kContactsTab},

                  {.id = kPopisPracov,
                   .field = ZyrFieldOf<CZyrRichEditCtrl>,
                   .column = "Doc.DataDoc",
                   .tab = kDescriptionTab,
                   .fill = EZyrFill::Page},
              },
          .groups = {{.id = kZakladni, .caption = "Základní údaje"},
                     // The placement, beside the other groups, takes what the frame gains.
                     {.id = kUmisteni, .caption = "Umístění", .resize = EZyrResize::Right},
                     {.id = kRizeni, .caption = "Řízení"},
                     {.id = kSilySluzby, .caption = "Seznam sil a služeb"},
                     {.id = kProstory, .caption = "Řízené prostory"}},
          .tabs = {{.captionId = kCapTabSpojeniPracov, .caption = "Spojení na pracoviště"},
                   {.captionId = kCapTabPopisPracov, .caption = "Popis pracoviště"}},
          // The placement stands beside the rest, so that the form fits the screen.
          .columns = {{kZakladni, kRizeni, kSilySluzby, kProstory}, {kUmisteni}},
      })
{
    SetHasFormatBar();
    // The managing workplace's name shares its row with two buttons: it keeps a short field's room, and the groups
    // beside the placement keep their width.
    if (auto* managing = dynamic_cast<CZyrEdit*>(ZyrFindControl(GetContent(), kNazPracovVys)))
        managing->SetNaturalChars(20);
}

// Switches on the lookups whose columns the control table binds, then attaches the details. It can
// run more than once for a form: the lookup set-up is repeated on each run, while the part after
// the check of m_contacts.contacts is done once.
bool CPracovForm::PrepareRecord(CRsPracov& workplace)
{
    workplace.Initialize();
    workplace.m_pShp->SetUsed();
    workplace.m_pShp->Initialize();
    workplace.m_pShp->SetDefaultMapObjKind(kMapObjPoint);
    CRsBudovy* building = workplace.m_pBudovy;
    building->SetUsed();
    building->Initialize();
    building->m_pOrg->SetUsed();
    building->m_pAdresy->SetUsed();
    building->m_pAdresy->Initialize();
    // The municipality is joined only if the address record has such a lookup; without one the
    // rest of the address is still prepared.
    if (CRsOrp* orp = building->m_pAdresy->m_pOrp) {
        orp->SetUsed();
        orp->Initialize();
    }
    // The building's address and processor are shown; a workplace never writes them.
    building->m_pOrg->SetReadOnly(true);
    building->m_pAdresy->SetReadOnly(true);
    // The rich text control on the description tab is bound to Doc.DataDoc, so the document lookup
    // has to be in use.
    workplace.m_pDocPopPracov->SetUsed();
    // A contacts recordset left by an earlier run shows that the link, the contact entry and the
    // list already exist. Going on would attach a second link and embed a second list in
    // kSpojeList.
    if (m_contacts.contacts)
        return true;
    // The managing workplace is the one the workplace's hierarchy link names, saved with the workplace.
    auto link = std::make_unique<CRsPracovStru>(workplace.GetDatabase());
    // The link is a detail of the workplace, and the managing workplace is in turn a lookup of the
    // link. CNazPracovVysEd climbs the same chain upwards, from the lookup to the link to the
    // workplace, to find out which workplace is being edited.
    link->Initialize();
    CRsPracov* managing = link->m_pPracovVys;
    managing->SetUsed();
    managing->Initialize();
    managing->SetLookupPolicy(EZyrLookupPolicy::Find);
    link->SetLinkOf(*managing);
    // The member's address is taken before the call. Inside one argument list, moving link away
    // and dereferencing it would have no fixed order. The link object stays in place when its
    // unique_ptr is moved, so the address still points to its key member.
    long* linked = &link->m_nPracov;
    workplace.AddDetailWithKeyMember(QStringLiteral("nPracov"), QStringLiteral("PracovPracovStru_nPracov"),
                                     std::move(link), linked);
    // Contacts are joined through their own nPracov member. The returned structure is kept because
    // OnBeginEdit needs it again and because its contacts pointer marks the one-time set-up as
    // done.
    m_contacts = QelAttachContactEntry(workplace, QStringLiteral("nPracov"), QStringLiteral("Spoje_nPracov_Mf"),
                                       &CRsSpoje::m_nPracov, kKodSpoje);
    // The list works on the recordset of the contact entry, not on one of its own, so the row
    // chosen in the list and the contact controls on the tab refer to the same contact.
    m_pContactsList = new CSpojePracovList(m_contacts.contacts);
    AddDetailList(m_pContactsList)->EmbedInForm(kSpojeList);
    return true;
}

// A control that is missing or is not a CZyrBoundEdit reads as an empty text, which
// NeedsCodeListCheck takes as nothing to check.
QString CPracovForm::ControlText(int nId) const
{
    auto* edit = dynamic_cast<CZyrBoundEdit*>(GetControl(nId));
    return edit ? edit->GetText() : QString();
}

// The result serves both as a key and as a yes or no answer. A stored workplace with key 12 gives
// 12; a form without a recordset, a record in the kNew state, and a key that is zero, negative or
// the pseudo-null each give 0.
long CPracovForm::WorkplaceKey() const
{
    if (!GetRecordset() || GetState() == kNew)
        return 0;
    const long key = Record().m_nPracov;
    // The pseudo-null is compared separately, so the result is right whatever the sign of that
    // constant.
    return key > 0 && key != kPseudoNullLong ? key : 0;
}

void CPracovForm::OnBeginEdit()
{
    CEntityForm::OnBeginEdit();
    // The base class begins the edit first; the type of the contact is then shown in its control
    // for the record being edited.
    QelShowContactEntryType(*this, m_contacts, kTypSpoje);
}

// These are the fields where a typed name has to match an existing record. An emptied field needs
// no check, since it names no record to be found.
bool CPracovForm::NeedsCodeListCheck(int nCtrlId)
{
    switch (nCtrlId) {
    case kNazBudovy:
    case kNazShp:
    case kNazPracovVys:
        return !ControlText(nCtrlId).isEmpty();
    default:
        return false;
    }
}

// The steps depend on their order. The control id is first mapped to its target, so that a return
// from a linked form is handled like a pick. The self-reference is refused before the base class
// transfers anything, and the building's dependent fields are filled after the base class has
// handled the pick itself.
bool CPracovForm::ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource)
{
    // Back from a linked form, the field is refreshed as after a pick.
    nCtrlId = MoreAboutTarget(nCtrlId);
    // A workplace never manages itself: picked, or returned by its form, it is refused as its typed name is.
    if (auto* managing = dynamic_cast<CRsPracov*>(pValue);
        nCtrlId == kPickPracovVys && !bSave && managing && WorkplaceKey() && managing->m_nPracov == WorkplaceKey()) {
        // On workplace 12, picking workplace 12 ends here: the user gets the message for a name
        // that is not in the code list, and the focus goes back to the field. On a new workplace
        // WorkplaceKey() is 0, so the comparison is skipped; there is no stored record yet that
        // could be picked as its own manager.
        if (QWidget* field = GetControl(kNazPracovVys)) {
            ZyrWarn(ZyrUiFormatString(kStrNotInCodeList, ZyrFieldName(field), managing->m_strNazPracov));
            field->setFocus(Qt::OtherFocusReason);
        }
        // The base class has not been called at this point, so the refused record is not
        // transferred to the form.
        return false;
    }
    // The result of the base class is what the caller gets. Whether TakeBuilding finds the
    // building afterwards does not change it.
    const bool exchanged = CEntityForm::ExchangeSingleControl(nCtrlId, pValue, bSave, pSource);
    auto* picked = dynamic_cast<CRsBudovy*>(pValue);
    // The key alone is passed on, because the picked recordset may lack the address, municipality
    // or organisation columns that the form shows.
    if (nCtrlId == kPickBudovy && picked && !bSave && GetRecordset())
        TakeBuilding(picked->m_nBudovy);
    return exchanged;
}

// Reads the building again by its key, copies five texts to the form and then proposes the
// building's map object. If the building cannot be opened or has no row, the method returns before
// changing anything. If just the map object is missing, the copied texts stay.
void CPracovForm::TakeBuilding(long nBudovy)
{
    // The building as the form shows it, whichever columns the picker's list joined.
    CRsPracov& workplace = Record();
    CRsBudovy building(workplace.GetDatabase());
    building.Initialize();
    building.m_pOrg->SetUsed();
    building.m_pAdresy->SetUsed();
    building.m_pAdresy->Initialize();
    building.m_pAdresy->m_pOrp->SetUsed();
    building.SetKeyFilter(nBudovy);
    if (!building.Open() || building.IsEOF())
        return;
    CRsBudovy* shown = workplace.m_pBudovy;
    // Each row pairs a control with a column and with the two recordsets the column is copied
    // between. For kNazOrp, the text NazOrp goes from the municipality of the freshly read
    // building to the municipality below the building shown in the form. A new dependent field
    // needs one more row here and its lookup switched on above, or there is nothing to read.
    const struct
    {
        int id;
        CZyrRecordset* target;
        CZyrRecordset* source;
        const char* column;
    } fields[] = {
        {kNazOrgZpr, shown->m_pOrg, building.m_pOrg, "NazOrg"},
        {kUlice, shown->m_pAdresy, building.m_pAdresy, "Ulice"},
        {kPSC, shown->m_pAdresy, building.m_pAdresy, "PSC"},
        {kMisto, shown->m_pAdresy, building.m_pAdresy, "Misto"},
        {kNazOrp, shown->m_pAdresy->m_pOrp, building.m_pAdresy->m_pOrp, "NazOrp"},
    };
    // The text goes to the record as well as to the control, so that the two agree. The
    // organisation and the address were made read-only in PrepareRecord, which keeps these texts
    // for display.
    for (const auto& field : fields) {
        const QString column = QString::fromLatin1(field.column);
        const QString text = QelRowText(field.source, column);
        QelSetRowText(field.target, column, text);
        if (auto* edit = dynamic_cast<CZyrEdit*>(GetControl(field.id)))
            edit->setText(text);
    }
    // The key is copied out before Close, so nothing below reads a member of a closed recordset.
    const long nShp = building.m_nShp;
    building.Close();
    // The building's map object is proposed as the workplace's.
    if (nShp <= 0 || nShp == kPseudoNullLong)
        return;
    // The object is read by its key without its lookups, as the proposal needs the object itself
    // and not the records it refers to.
    CRsShp shape(workplace.GetDatabase());
    shape.InitializeWithoutLookups();
    shape.SetKeyFilter(nShp);
    if (!shape.Open() || shape.IsEOF())
        return;
    // The qualified call goes straight to the base class with the id of the map object's pick
    // button, so the proposed object is transferred as a picked one is, without passing through
    // this class's override again. The object's ident is then written to its own control.
    CEntityForm::ExchangeSingleControl(kPickShp, &shape, false, workplace.m_pShp);
    if (auto* ident = dynamic_cast<CZyrEdit*>(GetControl(kIdeShp)))
        ident->setText(shape.m_strIdeShp);
}

// The opened list learns about the workplace from the shared parameters, not from an argument. The
// value set as CurBudovy is a workplace's key here, and CPracovList accordingly compares its own
// CurBudovy with PracovVys.nPracov.
void CPracovForm::OpenWorkplaceList(int nTemplateId, long nOverviewKind)
{
    const long key = WorkplaceKey();
    // A workplace that is not stored opens no list. A key of 0 would not mean an empty list:
    // CPracovList, for example, sets no filter for 0 and would show workplaces of other managers
    // too.
    if (!key)
        return;
    QelGetParam()->SetCurBudovy(key);
    // Kind 0 is the default and leaves the overview kind as it was; the list of working persons
    // passes 2.
    if (nOverviewKind)
        QelGetParam()->SetOverviewKind(nOverviewKind);
    OpenRelated(nTemplateId, false, nullptr);
}

// Unlike the list commands, this asks just for a recordset and not for a stored key, so it also
// runs on a workplace that has not been saved.
void CPracovForm::ShowInMap()
{
    if (GetRecordset())
        QelShowRecordInMap(*this, Record().m_pShp, Record().m_nShp, kMapDataPracov, Record().GetSourceName());
}

// A command handled here returns true even if WorkplaceKey() is 0 and no list was opened, so the
// base class does not get it as an unknown one. The new contact is the exception, as it returns
// the list's own answer.
bool CPracovForm::OnCommand(int nId, qintptr argument)
{
    switch (nId) {
    case kZdrojeSil:
        OpenWorkplaceList(kTplZdrojeSilyList);
        return true;
    case kZdrojeSluzeb:
        OpenWorkplaceList(kTplZdrojeSluzbyList);
        return true;
    case kPodrizenaPracoviste:
        OpenWorkplaceList(kTplPracovList);
        return true;
    case kSeznamSkladu:
        OpenWorkplaceList(kTplSkladyList);
        return true;
    case kSeznamPracujicich:
        OpenWorkplaceList(kTplOsobyList, 2);
        return true;
    case kCmdShowInMap:
        ShowInMap();
        return true;
    case kRizikovaMista:
        // The risk places of the stored workplace's map object.
        if (const long key = WorkplaceKey()) {
            // The workplace goes through the shared parameter, as in OpenWorkplaceList, while the
            // map object's key is passed directly. Both come from the stored record, hence the
            // test of the key first.
            QelGetParam()->SetCurBudovy(key);
            QelOpenRiskPlaces(*this, Record().m_nShp);
        }
        return true;
    case kNoveSpojeni:
        // The contact list creates the new contact, since it holds the contacts recordset; the
        // form merely forwards the command to it.
        return ZyrSendCommand(m_pContactsList, kCmdNew);
    default:
        return CEntityForm::OnCommand(nId, argument);
    }
}
