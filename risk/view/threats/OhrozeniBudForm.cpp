/*
 * Builds the form that shows a threat by its map area, its counts of persons and buildings and its
 * list of buildings. Controls() declares the fields and buttons, and the same ids come back in
 * PrepareThreat, NeedsCodeListCheck and OnCommand. PrepareThreat joins the lookups and embeds the
 * building rows, which sets the list that the exchange and the new-building button use later. The
 * commands that create a list of buildings or persons first check the threat's node, then save,
 * and read the stored key after that.
 */
#include "risk/view/threats/OhrozeniBudForm.h"

#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/controls/ZyrBoundEdit.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "framework/ui/lists/ZyrListView.h"
#include "mapengine/objects/MapDataTypes.h"
#include "mapengine/objects/RsShp.h"
#include "mapengine/view/objectfields/NazShpEd.h"
#include "mapengine/view/objectfields/ShowInMap.h"
#include "product/core/QelParam.h"
#include "product/core/RsTypy.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/fields/QelField.h"
#include "product/entity/fields/QelReadOnlyMember.h"
#include "registers/processors/RsZpr.h"
#include "registers/sites/RsBudovy.h"
#include "registers/sites/view/QelEditMemberSites.h"
#include "registers/sites/view/SitesTemplateIds.h"
#include "risk/places/RsRizMista.h"
#include "risk/threats/RsOhrozBud.h"
#include "risk/threats/TrOhrozOsoby.h"
#include "risk/threats/TrWizMapBudovy.h"
#include "risk/view/RiskCaptionIds.h"
#include "risk/view/RiskControlIds.h"
#include "risk/view/RiskTemplateIds.h"
#include "risk/view/codelists/RiskCb.h"
#include "risk/view/threats/JoinLookups.h"
#include "risk/view/threats/OhrozDetailLists.h"
#include "risk/view/threats/QelEditMemberCodes.h"
#include "risk/view/threats/WizMapBudovy.h"
#include "risk/view/threats/WizMapOsoby.h"

