/*
 * Builds the entry form of one building: the constructor declares the fields and groups,
 * PrepareRecord switches on the looked-up rows their columns come from, and OnInitialUpdate
 * completes the links between the person fields. DoDataExchange and ValidateRecord check and even
 * out the person and the processor organisation. Most buttons arrive in OnCommand, whose helpers
 * pass context to other templates through the shared QelGetParam values. A helper therefore has to
 * set the values its target reads before it opens anything.
 */
#include "registers/sites/view/BudovyForm.h"

#include "codelists/RsCzNuts.h"
#include "codelists/RsOrp.h"
#include "codelists/view/municipalities/OrpCb.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/controls/ZyrComboBox.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/docview/ZyrParamCreate.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/util/TextHelpers.h"
#include "mapengine/objects/MapDataTypes.h"
#include "mapengine/objects/RsShp.h"
#include "mapengine/view/objectfields/NazShpEd.h"
#include "mapengine/view/objectfields/ShowInMap.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/fields/FixedTextCb.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/view/addressbook/NazOrgMajEd.h"
#include "registers/organisations/view/addresses/AdresyEd.h"
#include "registers/organisations/view/contacts/JmenoEd.h"
#include "registers/persons/RsOsoby.h"
#include "registers/persons/view/PersonsTemplateIds.h"
#include "registers/persons/view/functions/QelEditMemberPersons.h"
#include "registers/sites/view/NazOrgZprNullCb.h"
#include "registers/sites/view/QelEditMemberSites.h"
#include "registers/sites/view/SitesControlIds.h"
#include "registers/sites/view/SitesTemplateIds.h"

#include <QLineEdit>

namespace {

using L = EZyrControlLink;

// Counts that the recount fills and texts of the looked-up rows are shown, not typed.
QWidget* ReadOnlyRightField(const CZyrControlDecl& declaration)
{
    QWidget* field = ZyrReadOnlyField(declaration);
    // The factory returns a plain QWidget; one that is not a line edit keeps its own alignment and
    // is still returned.
    if (auto* edit = dynamic_cast<QLineEdit*>(field))
        edit->setAlignment(Qt::AlignRight);
    return field;
}

// Same alignment for the numbers that are typed, such as the capacities; the recounted numbers
// next to them come from ReadOnlyRightField.
QWidget* RightField(const CZyrControlDecl& declaration)
{
    QWidget* field = ZyrEditField(declaration);
    if (auto* edit = dynamic_cast<QLineEdit*>(field))
        edit->setAlignment(Qt::AlignRight);
    return field;
}

QWidget* ReadOnlyCentredField(const CZyrControlDecl& declaration)
{
    QWidget* field = ZyrReadOnlyField(declaration);
    if (auto* edit = dynamic_cast<QLineEdit*>(field))
        edit->setAlignment(Qt::AlignCenter);
    return field;
}

// The edit comes from the identifier member and is locked afterwards: the identifier follows the
// chosen person and is not typed. NeedsCodeListCheck takes an empty one as a sign that the surname
// has not been matched to a person yet.
QWidget* PersonIdentField(const CZyrControlDecl& declaration)
{
    CZyrEdit* edit = QelNewMember(QE::IdeOsoby, declaration.column);
    edit->setReadOnly(true);
    return edit;
}

QWidget* MapObjectIdentField(const CZyrControlDecl& declaration)
{
    CZyrEdit* edit = QelNewMember(QE::IdeShp, declaration.column);
    edit->setReadOnly(true);
    return edit;
}

} // namespace

