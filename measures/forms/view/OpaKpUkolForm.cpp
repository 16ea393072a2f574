#include "measures/forms/view/OpaKpUkolForm.h"

#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrParamGlobal.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/controls/ZyrButton.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrLinkedControls.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/lists/ZyrListView.h"
#include "measures/RsAnPrj.h"
#include "measures/forms/view/AnHranyEd.h"
#include "measures/forms/view/PozProstrList.h"
#include "measures/forms/view/PozSilyList.h"
#include "measures/view/AnPrjEd.h"
#include "measures/view/AnPrjOwnerForm.h"
#include "measures/view/KodAnHranyPozCb.h"
#include "measures/view/MeasuresCaptionIds.h"
#include "measures/view/MeasuresControlIds.h"
#include "measures/view/MeasuresTemplateIds.h"
#include "product/core/QelParam.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelEntityCaptionIds.h"
#include "product/entity/fields/CodeListCb.h"
#include "product/entity/fields/QelField.h"
#include "product/entity/fields/QelReadOnlyMember.h"
#include "registers/codes/RsMJ.h"
#include "registers/organisations/RsFunkce.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"
#include "registers/organisations/view/addressbook/OrgEd.h"
#include "registers/organisations/view/contacts/JmenoEd.h"
#include "registers/persons/RsOsoby.h"
#include "registers/persons/view/PersonsTemplateIds.h"
#include "registers/persons/view/functions/QelEditMemberPersons.h"
#include "registers/processors/RsRes.h"
#include "registers/processors/RsZpr.h"
#include "registers/processors/view/NazOrgZprEd.h"
#include "registers/resources/RsAnHranyPoz.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsProstr.h"
#include "registers/resources/RsSkupiny.h"
#include "registers/resources/view/ResourcesTemplateIds.h"
#include "registers/resources/view/catalogue/ProstrCb.h"
#include "registers/resources/view/groups/SkupinyEd.h"
#include "registers/resources/view/means/ZdrojeProstrEd.h"
#include "registers/sites/view/QelEditMemberSites.h"

#include <QAbstractButton>
#include <QItemSelectionModel>
#include <algorithm>
#include <array>

