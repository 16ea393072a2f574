/*
 * Shows and edits one warehouse together with its building, map object, managing workplace,
 * pictures and description. The constructor's table ties controls to columns, and PrepareRecord
 * switches on the lookups those columns need and creates the row and list of further pictures.
 * DoDataExchange then moves values between record and controls, with the picture handling after
 * the base class. Picks and the forms behind the "more" buttons come back through
 * ExchangeSingleControl, which also refreshes the place when a building is picked. OnCommand opens
 * the related lists and the map, using WarehouseKey to keep unsaved warehouses out of them.
 */
#include "registers/warehouses/view/SkladyForm.h"

#include "codelists/RsObr.h"
#include "codelists/RsOrp.h"
#include "codelists/view/CodeListsTemplateIds.h"
#include "codelists/view/classifications/CodeEd.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "framework/ui/richtext/ZyrRichEditCtrl.h"
#include "mapengine/objects/MapDataTypes.h"
#include "mapengine/objects/RsShp.h"
#include "mapengine/view/objectfields/NazShpEd.h"
#include "mapengine/view/objectfields/ShowInMap.h"
#include "product/core/RsDoc.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/bases/CodeListForm.h"
#include "product/entity/fields/CodeListCb.h"
#include "product/entity/fields/QelField.h"
#include "product/entity/fields/QelReadOnlyMember.h"
#include "registers/organisations/RsAdresy.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/view/addressbook/OrgEd.h"
#include "registers/organisations/view/addresses/AdresyEd.h"
#include "registers/sites/RsBudovy.h"
#include "registers/sites/RsPracov.h"
#include "registers/sites/RsSkladyObr.h"
#include "registers/sites/view/BuildingPlace.h"
#include "registers/sites/view/QelEditMemberSites.h"
#include "registers/sites/view/SitesTemplateIds.h"
#include "registers/warehouses/view/SkladyObrListCtrl.h"
#include "registers/warehouses/view/WarehousesCaptionIds.h"
#include "registers/warehouses/view/WarehousesControlIds.h"
#include "registers/warehouses/view/WarehousesTemplateIds.h"

namespace {

using L = EZyrControlLink;

// The tab numbers are positions in the constructor's tabs list, so a tab that is inserted or moved
// there has to be renumbered here as well. For example, kPopisTab = 3 is the fourth entry,
// "Popis".
constexpr int kUmisteni = 0;
// This tab and the next hold no entry of the control table; their numbers go to the base class as
// mainTab and furtherTab.
constexpr int kHlavniObrazek = 1;
constexpr int kDalsiObrazky = 2;
constexpr int kPopisTab = 3;

// The list of further pictures below their rows, the zoom buttons beside the order.
constexpr CPictureTabsForm::CFurtherPicturesLayout kPictureRows = {.listAbove = false, .zoomBesideIdent = false};

// The further picture's lookup, beside the main picture's "Obr".
constexpr char kFurtherPictureSource[] = "ObrDalsi";

} // namespace