// Entries refer to each other by control id through row, picks, follows and more.field, so
// removing a control means looking for its id in the others. A command button with neither picks
// nor more has its case in OnCommand, and a new one needs one too. The prefixes in column have to
// match the source names set in PrepareRecord, as OrgMaj does for the owner. The designated
// initialisers must follow the member order of the declaration struct, or the code does not
// compile.
CBudovyForm::CBudovyForm()
    : CEntityForm({
          .templateId = kTplBudovyForm,
          .newTemplateId = kTplBudovyFormAdd,
          .focusId = kNazBudovy,
          .controls =
              {
                  {.id = kNazBudovy,
                   .field = QelField<QE::NazBudovy>,
                   .column = "NazBudovy",
                   .label = "Název budovy (areálu):",
                   .required = kCapNazBudovy,
                   .group = kZakladniBudovy},
                  {.id = kIdeBudovy,
                   .field = QelField<QE::IdeBudovy>,
                   .column = "IdeBudovy",
                   .label = "Ident.:",
                   .group = kZakladniBudovy},
                  {.id = kPopisBudovy,
                   .field = ZyrEditField,
                   .column = "PopisBudovy",
                   .label = "Popis využití:",
                   .group = kZakladniBudovy},
                  {.id = kNazOrgMaj,
                   .field = QelField<QE::NazOrgMaj>,
                   .column = "OrgMaj.NazOrg",
                   .label = "Vlastník budovy (areálu):",
                   .group = kZakladniBudovy},
                  {.id = kPickOrgMaj,
                   .field = ZyrCommandButtonField,
                   .label = "...",
                   .group = kZakladniBudovy,
                   .row = kNazOrgMaj,
                   .picks = kNazOrgMaj},
                  {.id = kOrgMajVice,
                   .field = ZyrCommandButtonField,
                   .label = "O vlastníku více",
                   .group = kZakladniBudovy,
                   .row = kNazOrgMaj,
                   .more = {.templateId = kTplOrgExtForm, .field = kNazOrgMaj}},
                  {.id = kUlice,
                   .field = QelField<QE::Ulice>,
                   .column = "Adresy.Ulice",
                   .label = "Adresa:",
                   .group = kZakladniBudovy},
                  {.id = kPSC,
                   .field = QelField<QE::PSC>,
                   .column = "Adresy.PSC",
                   .label = "PSČ:",
                   .group = kZakladniBudovy},
                  {.id = kMisto,
                   .field = QelField<QE::Misto>,
                   .column = "Adresy.Misto",
                   .label = "Obec:",
                   .group = kZakladniBudovy},
                  {.id = kZkrBudovy,
                   .field = ZyrEditField,
                   .column = "ZkrBudovy",
                   .label = "Zkratka budovy:",
                   .group = kZakladniBudovy},
                  {.id = kOrpControl,
                   .field = QelField<QS::NazOrp>,
                   .column = "Orp.NazOrp",
                   .label = "Obec s r.p.:",
                   .group = kZakladniBudovy},
                  {.id = kNazCzNuts,
                   .field = ZyrReadOnlyField,
                   .column = "CzNuts4.NazCzNuts",
                   .label = "Okres:",
                   .group = kZakladniBudovy,
                   .follows = kOrpControl,
                   .link = L::Dependent},
                  {.id = kNazKatUzemi,
                   .field = ZyrEditField,
                   .column = "NazKatUzemi",
                   .label = "Katastrální území:",
                   .group = kZakladniBudovy},

                  {.id = kNazOrgZpr,
                   .field = QelField<QS::NazOrgZprNull>,
                   .column = "Org.NazOrg",
                   .label = "Organizace zpracovatele:",
                   .group = kCtrlListGroup},
                  {.id = kOrgVice,
                   .field = ZyrCommandButtonField,
                   .label = "O zpracov. více",
                   .group = kCtrlListGroup,
                   .row = kNazOrgZpr},
                  {.id = kPrijmeni,
                   .field = QelField<QE::Prijmeni>,
                   .column = "Osoby.Prijmeni",
                   .label = "Příjmení komp.osoby zpr.:",
                   .group = kCtrlListGroup,
                   .follows = kNazOrgZpr,
                   .link = L::Dependent},
                  {.id = kPickOsoby,
                   .field = ZyrCommandButtonField,
                   .label = "...",
                   .group = kCtrlListGroup,
                   .row = kPrijmeni,
                   .picks = kPrijmeni},
                  {.id = kJmeno,
                   .field = QelField<QE::Jmeno>,
                   .column = "Osoby.Jmeno",
                   .label = "Jméno:",
                   .group = kCtrlListGroup,
                   .follows = kNazOrgZpr,
                   .link = L::Dependent},
                  {.id = kIdeOsoby,
                   .field = PersonIdentField,
                   .column = "Osoby.IdeOsoby",
                   .label = "Ident. osoby:",
                   .group = kCtrlListGroup,
                   .follows = kPrijmeni,
                   .link = L::Dependent},
                  {.id = kOsobaVice,
                   .field = ZyrCommandButtonField,
                   .label = "O osobě zpr. více",
                   .group = kCtrlListGroup,
                   .row = kIdeOsoby,
                   .more = {.templateId = kTplOsobyForm, .field = kPrijmeni, .saveFirst = true}},
                  {.id = kVztahOrg,
                   .field = QelField<QF::VztahOrg>,
                   .column = "VztahOrg",
                   .label = "Vztah zpracovatele k budově (areálu):",
                   .group = kCtrlListGroup},

                  {.id = kKapZdravBudovy,
                   .field = RightField,
                   .column = "KapZdrav",
                   .label = "Zdravotnická kapacita:",
                   .group = kPoctyOsob},
                  {.id = kKapUbytBudovy,
                   .field = RightField,
                   .column = "KapUbyt",
                   .label = "Ubytovací kapacita:",
                   .group = kPoctyOsob},
                  {.id = kKapStravBudovy,
                   .field = RightField,
                   .column = "KapStrav",
                   .label = "Stravovací kapacita:",
                   .group = kPoctyOsob},
                  {.id = kMnoOsobBydl,
                   .field = ReadOnlyRightField,
                   .column = "MnoOsobBydl",
                   .label = "Bydlící osoby:",
                   .group = kPoctyOsob},
                  {.id = kSeznamBydlicich,
                   .field = ZyrCommandButtonField,
                   .label = "Seznam bydlících osob",
                   .group = kPoctyOsob,
                   .row = kMnoOsobBydl},
                  {.id = kMnoOsobPrac,
                   .field = ReadOnlyRightField,
                   .column = "MnoOsobPrac",
                   .label = "Pracující osoby:",
                   .group = kPoctyOsob},
                  {.id = kSeznamPracujicich,
                   .field = ZyrCommandButtonField,
                   .label = "Seznam pracujících osob",
                   .group = kPoctyOsob,
                   .row = kMnoOsobPrac},
                  {.id = kMnoOsobDalsi,
                   .field = RightField,
                   .column = "MnoOsobDalsi",
                   .label = "Další osoby v budově:",
                   .group = kPoctyOsob},
                  {.id = kMnoOsobMax,
                   .field = ReadOnlyRightField,
                   .column = "MnoOsobMax",
                   .label = "Osoby maximálně:",
                   .group = kPoctyOsob},
                  {.id = kCmdRecountBuildingPersons,
                   .field = ZyrCommandButtonField,
                   .label = "Přepočítat počty osob v budově",
                   .group = kPoctyOsob},

                  {.id = kNazShp,
                   .field = QelField<QE::NazShp>,
                   .column = "Shp.NazShp",
                   .label = "Název map.objektu:",
                   .group = kDalsi},
                  {.id = kPickShp,
                   .field = ZyrCommandButtonField,
                   .label = "...",
                   .group = kDalsi,
                   .row = kNazShp,
                   .picks = kNazShp},
                  {.id = kShpVice,
                   .field = ZyrCommandButtonField,
                   .label = "O map.objektu více",
                   .group = kDalsi,
                   .row = kNazShp,
                   .more = {.templateId = kTplShpForm, .field = kNazShp, .itsNode = true}},
                  {.id = kIdeShp,
                   .field = MapObjectIdentField,
                   .column = "Shp.IdeShp",
                   .label = "Ident. map.objektu:",
                   .group = kDalsi,
                   .follows = kNazShp,
                   .link = L::Dependent},
                  {.id = kGps, .field = ReadOnlyCentredField, .column = "varGps", .label = "GPS:", .group = kDalsi},
                  {.id = kVyska,
                   .field = ReadOnlyCentredField,
                   .column = "Shp.Vyska",
                   .label = "Nadm. výška [m]:",
                   .group = kDalsi},
                  {.id = kCmdShowInMap,
                   .field = ZyrCommandButtonField,
                   .label = "Zobrazit v mapě",
                   .group = kDalsi,
                   .row = kIdeShp},
                  {.id = kEditovatAktualni,
                   .field = ZyrCommandButtonField,
                   .label = "Přístupové cesty",
                   .group = kDalsi},
                  {.id = kPlany,
                   .field = ZyrCommandButtonField,
                   .label = "Plány budovy (areálu)",
                   .group = kDalsi,
                   .row = kEditovatAktualni},
                  {.id = kRozvody,
                   .field = ZyrCommandButtonField,
                   .label = "Rozvody inž. sítí",
                   .group = kDalsi,
                   .row = kEditovatAktualni},
                  {.id = kStrezeni, .field = ZyrCommandButtonField, .label = "Způsob střežení", .group = kDalsi},
                  {.id = kOstatniBudovy,
                   .field = ZyrCommandButtonField,
                   .label = "Ostatní údaje",
                   .group = kDalsi,
                   .row = kStrezeni},
                  {.id = kRizikovaMista,
                   .field = ZyrCommandButtonField,
                   .label = "Seznam rizikových míst",
                   .group = kDalsi,
                   .row = kStrezeni},
                  {.id = kJeZelDoprava,
                   .field = ZyrCheckField,
                   .column = "JeZelDoprava",
                   .label = "Dostupné železniční dopravou ?",
                   .group = kDalsi},

                  {.id = kSeznamSkladu, .field = ZyrCommandButtonField, .label = "Seznam skladů", .group = kMeasures},
                  {.id = kPodrizenaPracoviste,
                   .field = ZyrCommandButtonField,
                   .label = "Seznam pracovišť",
                   .group = kMeasures,
                   .row = kSeznamSkladu},
              },
          .groups =
              {{.id = kZakladniBudovy, .caption = "Základní údaje"},
               {.id = kCtrlListGroup, .caption = "Kompetence"},
               // The groups of the right column widen with the form; their fields follow their group's form layout.
               {.id = kPoctyOsob, .caption = "Počty osob", .resize = EZyrResize::Right},
               {.id = kDalsi, .caption = "Další informace k budově (areálu)", .resize = EZyrResize::Right},
               {.id = kMeasures, .caption = "Prostory v budově (areálu)", .resize = EZyrResize::Right}},
          // The groups stand in two columns, so that the form fits the screen.
          .columns = {{kZakladniBudovy, kCtrlListGroup}, {kPoctyOsob, kDalsi, kMeasures}},
      })
{
}