namespace {

using F = COpaKpUkolForm;

constexpr int kProstrTab = 0;
constexpr int kSilyTab = 1;
constexpr int kCasyTab = 2;

// The requirements' rows and their resources under aliases of their own, so that each page's
// fields find their own row. The forces in action keep the table's name: their state is read by it.
const QString kProstrRow = QStringLiteral("AnHranyPozProstr");
const QString kSilyRow = QStringLiteral("AnHranyPozSily");
const QString kSkuRow = QStringLiteral("AnHranyPoz");

constexpr int kResourceFollowers[][2] = {
    {kIdeAnZdroje, kNazProstr},
    {kIdeAnZdroje, kNazOrgProstr},
    {kIdeAnZdroje, kIdeMJ},
    {kIdeAnZdroje, kIdeSkupinyProstr},
    {kIdeAnZdroje, kNazSkupinyProstr},
    {kIdeAnZdroje, kNazOrgStruktProstr},
    {kNazAnZdroje, kNazProstr},
    {kNazAnZdroje, kNazOrgProstr},
    {kNazAnZdroje, kIdeMJ},
    {kNazAnZdroje, kIdeSkupinyProstr},
    {kNazAnZdroje, kNazSkupinyProstr},
    {kNazAnZdroje, kNazOrgStruktProstr},
    {kIdeSily, kIdeSkupiny},
    {kIdeSily, kNazSkupiny},
    {kIdeSily, kNazOrg},
    {kIdeSily, kNazOrgStrukt},
    {kIdeSily, kNazFunkce},
    {kIdeSily, kPrijmeni},
    {kIdeSily, kJmeno},
    {kIdeSily, kIdeOsoby},
    {kNazSilyZdr, kIdeSkupiny},
    {kNazSilyZdr, kNazSkupiny},
    {kNazSilyZdr, kNazOrg},
    {kNazSilyZdr, kNazOrgStrukt},
    {kNazSilyZdr, kNazFunkce},
    {kNazSilyZdr, kPrijmeni},
    {kNazSilyZdr, kJmeno},
    {kNazSilyZdr, kIdeOsoby},
};

// The fields that show the record a linked form returns to its button.
constexpr std::pair<int, std::array<int, 3>> kLinkedReturns[] = {
    {kOrgProstrVice, {kNazOrgProstr}},
    {kProstrVice, {kNazProstr}},
    {kOrgVice, {kNazOrg}},
    {kOsobaVice, {kPrijmeni, kJmeno, kIdeOsoby}},
    {kOsobaSkuVice, {kPrijmeniMob, kJmenoMob, kIdeOsobyMob}},
};

constexpr int kQuietCommands[] = {7634, 7636, 7638, 7641};

template <typename Edit> QWidget* OwnerField(const CZyrControlDecl&)
{
    return new Edit;
}

// A flag of the resource, shown with it and changed in the resource's own form.
QWidget* ReadOnlyCheck(const CZyrControlDecl& declaration)
{
    auto* check = new CZyrButton(declaration.column);
    check->SetEditable(false);
    return check;
}

// The resource of a requirement's row, found but never written from the task form.
CRsAnZdroje* PrepareResource(CRsAnHranyPoz& row, long kind, const QString& suffix)
{
    row.Initialize();
    CRsAnZdroje* resource = row.m_pAnZdroje;
    QelUseLookups({resource});
    resource->SetKodTypu(kind);
    resource->SetLookupPolicy(EZyrLookupPolicy::Find);
    if (!suffix.isEmpty())
        resource->SetSourceName(QStringLiteral("AnZdroje") + suffix);
    return resource;
}

void NameLookup(CZyrRecordset* lookup, const QString& name, const QString& suffix)
{
    QelUseLookups({lookup});
    if (!suffix.isEmpty())
        lookup->SetSourceName(name + suffix);
}

long OwnNode()
{
    CZyrParamGlobal* parameters = ZyrAppParamGlobal();
    return parameters ? parameters->GetOwnNode() : 0;
}

bool IsKey(long key)
{
    return ZyrIsSetKey(key) && key > 0;
}

// Solver mode: the context names a solver; only the solver enters what actually happened.
bool IsSolverContext()
{
    return IsKey(QelGetContext().CurRes);
}

CZyrFormDecl Declaration(bool solver)
{
    // The fields of the tab pages keep their size: the widening follows the frame above them.
    std::vector<CZyrControlDecl> controls = {
        solver ? CZyrControlDecl{.id = kNazOwner,
                                 .field = OwnerField<CNazOrgResEd>,
                                 .label = "Název řešitele:",
                                 .resize = EZyrResize::Right}
               : CZyrControlDecl{.id = kNazOwner,
                                 .field = OwnerField<CNazOrgZprEd>,
                                 .label = "Název zpracovatele:",
                                 .resize = EZyrResize::Right},
        {.id = kNazAnPrjHlv,
         .field = ZyrReadOnlyField,
         .label = solver ? "Událost:" : "Opatření:",
         .resize = EZyrResize::Right},
        {.id = kIdeAnPrjHlv, .field = ZyrReadOnlyField, .label = "Ident.:", .row = kNazAnPrjHlv},
        {.id = kNazAnPrj,
         .field = QelReadOnlyMember<QE::NazAnPrj>,
         .column = "AnPrj.NazAnPrj",
         .label = "Postup:",
         .resize = EZyrResize::Right},
        {.id = kIdeAnPrj,
         .field = QelReadOnlyMember<QE::IdeAnPrj>,
         .column = "AnPrj.IdeAnPrj",
         .label = "Ident.:",
         .row = kNazAnPrj},
        {.id = kNazAnHrany,
         .field = QelField<QE::NazAnHrany>,
         .column = "NazAnHrany",
         .label = "Úkol:",
         .resize = EZyrResize::Right},
        {.id = kIdeAnHrany,
         .field = QelField<QE::IdeAnHrany>,
         .column = "IdeAnHrany",
         .label = "Ident.:",
         .row = kNazAnHrany},
        {.id = kPoznAnHrany,
         .field = ZyrEditField,
         .column = "PoznAnHrany",
         .label = "Poznámka k úkolu:",
         .resize = EZyrResize::Right},
        {.id = kKodUkolu, .field = QelField<QL::KodUkolu>, .column = "KodUkolu", .label = "Typ úkolu:"},
        {.id = kKodStavu,
         .field = QelField<QL::KodStavu>,
         .column = "KodStavu",
         .label = "Stav úkolu:",
         .row = kKodUkolu},
        {.id = kCasAkt,
         .field = QelField<QE::CasAkt>,
         .column = "CasAkt",
         .label = "Doba trvání úkolu:",
         .row = kKodUkolu},
        {.id = kCasZpo, .field = QelField<QE::CasZpo>, .column = "CasZpo", .label = "Doba zpoždění:", .row = kKodUkolu},
        // The memory's buttons stand in one row below the tabs.
        {.id = kStoreProstr,
         .field = ZyrCommandButtonField,
         .label = "Uložit prostředky do paměti",
         .tab = kZyrBelowTabs},
        {.id = kTakeProstr,
         .field = ZyrCommandButtonField,
         .label = "Převzít prostředky z paměti",
         .tab = kZyrBelowTabs,
         .row = kStoreProstr},
        {.id = kStoreSily,
         .field = ZyrCommandButtonField,
         .label = "Uložit síly do paměti",
         .tab = kZyrBelowTabs,
         .row = kStoreProstr},
        {.id = kVybrAno,
         .field = ZyrCommandButtonField,
         .label = "Převzít síly z paměti",
         .tab = kZyrBelowTabs,
         .row = kStoreProstr},
        // Means.
        {.id = kIdeAnZdroje,
         .field = QelField<QE::IdeAnZdrojeProstr>,
         .column = "AnZdroje.IdeAnZdroje",
         .label = "Ident.zdr.:",
         .tab = kProstrTab},
        {.id = kPickIdeProstr,
         .field = ZyrCommandButtonField,
         .label = "...",
         .tab = kProstrTab,
         .row = kIdeAnZdroje,
         .picks = kIdeAnZdroje},
        {.id = kNazAnZdroje,
         .field = QelField<QE::NazAnZdrojeProstr>,
         .column = "AnZdroje.NazAnZdroje",
         .label = "Název zdr.:",
         .tab = kProstrTab,
         .row = kIdeAnZdroje},
        {.id = kPickNazProstr,
         .field = ZyrCommandButtonField,
         .label = "...",
         .tab = kProstrTab,
         .row = kIdeAnZdroje,
         .picks = kNazAnZdroje},
        {.id = kZdrojProstrVice,
         .field = ZyrCommandButtonField,
         .label = "O zdroji více",
         .tab = kProstrTab,
         .row = kIdeAnZdroje},
        {.id = kTypProstr,
         .field = QelDisabledField<QS::NazTypuProstr>,
         .column = "Prostr.nTypuProstr",
         .label = "Typ prostředku:",
         .tab = kProstrTab},
        {.id = kNazChar, .field = ZyrReadOnlyField, .tab = kProstrTab, .row = kTypProstr},
        {.id = kNazProstr,
         .field = QelReadOnlyMember<QE::NazPozProstr>,
         .column = "Prostr.NazProstr",
         .label = "Název prostředku:",
         .tab = kProstrTab},
        {.id = kProstrVice,
         .field = ZyrCommandButtonField,
         .label = "O prostředku více",
         .tab = kProstrTab,
         .row = kNazProstr,
         .more = {.templateId = kTplProstrForm, .field = kNazProstr, .itsNode = true}},
        {.id = kIdeSkupinyProstr,
         .field = QelReadOnlyMember<QE::IdeSkupiny>,
         .column = "Skupiny.IdeSkupiny",
         .label = "Skupina kriz.řízení:",
         .tab = kProstrTab},
        {.id = kNazSkupinyProstr,
         .field = QelReadOnlyMember<QE::NazSkupiny>,
         .column = "Skupiny.NazSkupiny",
         .tab = kProstrTab,
         .row = kIdeSkupinyProstr},
        {.id = kSkupinaProstrVice,
         .field = ZyrCommandButtonField,
         .label = "O skupině více",
         .tab = kProstrTab,
         .row = kIdeSkupinyProstr,
         .more = {.templateId = kTplSkupinyForm, .field = kIdeSkupinyProstr, .itsNode = true}},
        {.id = kNazOrgProstr,
         .field = QelReadOnlyMember<QE::NazOrgZdr>,
         .column = "Org.NazOrg",
         .label = "Název organizace:",
         .tab = kProstrTab},
        {.id = kOrgProstrVice,
         .field = ZyrCommandButtonField,
         .label = "O org. více",
         .tab = kProstrTab,
         .row = kNazOrgProstr,
         .more = {.templateId = kTplOrgExtForm, .field = kNazOrgProstr, .itsNode = true}},
        {.id = kNazOrgStruktProstr,
         .field = QelReadOnlyMember<QE::NazOrgStruktZdr>,
         .column = "OrgStrukt.NazOrgStrukt",
         .label = "Název org. jednotky:",
         .tab = kProstrTab},
        {.id = kOrgStruktProstrVice,
         .field = ZyrCommandButtonField,
         .label = "O org. jedn. více",
         .tab = kProstrTab,
         .row = kNazOrgStruktProstr},
        {.id = kKodPozProstr,
         .field = ZyrFieldOf<CKodAnHranyPozCb>,
         .column = kProstrRow + QStringLiteral(".KodAnHranyPoz"),
         .label = "Typ požadavku:",
         .tab = kProstrTab,
         .follows = kKodUkolu,
         .link = EZyrControlLink::Linked},
        {.id = kMnoProstr,
         .field = QelField<QE::Mno>,
         .column = kProstrRow + QStringLiteral(".Mno"),
         .label = "Množství:",
         .tab = kProstrTab,
         .row = kKodPozProstr},
        {.id = kIdeMJ,
         .field = QelReadOnlyMember<QE::IdeMJ>,
         .column = "MJ.IdeMJ",
         .label = "MJ:",
         .tab = kProstrTab,
         .row = kKodPozProstr},
        {.id = kNewItem,
         .field = ZyrCommandButtonField,
         .label = "Nový požadavek na prostředek",
         .tab = kProstrTab,
         .row = kKodPozProstr},
        {.id = kProstrList, .field = ZyrListPlaceField, .tab = kProstrTab},
        // Forces.
        {.id = kIdeSily,
         .field = QelField<QE::IdeAnZdrojeSily>,
         .column = "AnZdrojeSily.IdeAnZdroje",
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
         .column = "AnZdrojeSily.NazAnZdroje",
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
         .column = "SkupinySily.IdeSkupiny",
         .label = "Skupina kriz.řízení:",
         .tab = kSilyTab},
        {.id = kNazSkupiny,
         .field = QelReadOnlyMember<QE::NazSkupiny>,
         .column = "SkupinySily.NazSkupiny",
         .tab = kSilyTab,
         .row = kIdeSkupiny},
        {.id = kSkupinaVice,
         .field = ZyrCommandButtonField,
         .label = "O skupině více",
         .tab = kSilyTab,
         .row = kIdeSkupiny,
         .more = {.templateId = kTplSkupinyForm, .field = kIdeSkupiny, .itsNode = true}},
        {.id = kNazOrg,
         .field = QelReadOnlyMember<QE::NazOrgZdr>,
         .column = "OrgSily.NazOrg",
         .label = "Název organizace:",
         .tab = kSilyTab},
        {.id = kOrgVice,
         .field = ZyrCommandButtonField,
         .label = "O org. více",
         .tab = kSilyTab,
         .row = kNazOrg,
         .more = {.templateId = kTplOrgExtForm, .field = kNazOrg, .itsNode = true}},
        {.id = kNazOrgStrukt,
         .field = QelReadOnlyMember<QE::NazOrgStruktZdr>,
         .column = "OrgStruktSily.NazOrgStrukt",
         .label = "Název org. jednotky:",
         .tab = kSilyTab},
        {.id = kOrgStruktVice,
         .field = ZyrCommandButtonField,
         .label = "O org. jedn. více",
         .tab = kSilyTab,
         .row = kNazOrgStrukt},
        {.id = kNazFunkce,
         .field = QelReadOnlyMember<QE::NazFunkceZdr>,
         .column = "FunkceSily.NazFunkce",
         .label = "Název funkce:",
         .tab = kSilyTab},
        {.id = kJeVyk,
         .field = ReadOnlyCheck,
         .column = "AnZdrojeSily.JeVyk",
         .label = "Výkoná",
         .tab = kSilyTab,
         .row = kNazFunkce},
        {.id = kJeRid,
         .field = ReadOnlyCheck,
         .column = "AnZdrojeSily.JeRid",
         .label = "Řídící",
         .tab = kSilyTab,
         .row = kNazFunkce},
        {.id = kPrijmeni,
         .field = QelReadOnlyMember<QE::PrijmeniZdr>,
         .column = "OsobySily.Prijmeni",
         .label = "Příjmení:",
         .tab = kSilyTab},
        {.id = kJmeno,
         .field = QelReadOnlyMember<QE::Jmeno>,
         .column = "OsobySily.Jmeno",
         .label = "Jméno:",
         .tab = kSilyTab,
         .row = kPrijmeni},
        {.id = kIdeOsoby,
         .field = QelReadOnlyMember<QE::IdeOsoby>,
         .column = "OsobySily.IdeOsoby",
         .label = "Id.:",
         .tab = kSilyTab,
         .row = kPrijmeni},
        {.id = kOsobaVice, .field = ZyrCommandButtonField, .label = "O osobě více", .tab = kSilyTab, .row = kPrijmeni},
        {.id = kKodPozSily,
         .field = ZyrFieldOf<CKodAnHranyPozCb>,
         .column = kSilyRow + QStringLiteral(".KodAnHranyPoz"),
         .label = "Typ požadavku:",
         .tab = kSilyTab,
         .follows = kKodUkolu,
         .link = EZyrControlLink::Linked},
        {.id = kMnoSily,
         .field = QelField<QE::MnoPocetPrac>,
         .column = kSilyRow + QStringLiteral(".Mno"),
         .label = "Počet pracovníků:",
         .tab = kSilyTab,
         .row = kKodPozSily},
        {.id = kNovaSila,
         .field = ZyrCommandButtonField,
         .label = "Nový požadavek na sílu",
         .tab = kSilyTab,
         .row = kKodPozSily},
        {.id = kSilyList, .field = ZyrListPlaceField, .tab = kSilyTab},
    };
    std::vector<CZyrTabDecl> tabs = {{.captionId = kCapTabProstredky, .caption = "Prostředky"},
                                     {.captionId = kCapTabSily, .caption = "Síly"}};
    std::vector<CZyrGroupDecl> groups;
    if (solver) {
        // Only the solver enters what actually happened.
        const std::vector<CZyrControlDecl> times = {
            {.id = kDatZacOpaKpUkol,
             .field = QelField<QE::DatZac>,
             .column = "DatZac",
             .label = "Datum začátku:",
             .group = kSkutecnostUkolu,
             .tab = kCasyTab},
            {.id = kDatZacHod,
             .field = QelField<QE::DatZacHod>,
             .column = "DatZac",
             .label = "Čas začátku:",
             .group = kSkutecnostUkolu,
             .tab = kCasyTab,
             .row = kDatZacOpaKpUkol},
            {.id = kDatKon,
             .field = QelField<QE::DatKon>,
             .column = "DatKon",
             .label = "Datum konce:",
             .group = kSkutecnostUkolu,
             .tab = kCasyTab},
            {.id = kDatKonHod,
             .field = QelField<QE::DatKonHod>,
             .column = "DatKon",
             .label = "Čas konce:",
             .group = kSkutecnostUkolu,
             .tab = kCasyTab,
             .row = kDatKon},
            {.id = kPlanDatZac, .field = ZyrReadOnlyField, .label = "Datum začátku:", .group = kPlan, .tab = kCasyTab},
            {.id = kPlanDatZacHod,
             .field = ZyrReadOnlyField,
             .label = "Čas začátku:",
             .group = kPlan,
             .tab = kCasyTab,
             .row = kPlanDatZac},
            {.id = kPlanDatKon, .field = ZyrReadOnlyField, .label = "Datum konce:", .group = kPlan, .tab = kCasyTab},
            {.id = kPlanDatKonHod,
             .field = ZyrReadOnlyField,
             .label = "Čas konce:",
             .group = kPlan,
             .tab = kCasyTab,
             .row = kPlanDatKon},
            {.id = kCopyPlan,
             .field = ZyrCommandButtonField,
             .label = "Zkopírovat plán do skutečnosti",
             .group = kPlan,
             .tab = kCasyTab},
            {.id = kSkuList, .field = ZyrListPlaceField, .tab = kCasyTab},
            {.id = kIdeSku,
             .field = QelReadOnlyMember<QE::IdeAnZdrojeSily>,
             .column = "AnZdrojeSku.IdeAnZdroje",
             .label = "Zdroj síly:",
             .tab = kCasyTab},
            {.id = kNazAnZdrojeSkup,
             .field = QelReadOnlyMember<QE::NazAnZdrojeSily>,
             .column = "AnZdrojeSku.NazAnZdroje",
             .tab = kCasyTab,
             .row = kIdeSku},
            {.id = kUkolVice,
             .field = ZyrCommandButtonField,
             .label = "O zdroji více",
             .tab = kCasyTab,
             .row = kIdeSku},
            {.id = kPrijmeniMob,
             .field = QelReadOnlyMember<QE::PrijmeniZdr>,
             .column = "OsobySku.Prijmeni",
             .label = "Příjmení a jméno:",
             .tab = kCasyTab},
            {.id = kJmenoMob,
             .field = QelReadOnlyMember<QE::Jmeno>,
             .column = "OsobySku.Jmeno",
             .tab = kCasyTab,
             .row = kPrijmeniMob},
            {.id = kIdeOsobyMob,
             .field = QelReadOnlyMember<QE::IdeOsoby>,
             .column = "OsobySku.IdeOsoby",
             .label = "Id.:",
             .tab = kCasyTab,
             .row = kPrijmeniMob},
            {.id = kOsobaSkuVice,
             .field = ZyrCommandButtonField,
             .label = "O osobě více",
             .tab = kCasyTab,
             .row = kPrijmeniMob},
            {.id = kStavSku, .field = ZyrReadOnlyField, .label = "Stav úkolu zdroje:", .tab = kCasyTab},
            {.id = F::kZaslaneUkoly,
             .field = ZyrCommandButtonField,
             .label = "Zaslané úkoly",
             .tab = kCasyTab,
             .row = kStavSku},
            {.id = F::kPrijataPlneni,
             .field = ZyrCommandButtonField,
             .label = "Přijatá plnění úkolů",
             .tab = kCasyTab,
             .row = kStavSku},
            {.id = kDatZacFunkce,
             .field = QelField<QE::DatZac>,
             .column = kSkuRow + QStringLiteral(".DatZac"),
             .label = "Datum začátku:",
             .group = kSkutecnostZdroje,
             .tab = kCasyTab},
            {.id = kSkuDatZacHod,
             .field = QelField<QE::DatZacHod>,
             .column = kSkuRow + QStringLiteral(".DatZac"),
             .label = "Čas začátku:",
             .group = kSkutecnostZdroje,
             .tab = kCasyTab,
             .row = kDatZacFunkce},
            {.id = kDatKonFunkce,
             .field = QelField<QE::DatKon>,
             .column = kSkuRow + QStringLiteral(".DatKon"),
             .label = "Datum konce:",
             .group = kSkutecnostZdroje,
             .tab = kCasyTab},
            {.id = kDatNarozeni,
             .field = QelField<QE::DatKonHod>,
             .column = kSkuRow + QStringLiteral(".DatKon"),
             .label = "Čas konce:",
             .group = kSkutecnostZdroje,
             .tab = kCasyTab,
             .row = kDatKonFunkce},
        };
        controls.insert(controls.end(), times.begin(), times.end());
        tabs.push_back({.captionId = kCapTabCasy, .caption = "Časy"});
        groups = {{.id = kSkutecnostUkolu, .caption = "Skutečnost pro celý úkol"},
                  {.id = kPlan, .caption = "Plán"},
                  {.id = kSkutecnostZdroje, .caption = "Skutečnost pro každý zdroj síly"}};
    }
    CZyrGroupColumns columns;
    if (solver)
        columns = {{kSkutecnostUkolu}, {kPlan}, {kSkutecnostZdroje}};
    return {.templateId = kTplOpaKpUkolForm,
            .focusId = kNazAnHrany,
            .controls = controls,
            .groups = groups,
            .tabs = tabs,
            .columns = columns};
}

} // namespace