// An entry with a column shows a value, one without is a button. Processor, address and map object
// identifier use read-only members because they follow from the chosen building or map object and
// are not typed in. The "more" buttons of building, processor and workplace name their form in the
// table; the map object's button does not, nor do the three list buttons and the map button, so
// OnCommand has to handle those five itself.
CSkladyForm::CSkladyForm()
    : CEntityForm({.templateId = kTplSkladyForm,
                   .newTemplateId = kTplSkladyFormAdd,
                   .focusId = kNazSkladu,
                   .controls =
                       {
                           {.id = kNazSkladu,
                            .field = QelField<QE::NazSkladu>,
                            .column = "NazSkladu",
                            .label = "Název skladu:",
                            .required = kCapNazSkladu,
                            .group = kZakladni},
                           {.id = kIdeSkladu,
                            .field = QelField<QE::IdeSkladu>,
                            .column = "IdeSkladu",
                            .label = "Ident.:",
                            .group = kZakladni},
                           {.id = kKodSkladu,
                            .field = QelField<QL::KodSkladu>,
                            .column = "KodSkladu",
                            .label = "Typ skladu:",
                            .group = kZakladni},
                           {.id = kPlocha,
                            .field = ZyrLongField,
                            .column = "Plocha",
                            .label = "Skl.plocha [m2]:",
                            .group = kZakladni},
                           {.id = kPlochaVolna,
                            .field = ZyrLongField,
                            .column = "PlochaVolna",
                            .label = "Skl. volná plocha [m2]: ",
                            .group = kZakladni},
                           {.id = kNebLatky,
                            .field = ZyrCheckField,
                            .column = "JeNebLatky",
                            .label = "Nebezpečné látky ?",
                            .group = kZakladni},
                           {.id = kJeZdroje,
                            .field = ZyrCheckField,
                            .column = "JeZdroje",
                            .label = "Zdroje prostředků ?",
                            .group = kZakladni},
                           {.id = kMobRez,
                            .field = ZyrCheckField,
                            .column = "JeMobRez",
                            .label = "Mobilizační rezervy ?",
                            .group = kZakladni},
                           {.id = kPohotZas,
                            .field = ZyrCheckField,
                            .column = "JePohotZas",
                            .label = "Pohotovostní zásoby ?",
                            .group = kZakladni},
                           {.id = kHumanPomoc,
                            .field = ZyrCheckField,
                            .column = "JeHumanPomoc",
                            .label = "Zasoby pro hum. pomoc ?",
                            .group = kZakladni},

                           {.id = kNazBudovy,
                            .field = QelField<QE::NazBudovy>,
                            .column = "Budovy.NazBudovy",
                            .label = "Název budovy (areálu):",
                            .tab = kUmisteni},
                           {.id = kPickBudovy,
                            .field = ZyrCommandButtonField,
                            .label = "...",
                            .tab = kUmisteni,
                            .row = kNazBudovy,
                            .picks = kNazBudovy},
                           {.id = kBudovaVice,
                            .field = ZyrCommandButtonField,
                            .label = "O budově (areálu) více",
                            .tab = kUmisteni,
                            .row = kNazBudovy,
                            .more = {.templateId = kTplBudovyForm, .field = kNazBudovy}},
                           {.id = kNazOrgZpr,
                            .field = QelReadOnlyMember<QE::NazOrg>,
                            .column = "Org.NazOrg",
                            .label = "Organizace zpracov.:",
                            .tab = kUmisteni},
                           {.id = kOrgVice,
                            .field = ZyrCommandButtonField,
                            .label = "O zpracov. více",
                            .tab = kUmisteni,
                            .row = kNazOrgZpr,
                            .more = {.templateId = kTplOrgExtForm, .field = kNazOrgZpr}},
                           {.id = kUlice,
                            .field = QelReadOnlyMember<QE::Ulice>,
                            .column = "Adresy.Ulice",
                            .label = "Adresa:",
                            .tab = kUmisteni},
                           {.id = kPSC,
                            .field = QelReadOnlyMember<QE::PSC>,
                            .column = "Adresy.PSC",
                            .label = "PSČ:",
                            .tab = kUmisteni},
                           {.id = kMisto,
                            .field = QelReadOnlyMember<QE::Misto>,
                            .column = "Adresy.Misto",
                            .label = "Obec:",
                            .tab = kUmisteni},
                           {.id = kNazOrp,
                            .field = QelReadOnlyMember<QE::NazOrp>,
                            .column = "Orp.NazOrp",
                            .label = "Obec s r.p.",
                            .tab = kUmisteni},
                           {.id = kNazShp,
                            .field = QelField<QE::NazShp>,
                            .column = "Shp.NazShp",
                            .label = "Název map.objektu:",
                            .tab = kUmisteni},
                           {.id = kPickShp,
                            .field = ZyrCommandButtonField,
                            .label = "...",
                            .tab = kUmisteni,
                            .row = kNazShp,
                            .picks = kNazShp},
                           {.id = kShpVice,
                            .field = ZyrCommandButtonField,
                            .label = "O map.objektu více",
                            .tab = kUmisteni,
                            .row = kNazShp},
                           {.id = kIdeShp,
                            .field = QelReadOnlyMember<QE::IdeShp>,
                            .column = "Shp.IdeShp",
                            .label = "Ident. map.objektu:",
                            .tab = kUmisteni,
                            .follows = kNazShp,
                            .link = L::Dependent},
                           {.id = kCmdShowInMap,
                            .field = ZyrCommandButtonField,
                            .label = "Zobrazit v mapě",
                            .tab = kUmisteni,
                            .row = kIdeShp},
                           {.id = kNazPracov,
                            .field = QelField<QE::NazPracov>,
                            .column = "Pracov.NazPracov",
                            .label = "Řídící pracoviště:",
                            .tab = kUmisteni},
                           {.id = kPickPracov,
                            .field = ZyrCommandButtonField,
                            .label = "...",
                            .tab = kUmisteni,
                            .row = kNazPracov,
                            .picks = kNazPracov},
                           {.id = kPracovVice,
                            .field = ZyrCommandButtonField,
                            .label = "O řídícím pracovišti více",
                            .tab = kUmisteni,
                            .row = kNazPracov,
                            .more = {.templateId = kTplPracovForm, .field = kNazPracov}},
                           {.id = kZdrojeSil,
                            .field = ZyrCommandButtonField,
                            .label = "Uložené zdroje věcných prostředků",
                            .tab = kUmisteni},
                           {.id = kUlozeneLatky,
                            .field = ZyrCommandButtonField,
                            .label = "Uložené nebezpečné látky",
                            .tab = kUmisteni},
                           {.id = kRizikovaMista,
                            .field = ZyrCommandButtonField,
                            .label = "Seznam rizikových míst",
                            .tab = kUmisteni},
                           {.id = kPopisSklady,
                            .field = ZyrFieldOf<CZyrRichEditCtrl>,
                            .column = "Doc.DataDoc",
                            .tab = kPopisTab,
                            .fill = EZyrFill::Page},
                       },
                   .groups = {{.id = kZakladni, .caption = "Základní údaje", .resize = EZyrResize::Right}},
                   .tabs = {{.captionId = kCapTabUmisteni, .caption = "Umístění"},
                            {.captionId = kCapTabHlavniObrazek, .caption = "Hlavní obrázek"},
                            {.captionId = kCapTabDalsiObrazky, .caption = "Další obrázky"},
                            {.captionId = kCapTabPopis, .caption = "Popis"}}},
                  {.mainTab = kHlavniObrazek,
                   .furtherTab = kDalsiObrazky,
                   .orderColumn = QStringLiteral("SkladyObr.PorSkladuObr"),
                   .layout = kPictureRows})
{
    // The description on the last tab is a rich text control, which is what the format bar serves.
    SetHasFormatBar();
}

