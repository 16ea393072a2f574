/*
 * Shows one organisation of the address book on five tabs and opens the records related to it.
 * PrepareRecord joins the address, region, activity and map object and attaches the main contacts
 * and contact persons as read-only details; OnInitialUpdate then binds the person fields to those
 * details. Buttons arrive in OnCommand, which passes the organisation's key through the shared
 * parameter before opening another template. The address search takes a round trip: SearchAddress
 * opens the buildings list, and ExchangeSingleControl copies the picked building's address and map
 * object back into the fields.
 */
#include "registers/organisations/view/addressbook/OrgExtKdForm.h"

#include "codelists/RsCzNuts.h"
#include "codelists/RsOrp.h"
#include "codelists/view/municipalities/OrpCb.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/controls/ZyrComboBox.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "mapengine/objects/MapDataTypes.h"
#include "mapengine/objects/RsShp.h"
#include "mapengine/view/objectfields/NazShpEd.h"
#include "mapengine/view/objectfields/ShowInMap.h"
#include "product/core/QelHigherTables.h"
#include "product/core/ZyrClassRegistry.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/bases/BaseList.h"
#include "product/entity/fields/QelComboBoxMember.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/organisations/RsCinnosti.h"
#include "registers/organisations/RsSpoje.h"
#include "registers/organisations/view/OrganisationsCaptionIds.h"
#include "registers/organisations/view/OrganisationsControlIds.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"
#include "registers/organisations/view/addressbook/IcoEd.h"
#include "registers/organisations/view/addressbook/OrgCb.h"
#include "registers/organisations/view/addressbook/OrgEd.h"
#include "registers/organisations/view/addressbook/OrgViewFields.h"
#include "registers/organisations/view/addresses/AdresyEd.h"
#include "registers/organisations/view/contacts/KontaktEd.h"

namespace {

using L = EZyrControlLink;

// Organisations are shown in the map by the map objects they point to.
constexpr long kMapDataOrg = 0;

// The main contacts are kept in the organisation's contacts view.
QWidget* ShownText(const CZyrControlDecl& declaration)
{
    // Not editable here, because the value belongs to a detail set that this form never writes.
    auto* edit = new CZyrEdit(declaration.column);
    edit->SetEditable(false);
    return edit;
}

// Uses the regular member for the map object's identifier but locks it against typing, as its
// value follows the picked map object.
QWidget* MapObjectIdentField(const CZyrControlDecl& declaration)
{
    CZyrEdit* edit = QelNewMember(QE::IdeShp, declaration.column);
    edit->setReadOnly(true);
    return edit;
}

// The order matches m_persons: index 0 is the first contact person in kKontakt1, index 2 the third
// in kKontakt3.
constexpr int kPersonFields[] = {kKontakt1, kKontakt2, kKontakt3};

// Shown in the PKLT edition only, and outside it only.
bool ShownInPkltEdition(const CZyrRecordView&)
{
    return CBaseList::IsPkltEdition();
}

bool ShownOutsidePkltEdition(const CZyrRecordView&)
{
    return !CBaseList::IsPkltEdition();
}

// Hidden in the TPKV edition, unless it is also the PKLT edition.
bool ShownOutsideTpkvUnlessPklt(const CZyrRecordView& form)
{
    // PKLT is asked first and settles the matter: with both editions on, the field is shown; with
    // TPKV alone, the second test hides it.
    return CBaseList::IsPkltEdition() || QelShownOutsideTpkvEdition(form);
}

} // namespace