struct COpaKpUkolForm::SMemoryKind
{
    int listId;
    bool forces;
    const char* noneSelected;
    const char* foreignStore;
    const char* storedCount;
    const char* emptyMemory;
    const char* saveFirst;
    const char* foreignTake;
    const char* notEditable;
    const char* notFound;
    const char* goOn;
    const char* copiedCount;
    const char* duplicateCount;
};

const COpaKpUkolForm::SMemoryKind COpaKpUkolForm::kMeansMemory{
    .listId = kProstrList,
    .forces = false,
    .noneSelected = "Nebyl vybrán žádný prostředek!",
    .foreignStore = "Nelze ukládat prostředky do paměti z cizího uzlu!",
    .storedCount = "Počet prostředků přidaných do paměti: ",
    .emptyMemory = "V paměti není uložen žádný prostředek!",
    .saveFirst = "Před přidáním prostředků z paměti je nutné úkol uložit!",
    .foreignTake = "Nelze převzít prostředky z paměti do cizího uzlu!",
    .notEditable = "Na formuláři nelze editovat. Proto přidání prostředků z paměti není povoleno!",
    .notFound = "Nebyl nalezen prostředek pro primární klíč: ",
    .goOn = "\n\nPřejete si pokračovat v kopírování prostředků?",
    .copiedCount = "Počet zkopírovaných prostředků: ",
    .duplicateCount = "\nPočet nezkopírovaných duplicitních prostředků: ",
};

