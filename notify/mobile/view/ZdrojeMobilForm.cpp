#include "notify/mobile/view/ZdrojeMobilForm.h"

#include "codelists/RsMJ.h"
#include "framework/data/ZyrUser.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/controls/ZyrBoundEdit.h"
#include "framework/ui/controls/ZyrButton.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/controls/ZyrLinkedControls.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "notify/mobile/view/MobileCaptionIds.h"
#include "notify/mobile/view/MobileColumns.h"
#include "notify/mobile/view/MobileControlIds.h"
#include "notify/mobile/view/MobileEd.h"
#include "notify/mobile/view/MobileEdition.h"
#include "notify/view/NotifyTemplateIds.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/fields/QelField.h"
#include "product/entity/fields/QelReadOnlyMember.h"
#include "registers/organisations/RsFunkce.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"
#include "registers/organisations/view/addressbook/OrgEd.h"
#include "registers/organisations/view/contacts/JmenoEd.h"
#include "registers/organisations/view/structure/OrgStruktEd.h"
#include "registers/persons/RsOsoby.h"
#include "registers/persons/view/PersonsTemplateIds.h"
#include "registers/persons/view/functions/QelEditMemberPersons.h"
#include "registers/persons/view/functions/QelPersonPicks.h"
#include "registers/resources/RsAnZdrojeStru.h"
#include "registers/resources/RsProstr.h"
#include "registers/resources/RsSkupiny.h"
#include "registers/resources/view/ResourcesTemplateIds.h"
#include "registers/resources/view/forces/MobilSilyList.h"
#include "registers/resources/view/groups/SkupinyEd.h"
#include "registers/sites/view/QelEditMemberSites.h"

#include <QLabel>