// A template id of 0 stands for the form's own template; the add form passes its own id. Columns
// with a prefix, such as TelefonHlv.KodSpoje, work only because PrepareRecord sets up joins and
// details under those aliases, so an alias has to change in both places. The contact persons have
// no column as they are bound later. Two control ids say little about their fields: kAttach shows
// the region name and kNodeList holds RedIzo. The district and region follow kOrpControl and share
// its visibility rule, so they appear and vanish together.
COrgExtKdForm::COrgExtKdForm(int nTemplateId)
    : CEntityForm(
          {.templateId = nTemplateId ? nTemplateId : kTplOrgExtKdForm,
           .newTemplateId = kTplOrgExtFormAdd,
           .focusId = kNazOrg,
           .controls =
               {
                   {.id = kNazOrg,
                    .field = QelField<QE::NazOrg>,
                    .column = "NazOrg",
                    .label = "Název:",
                    .required = kCapNazOrg,
                    .group = kUdaje,
                    .tab = kTabOrganizace},
                   {.id = kIdeOrg,
                    .field = QelField<QE::IdeOrg>,
                    .column = "IdeOrg",
                    .label = "Zkratka:",
                    .group = kUdaje,
                    .tab = kTabOrganizace},
                   {.id = kNazCinnosti,
                    .field = QelField<QS::NazCinnosti>,
                    .column = "Cinnosti.NazCinnosti",
                    .label = "Typ činnosti:",
                    .group = kUdaje,
                    .tab = kTabOrganizace},
                   {.id = kUlice,
                    .field = QelField<QE::Ulice>,
                    .column = "Adresy.Ulice",
                    .label = "Adresa sídla:",
                    .group = kUdaje,
                    .tab = kTabOrganizace},
                   {.id = kPSC,
                    .field = QelField<QE::PSC>,
                    .column = "Adresy.PSC",
                    .label = "PSČ:",
                    .group = kUdaje,
                    .tab = kTabOrganizace},
                   {.id = kMisto,
                    .field = QelField<QE::Misto>,
                    .column = "Adresy.Misto",
                    .label = "Obec:",
                    .group = kUdaje,
                    .tab = kTabOrganizace},
                   {.id = kHledatAdresu,
                    .field = ZyrCommandButtonField,
                    .label = "...",
                    .group = kUdaje,
                    .tab = kTabOrganizace},
                   {.id = kIco,
                    .field = QelField<QE::Ico>,
                    .column = "Ico",
                    .label = "IČO:",
                    .group = kUdaje,
                    .tab = kTabOrganizace},
                   {.id = kDic,
                    .field = QelField<QE::Dic>,
                    .column = "Dic",
                    .label = "DIČ:",
                    .group = kUdaje,
                    .tab = kTabOrganizace},
                   {.id = kOrpControl,
                    .field = QelField<QS::NazOrp>,
                    .column = "Orp.NazOrp",
                    .label = "Obec s r.p.:",
                    .group = kUdaje,
                    .tab = kTabOrganizace,
                    .shown = ShownOutsideTpkvUnlessPklt},
                   {.id = kNazCzNuts,
                    .field = ZyrReadOnlyField,
                    .column = "CzNuts4.NazCzNuts",
                    .label = "Okres:",
                    .group = kUdaje,
                    .tab = kTabOrganizace,
                    .follows = kOrpControl,
                    .link = L::Dependent,
                    .shown = ShownOutsideTpkvUnlessPklt},
                   {.id = kAttach,
                    .field = ZyrReadOnlyField,
                    .column = "CzNuts3.NazCzNuts",
                    .label = "Kraj:",
                    .group = kUdaje,
                    .tab = kTabOrganizace,
                    .follows = kOrpControl,
                    .link = L::Dependent,
                    .shown = ShownOutsideTpkvUnlessPklt},

                   {.id = kTelefon,
                    .field = ShownText,
                    .column = "TelefonHlv.KodSpoje",
                    .label = "Telefon:",
                    .tab = kTabSpojeni},
                   {.id = kFax, .field = ShownText, .column = "FaxHlv.KodSpoje", .label = "Fax:", .tab = kTabSpojeni},
                   {.id = kEmailOrgExtKd,
                    .field = ShownText,
                    .column = "EmailHlv.KodSpoje",
                    .label = "El.pošta:",
                    .tab = kTabSpojeni},
                   {.id = kWeb, .field = ShownText, .column = "WwwHlv.KodSpoje", .label = "Web:", .tab = kTabSpojeni},
                   {.id = kKontakt1,
                    .field = QelContactPersonField,
                    .label = "1.Kontaktní osoba",
                    .group = kKontaktniOsoby,
                    .tab = kTabSpojeni},
                   {.id = kKontakt2,
                    .field = QelContactPersonField,
                    .label = "2.Kontaktní osoba",
                    .group = kKontaktniOsoby,
                    .tab = kTabSpojeni},
                   {.id = kKontakt3,
                    .field = QelContactPersonField,
                    .label = "3.Kontaktní osoba",
                    .group = kKontaktniOsoby,
                    .tab = kTabSpojeni},

                   {.id = kNazShp,
                    .field = QelField<QE::NazShp>,
                    .column = "Shp.NazShp",
                    .label = "Název map.objektu:",
                    .group = kMapovyObjekt,
                    .tab = kTabMapa},
                   {.id = kPickShp,
                    .field = ZyrCommandButtonField,
                    .label = "...",
                    .group = kMapovyObjekt,
                    .tab = kTabMapa,
                    .picks = kNazShp},
                   {.id = kIdeShp,
                    .field = MapObjectIdentField,
                    .column = "Shp.IdeShp",
                    .label = "Ident. map.objektu:",
                    .group = kMapovyObjekt,
                    .tab = kTabMapa,
                    .follows = kNazShp,
                    .link = L::Dependent},
                   {.id = kShpVice,
                    .field = ZyrCommandButtonField,
                    .label = "O map.objektu více",
                    .group = kMapovyObjekt,
                    .tab = kTabMapa,
                    .more = {.templateId = kTplShpForm, .field = kNazShp, .itsNode = true}},
                   {.id = kCmdShowInMap,
                    .field = ZyrCommandButtonField,
                    .label = "Zobrazit v mapě",
                    .group = kMapovyObjekt,
                    .tab = kTabMapa},

                   {.id = kJeSubjHM,
                    .field = ZyrCheckField,
                    .column = "JeSubjHM",
                    .label = "Subjekt hospodářské mobilizace ?",
                    .group = kZarazeni,
                    .tab = kTabZarazeni,
                    .shown = ShownOutsidePkltEdition},
                   {.id = kJeSubjND,
                    .field = ZyrCheckField,
                    .column = "JeSubjND",
                    .label = "Subjekt nezbytné dodávky ?",
                    .group = kZarazeni,
                    .tab = kTabZarazeni,
                    .shown = ShownOutsidePkltEdition},
                   {.id = kJeSubjMD,
                    .field = ZyrCheckField,
                    .column = "JeSubjMD",
                    .label = "Subjekt mobilizační dodávky ?",
                    .group = kZarazeni,
                    .tab = kTabZarazeni,
                    .shown = ShownOutsidePkltEdition},
                   {.id = kJeOchrOrg,
                    .field = ZyrCheckField,
                    .column = "JeOchrOrg",
                    .label = "Ochraňující organizace ?",
                    .group = kZarazeni,
                    .tab = kTabZarazeni,
                    .shown = ShownOutsidePkltEdition},
                   {.id = kJeVlastVle,
                    .field = ZyrCheckField,
                    .column = "JeVlastVle",
                    .label = "Vlastník vlečky ?",
                    .group = kZarazeni,
                    .tab = kTabZarazeni,
                    .shown = ShownOutsidePkltEdition},
                   {.id = kJePrimRiz,
                    .field = ZyrCheckField,
                    .column = "JePrimRiz",
                    .label = "Přímo řízené organizace?",
                    .group = kZarazeni,
                    .tab = kTabZarazeni,
                    .shown = ShownInPkltEdition},
                   {.id = kJeOstPrimRiz,
                    .field = ZyrCheckField,
                    .column = "JeOstPrimRiz",
                    .label = "Ostatní přímo řízené organizace?",
                    .group = kZarazeni,
                    .tab = kTabZarazeni,
                    .shown = ShownInPkltEdition},
                   {.id = kJeOrgSlSt,
                    .field = ZyrCheckField,
                    .column = "JeOrgSlSt",
                    .label = "Organizační složka státu?",
                    .group = kZarazeni,
                    .tab = kTabZarazeni,
                    .shown = ShownInPkltEdition},
                   {.id = kJeUrcVzdZar,
                    .field = ZyrCheckField,
                    .column = "JeUrcVzdZar",
                    .label = "Určené vzdělávací zařízení?",
                    .group = kZarazeni,
                    .tab = kTabZarazeni,
                    .shown = ShownInPkltEdition},
                   {.id = kUzivRozlis,
                    .field = ZyrEditField,
                    .column = "UzivRozlis",
                    .label = "Uživ.rozlišení:",
                    .group = kZarazeni,
                    .tab = kTabZarazeni},
                   {.id = kNodeList,
                    .field = ZyrEditField,
                    .column = "RedIzo",
                    .label = "RED-IZO:",
                    .group = kZarazeni,
                    .tab = kTabZarazeni,
                    .shown = ShownInPkltEdition},
                   {.id = kPredmetyND,
                    .field = ZyrCommandButtonField,
                    .label = "Předměty ND",
                    .group = kZarazeni,
                    .tab = kTabZarazeni,
                    .shown = ShownOutsidePkltEdition},
                   {.id = kPredmetyMD,
                    .field = ZyrCommandButtonField,
                    .label = "Předměty MD",
                    .group = kZarazeni,
                    .tab = kTabZarazeni,
                    .shown = ShownOutsidePkltEdition},
                   {.id = kPredmetyOchr,
                    .field = ZyrCommandButtonField,
                    .label = "Předměty ochraňování",
                    .group = kZarazeni,
                    .tab = kTabZarazeni,
                    .shown = ShownOutsidePkltEdition},

                   {.id = kSpojeniOrgExtKd,
                    .field = ZyrCommandButtonField,
                    .label = "Spojení na organizaci",
                    .tab = kTabSouvisejici},
                   {.id = kSeznamPracovniku,
                    .field = ZyrCommandButtonField,
                    .label = "Osoby v organizaci",
                    .tab = kTabSouvisejici},
                   {.id = kOrgStruktVice,
                    .field = ZyrCommandButtonField,
                    .label = "Organizační struktura",
                    .tab = kTabSouvisejici},
                   {.id = kPopisOrgExtKd,
                    .field = ZyrCommandButtonField,
                    .label = "Popis organizace",
                    .tab = kTabSouvisejici},
                   {.id = kSpolupracujici,
                    .field = ZyrCommandButtonField,
                    .label = "Spolupracující organizace",
                    .tab = kTabSouvisejici},
                   {.id = kZdrojeSil, .field = ZyrCommandButtonField, .label = "Zdroje sil", .tab = kTabSouvisejici},
                   {.id = kZdrojeProstredku,
                    .field = ZyrCommandButtonField,
                    .label = "Zdroje prostředků",
                    .tab = kTabSouvisejici},
                   {.id = kZdrojeSluzeb,
                    .field = ZyrCommandButtonField,
                    .label = "Zdroje služeb",
                    .tab = kTabSouvisejici},
                   {.id = kSmlouvy, .field = ZyrCommandButtonField, .label = "Smlouvy", .tab = kTabSouvisejici},
                   {.id = kPodrizenaPracoviste,
                    .field = ZyrCommandButtonField,
                    .label = "Pracoviště",
                    .tab = kTabSouvisejici},
                   {.id = kBudovyVlastni,
                    .field = ZyrCommandButtonField,
                    .label = "Budovy ve vlastnictví",
                    .tab = kTabSouvisejici},
                   {.id = kBudovyUziva,
                    .field = ZyrCommandButtonField,
                    .label = "Budovy v užívání",
                    .tab = kTabSouvisejici},
                   {.id = kRizikovaMista,
                    .field = ZyrCommandButtonField,
                    .label = "Seznam rizikových míst",
                    .tab = kTabSouvisejici},
               },
           // The groups widen with the form; their fields follow their group's form layout.
           .groups = {{.id = kUdaje, .caption = "Údaje o organizaci", .resize = EZyrResize::Right},
                      {.id = kKontaktniOsoby, .caption = "Hlavní kontaktní osoby", .resize = EZyrResize::Right},
                      {.id = kMapovyObjekt, .caption = "Mapový objekt", .resize = EZyrResize::Right},
                      {.id = kZarazeni, .caption = "Zařazení", .resize = EZyrResize::Right}},
           .tabs = {{.caption = "Organizace"},
                    {.caption = "Spojení"},
                    {.caption = "Mapový objekt"},
                    {.caption = "Zařazení"},
                    {.caption = "Související"}}})
{
    SetReportTemplateId(kRptOrgExtFormReport);
    SetNotifyOwnerList(true);
}

