#include "registers/persons/view/addressbook/OsobyForm.h"

#include "codelists/RsCzNuts.h"
#include "codelists/RsOrp.h"
#include "codelists/view/municipalities/OrpCb.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/recordset/ZyrLookupPolicy.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/controls/ZyrBoundEdit.h"
#include "framework/ui/controls/ZyrComboBox.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/controls/ZyrRadio.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "product/core/QelHigherTables.h"
#include "product/core/QelParam.h"
#include "product/core/RsTypyBranch.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/bases/CodeListForm.h"
#include "product/entity/fields/FixedTextCb.h"
#include "product/entity/fields/NazTypuCb.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/organisations/RsFunkce.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/organisations/RsSpoje.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"
#include "registers/organisations/view/addressbook/OrgEd.h"
#include "registers/organisations/view/addresses/AdresyEd.h"
#include "registers/organisations/view/contacts/JmenoEd.h"
#include "registers/organisations/view/contacts/SpojeList.h"
#include "registers/persons/RsOsobyFunkce.h"
#include "registers/persons/TrChangeFunkceOso.h"
#include "registers/persons/view/PersonsCaptionIds.h"
#include "registers/persons/view/PersonsControlIds.h"
#include "registers/persons/view/PersonsTemplateIds.h"
#include "registers/persons/view/functions/OsobyFunkceList.h"
#include "registers/persons/view/functions/QelEditMemberPersons.h"

#include <QTabWidget>

namespace {

using L = EZyrControlLink;
constexpr int contacts = 0;
constexpr int functions = 1;

constexpr char kDuplicatePerson[] = "Pro dané jméno a příjmení je v databázi již osoba uvedena!\nPřejete si ji přesto "
                                    "uložit pod jiným identifikačním číslem ?";

// The key of a stored row of the recordset that the conditions select; 0 when none does.
template <typename Rs> long StoredKey(CZyrDatabase* database, std::initializer_list<QString> conditions)
{
    Rs rows(database);
    rows.InitializeWithoutLookups();
    for (const QString& condition : conditions)
        rows.AddFilter(condition);
    return rows.Open() && !rows.IsEOF() ? rows.GetKey() : 0;
}

QWidget* ReadOnlyField(const CZyrControlDecl& declaration)
{
    auto* edit = new CZyrEdit(declaration.column);
    edit->SetEditable(false);
    return edit;
}

QWidget* PohlaviField(const CZyrControlDecl&)
{
    return new CPohlaviBt;
}

// Each address: its lookup's alias and the aliases its municipality, district and region take
// on this form, where both addresses are joined at once.
struct SAddress
{
    CZyrLookup<CRsAdresy> CRsOsoby::*lookup;
    const char* orp;
    const char* kraj;
    const char* okres;
};

constexpr SAddress kAddresses[] = {
    {&CRsOsoby::m_pAdresyTrv, "OrpTrv", "KrajTrv", "OkresTrv"},
    {&CRsOsoby::m_pAdresyPrech, "OrpPrech", "KrajPrech", "OkresPrech"},
};

} // namespace