// Switches on the looked-up rows whose columns the constructor binds. A nested row is reached
// after its parent has been initialised, so the person comes before the person's organisation, and
// the address before its municipality and district.
bool CBudovyForm::PrepareRecord(CRsBudovy& building)
{
    building.Initialize();
    building.m_pOrg->SetUsed();
    // Owner and processor are both organisations: the owner goes under an alias of its own.
    building.m_pOrgMaj->SetUsed();
    building.m_pOrgMaj->SetSourceName(QStringLiteral("OrgMaj"));
    building.m_pShp->SetUsed();
    building.m_pShp->SetDefaultMapObjKind(kMapObjPoint);
    building.LoadCoordinates();
    building.m_pOsoby->SetUsed();
    building.m_pOsoby->Initialize();
    // This is the third use of organisations in one record, after Org and OrgMaj, so it needs a
    // source name of its own as well; otherwise their columns could not be told apart.
    if (building.m_pOsoby->m_pOrg) {
        building.m_pOsoby->m_pOrg->SetUsed();
        building.m_pOsoby->m_pOrg->SetSourceName(QStringLiteral("OrgOsoby"));
    }
    building.m_pAdresy->SetUsed();
    building.m_pAdresy->Initialize();
    // The district text is three steps away: address, Orp, CzNuts4. If one of the lookups is
    // absent, the rest of the chain is skipped.
    if (CRsOrp* orp = building.m_pAdresy->m_pOrp) {
        orp->SetUsed();
        orp->Initialize();
        if (orp->m_pCzNuts4) {
            orp->m_pCzNuts4->SetUsed();
            // The district is displayed as a consequence of the chosen municipality, so its row is
            // not to be written from this form.
            orp->m_pCzNuts4->SetReadOnly(true);
        }
    }
    return true;
}