namespace {

constexpr int kIdentifikaceTab = 0;
constexpr int kSilyTab = 1;

constexpr SQelPersonBlock kPersonBlock = {
    .pickOrg = kPickOrgMob,
    .pickOrgStrukt = kPickOrgStruktMob,
    .pickFunkce = kPickFunkceMob,
    .pickPrijmeni = kPickPrijmeniMob,
    .nazOrg = kNazOrgMob,
    .nazOrgStrukt = kNazOrgStruktMob,
    .nazFunkce = kNazFunkceMob,
    .prijmeni = kPrijmeniMob,
    .jmeno = kJmenoMob,
    .ideOsoby = kIdeOsobyMob,
    .showFromStart = true,
};

// The force resource of the structure row and its owners, under names of their own: the list of the forces
// joins the same tables.
constexpr char kForce[] = "AnZdrojeSily";

// The buttons of the force's group and organisation stand for the lookups they open.
constexpr CZdrojeForm::SMoreAbout kMoreAbouts[] = {
    {kKartaVice, kNazOrgMob, kTplOrgExtForm, kPickOrgMob, true},
    {kProstrMobVice, kNazProstrMob, kTplProstrForm, kPickProstrMob, false},
    {kSkupinaVice, kIdeSkupiny, kTplSkupinyForm, kSkupinaVice, true},
    {kOrgVice, kNazOrg, kTplOrgExtForm, kOrgVice, true},
    {kZdrojSilyVice, kNazSilyZdr, kTplZdrojeSilyForm, kPickIdeSily, true},
};

// What the force page shows of the picked force.
constexpr int kForceFields[] = {kIdeSkupiny, kNazSkupiny, kNazOrg,   kNazOrgStrukt, kNazFunkce,
                                kPrijmeni,   kJmeno,      kIdeOsoby, kJeVyk,        kJeRid};

// The switches, the other e-mail and the activation codes of the extended editions.
// The notification's controls of the extended edition.
bool ShownInExtendedEdition(const CZyrRecordView&)
{
    return MobileIsExtendedEdition();
}

QWidget* ReadOnlyCheck(const CZyrControlDecl& declaration)
{
    auto* check = new CZyrButton(declaration.column);
    check->SetEditable(false);
    return check;
}

QWidget* NoteField(const CZyrControlDecl&)
{
    return new QLabel(QStringLiteral("(pouze pro vyrozumění)"));
}

QString Column(const char* alias, const char* column)
{
    return QString::fromLatin1(alias) + QLatin1Char('.') + QString::fromLatin1(column);
}

std::vector<CZyrControlDecl> Controls()
{
    // The owners of the force: the table's name and "Sily".
    const auto force = [](const char* table, const char* column) {
        return QString::fromLatin1(table) + QStringLiteral("Sily.") + QString::fromLatin1(column);
    };
    return {
        {.id = kNazAnZdroje,
         .field = QelField<QE::NazAnZdrojeMob>,
         .column = "NazAnZdroje",
         .label = "Název mob. zdroje:",
         .required = kCapNazAnZdrojeMob,
         .resize = EZyrResize::Right},
        {.id = kIdeAnZdroje,
         .field = QelField<QE::IdeAnZdrojeMob>,
         .column = "IdeAnZdroje",
         .label = "Ident./IMEI:",
         .required = kCapIdeAnZdrojeMob,
         .row = kNazAnZdroje},
        {.id = kDatPozice, .field = ZyrDateTimeField, .column = "ShpZdroje.DatPozice", .label = "Poslední pozice:"},
        {.id = kKodMobEmail,
         .field = QelField<QE::KodMobEmail>,
         .column = "KodMobEmail",
         .label = "Hlavní email:",
         .resize = EZyrResize::Right},
        {.id = kKodMobSpoje,
         .field = QelField<QE::KodMobSpoje>,
         .column = "KodMobSpoje",
         .label = "Spojení na mobil:",
         .row = kKodMobEmail},
        {.id = kKodMobEmailVyr,
         .field = QelField<QE::KodMobEmailVyr>,
         .column = "KodMobEmailVyr",
         .label = "Jiný email:",
         .resize = EZyrResize::Right,
         .shown = ShownInExtendedEdition},
        {.id = kKodObdobi, .field = NoteField},
        {.id = kJeEmail,
         .field = ZyrCheckField,
         .column = "JeEmail",
         .label = "Úkoly zasílat na email (chytrý mobil) ?",
         .shown = ShownInExtendedEdition},
        {.id = kJeEmailVyr,
         .field = ZyrCheckField,
         .column = "JeEmailVyr",
         .label = "Vyrozumívat na email ?",
         .shown = ShownInExtendedEdition},
        {.id = kMobil,
         .field = ZyrCheckField,
         .column = "JeMobil",
         .label = "Úkoly zasílat na mobil přes SMS ?",
         .shown = ShownInExtendedEdition},
        {.id = kJeMobilVyr,
         .field = ZyrCheckField,
         .column = "JeMobilVyr",
         .label = "Vyrozumívat na mobil přes SMS ?",
         .shown = ShownInExtendedEdition},
        {.id = kMobRez,
         .field = ZyrCheckField,
         .column = "JeVzdAkt",
         .label = "Smí vzdáleně aktivovat ?",
         .shown = ShownInExtendedEdition},
        {.id = kZaslatEmail, .field = ZyrCommandButtonField, .label = "Zaslat email"},
        {.id = kZaslatUkoly,
         .field = ZyrCommandButtonField,
         .label = "Zaslat úkoly podřízených zdrojů sil",
         .row = kZaslatEmail},
        {.id = kZaslatKody,
         .field = ZyrCommandButtonField,
         .label = "Zaslat aktivační kódy",
         .row = kZaslatEmail,
         .shown = ShownInExtendedEdition},
        // Identifikace.
        {.id = kNazOrgMob,
         .field = QelField<QE::NazOrgMob>,
         .column = "Org.NazOrg",
         .label = "Název organizace:",
         .tab = kIdentifikaceTab},
        {.id = kPickOrgMob,
         .field = ZyrCommandButtonField,
         .label = "...",
         .tab = kIdentifikaceTab,
         .row = kNazOrgMob,
         .picks = kNazOrgMob},
        {.id = kKartaVice,
         .field = ZyrCommandButtonField,
         .label = "O org. více",
         .tab = kIdentifikaceTab,
         .row = kNazOrgMob},
        {.id = kNazOrgStruktMob,
         .field = QelField<QE::NazOrgStruktMob>,
         .column = "OrgStrukt.NazOrgStrukt",
         .label = "Název org. jednotky:",
         .tab = kIdentifikaceTab,
         .condition = kNazOrgMob},
        {.id = kPickOrgStruktMob,
         .field = ZyrCommandButtonField,
         .label = "...",
         .tab = kIdentifikaceTab,
         .row = kNazOrgStruktMob,
         .picks = kNazOrgStruktMob},
        {.id = kOrgStruktMobVice,
         .field = ZyrCommandButtonField,
         .label = "O org. jedn. více",
         .tab = kIdentifikaceTab,
         .row = kNazOrgStruktMob},
        {.id = kNazFunkceMob,
         .field = QelField<QE::NazFunkceOsobyMob>,
         .column = "Funkce.NazFunkce",
         .label = "Název funkce:",
         .tab = kIdentifikaceTab,
         .condition = kNazOrgStruktMob},
        {.id = kPickFunkceMob,
         .field = ZyrCommandButtonField,
         .label = "...",
         .tab = kIdentifikaceTab,
         .row = kNazFunkceMob,
         .picks = kNazFunkceMob},
        {.id = kPrijmeniMob,
         .field = QelField<QE::PrijmeniFunkceMob>,
         .column = "Osoby.Prijmeni",
         .label = "Příjmení:",
         .tab = kIdentifikaceTab,
         .condition = kNazOrgMob},
        {.id = kPickPrijmeniMob,
         .field = ZyrCommandButtonField,
         .label = "...",
         .tab = kIdentifikaceTab,
         .row = kPrijmeniMob,
         .picks = kPrijmeniMob},
        {.id = kOsobaSkuVice,
         .field = ZyrCommandButtonField,
         .label = "O osobě více",
         .tab = kIdentifikaceTab,
         .row = kPrijmeniMob,
         .more = {.templateId = kTplOsobyForm, .field = kPrijmeniMob, .itsNode = true, .saveFirst = true}},
        {.id = kJmenoMob,
         .field = QelField<QE::Jmeno>,
         .column = "Osoby.Jmeno",
         .label = "Jméno:",
         .tab = kIdentifikaceTab},
        {.id = kIdeOsobyMob,
         .field = QelField<QE::IdeOsoby>,
         .column = "Osoby.IdeOsoby",
         .tab = kIdentifikaceTab,
         .row = kJmenoMob},
        {.id = kNazProstrMob,
         .field = QelField<QE::NazProstrMob>,
         .column = "Prostr.NazProstr",
         .label = "Název prostředku:",
         .tab = kIdentifikaceTab},
        {.id = kPickProstrMob,
         .field = ZyrCommandButtonField,
         .label = "...",
         .tab = kIdentifikaceTab,
         .row = kNazProstrMob,
         .picks = kNazProstrMob},
        {.id = kProstrMobVice,
         .field = ZyrCommandButtonField,
         .label = "O prostředku více",
         .tab = kIdentifikaceTab,
         .row = kNazProstrMob},
        // Podřízené síly.
        {.id = kIdeSily,
         .field = QelField<QE::IdeAnZdrojeSily>,
         .column = Column(kForce, "IdeAnZdroje"),
         .label = "Ident.zdr.:",
         .tab = kSilyTab},
        {.id = kPickIdeSily,
         .field = ZyrCommandButtonField,
         .label = "...",
         .tab = kSilyTab,
         .row = kIdeSily,
         .picks = kIdeSily},
        {.id = kNazSilyZdr,
         .field = QelField<QE::NazAnZdrojeSily>,
         .column = Column(kForce, "NazAnZdroje"),
         .label = "Název zdr.:",
         .tab = kSilyTab,
         .row = kIdeSily},
        {.id = kPickNazSily,
         .field = ZyrCommandButtonField,
         .label = "...",
         .tab = kSilyTab,
         .row = kIdeSily,
         .picks = kNazSilyZdr},
        {.id = kZdrojSilyVice,
         .field = ZyrCommandButtonField,
         .label = "O zdroji více",
         .tab = kSilyTab,
         .row = kIdeSily},
        {.id = kIdeSkupiny,
         .field = QelReadOnlyMember<QE::IdeSkupiny>,
         .column = force("Skupiny", "IdeSkupiny"),
         .label = "Skupina kriz.řízení:",
         .tab = kSilyTab},
        {.id = kNazSkupiny,
         .field = QelReadOnlyMember<QE::NazSkupiny>,
         .column = force("Skupiny", "NazSkupiny"),
         .tab = kSilyTab,
         .row = kIdeSkupiny},
        {.id = kSkupinaVice,
         .field = ZyrCommandButtonField,
         .label = "O skupině více",
         .tab = kSilyTab,
         .row = kIdeSkupiny},
        {.id = kNazOrg,
         .field = QelReadOnlyMember<QE::NazOrgZdr>,
         .column = force("Org", "NazOrg"),
         .label = "Název organizace:",
         .tab = kSilyTab},
        {.id = kOrgVice, .field = ZyrCommandButtonField, .label = "O org. více", .tab = kSilyTab, .row = kNazOrg},
        {.id = kNazOrgStrukt,
         .field = QelReadOnlyMember<QE::NazOrgStruktZdr>,
         .column = force("OrgStrukt", "NazOrgStrukt"),
         .label = "Název org. jednotky:",
         .tab = kSilyTab},
        {.id = kOrgStruktVice,
         .field = ZyrCommandButtonField,
         .label = "O org. jedn. více",
         .tab = kSilyTab,
         .row = kNazOrgStrukt},
        {.id = kNazFunkce,
         .field = QelReadOnlyMember<QE::NazFunkceZdr>,
         .column = force("Funkce", "NazFunkce"),
         .label = "Název funkce:",
         .tab = kSilyTab},
        {.id = kJeVyk,
         .field = ReadOnlyCheck,
         .column = Column(kForce, "JeVyk"),
         .label = "Výkoná",
         .tab = kSilyTab,
         .row = kNazFunkce},
        {.id = kJeRid,
         .field = ReadOnlyCheck,
         .column = Column(kForce, "JeRid"),
         .label = "Řídící",
         .tab = kSilyTab,
         .row = kNazFunkce},
        {.id = kPrijmeni,
         .field = QelReadOnlyMember<QE::PrijmeniZdr>,
         .column = force("Osoby", "Prijmeni"),
         .label = "Příjmení:",
         .tab = kSilyTab},
        {.id = kJmeno,
         .field = QelReadOnlyMember<QE::Jmeno>,
         .column = force("Osoby", "Jmeno"),
         .label = "Jméno:",
         .tab = kSilyTab,
         .row = kPrijmeni},
        {.id = kIdeOsoby,
         .field = QelReadOnlyMember<QE::IdeOsoby>,
         .column = force("Osoby", "IdeOsoby"),
         .label = "Id.:",
         .tab = kSilyTab,
         .row = kPrijmeni},
        {.id = kOsobaVice, .field = ZyrCommandButtonField, .label = "O osobě více", .tab = kSilyTab, .row = kPrijmeni},
        {.id = kNovaSila, .field = ZyrCommandButtonField, .label = "Nový podřízený zdroj síly", .tab = kSilyTab},
        {.id = kSilyList, .field = ZyrListPlaceField, .tab = kSilyTab},
    };
}

template <typename Rs> Rs* Row(CZyrRecordset* pSet)
{
    return dynamic_cast<Rs*>(pSet);
}

} // namespace