COrgExtKdForm::~COrgExtKdForm() = default;

// Works from the outside in: organisation, address, municipality, then district and region. Each
// level is initialised before its own lookups are touched.
bool COrgExtKdForm::PrepareRecord(CRsOrg& org)
{
    org.Initialize();
    org.m_pAdresy->SetUsed();
    org.m_pAdresy->Initialize();
    CRsOrp& municipality = *org.m_pAdresy->m_pOrp;
    municipality.SetUsed();
    municipality.Initialize();
    // Both region levels hang on the municipality, so one loop treats them alike. They are
    // read-only because they follow from the municipality chosen.
    for (CZyrRecordset* region :
         std::initializer_list<CZyrRecordset*>{municipality.m_pCzNuts4.get(), municipality.m_pCzNuts3.get()}) {
        region->SetUsed();
        region->Initialize();
        region->SetReadOnly(true);
    }
    org.m_pCinnosti->SetUsed();
    org.m_pCinnosti->Initialize();
    org.m_pShp->SetUsed();
    org.m_pShp->SetDefaultMapObjKind(kMapObjPoint);
    CZyrDatabase* db = org.GetDatabase();
    // The buildings, whose addresses the address search offers, are a table of a module above this one.
    m_pBuildings = ZyrCreateRecordsetOfClass(QStringLiteral("CRsBudovy"), db);
    // The details are attached once per form. The container is filled with three entries even when
    // all of them are null, so on a second call it is not empty and nothing is attached again.
    if (!m_persons.empty())
        return true;
    // The main contacts and contact persons follow the organisation and are never written.
    const auto shown = [](auto* detail, const QString& alias = QString()) {
        detail->SetReadOnly(true);
        // An alias is given only where the form's columns name it; the person details are passed
        // without one and keep their source name.
        if (!alias.isEmpty())
            detail->SetSourceName(alias);
        return detail;
    };
    // The organisation's key column links each of the details below to the current organisation.
    const QString key = QStringLiteral("nOrg");
    // The alias has to equal the prefix in the column TelefonHlv.KodSpoje. The same class also
    // serves the persons' telephones further down, so the class alone would not identify this set.
    shown(org.AddDetail(key, QStringLiteral("Org_TelefonHlv"), std::make_unique<CRsSpojeTelefonHlv>(db)),
          QStringLiteral("TelefonHlv"));
    shown(org.AddDetail(key, QStringLiteral("Org_FaxHlv"), std::make_unique<CRsSpojeFaxHlv>(db)),
          QStringLiteral("FaxHlv"));
    shown(org.AddDetail(key, QStringLiteral("Org_EmailHlv"), std::make_unique<CRsSpojeEmailHlv>(db)),
          QStringLiteral("EmailHlv"));
    shown(org.AddDetail(key, QStringLiteral("Org_WwwHlv"), std::make_unique<CRsSpojeWwwHlv>(db)),
          QStringLiteral("WwwHlv"));
    // The persons are a table of a module above this one; without it the form shows no contact persons.
    const auto person = [&](const char* className, const char* relation) -> CZyrRecordset* {
        // Created by class name, which yields null when no such class is registered; the person's
        // entry then stays null and its field unbound.
        std::unique_ptr<CZyrRecordset> persons = ZyrCreateRecordsetOfClass(QLatin1String(className), db);
        if (!persons)
            return nullptr;
        // Ownership of the set moves into the organisation's details. Only the plain pointer is
        // kept, so it must not be used once the organisation's recordset is gone.
        CZyrRecordset* contactPerson = shown(org.AddDetail(key, QLatin1String(relation), std::move(persons)));
        const QString personKey = QStringLiteral("nOsoby");
        // The person's mobile and telephone are details of the person, not of the organisation, so
        // they are linked by the person's key and follow it in turn.
        shown(
            contactPerson->AddDetail(personKey, QStringLiteral("Osoby_Mobil"), std::make_unique<CRsSpojeMobilHlv>(db)));
        shown(contactPerson->AddDetail(personKey, QStringLiteral("Osoby_Telefon"),
                                       std::make_unique<CRsSpojeTelefonHlv>(db)));
        return contactPerson;
    };
    // The position decides which field shows the person, so the entries have to stay in the order
    // of kPersonFields.
    m_persons = {
        person("CRsOsobyPrvni", "Org_Prvni"),
        person("CRsOsobyDruhy", "Org_Druhy"),
        person("CRsOsobyTreti", "Org_Treti"),
    };
    return true;
}