void CBudovyForm::OnInitialUpdate()
{
    // The competent person belongs to the processor organisation chosen in the combo.
    if (auto* surname = dynamic_cast<CPrijmeniEd*>(GetControl(kPrijmeni)))
        surname->m_pOrgNameCombo = dynamic_cast<CZyrComboBox*>(GetControl(kNazOrgZpr));
    // A declaration holds one leader in follows, and the first name already follows the processor
    // there. Its dependence on the surname, and that of the identifier on the first name, are
    // therefore added here.
    ZyrLinkControls(GetControl(kPrijmeni), GetControl(kJmeno), EZyrControlLink::Dependent);
    ZyrLinkControls(GetControl(kJmeno), GetControl(kIdeOsoby), EZyrControlLink::Dependent);
    CEntityForm::OnInitialUpdate();
}

// Reads what the control shows now, which may be newer than the record. A missing control or one
// of another type gives an empty text, so callers treat it as not filled in.
QString CBudovyForm::ControlText(int nId) const
{
    QWidget* control = GetControl(nId);
    if (auto* edit = dynamic_cast<CZyrBoundEdit*>(control))
        return edit->GetText();
    if (auto* combo = dynamic_cast<CZyrComboBox*>(control))
        return combo->currentText();
    return QString();
}

// Runs in both directions. Towards the screen it adds the position text; towards the record it
// checks the person fields after the base class has done its part.
void CBudovyForm::DoDataExchange(CDataExchange* pDX)
{
    CEntityForm::DoDataExchange(pDX);
    if (!pDX->m_bSaveAndValidate) {
        // The position is computed by the recordset, not a column the field could be bound to.
        if (GetRecordset())
            ZyrSetWindowText(GetControl(kGps), Record().m_varGps);
        return;
    }
    // The checks form a chain from first name to surname to processor. A first name alone is
    // stopped at the surname; once the surname is there, this check asks for the processor.
    if (!ControlText(kPrijmeni).isEmpty())
        DDV_Required(pDX, ControlText(kNazOrgZpr), kCapNazOrgZpr, GetControl(kNazOrgZpr));
    if (!ControlText(kJmeno).isEmpty())
        DDV_Required(pDX, ControlText(kPrijmeni), kCapPrijmeni, GetControl(kPrijmeni));
}