// Lookups have to be marked as used before RemoveUnusedLookups runs, so a new control that shows a
// column of another table needs its lookup switched on above that call. The picture row and list
// come last because they are attached to the finished warehouse record.
bool CSkladyForm::PrepareRecord(CRsSklady& warehouse)
{
    warehouse.Initialize();
    warehouse.m_pShp->SetUsed();
    warehouse.m_pShp->Initialize();
    // A map object made from this form starts as a point unless another kind is given.
    warehouse.m_pShp->SetDefaultMapObjKind(kMapObjPoint);
    warehouse.m_pPracov->SetUsed();
    warehouse.m_pPracov->Initialize();
    warehouse.m_pObr->SetUsed();
    // Organisation, address and municipality hang on the building and not on the warehouse: the
    // path to Orp.NazOrp is warehouse, building, address, Orp. Each link of the chain has to be in
    // use, or the controls at its end have no source.
    CRsBudovy& building = *warehouse.m_pBudovy;
    building.SetUsed();
    building.Initialize();
    building.m_pOrg->SetUsed();
    building.m_pAdresy->SetUsed();
    building.m_pAdresy->Initialize();
    building.m_pAdresy->m_pOrp->SetUsed();
    building.m_pAdresy->m_pOrp->Initialize();
    // The building's address and processor are shown; a warehouse never writes them.
    building.m_pOrg->SetReadOnly(true);
    building.m_pAdresy->SetReadOnly(true);
    // Supplies the Doc.DataDoc column of the description tab.
    warehouse.m_pDocPopSkladu->SetUsed();
    // The fields name their lookups by table: an unused lookup of the same table must not answer.
    warehouse.RemoveUnusedLookups();

    CZyrDatabase* database = warehouse.GetDatabase();
    // Two recordsets of the same class serve the further pictures: this child set, tied by
    // nSkladu, feeds the list, while the separate row below carries the one picture shown in the
    // row controls.
    auto* pictures = warehouse.AddChild(QStringLiteral("nSkladu"), QStringLiteral("Obr_nSkladu_Mf"),
                                        std::make_unique<CRsSkladyObr>(database));
    auto row = std::make_unique<CRsSkladyObr>(database);
    row->Initialize();
    row->m_pObr->SetUsed();
    // The form has two picture lookups, the main picture's and this one. Since fields find their
    // lookup by its name, this one needs a name of its own, or the row's controls could be
    // answered by the main picture.
    row->m_pObr->SetSourceName(QString::fromLatin1(kFurtherPictureSource));
    // Taken before the row is moved away: arguments are evaluated in no fixed order, so reading
    // row->m_nSkladu inside the call could go through an already empty pointer. The pointer stays
    // valid after the move, because only the ownership changes hands and the object keeps its
    // address.
    long* owner = &row->m_nSkladu;
    m_pPictureRow = warehouse.AddSubRecord(pictures, std::move(row), owner, kNazObr2);
    // The list works on the child set added above, so it follows the warehouse shown in the form.
    m_pPicturesList = new CSkladyObrListCtrl(pictures);
    AddDetailList(m_pPicturesList)->EmbedInForm(kObrazkyList);
    // Needs both members assigned just before; any earlier, m_pPictureRow would still be null and
    // its m_pObr could not be reached.
    SetPictureSources(&warehouse.m_pObr, &m_pPictureRow->m_pObr, m_pPicturesList);
    return true;
}