void COrgExtKdForm::OnInitialUpdate()
{
    // Before PrepareRecord has run the container is empty and the loop does nothing. The index
    // never passes the end of kPersonFields, since there are three entries in each.
    for (size_t i = 0; i < m_persons.size(); ++i) {
        // Two things can be missing: the control may be absent or of another type, and the person
        // may be null. In either case this field is skipped and the others are still bound.
        if (auto* edit = dynamic_cast<CKontaktEd*>(GetControl(kPersonFields[i])); edit && m_persons[i])
            edit->Bind(this, kPersonFields[i], m_persons[i]);
    }
    // Comes after the binding, so the person fields already have their source when the base
    // performs its first update.
    CEntityForm::OnInitialUpdate();
    UpdateControlStates();
}

// Reads what the user sees at the moment, including text not yet saved. An unknown id or another
// kind of control gives an empty string.
QString COrgExtKdForm::ControlText(int nId) const
{
    QWidget* control = GetControl(nId);
    if (auto* edit = dynamic_cast<CZyrBoundEdit*>(control))
        return edit->GetText();
    if (auto* combo = dynamic_cast<CZyrComboBox*>(control))
        return combo->currentText();
    return QString();
}

void COrgExtKdForm::SetControlText(int nId, const QString& text)
{
    // Writes into edits only; a missing control or one of another type is passed over silently. A
    // read-only edit still accepts the text, because that setting blocks typing, not the program.
    if (auto* edit = dynamic_cast<CZyrEdit*>(GetControl(nId)))
        edit->setText(text);
}