CZdrojeMobilForm::CZdrojeMobilForm()
    : CZdrojeForm({
          .templateId = kTplZdrojeMobilForm,
          .newTemplateId = kTplZdrojeMobilFormAdd,
          .focusId = kNazAnZdroje,
          .controls = Controls(),
          .tabs = {{.captionId = kCapTabIdentifikace, .caption = "Identifikace"},
                   {.captionId = kCapTabPodrizeneSily, .caption = "Podřízené síly"}},
      })
{
    SetRight(CZyrUser::kDispatcher, -1);
    for (const int source : {kIdeSily, kNazSilyZdr}) {
        for (const int shown : kForceFields)
            ZyrLinkControls(GetControl(source), GetControl(shown), EZyrControlLink::Linked);
    }
    QelLinkPersonBlockEdits(*this, kPersonBlock);
}

bool CZdrojeMobilForm::PrepareRecord(CRsAnZdroje& resource)
{
    // The document may prepare the recordset more than once; the rows and the list are attached once.
    if (resource.IsOpen() || m_pForceRow)
        return true;
    CZyrDatabase* database = resource.GetDatabase();
    resource.Initialize();
    UseLookups({resource.m_pOsoby, resource.m_pOsoby->m_pOrg});
    resource.m_pOsoby->m_pOrg->SetSourceName(QStringLiteral("OrgOsoby"));
    // A function typed here is found in, or added to, the resource's unit, which is saved before it.
    UseLookups({resource.m_pFunkce});
    resource.m_pFunkce->m_pUnitKey = &resource.m_nOrgStrukt;
    UseLookups({resource.m_pOrgStrukt, resource.m_pOrgStrukt->m_pOrg});
    resource.m_pOrgStrukt->SetAutoRootUnit(true);
    resource.m_pOrgStrukt->m_pOrg->SetSourceName(QStringLiteral("OrgJedn"));
    UseLookups({resource.m_pOrg.get(), resource.m_pProstr.get(), resource.m_pProstr->m_pMJ.get()});

    // The last position, read only.
    MobileAttachLastPosition(resource, QStringLiteral("AnZdroje_DatPozice"))->SetReadOnly(true);

    // The forces under the resource: the list has the rows, the page edits the current one, which is saved right
    // after the resource with its key.
    auto* forces = resource.AddChild(QStringLiteral("nAnZdrojeVys"), QStringLiteral("AnZdrojeStruSily_nAnZdrojeVys_Mf"),
                                     std::make_unique<CRsAnZdrojeStruMobilySily>(database));
    auto row = std::make_unique<CRsAnZdrojeStruMobilySily>(database);
    row->SetSourceName(QStringLiteral("AnZdrojeStruSily"));
    row->Initialize();
    CRsAnZdroje* force = row->m_pAnZdrojeNiz;
    UseLookups({force});
    force->SetKodTypu(CRsAnZdroje::kForces);
    force->SetSourceName(QString::fromLatin1(kForce));
    // The force is kept in its own form: the page shows it and never writes it.
    force->SetLookupPolicy(EZyrLookupPolicy::Find);
    for (const auto& [lookup, name] :
         std::initializer_list<std::pair<CZyrRecordset*, const char*>>{{force->m_pOsoby, "OsobySily"},
                                                                       {force->m_pFunkce, "FunkceSily"},
                                                                       {force->m_pOrgStrukt, "OrgStruktSily"},
                                                                       {force->m_pOrg, "OrgSily"},
                                                                       {force->m_pSkupiny, "SkupinySily"}}) {
        UseLookups({lookup});
        lookup->SetSourceName(QString::fromLatin1(name));
        lookup->SetReadOnly(true);
    }
    long* owner = &row->m_nAnZdrojeVys;
    m_pForceRow = resource.AddSubRecord(forces, std::move(row), owner, kIdeSily);
    m_pForceList = new CMobilSilyList(forces);
    AddDetailList(m_pForceList)->EmbedInForm(kSilyList);
    return true;
}