// The forces' refusal to store from another node has its blank before "!".
const COpaKpUkolForm::SMemoryKind COpaKpUkolForm::kForcesMemory{
    .listId = kSilyList,
    .forces = true,
    .noneSelected = "Nebyla vybrána žádná síla!",
    .foreignStore = "Nelze ukládat síly do paměti z cizího uzlu !",
    .storedCount = "Počet sil přidaných do paměti: ",
    .emptyMemory = "V paměti není uložena žádná síla!",
    .saveFirst = "Před přidáním sil z paměti je nutné úkol uložit!",
    .foreignTake = "Nelze převzít síly z paměti do cizího uzlu!",
    .notEditable = "Na formuláři nelze editovat. Proto přidání sil z paměti není povoleno!",
    .notFound = "Nebyla nalezena síla pro primární klíč: ",
    .goOn = "\n\nPřejete si pokračovat v kopírování sil?",
    .copiedCount = "Počet zkopírovaných sil: ",
    .duplicateCount = "\nPočet nezkopírovaných duplicitních sil: ",
};

COpaKpUkolForm::COpaKpUkolForm() : CEntityForm(Declaration(IsSolverContext())), m_bSolverMode(IsSolverContext())
{
    for (const auto& [leader, follower] : kResourceFollowers)
        ZyrLinkControls(GetControl(leader), GetControl(follower), EZyrControlLink::Dependent);
    for (const int combo : {kKodPozProstr, kKodPozSily})
        for (const int leader :
             {combo == kKodPozProstr ? kIdeAnZdroje : kIdeSily, combo == kKodPozProstr ? kNazAnZdroje : kNazSilyZdr})
            ZyrLinkControls(GetControl(leader), GetControl(combo), EZyrControlLink::Linked);
    ZyrLinkControls(GetControl(kIdeAnZdroje), GetControl(kTypProstr), EZyrControlLink::Dependent);
    ZyrLinkControls(GetControl(kNazAnZdroje), GetControl(kTypProstr), EZyrControlLink::Dependent);
}