bool COrgExtKdForm::NeedsCodeListCheck(int nCtrlId)
{
    // Clearing the map object's name is allowed and needs no check; only a name that was entered
    // has to be verified.
    return nCtrlId == kNazShp && !ControlText(kNazShp).isEmpty();
}

bool COrgExtKdForm::ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource)
{
    // Back from the map-object form, the field is refreshed as after a pick.
    if (nCtrlId == kShpVice)
        nCtrlId = kPickShp;
    // Only the address search needs special treatment, because one picked building fills five
    // fields. Any other control, including the id changed just above, goes the ordinary way.
    if (nCtrlId != kHledatAdresu)
        return CEntityForm::ExchangeSingleControl(nCtrlId, pValue, bSave, pSource);
    // A missing pick counts as key 0, which the next test is meant to turn away along with unset
    // keys.
    const long picked = pValue ? pValue->GetKey() : 0;
    if (!ZyrIsSetKey(picked) || !GetRecordset())
        return false;
    // The picked building's address and map object, read by the keys the building row holds.
    CZyrDatabase* db = GetRecordset()->GetDatabase();
    // The keys come back in the order asked for: index 0 is the address, index 1 the map object.
    // Reordering the names here would swap the two reads below.
    const std::vector<long> keys =
        QelReadRowKeys(db, QStringLiteral("CRsBudovy"), picked, {QStringLiteral("nAdresy"), QStringLiteral("nShp")});
    if (keys.empty())
        return false;
    // The lookups are left out, since only the row's own texts are copied.
    CRsAdresy address(db);
    address.InitializeWithoutLookups();
    address.SetKeyFilter(keys[0]);
    CRsShp shape(db);
    shape.InitializeWithoutLookups();
    shape.SetKeyFilter(keys[1]);
    // A failed open ends the exchange, while an open set without a row is accepted and handled
    // below. Both reads are finished before any field changes, so a failure cannot leave the
    // address updated and the map object old.
    if (!address.Open() || !shape.Open())
        return false;
    // A form that is only being browsed has to enter editing before its fields may change; one
    // already editing or adding a record goes straight on. If editing is refused, the fields keep
    // their values.
    if (GetState() == kBrowse && !BeginEdit())
        return false;
    // A building without an address or a map object empties those fields.
    SetControlText(kUlice, address.IsEOF() ? QString() : address.m_strUlice);
    // The postcode, like the street and place, is written even when empty, so no part of the
    // former address remains next to the new one.
    SetControlText(kPSC, address.IsEOF() ? QString() : address.m_strPSC);
    SetControlText(kMisto, address.IsEOF() ? QString() : address.m_strMisto);
    SetControlText(kNazShp, shape.IsEOF() ? QString() : shape.m_strNazShp);
    SetControlText(kIdeShp, shape.IsEOF() ? QString() : shape.m_strIdeShp);
    return true;
}