namespace {

using L = EZyrControlLink;

// Returns the widget it was given, so that it can wrap the call that creates a field.
QWidget* DisabledField(QWidget* control)
{
    control->setEnabled(false);
    return control;
}

// A control declaration takes a function of the declaration alone, so disabling the kind needs
// this named wrapper.
QWidget* DisabledKindField(const CZyrControlDecl& declaration)
{
    return DisabledField(QelField<QS::NazTypuOhrozeni>(declaration));
}

QWidget* RightAlignedCount(const CZyrControlDecl& declaration)
{
    QWidget* control = ZyrReadOnlyField(declaration);
    // A widget of another class is returned as it is, with its own alignment.
    if (auto* edit = dynamic_cast<CZyrEdit*>(control))
        edit->setAlignment(Qt::AlignRight);
    return control;
}

QWidget* RightAlignedEdit(const CZyrControlDecl& declaration)
{
    QWidget* control = ZyrEditField(declaration);
    if (auto* edit = dynamic_cast<CZyrEdit*>(control))
        edit->setAlignment(Qt::AlignRight);
    return control;
}

std::vector<CZyrControlDecl> Controls()
{
    // Row and group default to 0 for buttons that stand alone, such as the recount. Otherwise row
    // is the id of the field that the button accompanies.
    const auto button = [](int id, const char* label, int row = 0, int group = 0) {
        return CZyrControlDecl{.id = id, .field = ZyrCommandButtonField, .label = label, .group = group, .row = row};
    };
    // The edit's id is used twice: as the row, to put the button beside the field, and as picks,
    // to name the field that the choice fills.
    const auto picker = [](int id, int edit, int group = 0) {
        return CZyrControlDecl{
            .id = id, .field = ZyrCommandButtonField, .label = "...", .group = group, .row = edit, .picks = edit};
    };
    // Counts are shown read-only. The threatened area, kPlocha, can be edited and is therefore
    // declared without this helper.
    const auto count = [](int id, const char* column, const char* label) {
        return CZyrControlDecl{.id = id, .field = RightAlignedCount, .column = column, .label = label};
    };
    // Buttons with a more entry name the form to open and the field it belongs to. The others
    // declared here, apart from the pickers, have their ids handled in OnCommand, kSkladVice among
    // them.
    return {
        {.id = kNazZpr, .field = ZyrReadOnlyField, .label = "Název zpracovatele:", .resize = EZyrResize::Right},
        // Shown read-only, the kind and the name are still what a threat needs.
        {.id = kTypOhrozeni,
         .field = DisabledKindField,
         .column = "nTypuOhrozeni",
         .label = "Typový plán:",
         .required = kCapTypOhrozeni,
         .resize = EZyrResize::Right},
        {.id = kIdeOhrozeni,
         .field = QelReadOnlyMember<QE::IdeOhrozeni>,
         .column = "IdeOhrozeni",
         .label = "Ident. ohrožení:"},
        {.id = kNazOhrozeni,
         .field = QelShownOnlyMember<QE::NazOhrozeni>,
         .column = "NazOhrozeni",
         .label = "Název ohrožení:",
         .required = kCapNazOhrozeni,
         .resize = EZyrResize::Right},
        button(kSkladVice, "O ohrožení více ...", kNazOhrozeni),
        {.id = kNazRizMista,
         .field = QelShownOnlyMember<QE::NazRizMista>,
         .column = "RizMista.NazRizMista",
         .label = "Místo ohrožení:",
         .resize = EZyrResize::Right},
        {.id = kCmdRizMistaVice,
         .field = ZyrCommandButtonField,
         .label = "O místu více ...",
         .row = kNazRizMista,
         .more = {.templateId = kTplRizMistaForm, .field = kNazRizMista, .saveFirst = true}},
        {.id = kNazShp,
         .field = QelField<QE::NazShpPlocha>,
         .column = "Shp.NazShp",
         .label = "Název map.plochy:",
         .resize = EZyrResize::Right},
        picker(kPickShp, kNazShp),
        {.id = kIdeShp,
         .field = QelReadOnlyMember<QE::IdeShp>,
         .column = "Shp.IdeShp",
         .label = "Ident.:",
         .follows = kNazShp,
         .link = L::Dependent},
        {.id = kShpVice,
         .field = ZyrCommandButtonField,
         .label = "O map.ploše více",
         .row = kNazShp,
         .more = {.templateId = kTplShpForm, .field = kNazShp, .itsNode = true, .saveFirst = true}},
        button(kCmdShowInMap, "Zobrazit v mapě", kIdeShp),
        count(kMnoOsobBydl, "MnoOsobBydl", "Počet ohrožených bydlících osob:"),
        count(kMnoOsobPrac, "MnoOsobPrac", "Počet ohrožených pracujících osob:"),
        count(kMnoOsobDalsi, "MnoOsobDalsi", "Počet dalších ohrožených osob:"),
        count(kMnoOsobMax, "MnoOsobMax", "Počet maximálně ohrožených osob:"),
        count(kMnoBudovy, "MnoBudovy", "Počet ohrožených budov (areálů):"),
        {.id = kPlocha, .field = RightAlignedEdit, .column = "Plocha", .label = "Ohrožená plocha [m2]:"},
        button(kCmdRecountBuildingPersons, "Přepočítat počty ohrožených osob v budovách"),
        button(kBuildingsFromArea, "Vytvořit seznam ohrožených budov podle mapové plochy"),
        button(kFullRestore, "Vytvořit seznam osob nacházejících se v ohrožených budovách"),
        {.id = kNazBudovy,
         .field = QelField<QE::NazBudovy>,
         .column = "Budovy.NazBudovy",
         .label = "Název budovy (areálu):",
         .group = kGrpBudovy},
        picker(kPickBudovy, kNazBudovy, kGrpBudovy),
        {.id = kBudovaVice,
         .field = ZyrCommandButtonField,
         .label = "O budově (areálu) více",
         .group = kGrpBudovy,
         .row = kNazBudovy,
         .more = {.templateId = kTplBudovyForm, .field = kNazBudovy}},
        button(kNewBuilding, "Nová budova", kNazBudovy, kGrpBudovy),
        {.id = kBudovyList, .field = ZyrListPlaceField, .group = kGrpBudovy},
    };
}

// Kept as UTF-8 bytes; IsOwnNodeThreat converts them with fromUtf8, which the accented letters
// need.
const char kOtherNodeBuildings[] = "V cizím uzlu nelze vytvořit seznam ohrožených budov!";
const char kOtherNodePersons[] = "V cizím uzlu nelze vytvořit seznam osob!";

} // namespace

// The group id links the caption given here to the controls that carry kGrpBudovy: the building
// field, its buttons and the list.
COhrozeniBudForm::COhrozeniBudForm()
    : COhrozeniFormBase({.templateId = kTplOhrozeniBudForm,
                         .newTemplateId = kTplOhrozeniFormAdd,
                         .controls = Controls(),
                         .groups = {{.id = kGrpBudovy, .caption = "Ohrožené budovy"}}})
{
}

void COhrozeniBudForm::PrepareThreat(CRsOhrozeni& threat)
{
    JoinLookups({threat.m_pRizMista.get(), threat.m_pTypyOhrozeni.get(), threat.m_pShp.get()});
    // The form displays the kind and the place but does not change them, in line with their
    // disabled and shown-only fields. The map area stays open to change.
    threat.m_pTypyOhrozeni->SetReadOnly(true);
    threat.m_pRizMista->SetReadOnly(true);
    // The default kind of map object is derived from map data type 6, the same constant that
    // OnCommand passes when it shows the threat in the map.
    threat.m_pShp->SetDefaultMapObjKind(DataTypeToMapObjKind(kMapDataOhrozeni));
    // The building rows use the threat's database and are initialised and joined before EmbedRows
    // takes them over. After the move this form holds just a plain pointer in m_pBuildingRow and
    // does not own the recordset.
    auto building = std::make_unique<CRsOhrozBud>(threat.GetDatabase());
    building->Initialize();
    JoinLookups({building->m_pBudovy.get()});
    m_pBuildingRow =
        EmbedRows(threat, "OhrozBud_nOhrozeni_Mf", std::move(building), kNazBudovy, kBudovyList, m_pBuildingsList);
}