COpaKpUkolForm::~COpaKpUkolForm() = default;

bool COpaKpUkolForm::PrepareRecord(CRsAnHrany& task)
{
    if (task.IsOpen())
        return true;
    m_caller.Read(GetDocument());
    CZyrDatabase* database = task.GetDatabase();
    task.Initialize();
    CRsAnPrj* procedure = task.m_pAnPrj;
    QelUseLookups({procedure});
    // The task reads its procedure without the procedure's lookups; the header needs its owner, and the
    // owner's organisation an alias of its own, so that "Org" names the resource's one.
    if (m_bSolverMode && !procedure->m_pRes)
        procedure->m_pRes =
            procedure->AddLookup(&procedure->m_nRes, QStringLiteral("nRes"), std::make_unique<CRsRes>(database));
    if (!m_bSolverMode && !procedure->m_pZpr)
        procedure->m_pZpr =
            procedure->AddLookup(&procedure->m_nZpr, QStringLiteral("nZpr"), std::make_unique<CRsZpr>(database));
    if (m_bSolverMode) {
        QelUseLookups({procedure->m_pRes, procedure->m_pRes->m_pOrg});
        procedure->m_pRes->m_pOrg->SetSourceName(QStringLiteral("OrgRes"));
    } else {
        QelUseLookups({procedure->m_pZpr, procedure->m_pZpr->m_pOrg});
        procedure->m_pZpr->m_pOrg->SetSourceName(QStringLiteral("OrgZpr"));
    }
    m_pMainProject = std::make_unique<CRsAnPrj>(database);
    m_pMainProject->InitializeWithoutLookups();
    m_pMainProject->SetKeyFilter(m_context.CurAnPrj);
    if (!m_pMainProject->Open() || m_pMainProject->IsEOF())
        return false;
    // Saving a task of an event's solution marks the solution's plan as out of date.
    if (m_bSolverMode)
        task.SetProjectRecordset(m_pMainProject.get());

    // The means: each list has its rows, the row controls edit the current one.
    auto* means = task.AddChild(QStringLiteral("nAnHrany"), QStringLiteral("AnHranyPoz_nAnHrany_Mf"),
                                std::make_unique<CRsAnHranyPoz>(database));
    auto meansRow = std::make_unique<CRsAnHranyPoz>(database);
    meansRow->SetSourceName(kProstrRow);
    CRsAnZdroje* meansResource = PrepareResource(*meansRow, CRsAnZdroje::kMeans, QString());
    CRsProstr* item = meansResource->m_pProstr;
    QelUseLookups({meansResource->m_pOrg, meansResource->m_pOrgStrukt, meansResource->m_pSkupiny, item, item->m_pMJ});
    // Need or consumption: the task's kind and the means' type name the requirement.
    if (meansRow->m_pAnHrany)
        meansRow->m_pAnHrany->SetUsed();
    long* meansOwner = &meansRow->m_nAnHrany;
    m_pProstrRow = task.AddSubRecord(means, std::move(meansRow), meansOwner, kIdeAnZdroje);
    m_pProstrList = new CPozProstrList(means);
    AddDetailList(m_pProstrList)->EmbedInForm(kProstrList);

    // The forces.
    const QString forces = QStringLiteral("Sily");
    auto* forceRows = task.AddChild(QStringLiteral("nAnHrany"), QStringLiteral("AnHranyPozSily_nAnHrany_Mf"),
                                    std::make_unique<CRsAnHranyPozLong>(database));
    auto forceRow = std::make_unique<CRsAnHranyPoz>(database);
    forceRow->SetSourceName(kSilyRow);
    CRsAnZdroje* forceResource = PrepareResource(*forceRow, CRsAnZdroje::kForces, forces);
    NameLookup(forceResource->m_pOsoby, QStringLiteral("Osoby"), forces);
    NameLookup(forceResource->m_pFunkce, QStringLiteral("Funkce"), forces);
    NameLookup(forceResource->m_pOrgStrukt, QStringLiteral("OrgStrukt"), forces);
    NameLookup(forceResource->m_pOrg, QStringLiteral("Org"), forces);
    NameLookup(forceResource->m_pSkupiny, QStringLiteral("Skupiny"), forces);
    long* forceOwner = &forceRow->m_nAnHrany;
    m_pSilyRow = task.AddSubRecord(forceRows, std::move(forceRow), forceOwner, kIdeSily);
    m_pSilyList = new CPozSilyList(forceRows);
    AddDetailList(m_pSilyList)->EmbedInForm(kSilyList);
    if (!m_bSolverMode)
        return true;

    // The forces in action, with their actual times.
    const QString action = QStringLiteral("Sku");
    auto* actionRows = task.AddChild(QStringLiteral("nAnHrany"), QStringLiteral("AnHranyPozSku_nAnHrany_Mf"),
                                     std::make_unique<CRsAnHranyPozLong>(database));
    auto actionRow = std::make_unique<CRsAnHranyPoz>(database);
    actionRow->SetSourceName(kSkuRow);
    CRsAnZdroje* actionResource = PrepareResource(*actionRow, CRsAnZdroje::kForces, action);
    NameLookup(actionResource->m_pOsoby, QStringLiteral("Osoby"), action);
    NameLookup(actionResource->m_pFunkce, QStringLiteral("Funkce"), action);
    NameLookup(actionResource->m_pOrgStrukt, QStringLiteral("OrgStrukt"), action);
    NameLookup(actionResource->m_pOrg, QStringLiteral("Org"), action);
    long* actionOwner = &actionRow->m_nAnHrany;
    m_pSkuRow = task.AddSubRecord(actionRows, std::move(actionRow), actionOwner, kDatZacFunkce);
    m_pSkuList = new CSkuSilyList(actionRows);
    AddDetailList(m_pSkuList)->EmbedInForm(kSkuList);
    return true;
}