// The one place that decides whether there is a stored organisation to work with. It gives 0
// without a recordset, for a new record and for an unset key, so callers need just a test for
// zero.
long COrgExtKdForm::OrgKey() const
{
    // The new state is tested before the record is read, because an unsaved record has no stored
    // key to pass on.
    if (!GetRecordset() || GetState() == kNew)
        return 0;
    const long key = Record().m_nOrg;
    return ZyrIsSetKey(key) ? key : 0;
}

bool COrgExtKdForm::SaveFirst()
{
    // The order of the operands matters: outside the new state SaveRecord is not called, so
    // pending edits of an existing record are not saved here.
    return GetState() != kNew || SaveRecord();
}

// For related data that may be opened straight from a new organisation: the record is saved first,
// and the key is read only afterwards.
void COrgExtKdForm::OpenForOrganisation(int nTemplateId)
{
    // Either a failed save or a key still missing stops the opening. Reversing the tests would
    // turn away each new record before it had a chance to be saved.
    if (!SaveFirst() || !OrgKey())
        return;
    // The opened template gets the organisation through this parameter, so it has to be set before
    // the call that opens it.
    QelGetParam()->SetCurOrg(OrgKey());
    OpenRelated(nTemplateId, false, nullptr);
}

// Differs from OpenForOrganisation in that it never saves: on a new organisation the button does
// nothing.
void COrgExtKdForm::OpenWithKey(int nTemplateId)
{
    if (!OrgKey())
        return;
    QelGetParam()->SetCurOrg(OrgKey());
    OpenRelated(nTemplateId, false, nullptr);
}