void CZdrojeMobilForm::OnInitialUpdate()
{
    if (auto* date = dynamic_cast<CZyrEdit*>(GetControl(kDatPozice)))
        date->setReadOnly(true);
    CZdrojeForm::OnInitialUpdate();
}

void CZdrojeMobilForm::DoDataExchange(CDataExchange* pDX)
{
    // The texts as typed, before the exchange writes them.
    const QString organisation = ControlText(kNazOrgMob);
    const QString unit = ControlText(kNazOrgStruktMob);
    const QString function = ControlText(kNazFunkceMob);
    const QString firstName = ControlText(kJmenoMob);
    const QString surname = ControlText(kPrijmeniMob);
    const QString forceIdentifier = ControlText(kIdeSily);
    const QString forceName = ControlText(kNazSilyZdr);
    const QString forceOrganisation = ControlText(kNazOrg);
    CZdrojeForm::DoDataExchange(pDX);
    if (!pDX->m_bSaveAndValidate || IsSingleControlExchange() || !GetRecordset())
        return;
    // Any of the owner's fields names an owner, who then needs the organisation first.
    if (!(organisation + unit + function + firstName + surname).isEmpty())
        DDV_Required(pDX, organisation, kCapNazOrg, GetControl(kNazOrgMob));
    if (!function.isEmpty())
        DDV_Required(pDX, unit, kCapNazOrgStrukt, GetControl(kNazOrgStruktMob));
    // A person is typed by the surname: a first name or an identifier of no person needs it.
    if (!firstName.isEmpty() || !ControlText(kIdeOsobyMob).isEmpty())
        DDV_Required(pDX, surname, kCapPrijmeni, GetControl(kPrijmeniMob));
    if (!forceIdentifier.isEmpty() && forceOrganisation.isEmpty())
        DDV_Required(pDX, forceName, kCapNazAnZdroje, GetControl(kNazSilyZdr));
}