void COpaKpUkolForm::OnInitialUpdate()
{
    if (auto* owner = dynamic_cast<CZyrEditMultiFields*>(GetControl(kNazOwner)); owner && GetRecordset()) {
        CRsAnPrj* procedure = Record().m_pAnPrj;
        CZyrRecordset* row = m_bSolverMode ? static_cast<CZyrRecordset*>(procedure->m_pRes)
                                           : static_cast<CZyrRecordset*>(procedure->m_pZpr);
        owner->Bind(GetContent(), kNazOwner, row);
        // The owner belongs to the procedure, edited in its form.
        owner->setReadOnly(true);
    }
    CEntityForm::OnInitialUpdate();
    // The main project is read once and never edited here.
    if (m_pMainProject) {
        ZyrSetWindowText(GetControl(kNazAnPrjHlv), m_pMainProject->m_strNazAnPrj);
        ZyrSetWindowText(GetControl(kIdeAnPrjHlv), m_pMainProject->m_strIdeAnPrj);
    }
    ZyrShowControl(GetControl(kKodStavu), m_bSolverMode);
}

void COpaKpUkolForm::OnRecordShown()
{
    CEntityForm::OnRecordShown();
    if (!GetRecordset())
        return;
    if (m_bSolverMode) {
        Record().RecalculateFields();
        const CZyrDateTime& start = Record().m_DatZacPrv;
        const CZyrDateTime& finish = Record().m_DatKonPrv;
        ZyrSetWindowText(GetControl(kPlanDatZac), start.FormatDate());
        ZyrSetWindowText(GetControl(kPlanDatZacHod), start.FormatTime());
        ZyrSetWindowText(GetControl(kPlanDatKon), finish.FormatDate());
        ZyrSetWindowText(GetControl(kPlanDatKonHod), finish.FormatTime());
    }
    ShowComputedTexts();
}

void COpaKpUkolForm::ShowComputedTexts()
{
    // The texts that the current requirements compute.
    if (m_pProstrRow) {
        m_pProstrRow->RecalculateFields();
        ZyrSetWindowText(GetControl(kNazChar), m_pProstrRow->m_varNazChar);
    }
    if (m_pSkuRow) {
        m_pSkuRow->RecalculateFields();
        ZyrSetWindowText(GetControl(kStavSku), m_pSkuRow->m_varNazKodStavu);
    }
}

bool COpaKpUkolForm::IsOwnNodeTask() const
{
    return GetRecordset() && Record().m_nUzlu == OwnNode();
}

bool COpaKpUkolForm::CanDelete()
{
    return CEntityForm::CanDelete() && m_caller.MayDelete();
}

bool COpaKpUkolForm::CanAddNew()
{
    return false;
}

bool COpaKpUkolForm::IsEditable()
{
    return CEntityForm::IsEditable() && m_caller.MayEdit();
}

bool COpaKpUkolForm::NeedsCodeListCheck(int nCtrlId)
{
    switch (nCtrlId) {
    case kIdeAnZdroje:
    case kNazAnZdroje:
    case kIdeSily:
    case kNazSilyZdr:
        return !ControlText(nCtrlId).isEmpty();
    default:
        return false;
    }
}

QString COpaKpUkolForm::ControlText(int nId) const
{
    return ZyrGetWindowText(GetControl(nId)).trimmed();
}

void COpaKpUkolForm::UpdateControlStates()
{
    CEntityForm::UpdateControlStates();
    if (!m_bSolverMode || !GetRecordset())
        return;
    // Once the task started its delay is history; once it ended so is its duration.
    const bool editable = IsEditable();
    const bool started = !Record().m_DatZac.IsNullDate();
    const bool ended = !Record().m_DatKon.IsNullDate();
    for (const auto& [id, open] :
         {std::pair{kCasZpo, !started}, std::pair{kCasAkt, !ended}, std::pair{kKodStavu, !started && !ended}}) {
        if (QWidget* control = GetControl(id))
            control->setEnabled(editable && open);
    }
}

void COpaKpUkolForm::RefreshTimes()
{
    if (!GetRecordset())
        return;
    UpdateControlStates();
    Record().DeriveStateFromActualDates();
    for (const int id : {kKodStavu, kCasAkt, kCasZpo})
        ShowRecordValue(id);
    UpdateControlStates();
}

void COpaKpUkolForm::CopyPlanToActual()
{
    if (!GetRecordset() || !m_bSolverMode)
        return;
    if (GetState() == kBrowse) {
        if (!IsEditable() || !ZyrSendCommand(this, kCmdBeginEdit) || GetState() == kBrowse)
            return;
    }
    Record().m_DatZac = Record().m_DatZacPrv;
    Record().m_DatKon = Record().m_DatKonPrv;
    for (const int id : {kDatZacOpaKpUkol, kDatZacHod, kDatKon, kDatKonHod})
        ShowRecordValue(id);
    RefreshTimes();
}

void COpaKpUkolForm::DoDataExchange(CDataExchange* pDX)
{
    CEntityForm::DoDataExchange(pDX);
    if (!pDX->m_bSaveAndValidate || IsSingleControlExchange() || !GetRecordset())
        return;
    const auto required = [&](int nId, int nCaptionId) {
        pDX->PrepareCtrl(nId);
        DDV_Required(pDX, ControlText(nId), nCaptionId);
    };
    required(kNazAnHrany, kCapNazAnHrany);
    required(kIdeAnHrany, kCapIdeAnHrany);
    // A means resource typed by identifier names its catalogue item, else its name is needed.
    if (!ControlText(kIdeAnZdroje).isEmpty() && ControlText(kNazProstr).isEmpty())
        required(kNazAnZdroje, kCapNazAnZdroje);
    if (!ControlText(kIdeAnZdroje).isEmpty() || !ControlText(kNazAnZdroje).isEmpty()) {
        required(kKodPozProstr, kCapKodAnHranyPoz);
        required(kMnoProstr, kCapMno);
    }
    if (!ControlText(kIdeSily).isEmpty() && ControlText(kNazOrg).isEmpty())
        required(kNazSilyZdr, kCapNazAnZdroje);
    if (!ControlText(kIdeSily).isEmpty() || !ControlText(kNazSilyZdr).isEmpty()) {
        required(kKodPozSily, kCapKodAnHranyPoz);
        required(kMnoSily, kCapMnoPocetPrac);
    }
    // A requirement for a named person is one worker.
    if (!ControlText(kPrijmeni).isEmpty()) {
        pDX->PrepareCtrl(kMnoSily);
        bool whole = false;
        const long workers = ControlText(kMnoSily).toLong(&whole);
        DDV_MinMaxLong(pDX, whole ? workers : 0, 1, 1);
    }
    if (!m_bSolverMode)
        return;
    if (!ControlText(kDatKon).isEmpty())
        required(kDatKonHod, kCapCasKonce);
    if (!Record().m_DatKon.IsNullDate())
        required(kDatZacOpaKpUkol, kCapDatumZacatku);
    if (!ControlText(kDatZacOpaKpUkol).isEmpty())
        required(kDatZacHod, kCapCasZacatku);
}