// Also gives 0 when there is no recordset, and turns an unset key into 0, so callers need only one
// test. The state is checked before the key, so a key value already present in a new record is not
// taken for a stored one.
long CSkladyForm::WarehouseKey() const
{
    if (!GetRecordset() || GetState() == kNew)
        return 0;
    return ZyrIsSetKey(Record().m_nSkladu) ? Record().m_nSkladu : 0;
}

// The edits' mode is set on every exchange and ahead of the base class, so that it matches the
// form's current state when the values are moved and checked.
void CSkladyForm::DoDataExchange(CDataExchange* pDX)
{
    // Where the form may edit, the place is one of the code lists' rows; elsewhere nothing is
    // checked, the form being read-only anyway.
    for (const int id : {kNazBudovy, kNazShp, kNazPracov}) {
        // A control that does not exist or is not a CZyrEdit gives null here and is passed over.
        if (auto* edit = dynamic_cast<CZyrEdit*>(GetControl(id)))
            edit->SetCodeListOnly(IsEditable());
    }
    CEntityForm::DoDataExchange(pDX);
    // The picture steps work on the record and are left out while there is none.
    if (!GetRecordset())
        return;
    // Names are checked only on the way from the controls to the record, and before the pictures
    // are exchanged; when the form is being filled there is nothing typed to check.
    if (pDX->m_bSaveAndValidate)
        CheckPictureNames(pDX);
    ExchangePictures(pDX);
}

// Building, map object and workplace are optional: an empty text needs no check, while any text in
// them does. So a warehouse with an empty kNazShp is not stopped here, but a name typed there has
// to be found in the code list. The other controls follow the base class's rule.
bool CSkladyForm::NeedsCodeListCheck(int nCtrlId)
{
    switch (nCtrlId) {
    case kNazBudovy:
    case kNazShp:
    case kNazPracov:
        return !ControlText(nCtrlId).isEmpty();
    default:
        return CEntityForm::NeedsCodeListCheck(nCtrlId);
    }
}