// Returns true on each path: it adjusts the organisation of the competent person and refuses
// nothing. With a surname present, an organisation name that is already there is kept, and an
// empty one is filled from the processor combo.
bool CBudovyForm::ValidateRecord()
{
    CRsOsoby* person = GetRecordset() ? Record().m_pOsoby.get() : nullptr;
    CRsOrg* personOrg = person ? person->m_pOrg.get() : nullptr;
    if (!person || !personOrg)
        return true;
    // No surname, no person: nothing of the person's organisation is linked.
    if (person->m_strPrijmeni.isEmpty())
        QelClearRowTexts(personOrg);
    else if (personOrg->m_strNazOrg.isEmpty())
        personOrg->m_strNazOrg = ControlText(kNazOrgZpr);
    return true;
}

// Gives the key that other templates can be opened with, or 0 when there is none: no recordset, a
// new record, or an unusable key. The callers here test for 0 before they write to the shared
// parameters.
long CBudovyForm::BuildingKey() const
{
    if (!GetRecordset() || GetState() == kNew)
        return 0;
    const long key = Record().m_nBudovy;
    // The pseudo-null value is compared separately, because a positive one would pass the first
    // test. Key 12 gives 12, key -1 gives 0.
    return key > 0 && key != kPseudoNullLong ? key : 0;
}