bool COpaKpUkolForm::ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource)
{
    const bool taken = CEntityForm::ExchangeSingleControl(nCtrlId, pValue, bSave, pSource);
    if (bSave || !pValue || !taken)
        return taken;
    if (nCtrlId == kOsobaVice)
        TakePersonsOrganisation(dynamic_cast<const CRsOsoby*>(pValue));
    // A record that a linked form returns is shown in the fields of its kind.
    for (const auto& [command, fields] : kLinkedReturns) {
        if (command != nCtrlId)
            continue;
        for (const int id : fields) {
            if (id)
                ShowRecordValue(id);
        }
        return taken;
    }
    auto* picked = dynamic_cast<CRsAnZdroje*>(pValue);
    if (!picked)
        return taken;
    CRsAnHranyPoz* row = nullptr;
    std::vector<int> shown;
    bool fromList = false;
    switch (nCtrlId) {
    case kPickIdeProstr:
    case kPickNazProstr:
        fromList = true;
        [[fallthrough]];
    case kZdrojProstrVice:
        row = m_pProstrRow;
        shown = {kIdeAnZdroje,      kNazAnZdroje,      kNazProstr,          kNazOrgProstr, kIdeMJ,
                 kIdeSkupinyProstr, kNazSkupinyProstr, kNazOrgStruktProstr, kTypProstr,    kKodPozProstr};
        break;
    case kPickIdeSily:
    case kPickNazSily:
        fromList = true;
        [[fallthrough]];
    case kZdrojSilyVice:
        row = m_pSilyRow;
        shown = {kIdeSily,  kNazSilyZdr, kIdeSkupiny, kNazSkupiny, kNazOrg, kNazOrgStrukt, kNazFunkce,
                 kPrijmeni, kJmeno,      kIdeOsoby,   kJeVyk,      kJeRid,  kKodPozSily};
        break;
    case kUkolVice:
        row = m_pSkuRow;
        shown = {kIdeSku, kNazAnZdrojeSkup, kPrijmeniMob, kJmenoMob, kIdeOsobyMob};
        break;
    default:
        return taken;
    }
    if (!row || !row->m_pAnZdroje)
        return taken;
    // The picked resource with what the page shows of it: its group, organisation, unit, person and item.
    CRsAnZdroje* resource = row->m_pAnZdroje;
    if (resource->IsOpen())
        resource->Close();
    resource->SetKeyFilter(picked->m_nAnZdroje);
    if (!resource->Open() || resource->IsEOF())
        return taken;
    row->m_nAnZdroje = picked->m_nAnZdroje;
    // A resource picked from its list is needed once, as one piece.
    if (fromList) {
        row->m_nKodAnHranyPoz = 1;
        row->m_strMno = QStringLiteral("1");
        shown.push_back(row == m_pProstrRow ? kMnoProstr : kMnoSily);
    }
    for (const int id : shown)
        ShowRecordValue(id);
    ShowComputedTexts();
    return taken;
}

void COpaKpUkolForm::TakePersonsOrganisation(const CRsOsoby* pPerson)
{
    CRsAnZdroje* resource = m_pSilyRow ? m_pSilyRow->m_pAnZdroje.get() : nullptr;
    if (!pPerson || !resource || !resource->m_pOrg)
        return;
    // The person may have moved to another organisation in its form.
    resource->m_nOrg = pPerson->m_nOrg;
    CRsOrg* organisation = resource->m_pOrg;
    if (organisation->IsOpen())
        organisation->Close();
    organisation->SetKeyFilter(IsKey(pPerson->m_nOrg) ? pPerson->m_nOrg : 0);
    if (!organisation->Open() || organisation->IsEOF())
        organisation->m_strNazOrg.clear();
    ShowRecordValue(kNazOrg);
}

void COpaKpUkolForm::NewRequirement(CPozList* pList, std::initializer_list<int> cleared)
{
    for (const int id : cleared) {
        if (auto* check = dynamic_cast<QAbstractButton*>(GetControl(id)))
            check->setChecked(false);
        else
            ZyrSetWindowText(GetControl(id), QString());
    }
    if (pList)
        ZyrSendCommand(pList, kCmdNew);
}

void COpaKpUkolForm::OpenLinked(int nTemplateId, int nCtrlId, CZyrRecordset* pLinked,
                                std::initializer_list<int> shownBy)
{
    auto* linked = dynamic_cast<CRsBase*>(pLinked);
    if (!linked || std::all_of(shownBy.begin(), shownBy.end(), [this](int id) { return ControlText(id).isEmpty(); }))
        return;
    OpenLinkedInItsNode(nTemplateId, nCtrlId, linked);
}

void COpaKpUkolForm::OpenOrganisationStructure(CZyrRecordset* pResource)
{
    auto* resource = dynamic_cast<CRsAnZdroje*>(pResource);
    if (!resource || (GetState() != kBrowse && !SaveRecord()))
        return;
    if (!IsKey(resource->m_pOrgStrukt->m_nOrg) && !IsKey(resource->m_nOrg))
        return;
    m_nNextOrg = IsKey(resource->m_pOrgStrukt->m_nOrg) ? resource->m_pOrgStrukt->m_nOrg : resource->m_nOrg;
    if (CQelParam* param = QelGetParam())
        param->SetCurOrg(m_nNextOrg);
    OpenTemplate(kTplOrgStruktTreeOrg, QString(), false);
}

void COpaKpUkolForm::OpenSentTasks(int nTemplateId)
{
    if (!m_pSkuRow || !IsKey(m_pSkuRow->m_nAnHranyPoz))
        return;
    if (CQelParam* param = QelGetParam())
        param->SetCurOpaKpUkol(m_pSkuRow->m_nAnHranyPoz);
    OpenTemplate(nTemplateId, QString(), false);
}