bool CZdrojeMobilForm::ValidateRecord()
{
    if (!CZdrojeForm::ValidateRecord())
        return false;
    // A unit or person that the save adds belongs to the organisation the form names.
    CRsOrgStrukt* unit = Record().m_pOrgStrukt;
    if (!unit->m_strNazOrgStrukt.isEmpty())
        QelSetRowText(unit->m_pOrg, QStringLiteral("NazOrg"), ControlText(kNazOrgMob));
    else
        QelClearRowTexts(unit->m_pOrg);
    CRsOsoby* person = Record().m_pOsoby;
    if (person->m_strPrijmeni.isEmpty())
        QelClearRowTexts(person->m_pOrg);
    else if (person->m_pOrg->m_strNazOrg.isEmpty())
        QelSetRowText(person->m_pOrg, QStringLiteral("NazOrg"), ControlText(kNazOrgMob));
    return true;
}

bool CZdrojeMobilForm::NeedsCodeListCheck(int nCtrlId)
{
    switch (nCtrlId) {
    case kPrijmeniMob:
        // A picked person is not looked up again.
        return !ControlText(kPrijmeniMob).isEmpty() && ControlText(kIdeOsobyMob).isEmpty();
    case kNazOrgMob:
    case kNazOrgStruktMob:
    case kNazFunkceMob:
    case kNazProstrMob:
    case kIdeSily:
    case kNazSilyZdr:
        return !ControlText(nCtrlId).isEmpty();
    default:
        // The resource's own name, identifier and contacts are free text.
        return false;
    }
}