bool CBudovyForm::NeedsCodeListCheck(int nCtrlId)
{
    switch (nCtrlId) {
    case kPrijmeni:
        // The identifier belongs to a known person, so a surname with an empty identifier still
        // has to be looked up.
        return !ControlText(kPrijmeni).isEmpty() && ControlText(kIdeOsoby).isEmpty();
    case kNazOrgMaj:
    case kNazShp:
        // For these two no identifier is consulted: a non-empty text is enough to ask for the
        // check.
        return !ControlText(nCtrlId).isEmpty();
    default:
        return false;
    }
}

bool CBudovyForm::ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource)
{
    // Back from a linked form, the field is refreshed as after a pick.
    nCtrlId = MoreAboutTarget(nCtrlId);
    // Compared with the id that MoreAboutTarget returned, so the translation has to come first.
    // Other controls, and calls without a row, go straight to the base class.
    if (nCtrlId == kPickOsoby && pValue && GetRecordset()) {
        // A picked person brings the processor organisation along.
        auto* picked = dynamic_cast<CRsOsoby*>(pValue);
        // A row that is not a person gives an empty name, which then empties the processor in the
        // record and in the combo.
        const QString orgName = picked ? QelRowText(picked->m_pOrg, QStringLiteral("NazOrg")) : QString();
        if (CRsOrg* org = Record().m_pOrg)
            org->m_strNazOrg = orgName;
        // The person's organisation gets the same name as the building's processor. ValidateRecord
        // keeps it as long as it is not empty.
        if (CRsOsoby* person = Record().m_pOsoby; person && person->m_pOrg)
            person->m_pOrg->m_strNazOrg = orgName;
        // DoDataExchange judges the processor by the text of the combo, so changing the record
        // alone would not be enough.
        if (auto* combo = dynamic_cast<CZyrComboBox*>(GetControl(kNazOrgZpr)))
            combo->setCurrentText(orgName);
    }
    return CEntityForm::ExchangeSingleControl(nCtrlId, pValue, bSave, pSource);
}

// Opens one of the description pages of the building. The page needs a stored key, so a new
// building is saved first, and a failed save opens nothing.
void CBudovyForm::OpenDescription(int nTemplateId)
{
    if (GetState() == kNew && !SaveRecord())
        return;
    // Asked after the save, because BuildingKey gives 0 as long as the record is new.
    if (!BuildingKey())
        return;
    QelGetParam()->SetCurBudovy(BuildingKey());
    OpenRelated(nTemplateId, false, nullptr);
}

void CBudovyForm::OpenBuildingList(int nTemplateId)
{
    // A new building is not saved here, unlike in OpenDescription; without a key the button does
    // nothing.
    if (!BuildingKey())
        return;
    // The workplace and warehouse lists read the building from the description's context value:
    // their CurBudovy is the managing workplace, which a list opened from a building does not have.
    QelGetParam()->SetCurBudovyPopis(BuildingKey());
    // The parameters are shared, and OpenDescription and RecountPersons leave the building key in
    // this one, so it is set to 0 rather than left alone.
    QelGetParam()->SetCurBudovy(0);
    OpenRelated(nTemplateId, false, nullptr);
}