// Joins one condition for each of street, postcode and place. Both sides are put in upper case, so
// the street "Dlouhá" is searched as "DLOUHÁ" within UPPER-cased Adresy.Ulice and matches
// regardless of how either was typed.
QString COrgExtKdForm::AddressCondition(const QString& street, const QString& postcode, const QString& place)
{
    QString condition;
    // The texts are held by reference, not copied; that is sound because the arguments outlive the
    // loop.
    const std::pair<const char*, const QString&> parts[] = {
        {"Adresy.Ulice", street}, {"Adresy.PSC", postcode}, {"Adresy.Misto", place}};
    for (const auto& [column, text] : parts) {
        // Starts from an empty condition and grows by one part per pass. Contains means that a
        // fragment such as "Dlou" is enough to find the street.
        condition =
            SqlAnd(condition, SqlLikeAnyOf(SqlUpper(QString::fromLatin1(column)), text.toUpper(), EZyrLike::Contains));
    }
    return condition;
}

void COrgExtKdForm::SearchAddress()
{
    // The set is created by name in PrepareRecord and is null when the buildings class is not
    // registered; the search button then has no effect.
    if (!m_pBuildings)
        return;
    // What the user has typed so far narrows the list. The id kHledatAdresu given here is the one
    // ExchangeSingleControl recognises when the picked building comes back.
    OpenLookup(kTplBudovyList, kHledatAdresu, m_pBuildings.get(),
               AddressCondition(ControlText(kUlice), ControlText(kPSC), ControlText(kMisto)),
               QStringLiteral("Budovy.NazBudovy"));
}