CZyrRecordset* CZdrojeMobilForm::LookupOfPicker(int nPickerId) const
{
    if (!GetRecordset())
        return nullptr;
    CRsAnZdroje& resource = Record();
    CRsAnZdroje* force = m_pForceRow ? m_pForceRow->m_pAnZdrojeNiz.get() : nullptr;
    switch (nPickerId) {
    case kPickOrgMob:
        return resource.m_pOrg;
    case kPickOrgStruktMob:
        return resource.m_pOrgStrukt;
    case kPickFunkceMob:
        return resource.m_pFunkce;
    case kPickPrijmeniMob:
        return resource.m_pOsoby;
    case kPickProstrMob:
        return resource.m_pProstr;
    case kPickIdeSily:
    case kPickNazSily:
        return force;
    case kSkupinaVice:
        return force ? force->m_pSkupiny.get() : nullptr;
    case kOrgVice:
        return force ? force->m_pOrg.get() : nullptr;
    default:
        return nullptr;
    }
}

std::span<const CZdrojeForm::SMoreAbout> CZdrojeMobilForm::MoreAbouts() const
{
    return kMoreAbouts;
}

bool CZdrojeMobilForm::TakeForce(CZyrRecordset* pForce)
{
    auto* picked = Row<CRsAnZdroje>(pForce);
    if (!picked || !m_pForceRow || (GetState() == kBrowse && !BeginEdit()))
        return false;
    // The force with what the page shows of it: its group, organisation, unit, function and person.
    CRsAnZdroje* force = m_pForceRow->m_pAnZdrojeNiz;
    if (force->IsOpen())
        force->Close();
    force->SetKeyFilter(picked->m_nAnZdroje);
    if (!force->Open() || force->IsEOF())
        return false;
    m_pForceRow->m_nAnZdroje = picked->m_nAnZdroje;
    ShowRecordValues({kIdeSily, kNazSilyZdr});
    for (const int id : kForceFields)
        ShowRecordValues({id});
    return true;
}