void COhrozeniBudForm::DoDataExchange(CDataExchange* pDX)
{
    COhrozeniFormBase::DoDataExchange(pDX);
    // The list takes its place in the first exchange.
    FitListToForm(m_pBuildingsList);
}

bool COhrozeniBudForm::NeedsCodeListCheck(int nCtrlId)
{
    // An empty field has no name to look up, so it is not checked. Other ids give false even with
    // text in them: kNazRizMista is merely shown here.
    return (nCtrlId == kNazShp || nCtrlId == kNazBudovy) && !ControlText(nCtrlId).isEmpty();
}

bool COhrozeniBudForm::IsOwnNodeThreat(const char* warning)
{
    CQelParam* param = QelGetParam();
    // The recordset is tested first because Record() needs one. A missing recordset or parameter
    // counts as a foreign node and brings the same warning, so callers simply return.
    if (GetRecordset() && param && Record().m_nUzlu == param->GetOwnNode())
        return true;
    ZyrWarn(QString::fromUtf8(warning));
    return false;
}

void COhrozeniBudForm::BuildingsFromArea()
{
    // The node is asked first, so a foreign threat is not saved. Saving comes before the reads
    // below, so that the area and the key are those of the stored threat.
    if (!IsOwnNodeThreat(kOtherNodeBuildings) || !SaveFirst())
        return;
    const CRsShp* area = Record().m_pShp;
    // A set key is not enough: the joined row must be there with its node set, be of the area kind
    // and have JeXY equal to A. An area with any other JeXY value ends in the warning about
    // coordinates.
    const bool usable = ZyrIsSetKey(Record().m_nShp) && area && ZyrIsSetKey(area->m_nUzlu) &&
                        area->m_nKodMapObj == kMapObjArea && area->m_strJeXY == u"A";
    if (!usable) {
        ZyrWarn(QStringLiteral("Před vytvořením seznamu ohrožených budov zadejte název mapové plochy, která má "
                               "souřadnice!"));
        return;
    }
    // A stored key of zero means there is no threat yet to which buildings could be attached.
    if (!StoredKey()) {
        ZyrWarn(QStringLiteral("Před vytvořením seznamu ohrožených budov zadejte ohrožení!"));
        return;
    }
    // The command calls back to ask the user and gets the area name through the reference.
    // Capturing this is sound because the command is a local object and runs before the function
    // returns.
    CTrWizMapBudovy command(Record().m_nShp, StoredKey(), this, [this](long nOhrozeni, QString& areaName) {
        return CWizMapBudovy::Ask(nOhrozeni, this, areaName);
    });
    // The form is requeried only after a successful run; when Execute gives false, what is shown
    // stays.
    if (command.Execute())
        Requery(false);
}

void COhrozeniBudForm::PersonsInBuildings()
{
    // The same order as for the buildings: node, save, then the key, which for a new threat exists
    // only after saving.
    if (!IsOwnNodeThreat(kOtherNodePersons) || !SaveFirst())
        return;
    CWizMapOsoby::RunFrom(*this, -1, StoredKey());
}

bool COhrozeniBudForm::OnCommand(int nId, qintptr argument)
{
    // Ids handled here return true even if nothing could be done, for example without a recordset,
    // so the base is not asked as well.
    switch (nId) {
    case kSkladVice:
        if (GetRecordset())
            OpenLinkedWithOwnSet(kTplOhrozeniForm);
        return true;
    case kNewBuilding:
        // The button passes the ordinary New command to the embedded list, so a building is added
        // in the same way as from the list itself.
        if (m_pBuildingsList)
            ZyrSendCommand(m_pBuildingsList, kCmdNew);
        return true;
    case kCmdShowInMap:
        if (GetRecordset())
            QelShowRecordInMap(*this, Record().m_pShp, Record().m_nShp, kMapDataOhrozeni, QStringLiteral("Ohrozeni"));
        return true;
    case kCmdRecountBuildingPersons:
        RunAndReload<CTrOhrozOsobyOhr>("Počty ohrožených osob v budovách byly přepočítány !", -1L, false);
        return true;
    case kBuildingsFromArea:
        BuildingsFromArea();
        return true;
    // kFullRestore is the id under which Controls() declares the button for the list of persons in
    // the threatened buildings.
    case kFullRestore:
        PersonsInBuildings();
        return true;
    default:
        return COhrozeniFormBase::OnCommand(nId, argument);
    }
}