void COrgExtKdForm::ShowInMap()
{
    // Both the joined map object and its key are passed, together with the source name of the
    // organisation's set.
    if (GetRecordset())
        QelShowRecordInMap(*this, Record().m_pShp, Record().m_nShp, kMapDataOrg, Record().GetSourceName());
}

// Each case handled here returns true even when nothing could be opened, so the base does not get
// the same command again.
bool COrgExtKdForm::OnCommand(int nId, qintptr argument)
{
    switch (nId) {
    // From here to kSpolupracujici the buttons save a new organisation first and then open the
    // related data.
    case kSpojeniOrgExtKd:
        OpenForOrganisation(kTplSpojeOrgFormList);
        return true;
    case kSeznamPracovniku:
        OpenForOrganisation(kTplNazOrgOsobyList);
        return true;
    case kOrgStruktVice:
        OpenForOrganisation(kTplOrgStruktTreeOrg);
        return true;
    case kPopisOrgExtKd:
        OpenForOrganisation(kTplPopOrgForm);
        return true;
    case kSpolupracujici:
        OpenForOrganisation(kTplOrgSpolForm);
        return true;
    // From here to kPodrizenaPracoviste the buttons only need an existing key and do not save; a
    // new organisation opens nothing.
    case kZdrojeSil:
        OpenWithKey(kTplZdrojeSilyList);
        return true;
    case kZdrojeProstredku:
        OpenWithKey(kTplZdrojeProstrList);
        return true;
    case kZdrojeSluzeb:
        OpenWithKey(kTplZdrojeSluzbyList);
        return true;
    case kSmlouvy:
        OpenWithKey(kTplSmlouvyList);
        return true;
    case kPodrizenaPracoviste:
        OpenWithKey(kTplPracovList);
        return true;
    // Both buttons open the same list of buildings. Which parameter receives the key decides the
    // selection: the owner for kBudovyVlastni, the user for kBudovyUziva.
    case kBudovyVlastni:
    case kBudovyUziva:
        if (const long key = OrgKey()) {
            if (nId == kBudovyVlastni)
                QelGetParam()->SetCurOrgMaj(key);
            else
                QelGetParam()->SetCurOrgUziv(key);
            OpenRelated(kTplBudovyList, false, nullptr);
        }
        return true;
    // Works from the map object's key rather than the organisation's, and so does not go through
    // OrgKey.
    case kRizikovaMista:
        if (GetRecordset())
            QelOpenRiskPlaces(*this, Record().m_nShp);
        return true;
    case kPredmetyND:
    case kPredmetyMD:
    case kPredmetyOchr: {
        // Maps each button to its form and is built once, on first use. A button added to the case
        // labels needs an entry here as well, because the lookup gives 0 for an id it does not
        // know.
        static const QHash<int, int> forms = {{kPredmetyND, kTplOrgExtPredNDForm},
                                              {kPredmetyMD, kTplOrgExtPredMDForm},
                                              {kPredmetyOchr, kTplOrgExtPredOchrForm}};
        // These forms are opened through OpenLinkedWithOwnSet, without putting a key into the
        // shared parameter, so a loaded recordset is the only condition.
        if (GetRecordset())
            OpenLinkedWithOwnSet(forms.value(nId));
        return true;
    }
    case kHledatAdresu:
        SearchAddress();
        return true;
    case kCmdShowInMap:
        ShowInMap();
        return true;
    default:
        return CEntityForm::OnCommand(nId, argument);
    }
}

// The same form under its own template id; since that id is not 0, the base constructor uses it
// instead of the default template.
COrgExtKdFormAdd::COrgExtKdFormAdd() : COrgExtKdForm(kTplOrgExtKdFormAdd)
{
    SetAddForm(true);
}