bool CZdrojeMobilForm::ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource)
{
    if (bSave || !pValue || !GetRecordset())
        return CZdrojeForm::ExchangeSingleControl(nCtrlId, pValue, bSave, pSource);
    switch (nCtrlId) {
    case kPickPrijmeniMob:
    case kOsobaSkuVice: {
        // A person back from its form brings only its organisation.
        const EQelPersonOwners owners =
            nCtrlId == kPickPrijmeniMob ? EQelPersonOwners::All : EQelPersonOwners::Organisation;
        return PersonPicks(kPersonBlock).TakePerson(pValue, owners, Record().m_pOsoby);
    }
    case kPickOrgStruktMob:
        return PersonPicks(kPersonBlock).TakeUnit(pValue, pSource);
    case kPickFunkceMob:
        return PersonPicks(kPersonBlock).TakeFunction(pValue, pSource, EQelPersonOwners::All, Record().m_pOsoby);
    case kPickIdeSily:
    case kPickNazSily:
    case kZdrojSilyVice:
    case kOsobaVice:
        return TakeForce(nCtrlId == kOsobaVice ? m_pForceRow->m_pAnZdrojeNiz.get() : pValue);
    default:
        return CZdrojeForm::ExchangeSingleControl(nCtrlId, pValue, bSave, pSource);
    }
}

void CZdrojeMobilForm::NewForce()
{
    // The new row first: it saves a pending edit and then shows what the row's lookups still hold.
    if (m_pForceList)
        ZyrSendCommand(m_pForceList, kCmdNew);
    for (const int id : kForceFields) {
        if (auto* check = dynamic_cast<QAbstractButton*>(GetControl(id)))
            check->setChecked(false);
        else
            ZyrSetWindowText(GetControl(id), QString());
    }
    if (m_pForceRow) {
        m_pForceRow->m_pAnZdrojeNiz->m_strJeVyk = QStringLiteral("N");
        m_pForceRow->m_pAnZdrojeNiz->m_strJeRid = QStringLiteral("N");
    }
}

void CZdrojeMobilForm::OpenForcePerson(CZyrRecordset* pPerson)
{
    auto* person = Row<CRsOsoby>(pPerson);
    if (!person || ControlText(kPrijmeni).isEmpty() || !SaveIfEditing())
        return;
    m_nNextNode = person->m_nUzlu;
    OpenLinkedWithSet(kTplOsobyForm, kOsobaVice, person);
}

void CZdrojeMobilForm::OpenUnits(CZyrRecordset* pOrganisation)
{
    auto* organisation = Row<CRsOrg>(pOrganisation);
    if (!organisation || ControlText(kNazOrgStrukt).isEmpty())
        return;
    if (GetState() != kBrowse && !SaveRecord())
        return;
    m_nNextOrg = organisation->m_nOrg;
    m_nNextNode = organisation->m_nUzlu;
    OpenTemplate(kTplOrgStruktTreeOrg, QString(), false);
}

bool CZdrojeMobilForm::OnCommand(int nId, qintptr argument)
{
    if (!GetRecordset())
        return CZdrojeForm::OnCommand(nId, argument);
    CRsAnZdroje* force = m_pForceRow ? m_pForceRow->m_pAnZdrojeNiz.get() : nullptr;
    switch (nId) {
    case kOrgStruktMobVice:
        OpenOrganisationStructure(kNazOrgStruktMob);
        return true;
    case kOrgStruktVice:
        OpenUnits(force ? force->m_pOrg.get() : nullptr);
        return true;
    case kOsobaVice:
        OpenForcePerson(force ? force->m_pOsoby.get() : nullptr);
        return true;
    case kNovaSila:
        NewForce();
        return true;
    case kZaslatEmail:
        OnMailTo();
        return true;
    case kZaslatUkoly:
        OnSendTasks();
        return true;
    case kZaslatKody:
        OnSendCodes();
        return true;
    default:
        return CZdrojeForm::OnCommand(nId, argument);
    }
}