// Takes over a row chosen in a picker or coming back from a "more" form. Both end in the same
// fields, so the "more" button's id is first replaced by its picker's; kBudovaVice, for example,
// is handled from then on exactly as kPickBudovy, including the refresh of the place below. The
// processor's "more" button is missing from the table because the processor has no picker.
bool CSkladyForm::ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource)
{
    static const std::pair<int, int> kMoreToPicker[] = {
        {kBudovaVice, kPickBudovy}, {kShpVice, kPickShp}, {kPracovVice, kPickPracov}};
    // Runs through all pairs without a break; this is harmless as no picker id is itself a "more"
    // id, so the id is replaced at most once.
    for (const auto& [more, picker] : kMoreToPicker) {
        if (nCtrlId == more)
            nCtrlId = picker;
    }
    const bool exchanged = CEntityForm::ExchangeSingleControl(nCtrlId, pValue, bSave, pSource);
    // Null when pValue is null or holds a record of another class, which the condition below
    // relies on.
    auto* picked = dynamic_cast<CRsBudovy*>(pValue);
    // Runs after the base class has exchanged the building itself, and only when values go to the
    // form. The address, processor and map object controls would otherwise still show the place of
    // the building chosen before.
    if (nCtrlId == kPickBudovy && picked && !bSave && GetRecordset())
        QelTakeBuildingPlace(*this, *Record().m_pBudovy, *Record().m_pShp, picked->m_nBudovy,
                             {.nOrg = kNazOrgZpr,
                              .nUlice = kUlice,
                              .nPSC = kPSC,
                              .nMisto = kMisto,
                              .nOrp = kNazOrp,
                              .nPickShp = kPickShp,
                              .nIdeShp = kIdeShp});
    // The result is the base class's alone; refreshing the place does not change it.
    return exchanged;
}

// Does nothing for a warehouse that was never saved, since no stored rows can refer to it yet.
void CSkladyForm::OpenHeld(int nTemplateId)
{
    const long key = WarehouseKey();
    if (!key)
        return;
    // The key is not an argument of OpenRelated but travels in the shared parameters, so it has to
    // be set before the list is opened.
    QelGetParam()->SetCurSklad(key);
    OpenRelated(nTemplateId, false, nullptr);
}

// The form's own buttons return true even when their condition fails and nothing opens, so the
// base class does not try them again. All other commands go on to it.
bool CSkladyForm::OnCommand(int nId, qintptr argument)
{
    switch (nId) {
    case kShpVice:
        // An empty name means no map object is chosen, so there is no form to open.
        if (!ControlText(kNazShp).isEmpty() && GetRecordset()) {
            // The node is taken from the map object and set before opening. The button's own id
            // goes along as the control, and ExchangeSingleControl later translates it to
            // kPickShp.
            m_nNextNode = Record().m_pShp->m_nUzlu;
            OpenLinkedWithSet(kTplShpForm, kShpVice, Record().m_pShp);
        }
        return true;
    case kZdrojeSil:
        OpenHeld(kTplZdrojeProstrList);
        return true;
    case kUlozeneLatky:
        OpenHeld(kTplUlozeniNLList);
        return true;
    case kRizikovaMista:
        // This list is narrowed by the map object and not by the warehouse key, so both are
        // needed: a stored warehouse and a map object set on it.
        if (WarehouseKey() && ZyrIsSetKey(Record().m_nShp)) {
            QelGetParam()->SetMapObjId(Record().m_nShp);
            OpenRelated(kTplRizMistaList, false, nullptr);
        }
        return true;
    case kCmdShowInMap:
        // No check of the map object is made here; its key is passed on as it stands, together
        // with the warehouse data type.
        if (GetRecordset())
            QelShowRecordInMap(*this, Record().m_pShp, Record().m_nShp, kMapDataSklady, Record().GetSourceName());
        return true;
    default:
        return CEntityForm::OnCommand(nId, argument);
    }
}