bool COpaKpUkolForm::OnCommand(int nId, qintptr argument)
{
    // The lookups' own commands of the four resource fields; the pickers serve them.
    if (std::find(std::begin(kQuietCommands), std::end(kQuietCommands), nId) != std::end(kQuietCommands))
        return true;
    CRsAnZdroje* means = m_pProstrRow ? m_pProstrRow->m_pAnZdroje.get() : nullptr;
    CRsAnZdroje* force = m_pSilyRow ? m_pSilyRow->m_pAnZdroje.get() : nullptr;
    CRsAnZdroje* action = m_pSkuRow ? m_pSkuRow->m_pAnZdroje.get() : nullptr;
    const bool saved = GetState() == kBrowse;
    switch (nId) {
    case kNewItem:
        NewRequirement(m_pProstrList, {kIdeSkupinyProstr, kNazSkupinyProstr, kNazOrgProstr, kNazOrgStruktProstr,
                                       kTypProstr, kNazChar, kNazProstr, kIdeMJ});
        return true;
    case kNovaSila:
        NewRequirement(m_pSilyList, {kIdeSkupiny, kNazSkupiny, kNazOrg, kNazOrgStrukt, kNazFunkce, kPrijmeni, kJmeno,
                                     kIdeOsoby, kJeVyk, kJeRid});
        return true;
    case kZdrojProstrVice:
        OpenLinked(kTplZdrojeProstrForm, nId, means, {kIdeAnZdroje, kNazAnZdroje});
        return true;
    case kOrgStruktProstrVice:
        if (!ControlText(kNazOrgStruktProstr).isEmpty())
            OpenOrganisationStructure(means);
        return true;
    case kZdrojSilyVice:
        OpenLinked(kTplZdrojeSilyForm, nId, force, {kIdeSily, kNazSilyZdr});
        return true;
    case kOrgStruktVice:
        if (!ControlText(kNazOrgStrukt).isEmpty())
            OpenOrganisationStructure(force);
        return true;
    case kOsobaVice:
        if (!ControlText(kPrijmeni).isEmpty() && (saved || SaveRecord()))
            OpenLinked(kTplOsobyForm, nId, force ? force->m_pOsoby.get() : nullptr, {kPrijmeni});
        return true;
    case kUkolVice:
        OpenLinked(kTplZdrojeSilyForm, nId, action, {kIdeSku, kNazAnZdrojeSkup});
        return true;
    case kOsobaSkuVice:
        if (!ControlText(kPrijmeniMob).isEmpty() && (saved || SaveRecord()))
            OpenLinked(kTplOsobyForm, nId, action ? action->m_pOsoby.get() : nullptr, {kPrijmeniMob});
        return true;
    case kCopyPlan:
        CopyPlanToActual();
        return true;
    case kZaslaneUkoly:
        OpenSentTasks(kTplVzdUkolZasList);
        return true;
    case kPrijataPlneni:
        OpenSentTasks(kTplVzdUkolPriList);
        return true;
    case kStoreProstr:
        StoreToMemory(kMeansMemory);
        return true;
    case kStoreSily:
        StoreToMemory(kForcesMemory);
        return true;
    case kTakeProstr:
        TakeFromMemory(kMeansMemory);
        return true;
    case kVybrAno:
        TakeFromMemory(kForcesMemory);
        return true;
    default:
        return CEntityForm::OnCommand(nId, argument);
    }
}

QList<long>* COpaKpUkolForm::Memory(const SMemoryKind& kind) const
{
    CQelParam* param = QelGetParam();
    if (!param)
        return nullptr;
    return kind.forces ? &param->m_arrMemorySily : &param->m_arrMemoryProstr;
}

void COpaKpUkolForm::StoreToMemory(const SMemoryKind& kind)
{
    auto* list = dynamic_cast<CZyrListView*>(kind.forces ? static_cast<CZyrListView*>(m_pSilyList)
                                                         : static_cast<CZyrListView*>(m_pProstrList));
    QList<long>* memory = Memory(kind);
    if (!list || !memory)
        return;
    std::vector<int> rows;
    for (const QModelIndex& index : list->selectionModel()->selectedRows())
        rows.push_back(index.row());
    if (rows.empty()) {
        ZyrWarn(QString::fromUtf8(kind.noneSelected));
        return;
    }
    if (!IsOwnNodeTask()) {
        ZyrWarn(QString::fromUtf8(kind.foreignStore));
        return;
    }
    std::sort(rows.begin(), rows.end());
    memory->clear();
    for (const int row : rows)
        memory->append(list->GetRowKey(row));
    ZyrWarn(QString::fromUtf8(kind.storedCount) + QString::number(rows.size()));
}

bool COpaKpUkolForm::CopyRequirement(long key, const SMemoryKind& kind, int& copied, int& duplicates)
{
    const auto goOn = [&kind](const QString& text) { return ZyrAskYes(text + QString::fromUtf8(kind.goOn)); };
    try {
        CRsAnHranyPoz row(Record().GetDatabase(), false);
        row.SetCopyMode(false);
        row.SetKeyFilter(key);
        if (!row.Open())
            return false;
        if (row.IsEOF())
            return goOn(QString::fromUtf8(kind.notFound) + QString::number(key));
        row.SetCopyTargetTask(Record().m_nAnHrany);
        row.AddNew();
        row.LoadCopiedValues(false);
        row.PrepareCopy();
        if (row.HasDuplicate()) {
            row.CancelUpdate();
            ++duplicates;
        } else if (row.Update() && row.IsRowWritten()) {
            ++copied;
        }
        row.Close();
    } catch (const CDBException& e) {
        return goOn(e.m_strError);
    }
    return true;
}

void COpaKpUkolForm::TakeFromMemory(const SMemoryKind& kind)
{
    QList<long>* memory = Memory(kind);
    if (!memory || !GetRecordset())
        return;
    if (memory->isEmpty()) {
        ZyrWarn(QString::fromUtf8(kind.emptyMemory));
        return;
    }
    if (GetState() != kBrowse) {
        ZyrWarn(QString::fromUtf8(kind.saveFirst));
        return;
    }
    if (!IsOwnNodeTask()) {
        ZyrWarn(QString::fromUtf8(kind.foreignTake));
        return;
    }
    if (!IsEditable()) {
        ZyrWarn(QString::fromUtf8(kind.notEditable));
        return;
    }
    int copied = 0;
    int duplicates = 0;
    // A copy of the list: the memory stays as stored for the next task.
    const QList<long> keys = *memory;
    for (const long key : keys) {
        if (!CopyRequirement(key, kind, copied, duplicates))
            break;
    }
    QString report = QString::fromUtf8(kind.copiedCount) + QString::number(copied);
    if (duplicates > 0)
        report += QString::fromUtf8(kind.duplicateCount) + QString::number(duplicates);
    ZyrWarn(report);
    if (copied == 0)
        return;
    ZyrSendCommand(this, kCmdReload);
    NotifyAfterSave();
}