COsobyForm::COsobyForm()
    : CEntityForm(
          {.templateId = kTplOsobyForm,
           .newTemplateId = kTplOsobyFormAdd,
           .focusId = kTitulPred,
           .controls =
               {
                   {.id = kNazOrg,
                    .field = QelField<QE::NazOrg>,
                    .column = "Org.NazOrg",
                    .label = "Organizace:",
                    .required = kCapNazOrg,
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
                   {.id = kTitulPred, .field = QelField<QE::TitulPred>, .column = "TitulPred", .label = "Titul před:"},
                   {.id = kJmeno, .field = QelField<QE::Jmeno>, .column = "Jmeno", .label = "Jméno:"},
                   {.id = kPrijmeni,
                    .field = QelField<QE::Prijmeni>,
                    .column = "Prijmeni",
                    .label = "Příjmení:",
                    .required = kCapPrijmeni,
                    .row = kJmeno,
                    .resize = EZyrResize::Right},
                   {.id = kTitulZa,
                    .field = QelField<QE::TitulZa>,
                    .column = "TitulZa",
                    .label = "Titul za:",
                    .row = kTitulPred},
                   {.id = kIdeOsoby, .field = QelField<QE::IdeOsoby>, .column = "IdeOsoby", .label = "Ident.osoby:"},
                   {.id = kDatNarozeni,
                    .field = ZyrDateField,
                    .column = "DatNarozeni",
                    .label = "Datum narození:",
                    .row = kIdeOsoby},
                   {.id = kOrgKontakt,
                    .field = QelField<QF::OrgKontakt>,
                    .column = "OrgKontakt",
                    .label = "Pořadí kontaktu:",
                    .row = kIdeOsoby},

                   {.id = kUliceTrv,
                    .field = QelField<QE::Ulice>,
                    .column = "AdresyTrv.Ulice",
                    .label = "Ulice:",
                    .group = kGrpTrv},
                   {.id = kPscTrv,
                    .field = QelField<QE::PSC>,
                    .column = "AdresyTrv.PSC",
                    .label = "PSČ:",
                    .group = kGrpTrv},
                   {.id = kMistoTrv,
                    .field = QelField<QE::Misto>,
                    .column = "AdresyTrv.Misto",
                    .label = "Obec:",
                    .group = kGrpTrv},
                   {.id = kHledatTrv,
                    .field = ZyrCommandButtonField,
                    .label = "...",
                    .group = kGrpTrv,
                    .row = kMistoTrv},
                   {.id = kNazOrpTrv,
                    .field = QelField<QS::NazOrp>,
                    .column = "OrpTrv.NazOrp",
                    .label = "Obec s r.p.:",
                    .group = kGrpTrv,
                    .shown = QelShownOutsideTpkvEdition},
                   {.id = kOkresTrv,
                    .field = ReadOnlyField,
                    .column = "OkresTrv.NazCzNuts",
                    .label = "Okres:",
                    .group = kGrpTrv,
                    .follows = kNazOrpTrv,
                    .link = L::Dependent,
                    .shown = QelShownOutsideTpkvEdition},
                   {.id = kKrajTrv,
                    .field = ReadOnlyField,
                    .column = "KrajTrv.NazCzNuts",
                    .label = "Kraj:",
                    .group = kGrpTrv,
                    .follows = kNazOrpTrv,
                    .link = L::Dependent,
                    .shown = QelShownOutsideTpkvEdition},

                   {.id = kUlicePrech,
                    .field = QelField<QE::Ulice>,
                    .column = "AdresyPrech.Ulice",
                    .label = "Ulice:",
                    .group = kGrpPrech},
                   {.id = kPscPrech,
                    .field = QelField<QE::PSC>,
                    .column = "AdresyPrech.PSC",
                    .label = "PSČ:",
                    .group = kGrpPrech},
                   {.id = kMistoPrech,
                    .field = QelField<QE::Misto>,
                    .column = "AdresyPrech.Misto",
                    .label = "Obec:",
                    .group = kGrpPrech},
                   {.id = kHledatPrech,
                    .field = ZyrCommandButtonField,
                    .label = "...",
                    .group = kGrpPrech,
                    .row = kMistoPrech},
                   {.id = kNazOrpPrech,
                    .field = QelField<QS::NazOrp>,
                    .column = "OrpPrech.NazOrp",
                    .label = "Obec s r.p.:",
                    .group = kGrpPrech,
                    .shown = QelShownOutsideTpkvEdition},
                   {.id = kDetach,
                    .field = ReadOnlyField,
                    .column = "OkresPrech.NazCzNuts",
                    .label = "Okres:",
                    .group = kGrpPrech,
                    .follows = kNazOrpPrech,
                    .link = L::Dependent,
                    .shown = QelShownOutsideTpkvEdition},
                   {.id = kKrajPrech,
                    .field = ReadOnlyField,
                    .column = "KrajPrech.NazCzNuts",
                    .label = "Kraj:",
                    .group = kGrpPrech,
                    .follows = kNazOrpPrech,
                    .link = L::Dependent,
                    .shown = QelShownOutsideTpkvEdition},

                   {.id = kPoznOsoby,
                    .field = ZyrEditField,
                    .column = "PoznOsoby",
                    .label = "Poznámka:",
                    .group = kGrpDalsi},
                   {.id = kMistnost,
                    .field = ZyrEditField,
                    .column = "Mistnost",
                    .label = "Mistnost:",
                    .group = kGrpDalsi},
                   {.id = kPoznCovidPass,
                    .field = ZyrEditField,
                    .column = "PoznCovidPass",
                    .label = "Poznámka ke CovidPassu:",
                    .group = kGrpDalsi,
                    .shown = QelShownOutsideTpkvEdition},
                   {.id = kMistnostZkpn,
                    .field = ZyrEditField,
                    .column = "MistnostZkpn",
                    .label = "Místnost ZKPN:",
                    .group = kGrpDalsi,
                    .shown = QelShownOutsideTpkvEdition},
                   {.id = kPocetDeti,
                    .field = ZyrEditField,
                    .column = "PocetDeti",
                    .label = "Počet dětí do 15 let:",
                    .group = kGrpDalsi,
                    .shown = ZyrNeverShown},
                   {.id = kPohlavi, .field = PohlaviField, .label = "Muž", .group = kGrpDalsi, .shown = ZyrNeverShown},
                   {.id = kPohlavi + 1,
                    .field = ZyrFieldOf<CZyrRadio>,
                    .label = "Žena",
                    .group = kGrpDalsi,
                    .shown = ZyrNeverShown},
                   {.id = kJeVojak,
                    .field = ZyrCheckField,
                    .column = "JeVojak",
                    .label = "Je vojákem?",
                    .group = kGrpDalsi,
                    .row = kKodBezpProv,
                    .shown = ZyrNeverShown},
                   {.id = kJeStatutar,
                    .field = ZyrCheckField,
                    .column = "JeStatutar",
                    .label = "Je statutárním orgánem?",
                    .group = kGrpDalsi},
                   {.id = kJeOdpZdrojeProstr,
                    .field = ZyrCheckField,
                    .column = "JeOdpZdrojeProstr",
                    .label = "Je odpovědná za zdroje prostředků ?",
                    .group = kGrpDalsi,
                    .row = kJeStatutar},
                   {.id = kKodBezpProv,
                    .field = ZyrDisabledCheckField,
                    .column = "JeRaDevi",
                    .label = "RAdevi?",
                    .group = kGrpDalsi,
                    .shown = QelShownOutsideTpkvEdition},
                   {.id = kJeCovidPass,
                    .field = ZyrCheckField,
                    .column = "JeCovidPass",
                    .label = "CovidPass?",
                    .group = kGrpDalsi,
                    .row = kKodBezpProv,
                    .shown = QelShownOutsideTpkvEdition},
                   {.id = kKvalifikace, .field = ZyrCommandButtonField, .label = "Kvalifikace", .group = kGrpDalsi},
                   {.id = kBezpOpravneni,
                    .field = ZyrCommandButtonField,
                    .label = "Bezpečnostní oprávnění",
                    .group = kGrpDalsi,
                    .row = kKvalifikace,
                    .shown = QelShownOutsideTpkvEdition},
                   {.id = kVojenskeUdaje,
                    .field = ZyrCommandButtonField,
                    .label = "Vojenské údaje",
                    .group = kGrpDalsi,
                    .row = kKvalifikace,
                    .shown = ZyrNeverShown},
                   {.id = kOdstranitSily,
                    .field = ZyrCommandButtonField,
                    .label = "Zdroje sil osoby",
                    .group = kGrpDalsi,
                    .row = kKvalifikace},

                   {.id = kTypSpoje,
                    .field = QelField<QS::NazTypuSpoje>,
                    .column = "Spoje.nTypuSpoje",
                    .label = "Typ spojení:",
                    .tab = contacts},
                   {.id = kKodSpoje,
                    .field = QelField<QE::KodSpoje>,
                    .column = "Spoje.KodSpoje",
                    .label = "Spojení:",
                    .tab = contacts,
                    .row = kTypSpoje},
                   {.id = kPopisSpoje,
                    .field = QelField<QE::PopisSpoje>,
                    .column = "Spoje.PopisSpoje",
                    .label = "Název/pozn.:",
                    .tab = contacts,
                    .row = kTypSpoje},
                   {.id = kPorCisSpoje,
                    .field = ZyrLongField,
                    .column = "Spoje.PorCisSpoje",
                    .label = "Pořadí:",
                    .tab = contacts,
                    .row = kTypSpoje},
                   {.id = kJeHlavni,
                    .field = ZyrCheckField,
                    .column = "Spoje.JeHlavni",
                    .label = "Hlavní?",
                    .tab = contacts},
                   {.id = kJeAdresyTrv,
                    .field = ZyrCheckField,
                    .column = "Spoje.JeAdresyTrv",
                    .label = "K trv.adrese?",
                    .tab = contacts,
                    .row = kJeHlavni},
                   {.id = kJeAdresyPrech,
                    .field = ZyrCheckField,
                    .column = "Spoje.JeAdresyPrech",
                    .label = "K přech.adrese?",
                    .tab = contacts,
                    .row = kJeHlavni},
                   {.id = kJeKrizovy,
                    .field = ZyrCheckField,
                    .column = "Spoje.JeKrizovy",
                    .label = "Krizové?",
                    .tab = contacts,
                    .row = kJeHlavni},
                   {.id = kJeEmailVyr,
                    .field = ZyrCheckField,
                    .column = "Spoje.JeEvak",
                    .label = "Evakuační?",
                    .tab = contacts,
                    .row = kJeHlavni},
                   {.id = kJeZkpn,
                    .field = ZyrCheckField,
                    .column = "Spoje.JeZkpn",
                    .label = "ZKPN?",
                    .tab = contacts,
                    .row = kJeHlavni},
                   {.id = kNoveSpojeni, .field = ZyrCommandButtonField, .label = "Nové spojení", .tab = contacts},
                   {.id = kSpojeList, .field = ZyrListPlaceField, .tab = contacts},

                   {.id = kNazOrgStrukt,
                    .field = QelField<QE::NazOrgStrukt>,
                    .column = "OrgStrukt.NazOrgStrukt",
                    .label = "Název org. jednotky:",
                    .tab = functions,
                    .follows = kNazOrg,
                    .link = L::Linked,
                    .condition = kNazOrg},
                   {.id = kPickOrgStrukt,
                    .field = ZyrCommandButtonField,
                    .label = "...",
                    .tab = functions,
                    .row = kNazOrgStrukt,
                    .picks = kNazOrgStrukt},
                   {.id = kOrgStruktVice,
                    .field = ZyrCommandButtonField,
                    .label = "O org. struktuře více",
                    .tab = functions,
                    .row = kNazOrgStrukt},
                   {.id = kNazFunkce,
                    .field = QelField<QE::NazFunkce>,
                    .column = "Funkce.NazFunkce",
                    .label = "Název funkce:",
                    .tab = functions,
                    .follows = kNazOrgStrukt,
                    .link = L::Dependent,
                    .condition = kNazOrgStrukt},
                   {.id = kPickFunkce,
                    .field = ZyrCommandButtonField,
                    .label = "...",
                    .tab = functions,
                    .row = kNazFunkce,
                    .picks = kNazFunkce},
                   {.id = kDatZacFunkce,
                    .field = ZyrDateField,
                    .column = "OsobyFunkce.DatZacFunkce",
                    .label = "Začátek funkce:",
                    .tab = functions,
                    .shown = ZyrNeverShown},
                   {.id = kDatKonFunkce,
                    .field = ZyrDateField,
                    .column = "OsobyFunkce.DatKonFunkce",
                    .label = "Konec funkce:",
                    .tab = functions,
                    .shown = ZyrNeverShown},
                   {.id = kFunkceJeHlavni,
                    .field = ZyrCheckField,
                    .column = "OsobyFunkce.JeHlavni",
                    .label = "Hlavní?",
                    .tab = functions,
                    .row = kNazFunkce},
                   {.id = kNovaFunkce, .field = ZyrCommandButtonField, .label = "Nová funkce", .tab = functions},
                   {.id = kZdrojeSil,
                    .field = ZyrCommandButtonField,
                    .label = "Zdroje sil na funkci",
                    .tab = functions,
                    .row = kNovaFunkce},
                   {.id = kZdrojeProstredku,
                    .field = ZyrCommandButtonField,
                    .label = "Převzít zdroje sil",
                    .tab = functions,
                    .row = kNovaFunkce},
                   {.id = kFunkceList, .field = ZyrListPlaceField, .tab = functions},
               },
           .groups = {{.id = kGrpTrv, .caption = "Trvalé bydliště"},
                      {.id = kGrpPrech, .caption = "Přech. bydliště"},
                      {.id = kGrpDalsi, .caption = "Další údaje", .resize = EZyrResize::Right}},
           .tabs = {{.captionId = kCapTabSpojeniNaOsobu, .caption = "Spojení na osobu"},
                    {.captionId = kCapTabFunkceVOrgStrukture, .caption = "Funkce v organizační struktuře"}},
           // The groups stand side by side, so that the form fits the screen.
           .columns = {{kGrpTrv, kGrpPrech}, {kGrpDalsi}}})
{
    auto* organisation = dynamic_cast<CZyrBoundEdit*>(GetControl(kNazOrg));
    organisation->SetEditableOnlyNew(true);
    if (auto* unit = dynamic_cast<CNazOrgStruktEd*>(GetControl(kNazOrgStrukt)))
        unit->m_bSuperior = true;
    // A unit or function that the register lacks is refused as it is left, never added.
    for (const int id : {kNazOrgStrukt, kNazFunkce}) {
        if (auto* edit = dynamic_cast<CZyrBoundEdit*>(GetControl(id)))
            edit->SetCodeListOnly(true);
    }
    if (auto* surname = dynamic_cast<CPrijmeniEd*>(GetControl(kPrijmeni)))
        surname->m_pOrgNameEdit = dynamic_cast<CZyrEdit*>(organisation);
}

bool COsobyForm::HasContextOrg() const
{
    return ZyrIsSetKey(m_context.CurOrg);
}

bool COsobyForm::PrepareRecord(CRsOsoby& person)
{
    CZyrDatabase* database = person.GetDatabase();
    person.Initialize();
    person.m_pOrg->SetUsed();
    for (const SAddress& address : kAddresses) {
        CRsAdresy* lookup = person.*address.lookup;
        lookup->SetUsed();
        lookup->Initialize();
        CRsOrp* orp = lookup->m_pOrp;
        orp->SetUsed();
        orp->Initialize();
        orp->SetSourceName(QString::fromLatin1(address.orp));
        // The district and region are shown, never written.
        CRsCzNuts3* kraj = orp->m_pCzNuts3;
        CRsCzNuts4* okres = orp->m_pCzNuts4;
        for (CZyrRecordset* part : {static_cast<CZyrRecordset*>(kraj), static_cast<CZyrRecordset*>(okres)}) {
            part->SetUsed();
            part->SetReadOnly(true);
        }
        kraj->SetSourceName(QString::fromLatin1(address.kraj));
        okres->SetSourceName(QString::fromLatin1(address.okres));
    }

    // A new person of the context organisation starts with its name.
    if (HasContextOrg()) {
        CRsOrg org(database);
        org.InitializeWithoutLookups();
        org.SetKeyFilter(m_context.CurOrg);
        if (!org.Open() || org.IsEOF())
            return false;
        person.m_pOrg->SetPresetName(org.m_strNazOrg);
        org.Close();
    }

    auto* contacts = person.AddChild(QStringLiteral("nOsoby"), QStringLiteral("Spoje_nOsoby_Mf"),
                                     std::make_unique<CRsSpoje>(database));
    auto contact = std::make_unique<CRsSpoje>(database);
    contact->Initialize();
    long* contactOwner = &contact->m_nOsoby;
    m_pContactRow = person.AddSubRecord(contacts, std::move(contact), contactOwner, kKodSpoje);
    m_pContactsList = new CSpojeList(contacts);
    AddDetailList(m_pContactsList)->EmbedInForm(kSpojeList);

    auto* held = person.AddChild(QStringLiteral("nOsoby"), QStringLiteral("OsobyFunkce_nOsoby_Mf"),
                                 std::make_unique<CRsOsobyFunkce>(database));
    auto function = std::make_unique<CRsOsobyFunkce>(database);
    function->Initialize();
    function->m_pFunkce->SetUsed();
    function->m_pFunkce->Initialize();
    function->m_pFunkce->m_pOrgStrukt->SetUsed();
    function->m_pFunkce->m_pOrgStrukt->Initialize();
    function->m_pFunkce->m_pOrgStrukt->m_pOrg->SetUsed();
    // The unit is found under its organisation's root. A function row names a unit and a function of the register:
    // the form makes neither.
    function->m_pFunkce->m_pOrgStrukt->SetAutoRootUnit(true);
    function->m_pFunkce->SetLookupPolicy(EZyrLookupPolicy::Find);
    function->m_pFunkce->m_pOrgStrukt->SetLookupPolicy(EZyrLookupPolicy::Find);
    long* functionOwner = &function->m_nOsoby;
    m_pFunctionRow = person.AddSubRecord(held, std::move(function), functionOwner, kNazOrgStrukt);
    m_pFunctionsList = new COsobyFunkceList(held);
    AddDetailList(m_pFunctionsList)->EmbedInForm(kFunkceList);
    return true;
}

void COsobyForm::OnInitialUpdate()
{
    if (QTabWidget* tabs = GetTabs())
        QObject::connect(tabs, &QTabWidget::currentChanged, this, [this] { UpdateControlStates(); });
    CEntityForm::OnInitialUpdate();
    if (!HasContextOrg())
        if (QWidget* organisation = GetControl(kNazOrg); organisation && GetState() == kNew)
            organisation->setFocus(Qt::OtherFocusReason);
}

QString COsobyForm::ControlText(int nId) const
{
    return ZyrGetWindowText(GetControl(nId));
}

bool COsobyForm::IsFunctionRowEmpty() const
{
    return ControlText(kNazOrgStrukt).isEmpty() && ControlText(kNazFunkce).isEmpty() &&
           !(m_pFunctionRow && m_pFunctionRow->m_strJeHlavni == QLatin1String("A")) &&
           ControlText(kDatZacFunkce).isEmpty() && ControlText(kDatKonFunkce).isEmpty();
}

void COsobyForm::DoDataExchange(CDataExchange* pDX)
{
    // The contact's value is refused as blanks only, but may stay empty.
    const QString contact = ControlText(kKodSpoje);
    CEntityForm::DoDataExchange(pDX);
    if (!pDX->m_bSaveAndValidate || IsSingleControlExchange())
        return;
    if (!contact.isEmpty())
        DDV_Required(pDX, contact, kCapKodSpoje, GetControl(kKodSpoje));
    if (!IsFunctionRowEmpty()) {
        DDV_Required(pDX, ControlText(kNazOrgStrukt), kCapNazOrgStrukt, GetControl(kNazOrgStrukt));
        DDV_Required(pDX, ControlText(kNazFunkce), kCapNazFunkce, GetControl(kNazFunkce));
    }
}

bool COsobyForm::HasNamesake() const
{
    CRsOsoby& record = Record();
    CRsOsoby others(record.GetDatabase());
    others.Initialize();
    others.m_pOrg->SetUsed();
    others.m_pOrg->Initialize();
    // The organisation's name is compared in the join; only the keys are read.
    others.SetMultiFetch(5, QStringLiteral("Osoby.nOsoby"));
    const auto names = [](const QString& column, const QString& text) {
        return text.isEmpty() ? column + QStringLiteral(" IS NULL") : SqlTextEquals(column, text);
    };
    // A new person belongs to this node once saved.
    const long node = ZyrIsSetKey(record.m_nUzlu) ? record.m_nUzlu : record.GetOwnNode();
    QString filter = SqlKeyTerm(QStringLiteral("Osoby.nUzlu"), QLatin1StringView("="), node);
    filter = SqlAnd(filter, names(QStringLiteral("Org.NazOrg"), record.m_pOrg->m_strNazOrg));
    filter = SqlAnd(filter, names(QStringLiteral("Osoby.Prijmeni"), record.m_strPrijmeni));
    filter = SqlAnd(filter, names(QStringLiteral("Osoby.Jmeno"), record.m_strJmeno));
    if (GetState() != kNew && ZyrIsSetKey(record.m_nOsoby))
        filter = SqlAnd(filter, SqlKeyTerm(QStringLiteral("Osoby.nOsoby"), QLatin1StringView("<>"), record.m_nOsoby));
    others.SetFilter(filter);
    if (!others.Open())
        return false;
    const bool found = !others.IsEOF();
    others.Close();
    return found;
}

bool COsobyForm::ValidateRecord()
{
    if (!CEntityForm::ValidateRecord())
        return false;
    // The unit is looked up within the person's organisation.
    if (m_pFunctionRow) {
        CRsOrgStrukt* unit = m_pFunctionRow->m_pFunkce->m_pOrgStrukt;
        unit->m_pOrg->m_strNazOrg = unit->m_strNazOrgStrukt.isEmpty() ? QString() : ControlText(kNazOrg);
    }
    if (!FunctionRowIsStored())
        return false;
    return !HasNamesake() ||
           ZyrAsk(EZyrMessage::Question, QString::fromUtf8(kDuplicatePerson), EZyrButtons::YesNo) == EZyrAnswer::Yes;
}

bool COsobyForm::FunctionRowIsStored() const
{
    if (IsFunctionRowEmpty())
        return true;
    CZyrDatabase* database = Record().GetDatabase();
    const long node = Record().m_nUzlu;
    const long organisation =
        StoredKey<CRsOrg>(database, {SqlKeyTerm(QStringLiteral("nUzlu"), QLatin1StringView(" = "), node),
                                     SqlTextEquals(QStringLiteral("NazOrg"), ControlText(kNazOrg))});
    const long unit = organisation == 0
                          ? 0
                          : StoredKey<CRsOrgStrukt>(
                                database, {SqlKeyTerm(QStringLiteral("nOrg"), QLatin1StringView(" = "), organisation),
                                           SqlTextEquals(QStringLiteral("NazOrgStrukt"), ControlText(kNazOrgStrukt))});
    const long function =
        unit == 0
            ? 0
            : StoredKey<CRsFunkce>(database, {SqlKeyTerm(QStringLiteral("nOrgStrukt"), QLatin1StringView(" = "), unit),
                                              SqlTextEquals(QStringLiteral("NazFunkce"), ControlText(kNazFunkce))});
    if (function != 0)
        return true;
    const int refused = unit == 0 ? kNazOrgStrukt : kNazFunkce;
    ZyrWarn(ZyrUiFormatString(kStrNotInCodeList, ZyrFieldName(GetControl(refused)), ControlText(refused)));
    return false;
}

void COsobyForm::OnBeginEdit()
{
    CEntityForm::OnBeginEdit();
    // A contact being added shows its type again when the combo lost its text.
    auto* type = dynamic_cast<CZyrComboBox*>(GetControl(kTypSpoje));
    if (type && m_pContactRow && m_pContactRow->IsAdding() && type->currentText().isEmpty())
        type->UpdateValue(false);
}

void COsobyForm::SelectReportTemplate()
{
    SetReportTemplateId(kRptOsobyFormReport);
}

void COsobyForm::OpenDocument(int nTemplateId, CZyrParamCreate* pParam)
{
    if (CQelParam* param = QelGetParam())
        param->SetCurOrg(m_context.CurOrg);
    CEntityForm::OpenDocument(nTemplateId, pParam);
}

void COsobyForm::UpdateControlStates()
{
    CEntityForm::UpdateControlStates();
    const bool contextOrg = HasContextOrg();
    ChangeControlEditable(kNazOrg, !contextOrg);
    for (const int id : {kOrgVice, kPickOrg})
        ZyrShowControl(GetControl(id), !contextOrg);
    // Another node's person takes no contact here, as none of its other data.
    if (QWidget* newContact = GetControl(kNoveSpojeni))
        newContact->setEnabled(!GetRecordset() || GetRecordset()->IsOwnRow());
}

bool COsobyForm::NeedsCodeListCheck(int nCtrlId)
{
    switch (nCtrlId) {
    case kNazOrg:
    case kNazOrgStrukt:
    case kNazFunkce:
        return !ControlText(nCtrlId).isEmpty();
    default:
        return false;
    }
}

void COsobyForm::TakeOverForceResources()
{
    if (!SaveIfEditing())
        return;
    const long person = GetRecordset() ? Record().m_nOsoby : 0;
    const long function = m_pFunctionRow && m_pFunctionsList->GetCurrentRow() >= 0 ? m_pFunctionRow->m_nFunkce : 0;
    if (!ZyrIsSetKey(person) || !ZyrIsSetKey(function))
        return;
    CTrChangeFunkceOso(function, person, this).Execute();
}

void COsobyForm::OpenQualification()
{
    // Only a new person is saved first; the qualification is kept apart from an edit in progress.
    if (GetState() == kNew && !SaveRecord())
        return;
    const long person = GetRecordset() ? Record().m_nOsoby : 0;
    if (!ZyrIsSetKey(person))
        return;
    if (CQelParam* param = QelGetParam())
        param->SetCurOsoby(person);
    OpenTemplate(kTplPopOsobyKvalForm, QString(), false);
}

void COsobyForm::SearchAddress(int nId)
{
    const bool permanent = nId == kHledatTrv;
    const std::pair<int, const char*> parts[] = {
        {permanent ? kUliceTrv : kUlicePrech, "Adresy.Ulice"},
        {permanent ? kPscTrv : kPscPrech, "Adresy.PSC"},
        {permanent ? kMistoTrv : kMistoPrech, "Adresy.Misto"},
    };
    QString filter;
    for (const auto& [id, column] : parts) {
        const QString text = ControlText(id).trimmed().toUpper();
        if (text.isEmpty())
            continue;
        filter = SqlAnd(filter, SqlLikeAnyOf(SqlUpper(QString::fromLatin1(column)), text, EZyrLike::Contains));
    }
    OpenLookup(kTplBudovyList, nId, nullptr, filter, QStringLiteral("Budovy.NazBudovy"));
}

void COsobyForm::OpenForceResources(int nId)
{
    if (!SaveIfEditing())
        return;
    CQelParam* param = QelGetParam();
    if (nId == kZdrojeSil) {
        const long function = m_pFunctionRow && m_pFunctionsList->GetCurrentRow() >= 0 ? m_pFunctionRow->m_nFunkce : 0;
        if (!ZyrIsSetKey(function))
            return;
        param->SetCurFunkce(function);
    } else {
        const long person = Record().m_nOsoby;
        if (!ZyrIsSetKey(person))
            return;
        param->SetCurOsoby(person);
    }
    OpenTemplate(kTplZdrojeSilyList, QString(), false);
}

void COsobyForm::OpenOrgStructure()
{
    if (!SaveIfEditing())
        return;
    // A unit without an organisation leaves the context as it was.
    if (m_pFunctionRow && m_pFunctionsList->GetCurrentRow() >= 0) {
        const long org = m_pFunctionRow->m_pFunkce->m_pOrgStrukt->m_nOrg;
        if (ZyrIsSetKey(org))
            m_context.CurOrg = org;
    }
    UpdateControlStates();
    OpenTemplate(kTplOrgStruktTreeOrg, QString(), false);
}

bool COsobyForm::TakesOrganisation() const
{
    return GetState() == kNew && !HasContextOrg();
}

void COsobyForm::TakeUnit(long nOrgStrukt)
{
    auto* edit = dynamic_cast<CZyrBoundEdit*>(GetControl(kNazOrgStrukt));
    if (!edit || !ZyrIsSetKey(nOrgStrukt))
        return;
    CRsOrgStrukt unit(Record().GetDatabase());
    unit.InitializeWithoutLookups();
    unit.SetKeyFilter(nOrgStrukt);
    if (!unit.Open() || unit.IsEOF())
        return;
    if (TakesOrganisation() && ZyrIsSetKey(unit.m_nOrg)) {
        CRsOrg org(Record().GetDatabase());
        org.InitializeWithoutLookups();
        org.SetKeyFilter(unit.m_nOrg);
        if (org.Open() && !org.IsEOF())
            CEntityForm::ExchangeSingleControl(kPickOrg, &org, false, Record().m_pOrg);
    }
    CEntityForm::ExchangeSingleControl(kPickOrgStrukt, &unit, false, edit->GetRecordset());
}

void COsobyForm::TakeAddress(int nId, long nBudovy)
{
    // The buildings are a table of a module above this one: the address is read by the key the building holds.
    CZyrDatabase* db = Record().GetDatabase();
    const std::vector<long> keys =
        QelReadRowKeys(db, QStringLiteral("CRsBudovy"), nBudovy, {QStringLiteral("nAdresy")});
    if (keys.empty())
        return;
    CRsAdresy address(db);
    address.InitializeWithoutLookups();
    address.SetKeyFilter(keys[0]);
    if (!address.Open())
        return;
    const bool found = !address.IsEOF();
    const bool permanent = nId == kHledatTrv;
    const std::pair<int, QString> parts[] = {
        {permanent ? kUliceTrv : kUlicePrech, found ? address.m_strUlice : QString()},
        {permanent ? kPscTrv : kPscPrech, found ? address.m_strPSC : QString()},
        {permanent ? kMistoTrv : kMistoPrech, found ? address.m_strMisto : QString()},
    };
    for (const auto& [id, text] : parts) {
        if (auto* edit = dynamic_cast<CZyrEdit*>(GetControl(id)))
            edit->setText(text);
    }
}

bool COsobyForm::ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource)
{
    if (bSave || !pValue || !GetRecordset())
        return CEntityForm::ExchangeSingleControl(nCtrlId, pValue, bSave, pSource);
    switch (nCtrlId) {
    case kPickOrg:
    case kOrgVice:
        // The organisation of a saved person is fixed.
        return TakesOrganisation() && CEntityForm::ExchangeSingleControl(kPickOrg, pValue, false, Record().m_pOrg);
    case kPickOrgStrukt:
        if (auto* unit = dynamic_cast<CRsOrgStrukt*>(pValue))
            TakeUnit(unit->m_nOrgStrukt);
        return true;
    case kPickFunkce:
        // The function's unit first: a new unit clears the function that depends on it.
        if (auto* function = dynamic_cast<CRsFunkce*>(pValue))
            TakeUnit(function->m_nOrgStrukt);
        return CEntityForm::ExchangeSingleControl(nCtrlId, pValue, false, pSource);
    case kHledatTrv:
    case kHledatPrech: {
        const bool exchanged = CEntityForm::ExchangeSingleControl(nCtrlId, pValue, false, pSource);
        if (pValue->GetDefaultSQL() == QLatin1String("Budovy") && GetState() != kBrowse)
            TakeAddress(nCtrlId, pValue->GetKey());
        return exchanged;
    }
    default:
        return CEntityForm::ExchangeSingleControl(nCtrlId, pValue, false, pSource);
    }
}

bool COsobyForm::OnCommand(int nId, qintptr argument)
{
    switch (nId) {
    case kOrgStruktVice:
        OpenOrgStructure();
        return true;
    case kZdrojeSil:
    case kOdstranitSily:
        OpenForceResources(nId);
        return true;
    case kNoveSpojeni:
        return ZyrSendCommand(m_pContactsList, kCmdNew);
    case kNovaFunkce:
        return ZyrSendCommand(m_pFunctionsList, kCmdNew);
    case kZdrojeProstredku:
        TakeOverForceResources();
        return true;
    case kKvalifikace:
        OpenQualification();
        return true;
    case kBezpOpravneni:
        OpenLinkedWithOwnSet(kTplOsobyBezpForm);
        return true;
    case kHledatTrv:
    case kHledatPrech:
        SearchAddress(nId);
        return true;
    default:
        return CEntityForm::OnCommand(nId, argument);
    }
}