// The person list is given the address of the building, not its key. The list of working persons
// is opened with kind 2; the list of residents passes 0, which hands over no kind.
void CBudovyForm::OpenPersons(long nOverviewKind)
{
    if (!BuildingKey())
        return;
    QelGetParam()->SetCurBudovyAdresy(Record().m_nAdresy);
    if (nOverviewKind)
        QelGetParam()->SetOverviewKind(nOverviewKind);
    OpenRelated(kTplOsobyList, false, nullptr);
}

void CBudovyForm::ShowInMap()
{
    // Works from the linked map object rather than from the building key, so a new record is not
    // turned away at this point.
    if (GetRecordset())
        QelShowRecordInMap(*this, Record().m_pShp, Record().m_nShp, kMapDataBudovy, Record().GetSourceName());
}

// Recounts the persons of this one building by opening a template under the command id, and
// reports success only if that worked.
void CBudovyForm::RecountPersons()
{
    // Read before any save: a new building has the key 0 and leaves at once. An existing one being
    // edited is saved first and goes on only if that succeeds, so the recount does not run beside
    // unsaved changes.
    const long key = BuildingKey();
    if (!key || (GetState() != kBrowse && !SaveRecord()))
        return;
    QelGetParam()->SetCurBudovy(key);
    CZyrParamCreate request;
    request.m_pCallerFrame = GetParentFrame();
    request.m_pCallerView = this;
    // Limits the request to this building; key 12 gives Budovy.nBudovy = 12. The key is a number,
    // so the text needs no quoting.
    request.m_strFilter = QStringLiteral("Budovy.nBudovy = ") + QString::number(key);
    CZyrDocManager* manager = ZyrGetDocManager();
    // The request is a local object passed by address, so it has to stay in scope for the whole
    // call.
    if (!manager || !manager->OpenTemplate(kCmdRecountBuildingPersons, &request))
        return;
    ZyrShowMessage(EZyrMessage::Information, QStringLiteral("Počty osob v budově byly přepočítány !"));
    // The form still holds the counts it loaded earlier; reading the record again brings in the
    // new ones.
    Requery(false);
}

// True means the command was handled, also when a helper found nothing to open; ids without a case
// go to the base class.
bool CBudovyForm::OnCommand(int nId, qintptr argument)
{
    switch (nId) {
    case kEditovatAktualni:
    case kPlany:
    case kRozvody:
    case kStrezeni:
    case kOstatniBudovy: {
        // The case labels above and this table must be kept in step: value gives 0 for an id that
        // is not in it, and that 0 would be passed on as the template.
        static const QHash<int, int> pages = {{kEditovatAktualni, kTplBudovyPopisCestyForm},
                                              {kPlany, kTplBudovyPopisPlanyForm},
                                              {kRozvody, kTplBudovyPopisRozvodyForm},
                                              {kStrezeni, kTplBudovyPopisStrezeniForm},
                                              {kOstatniBudovy, kTplBudovyPopisDalsiForm}};
        OpenDescription(pages.value(nId));
        return true;
    }
    case kSeznamSkladu:
        OpenBuildingList(kTplSkladyList);
        return true;
    case kPodrizenaPracoviste:
        OpenBuildingList(kTplPracovList);
        return true;
    case kSeznamBydlicich:
        OpenPersons(0);
        return true;
    case kSeznamPracujicich:
        OpenPersons(2);
        return true;
    case kCmdShowInMap:
        ShowInMap();
        return true;
    case kCmdRecountBuildingPersons:
        RecountPersons();
        return true;
    case kRizikovaMista:
        // Risk places are opened by the key of the map object, not by that of the building.
        if (GetRecordset())
            QelOpenRiskPlaces(*this, Record().m_nShp);
        return true;
    case kOrgVice:
        if (!ControlText(kNazOrgZpr).isEmpty() && GetRecordset() && Record().m_pOrg)
            OpenLinkedWithSet(kTplOrgExtForm, kOrgVice, Record().m_pOrg);
        return true;
    default:
        return CEntityForm::OnCommand(nId, argument);
    }
}
