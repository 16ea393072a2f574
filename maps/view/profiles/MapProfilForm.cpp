/*
 * Builds and runs the form that edits a map profile or, in its other mode, a background layer.
 * Tabs hold the background files, the data layers and, for a profile, the groups of mobile
 * resources. PrepareRecord gives each tab a child recordset for its list and a sub-record for its
 * fields; DoDataExchange checks what was typed, and OnCommand routes the buttons. The row and list
 * pointers are null until PrepareRecord has run, and those of the groups stay null for a layer.
 * Bulk work on files uses separate recordsets and reloads the form afterwards.
 */
#include "maps/view/profiles/MapProfilForm.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/platform/MessageBoxIds.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/db/DbException.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/dialogs/ZyrFileDialog.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrParamCreate.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "maps/RsAnZdrojeSkup.h"
#include "maps/RsMapAtrib.h"
#include "maps/RsMapObr.h"
#include "maps/RsMapPodklDat.h"
#include "maps/RsMapPodklSoub.h"
#include "maps/RsMapPodklZdroje.h"
#include "maps/TrExportShpCondition.h"
#include "maps/view/MapsCaptionIds.h"
#include "maps/view/MapsControlIds.h"
#include "maps/view/MapsTemplateIds.h"
#include "maps/view/profiles/ForEachKeyedRow.h"
#include "maps/view/profiles/KodTypuDatCb.h"
#include "maps/view/profiles/MapEd.h"
#include "maps/view/profiles/MapMeritkoCb.h"
#include "maps/view/profiles/MapPodklDatListCtrl.h"
#include "maps/view/profiles/MapPodklSoubListCtrl.h"
#include "maps/view/profiles/MapPodklZdrojeListCtrl.h"
#include "maps/view/shapefiles/ExportShpConditionDialog.h"
#include "maps/view/shapefiles/NazDbfPoleCb.h"
#include "maps/view/shapefiles/TrImportShpData.h"
#include "maps/view/styles/MapCb.h"
#include "product/core/QelParam.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/QelEntityCaptions.h"
#include "product/entity/bases/CodeListForm.h"
#include "product/entity/fields/CodeListCb.h"
#include "product/entity/fields/QelField.h"
#include "registers/sites/view/QelEditMemberSites.h"

#include <QItemSelectionModel>
#include <QLabel>
#include <algorithm>

namespace {

using F = CMapProfilForm;

// These numbers are positions in the tab list that Declaration builds, so both must change
// together.
constexpr int kFilesTab = 0;
constexpr int kDataTab = 1;
constexpr int kGroupsTab = 2;
// The style of the data layer and of the group are joined under names of their own, so that each
// field finds its entry's style.
const QString kDataStyle = QStringLiteral("MapAtribDat");
// PrepareRecord gives the joined styles these names and Controls builds column names from them,
// such as MapAtribDat.KodBarvy. The style of a file keeps the name MapAtrib.
const QString kGroupStyle = QStringLiteral("MapAtribZdroje");
const QString kContinueCopy = QStringLiteral("\n\nPřejete si pokračovat v kopírování podkladových souborů?");
const QString kContinueChange = QStringLiteral("\n\nPřejete si pokračovat ve změně podkladových souborů?");
constexpr int kCapBarvaDat = 4313;
// The form of a group of mobile resources, which its module registers.
constexpr int kTplGroupForm = 1525;

F::FileChooser& Chooser()
{
    // One chooser serves all the forms. Created at the first call, it does not depend on the order
    // in which static objects are initialised. It is empty until SetFileChooser fills it.
    static F::FileChooser chooser;
    return chooser;
}

QWidget* TypeField(const CZyrControlDecl& declaration)
{
    return new CKodTypuDatCb(declaration.column);
}
QWidget* ScaleFromField(const CZyrControlDecl& declaration)
{
    return new CMapMeritkoOdCb(declaration.column);
}
QWidget* ScaleToField(const CZyrControlDecl& declaration)
{
    return new CMapMeritkoDoCb(declaration.column);
}
// The "+ 1" between the lower scale and the upper one's label: the upper scale starts past the lower.
// It keeps off the upper scale's label, which it would read as part of.
QWidget* ScaleStepField(const CZyrControlDecl&)
{
    auto* step = new QLabel(QStringLiteral("+ 1"));
    step->setContentsMargins(0, 0, 2 * step->fontMetrics().averageCharWidth(), 0);
    return step;
}
QWidget* DbfField(const CZyrControlDecl& declaration)
{
    return new CNazDbfPoleCb(declaration.column);
}

QString Text(const CZyrRecordView* form, int id)
{
    return ZyrGetWindowText(form->GetControl(id));
}

std::vector<CZyrControlDecl> Controls(bool profile)
{
    // The name field has the same id and column in both modes, so the rest of the form need not
    // tell them apart; the label, the specification and the caption of the required check differ.
    std::vector<CZyrControlDecl> controls = {
        profile ? CZyrControlDecl{.id = kNazMapPodkl,
                                  .field = QelField<QE::NazMapProfil>,
                                  .column = "NazMapPodkl",
                                  .label = "Název profilu:",
                                  .required = kCapNazMapProfil,
                                  .resize = EZyrResize::Right}
                : CZyrControlDecl{.id = kNazMapPodkl,
                                  .field = QelField<QE::NazMapPodkl>,
                                  .column = "NazMapPodkl",
                                  .label = "Název vrstvy:",
                                  .required = kCapNazMapPodkl,
                                  .resize = EZyrResize::Right},
        {.id = kIdeMapPodkl,
         .field = QelField<QE::IdeMapPodkl>,
         .column = "IdeMapPodkl",
         .label = profile ? "Ident. profilu:" : "Ident. vrstvy:",
         .resize = EZyrResize::RightMove},
        {.id = kPozn, .field = ZyrEditField, .column = "Pozn", .label = "Poznámka:", .resize = EZyrResize::Right},
    };
    if (profile) {
        controls.push_back({.id = kKodSourPodkl,
                            .field = QelField<QL::KodSourPodkl>,
                            .column = "KodSourPodkl",
                            .label = "Souřadnicový systém:",
                            .resize = EZyrResize::RightMove});
        controls.push_back({.id = kJeZLokal,
                            .field = ZyrCheckField,
                            .column = "JeZLokal",
                            .label = "Přenášet síťové soubory na lokál. disk?",
                            .resize = EZyrResize::RightMove});
    }
    // Shown for a profile and a layer alike, on the row of the note.
    controls.push_back({.id = kCmdShowInMap,
                        .field = ZyrCommandButtonField,
                        .label = "Zobrazit v mapě",
                        .row = kPozn,
                        .resize = EZyrResize::RightMove});
    // The list is put together in blocks because fields of a profile alone stand between shared
    // ones, and each block is appended in the order in which the controls are declared.
    const std::vector<CZyrControlDecl> files = {
        {.id = kNazSoub,
         .field = QelField<QE::NazSoub>,
         .column = "MapPodklSoub.NazSoub",
         .label = "Název podkladového souboru:",
         .tab = kFilesTab},
        {.id = kBrowseFile, .field = ZyrCommandButtonField, .label = "Vyhledat...", .tab = kFilesTab, .row = kNazSoub},
        {.id = kPorSoub,
         .field = ZyrLongField,
         .column = "MapPodklSoub.PorSoub",
         .label = "Pořadí souboru:",
         .tab = kFilesTab},
        {.id = kNazDbfPole,
         .field = DbfField,
         .column = "MapPodklSoub.NazDbfPole",
         .label = "Název pole pro nadpis:",
         .tab = kFilesTab,
         .follows = kNazSoub,
         .link = EZyrControlLink::Linked},
        {.id = kKodBarvy,
         .field = QelField<QS::KodBarvy>,
         .column = "MapAtrib.KodBarvy",
         .label = "Barva:",
         .tab = kFilesTab},
        {.id = kUpresnitZobrazovani,
         .field = ZyrCommandButtonField,
         .label = "Upřesnit zobrazování...",
         .tab = kFilesTab,
         .row = kKodBarvy},
    };
    controls.insert(controls.end(), files.begin(), files.end());
    if (profile) {
        controls.push_back({.id = kJeNadpisUniq,
                            .field = ZyrCheckField,
                            .column = "MapAtrib.JeNadpisUniq",
                            .label = "Nadpis jedinečně ?",
                            .tab = kFilesTab});
    }
    controls.push_back({.id = kJeZobrazit,
                        .field = ZyrCheckField,
                        .column = "MapPodklSoub.JeZobrazit",
                        .label = profile ? "Zobrazit?" : "Zobrazit podkladový soubor ?",
                        .tab = kFilesTab});
    controls.push_back(
        {.id = kExportShp, .field = ZyrCommandButtonField, .label = "Export do SHP podle podmínky", .tab = kFilesTab});
    if (profile) {
        // A layer has none of these controls, so code shared by both modes must expect GetControl
        // to find nothing for the scales and the file's note.
        const std::vector<CZyrControlDecl> more = {
            {.id = kImportShp, .field = ZyrCommandButtonField, .label = "Import do mapového objektu", .tab = kFilesTab},
            {.id = kMerOd,
             .field = ScaleFromField,
             .column = "MapPodklSoub.MerOd",
             .label = "Od:  1 : ",
             .tab = kFilesTab},
            {.id = kZyrStaticText, .field = ScaleStepField, .tab = kFilesTab, .row = kMerOd},
            {.id = kMerDo,
             .field = ScaleToField,
             .column = "MapPodklSoub.MerDo",
             .label = "Do:  1 : ",
             .tab = kFilesTab,
             .row = kMerOd},
            {.id = kPoznSoub,
             .field = ZyrEditField,
             .column = "MapPodklSoub.PoznSoub",
             .label = "Poznámka:",
             .tab = kFilesTab},
            {.id = kVrstvyDoPameti,
             .field = ZyrCommandButtonField,
             .label = "Uložit soubory do paměti",
             .tab = kFilesTab},
            {.id = kSouboryZPameti,
             .field = ZyrCommandButtonField,
             .label = "Převzít soubory z paměti",
             .tab = kFilesTab},
            {.id = kVybrAno, .field = ZyrCommandButtonField, .label = "Vybr. ANO", .tab = kFilesTab},
            {.id = kVybrNe, .field = ZyrCommandButtonField, .label = "Vybr. NE", .tab = kFilesTab},
        };
        controls.insert(controls.end(), more.begin(), more.end());
    }
    const std::vector<CZyrControlDecl> rest = {
        {.id = kNovySoubor, .field = ZyrCommandButtonField, .label = "Nový podkladový soubor", .tab = kFilesTab},
        {.id = kSouboryList, .field = ZyrListPlaceField, .tab = kFilesTab},
        {.id = kKodTypuDat,
         .field = TypeField,
         .column = "MapPodklDat.KodTypuDat",
         .label = "Typ datové vrstvy:",
         .tab = kDataTab},
        {.id = kKodBarvyDat,
         .field = QelField<QS::KodBarvy>,
         .column = kDataStyle + QStringLiteral(".KodBarvy"),
         .label = "Barva:",
         .tab = kDataTab,
         .follows = kKodTypuDat,
         .link = EZyrControlLink::Dependent},
        {.id = kStylDat,
         .field = ZyrCommandButtonField,
         .label = "Upřesnit zobrazování...",
         .tab = kDataTab,
         .row = kKodBarvyDat},
        {.id = kNovyTypDat,
         .field = ZyrCommandButtonField,
         .label = "Nový typ datové vrstvy",
         .tab = kDataTab,
         .row = kKodBarvyDat},
        {.id = kDatList, .field = ZyrListPlaceField, .tab = kDataTab},
    };
    controls.insert(controls.end(), rest.begin(), rest.end());
    // A layer stops here: the controls below belong to the third tab, which Declaration does not
    // create for it.
    if (!profile)
        return controls;
    // The pick button and the button that opens the group's form both refer to the group name
    // field; ExchangeSingleControl sends their results there.
    const std::vector<CZyrControlDecl> groups = {
        {.id = kNazAnZdrojeSkup,
         .field = QelField<QE::NazAnZdrojeSkup>,
         .column = "AnZdrojeSkup.NazAnZdrojeSkup",
         .label = "Název skupiny mobilních zdrojů:",
         .tab = kGroupsTab},
        {.id = kPickSkupina,
         .field = ZyrCommandButtonField,
         .label = "...",
         .tab = kGroupsTab,
         .row = kNazAnZdrojeSkup,
         .picks = kNazAnZdrojeSkup},
        {.id = kUkolVice,
         .field = ZyrCommandButtonField,
         .label = "O skupině mobilních zdrojů více",
         .tab = kGroupsTab,
         .row = kNazAnZdrojeSkup,
         .more = {.templateId = kTplGroupForm, .field = kNazAnZdrojeSkup, .itsNode = true}},
        {.id = kJeZobrazitSkup,
         .field = ZyrCheckField,
         .column = "MapPodklZdroje.JeZobrazitSkup",
         .label = "Zobrazit skupinu ?",
         .tab = kGroupsTab},
        {.id = kJeZobrazitPosl,
         .field = ZyrCheckField,
         .column = "MapPodklZdroje.JeZobrazitPosl",
         .label = "Zobrazit pozici ?",
         .tab = kGroupsTab},
        {.id = kKodBarvyPozice,
         .field = QelField<QS::KodBarvy>,
         .column = kGroupStyle + QStringLiteral(".KodBarvyPozice"),
         .label = "Barva pozice:",
         .tab = kGroupsTab},
        {.id = kStylZdroje,
         .field = ZyrCommandButtonField,
         .label = "Upřesnit zobrazování...",
         .tab = kGroupsTab,
         .row = kKodBarvyPozice},
        {.id = kKodZobrazeni,
         .field = QelField<QL::KodZobrazeni>,
         .column = "MapPodklZdroje.KodZobrazeni",
         .label = "Historie:",
         .tab = kGroupsTab},
        {.id = kKodBarvyTrasy,
         .field = QelField<QS::KodBarvy>,
         .column = kGroupStyle + QStringLiteral(".KodBarvy"),
         .label = "Barva trasy:",
         .tab = kGroupsTab},
        {.id = kKodHistBody,
         .field = QelField<QL::KodHistBody>,
         .column = "MapPodklZdroje.KodHistBody",
         .label = "Body historie:",
         .tab = kGroupsTab},
        {.id = kDatHistOd,
         .field = ZyrDateField,
         .column = "MapPodklZdroje.DatHistOd",
         .label = "Historie od:",
         .tab = kGroupsTab},
        {.id = kDatHistDo,
         .field = ZyrDateField,
         .column = "MapPodklZdroje.DatHistDo",
         .label = "Historie do:",
         .tab = kGroupsTab},
        {.id = kPorPodklZdroje,
         .field = ZyrLongField,
         .column = "MapPodklZdroje.PorPodklZdroje",
         .label = "Pořadí skupiny:",
         .tab = kGroupsTab},
        {.id = kNovaSkupina,
         .field = ZyrCommandButtonField,
         .label = "Nová skupina mobilních zdrojů",
         .tab = kGroupsTab,
         .row = kPorPodklZdroje},
        {.id = kZdrojeList, .field = ZyrListPlaceField, .tab = kGroupsTab},
    };
    controls.insert(controls.end(), groups.begin(), groups.end());
    return controls;
}

// The style of an entry edited in the form: joined and saved with it, the icon shown read only.
void PrepareStyle(CRsMapAtrib* style, bool keepDefaults)
{
    style->SetUsed();
    // PrepareRecord keeps the defaults for the style of a file and switches them off for data
    // layers and groups.
    if (!keepDefaults)
        style->SetApplyDefaults(false);
    style->Initialize();
    // The icon hangs on the style, so it is joined only after the style itself has been joined and
    // initialised.
    style->m_pMapObr->SetUsed();
    style->m_pMapObr->Initialize();
    style->m_pMapObr->SetReadOnly(true);
}

// A profile lists its groups of mobile resources on a tab of their own.
CZyrFormDecl Declaration(bool bProfile, int templateId, int newTemplateId)
{
    std::vector<CZyrTabDecl> tabs = {{.captionId = kCapTabPodkladoveSoubory, .caption = "Podkladové soubory"},
                                     {.captionId = kCapTabDatoveVrstvy, .caption = "Datové vrstvy"}};
    // Added last, which makes it tab 2 as kGroupsTab expects and leaves the first two numbers the
    // same in both modes.
    if (bProfile)
        tabs.push_back({.captionId = kCapTabSkupinyMobZdroju, .caption = "Skupiny mobilních zdrojů"});
    return {
        .templateId = templateId,
        .newTemplateId = newTemplateId,
        .focusId = kNazMapPodkl,
        .controls = Controls(bProfile),
        .tabs = std::move(tabs),
    };
}

} // namespace

void CMapProfilForm::SetFileChooser(FileChooser chooser)
{
    // Replaces the chooser for all forms; an empty function brings back the file dialog of
    // OnSearchFiles.
    Chooser() = std::move(chooser);
}

CMapProfilForm::CMapProfilForm() : CMapProfilForm(true, kTplMapProfilForm, kTplMapProfilFormAdd) {}

// The SLayerForm argument carries no data; it only selects the layer mode.
CMapProfilForm::CMapProfilForm(SLayerForm) : CMapProfilForm(false, kTplMapPodklForm, kTplMapPodklFormAdd) {}

CMapProfilForm::CMapProfilForm(bool bProfile, int templateId, int newTemplateId)
    : CEntityForm(Declaration(bProfile, templateId, newTemplateId)), m_bProfile(bProfile)
{
    SetRefillOnMove(true);
}

// Each kind of entry gets two recordsets of the same class: a child that feeds the list and a
// sub-record that holds the entry edited in the fields. AddSubRecord ties the two together and
// receives the address of the entry's nMapPodkl, the field that names the owning profile.
bool CMapProfilForm::PrepareRecord(CRsMapPodkl& profile)
{
    // The document may prepare the recordset more than once; the entries are attached once.
    if (profile.IsOpen() || m_pFileRow)
        return true;
    profile.Initialize();
    CZyrDatabase* database = profile.GetDatabase();
    const QString key = QStringLiteral("nMapPodkl");

    auto* files =
        profile.AddChild(key, QStringLiteral("Soub_nMapPodkl_Mf"), std::make_unique<CRsMapPodklSoub>(database));
    auto file = std::make_unique<CRsMapPodklSoub>(database);
    file->Initialize();
    PrepareStyle(file->m_pMapAtrib, true);
    // The address is taken before the move, because the unique_ptr is empty afterwards. The object
    // itself stays where it is, so the address remains valid.
    long* fileOwner = &file->m_nMapPodkl;
    m_pFileRow = profile.AddSubRecord(files, std::move(file), fileOwner, kNazSoub);
    m_pFileList = new CMapPodklSoubListCtrl(files);
    AddDetailList(m_pFileList)->EmbedInForm(kSouboryList);

    // For a layer m_pGroupRow and m_pGroupList stay null, which is why their users test them
    // first.
    if (m_bProfile) {
        auto* groups =
            profile.AddChild(key, QStringLiteral("Zdroje_nMapPodkl_Mf"), std::make_unique<CRsMapPodklZdroje>(database));
        auto group = std::make_unique<CRsMapPodklZdroje>(database);
        group->Initialize();
        // The join supplies the group's name, which the name field on the tab is bound to.
        group->m_pAnZdrojeSkup->SetUsed();
        // A group inserted through the layer is a group of mobile resources.
        group->m_pAnZdrojeSkup->SetKindFilter(CRsAnZdrojeSkupMobily::kMobileKind);
        PrepareStyle(group->m_pMapAtrib, false);
        // Must equal the prefix used in the column names of the group's colour fields, or these
        // would not find their style.
        group->m_pMapAtrib->SetSourceName(kGroupStyle);
        group->SetNewLayerGroup(kDefaultGroup);
        long* groupOwner = &group->m_nMapPodkl;
        m_pGroupRow = profile.AddSubRecord(groups, std::move(group), groupOwner, kNazAnZdrojeSkup);
        m_pGroupList = new CMapPodklZdrojeListCtrl(groups);
        AddDetailList(m_pGroupList)->EmbedInForm(kZdrojeList);
    }

    auto* layers =
        profile.AddChild(key, QStringLiteral("Dat_nMapPodkl_Mf"), std::make_unique<CRsMapPodklDat>(database));
    auto layer = std::make_unique<CRsMapPodklDat>(database);
    layer->Initialize();
    PrepareStyle(layer->m_pMapAtrib, false);
    // The same rule holds here for the colour field of the data layer.
    layer->m_pMapAtrib->SetSourceName(kDataStyle);
    long* layerOwner = &layer->m_nMapPodkl;
    m_pDataRow = profile.AddSubRecord(layers, std::move(layer), layerOwner, kKodTypuDat);
    m_pDataList = new CMapPodklDatListCtrl(layers);
    AddDetailList(m_pDataList)->EmbedInForm(kDatList);
    return true;
}

void CMapProfilForm::OnInitialUpdate()
{
    // The field list of a shapefile follows the file name typed above it.
    if (auto* fields = dynamic_cast<CNazDbfPoleCb*>(GetControl(kNazDbfPole)))
        fields->m_pFileEdit = dynamic_cast<CZyrBoundEdit*>(GetControl(kNazSoub));
    // Runs after the field list has been given its file edit, so whatever the base fills already
    // finds the file name.
    CEntityForm::OnInitialUpdate();
}

void CMapProfilForm::DoDataExchange(CDataExchange* pDX)
{
    // The base exchange comes first; the checks below read the texts of the controls.
    CEntityForm::DoDataExchange(pDX);
    // The rules span several fields, so they apply only when the whole form is saved, not when a
    // single control is exchanged or values are being shown.
    if (pDX->m_bSaveAndValidate && !IsSingleControlExchange() && GetRecordset()) {
        // A file is entered as soon as one of its fields holds text.
        bool fileTyped = false;
        // A layer lacks some of these controls, hence the test for null. With only 5 typed as the
        // order number, fileTyped becomes true and the file name is demanded.
        for (const int id : {kNazSoub, kPorSoub, kPoznSoub, kMerOd, kMerDo})
            fileTyped = fileTyped || (GetControl(id) && !Text(this, id).trimmed().isEmpty());
        if (fileTyped)
            DDV_Required(pDX, Text(this, kNazSoub), kCapNazSoub, GetControl(kNazSoub));
        // Only a profile has the two scale combos.
        if (m_bProfile)
            CheckScaleRange(pDX);
        // A data layer counts as entered once its type is chosen, and then it needs a colour too.
        // With the type left empty the tab is not checked.
        if (!Text(this, kKodTypuDat).trimmed().isEmpty())
            DDV_Required(pDX, Text(this, kKodBarvyDat), kCapBarvaDat, GetControl(kKodBarvyDat));
    }
}

// Refuses a range whose upper denominator is not above the lower one: from 1000 to 5000 passes,
// while 1000 to 1000 and 5000 to 1000 each show their own warning and fail the exchange.
void CMapProfilForm::CheckScaleRange(CDataExchange* pDX)
{
    // The combos hold the denominators the user sees.
    const auto* from = dynamic_cast<CMapMeritkoOdCb*>(GetControl(kMerOd));
    // The cast to the lower scale's class also fits the upper combo, which derives from it.
    const auto* to = dynamic_cast<CMapMeritkoOdCb*>(GetControl(kMerDo));
    const long merOd = from ? from->GetSelectedKey() : kPseudoNullLong;
    const long merDo = to ? to->GetSelectedKey() : kPseudoNullLong;
    // A scale left empty or a combo that is not there gives no bound, so there is nothing to
    // compare.
    if (merOd == kPseudoNullLong || merDo == kPseudoNullLong)
        return;
    if (merOd == merDo) {
        ZyrWarn(QStringLiteral("Měřítko Do se nesmí rovnat měřítku Od !"));
        pDX->Fail();
    }
    if (merDo < merOd) {
        ZyrWarn(QStringLiteral("Měřítko Do nesmí být menší než měřítko Od !"));
        pDX->Fail();
    }
}

bool CMapProfilForm::NeedsCodeListCheck(int nCtrlId)
{
    // A group name is checked only when something is in the field; an empty one means that no
    // group is being entered. Blanks count as text here, since the name is not trimmed.
    if (nCtrlId == kNazAnZdrojeSkup)
        return !Text(this, kNazAnZdrojeSkup).isEmpty();
    return CEntityForm::NeedsCodeListCheck(nCtrlId);
}

// Buttons hold no value of their own, so an exchange for the pick button or the group's form is
// redirected to the group name field. A source passed in takes precedence over the group joined to
// the edited entry.
bool CMapProfilForm::ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource)
{
    // A picked group, or the one its form hands back, fills the group field.
    if ((nCtrlId == kPickSkupina || nCtrlId == kUkolVice) && m_pGroupRow)
        return CEntityForm::ExchangeSingleControl(kNazAnZdrojeSkup, pValue, bSave,
                                                  pSource ? pSource : m_pGroupRow->m_pAnZdrojeSkup.get());
    return CEntityForm::ExchangeSingleControl(nCtrlId, pValue, bSave, pSource);
}

// Answers true for each command it handles, even if the entry or list behind the button is missing
// and nothing happens; other commands go to the base form.
bool CMapProfilForm::OnCommand(int nId, qintptr argument)
{
    switch (nId) {
    case kCmdShowInMap:
        OnShowInMap();
        return true;
    case kBrowseFile:
        OnSearchFiles();
        return true;
    case kUpresnitZobrazovani:
        if (m_pFileRow)
            EditStyle(kTplMapAtribForm, kUpresnitZobrazovani, m_pFileRow->m_pMapAtrib);
        return true;
    case kStylDat:
        if (m_pDataRow)
            EditStyle(kTplMapAtribForm, kStylDat, m_pDataRow->m_pMapAtrib);
        return true;
    case kStylZdroje:
        // A group opens another template than files and data layers, as its style also holds the
        // colour of the position.
        if (m_pGroupRow)
            EditStyle(kTplMapAtribPoziceForm, kStylZdroje, m_pGroupRow->m_pMapAtrib);
        return true;
    case kNovySoubor:
        // The command goes to the list and not to the form, so it concerns a new file and not a
        // new profile.
        if (m_pFileList)
            ZyrSendCommand(m_pFileList, kCmdNew);
        return true;
    case kNovyTypDat:
        if (m_pDataList)
            ZyrSendCommand(m_pDataList, kCmdNew);
        return true;
    case kNovaSkupina:
        if (m_pGroupList)
            ZyrSendCommand(m_pGroupList, kCmdNew);
        return true;
    case kExportShp: {
        // The export works on the name now in the field, whether or not it has been saved.
        CTrExportShpCondition command(Text(this, kNazSoub), &CExportShpConditionDialog::Ask);
        command.Execute();
        return true;
    }
    case kImportShp: {
        CTrImportShpData command(this, Text(this, kNazSoub));
        command.Execute();
        return true;
    }
    case kVrstvyDoPameti:
        OnFilesToMemory();
        return true;
    case kSouboryZPameti:
        OnFilesFromMemory();
        return true;
    case kVybrAno:
        // A and N are the values written to JeZobrazit for a file that is shown or hidden.
        SetSelectedFilesShown(QStringLiteral("A"));
        return true;
    case kVybrNe:
        SetSelectedFilesShown(QStringLiteral("N"));
        return true;
    default:
        return CEntityForm::OnCommand(nId, argument);
    }
}

void CMapProfilForm::EditStyle(int templateId, int nCtrlId, CZyrRecordset* style)
{
    // The typed values are taken over into the record first, and a form that fails its checks does
    // not open the style.
    if (!style || !UpdateFormData(true))
        return;
    OpenLinked(templateId, nCtrlId, style, false, false, 0);
}

// Compares the node of the profile with the user's own node from the parameters; without a
// recordset or parameters the answer is false.
bool CMapProfilForm::IsOwnProfile() const
{
    CQelParam* param = QelGetParam();
    return GetRecordset() && param && param->GetOwnNode() == Record().m_nUzlu;
}

void CMapProfilForm::OnShowInMap()
{
    // The map needs the key of a stored profile. The save stands last in the condition, so nothing
    // is written when an earlier test already ends the command.
    if (!GetRecordset() || !ZyrIsSetKey(Record().m_nMapPodkl) || !SaveIfEditing())
        return;
    // The profile travels through the shared parameters and the request names only the calling
    // view, so the key must be set before the template is opened.
    QelGetParam()->SetZakrGroup(Record().m_nMapPodkl);
    CZyrParamCreate request;
    request.m_pCallerView = this;
    if (CZyrDocManager* manager = ZyrGetDocManager())
        manager->OpenTemplate(kCmdShowDataInMap, &request);
}

// The first chosen path goes into the file field of the form, and each further one becomes a row
// of its own. With three paths the first is left in the edited entry, two rows are inserted and
// the form is reloaded.
void CMapProfilForm::OnSearchFiles()
{
    if (!GetRecordset() || !m_pFileRow)
        return;
    const QString current = Text(this, kNazSoub);
    QStringList paths;
    // A chooser that was set takes the place of the dialog. In both cases an empty list means that
    // nothing was picked, and the form is left alone.
    if (const FileChooser& chooser = Chooser()) {
        paths = chooser(this, current);
    } else {
        CZyrFileDialog dialog(true, QStringLiteral("shp"), current, true,
                              QStringLiteral("Mapový vektorový soubor(*.shp)|*.shp|Mapový rastrový "
                                             "soubor(*.tif)|*.tif|Mapový rastrový soubor(*.jpg)|*.jpg||"),
                              this);
        if (dialog.DoModal() == IDOK)
            paths = dialog.GetPathNames();
    }
    if (paths.isEmpty())
        return;
    // The further files go through a recordset of their own, so the entry being edited in the form
    // is not disturbed.
    CRsMapPodklSoub files(Record().GetDatabase());
    files.Initialize();
    files.m_pMapAtrib->SetUsed();
    files.SetEmptyFilter();
    // Opened before the form is touched: if it fails, the file field keeps its old name.
    if (!files.Open())
        return;
    ZyrSetWindowText(GetControl(kNazSoub), paths.front());
    if (!UpdateFormData(true))
        return;
    // The field list is read again only now, when the name field already holds the new path.
    if (auto* fields = dynamic_cast<CNazDbfPoleCb*>(GetControl(kNazDbfPole)))
        fields->Refill();
    int added = 0;
    // Starts at 1, since path 0 is already in the form.
    for (qsizetype at = 1; at < paths.size(); ++at) {
        // Done once, before the first inserted row: a form still being edited is saved, so that
        // the profile has a key for the rows to refer to. If the save fails, no row is added.
        if (at == 1 && GetState() != kBrowse && !SaveRecord())
            break;
        try {
            files.AddNew();
            // The node and the profile key tie the new row to this profile; apart from the path
            // nothing else is set here.
            files.m_nUzlu = m_pFileRow->m_nUzlu;
            files.m_nMapPodkl = Record().m_nMapPodkl;
            files.m_strNazSoub = paths.at(at);
            if (!files.Update())
                break;
            ++added;
        } catch (const CDBException& e) {
            // Drops the row that was begun. Rows inserted before the error remain and still count
            // towards the reload below.
            files.CancelUpdate();
            ZyrWarn(e.m_strError);
            break;
        }
    }
    files.Close();
    // The rows were written past the form's own recordsets, so its list shows them only after a
    // reload.
    if (added > 0)
        ZyrSendCommand(this, kCmdReload);
}

std::vector<long> CMapProfilForm::SelectedFileKeys() const
{
    std::vector<long> keys;
    // Without a list the result is empty, as it is when no row is selected, and the callers then
    // show the same warning.
    if (!m_pFileList)
        return keys;
    std::vector<int> rows;
    if (const QItemSelectionModel* selection = m_pFileList->selectionModel()) {
        for (const QModelIndex& index : selection->selectedRows())
            rows.push_back(index.row());
    }
    // Qt gives the selected rows in no promised order. Sorting them makes the keys follow the
    // list, so rows 4, 1 and 2 are handled as 1, 2 and 4.
    std::ranges::sort(rows);
    for (const int row : rows)
        keys.push_back(m_pFileList->GetRowKey(row));
    return keys;
}

void CMapProfilForm::OnFilesToMemory()
{
    const std::vector<long> keys = SelectedFileKeys();
    if (keys.empty()) {
        ZyrWarn(QStringLiteral("Nebyl vybrán žádný podkladový soubor!"));
        return;
    }
    // A reference, so the keys are stored in the shared parameters, where the form of another
    // profile can pick them up.
    QList<long>& memory = QelGetParam()->m_arrMemoryPodklSoub;
    // A new selection replaces the remembered one. An empty selection has already returned above
    // and leaves the old keys in place.
    memory.clear();
    for (const long key : keys)
        memory.append(key);
    ZyrWarn(QStringLiteral("Počet podkladových souborů přidaných do paměti: ") + QString::number(keys.size()));
}

void CMapProfilForm::OnFilesFromMemory()
{
    // Taken as a copy, so the run does not depend on later changes to the shared list. The memory
    // is not emptied, and the same files can be taken into several profiles.
    const QList<long> memory = QelGetParam()->m_arrMemoryPodklSoub;
    if (memory.isEmpty()) {
        ZyrWarn(QStringLiteral("V paměti není uložena žádný podkladový soubor!"));
        return;
    }
    // Outside the browse state the profile may not be stored yet, and the copies need its key.
    if (GetState() != kBrowse) {
        ZyrWarn(QStringLiteral("Před přidáním podkladových souborů z paměti je potřeba mapový profil uložit!"));
        return;
    }
    // Copies are made only into a profile of the user's own node, wherever the remembered files
    // come from.
    if (!IsOwnProfile()) {
        ZyrWarn(QStringLiteral("Nelze převzít podkladové soubory z paměti do cizího uzlu!"));
        return;
    }
    if (!IsOwnNodeRecord()) {
        ZyrWarn(
            QStringLiteral("Na formuláři nelze editovat. Proto přidání podkladových souborů z paměti není povoleno!"));
        return;
    }
    const long target = Record().m_nMapPodkl;
    CRsMapPodklSoub file(Record().GetDatabase());
    file.Initialize();
    file.m_pMapAtrib->SetUsed();
    // The copy keeps the style of its source, whatever its name.
    file.SetDefaultStyleByName(false);
    // QelForEachKeyedRow calls this with the recordset standing on the source row. The copied
    // values are loaded into the new row first and the target's own values set after them; the
    // other way round, the source would overwrite the profile key.
    const auto copy = [&](long) {
        // The column's width bounds the name when asterisks are put in front of it.
        const int width = file.GetFieldPrecisionByName(QStringLiteral("NazSoub"));
        file.SetCopyMode(true);
        file.AddNew();
        file.LoadCopiedValues(false);
        file.m_nMapPodkl = target;
        // The order number belongs to the source profile, so it is not carried over.
        file.m_nPorSoub = kPseudoNullLong;
        // A file taken in the target profile gets a "*" in front, as long as the column is wide enough.
        while (IsFileTaken(file)) {
            // A taken roads.shp becomes *roads.shp, and if that is taken as well, **roads.shp.
            file.m_strNazSoub.prepend(QLatin1Char('*'));
            if (width > 0 && file.m_strNazSoub.size() > width) {
                // In a column 50 wide, a name of 50 characters grows to 51 and is cut back to 50,
                // and the loop ends there.
                file.m_strNazSoub.truncate(width);
                break;
            }
        }
        // Only an update that succeeds is counted in the number reported to the user.
        return file.Update();
    };
    const int count =
        QelForEachKeyedRow(file, {memory.begin(), memory.end()},
                           QStringLiteral("Nebyla nalezen podkladový soubor pro primární klíč: "), kContinueCopy, copy);
    ZyrWarn(QStringLiteral("Počet zkopírovaných podkladových spouborů: ") + QString::number(count));
    // With nothing copied the list is unchanged and the reload is spared.
    if (count > 0)
        ZyrSendCommand(this, kCmdReload);
}

// Looks for a row of the same layer with the same scale bounds and the same name, upper and lower
// case being equal. A profile can therefore hold one file several times under different scale
// ranges.
bool CMapProfilForm::IsFileTaken(const CRsMapPodklSoub& file) const
{
    CRsMapPodklSoub taken(Record().GetDatabase());
    // The filter needs only the table's own columns, so the lookups are left out.
    taken.InitializeWithoutLookups();
    // An SQL comparison with = never matches NULL, so an unset bound needs a test of its own. A
    // MerOd of 0 or the pseudo-null gives MerOd IS NULL, and 5000 gives MerOd = 5000.
    const auto bound = [](const char* column, long value) {
        return value == kPseudoNullLong || value == 0
                   ? QLatin1String(column) + QStringLiteral(" IS NULL")
                   : QLatin1String(column) + QStringLiteral(" = ") + QString::number(value);
    };
    // Both sides of the name comparison are put in upper case in SQL, and the name is passed as a
    // text literal.
    taken.SetFilter(SqlAnd(SqlAnd(CRsMapPodkl::LayerRowsOf(file.m_nUzlu, file.m_nMapPodkl),
                                  SqlAnd(bound("MerOd", file.m_nMerOd), bound("MerDo", file.m_nMerDo))),
                           SqlUpper(QStringLiteral("NazSoub")) + QStringLiteral(" = ") +
                               SqlUpper(SqlTextLiteral(file.m_strNazSoub))));
    const bool found = taken.Open() && !taken.IsEOF();
    taken.Close();
    return found;
}

// Writes the given value to JeZobrazit of each selected file. The selection, the node, the saved
// state and the right to edit are checked before the first row is touched, so a refusal changes
// nothing.
void CMapProfilForm::SetSelectedFilesShown(const QString& shown)
{
    const std::vector<long> keys = SelectedFileKeys();
    if (keys.empty()) {
        ZyrWarn(QStringLiteral("Nebyl vybrán žádný podkladový soubor!"));
        return;
    }
    if (!IsOwnProfile()) {
        ZyrWarn(QStringLiteral("Nelze měnit podkladové soubory v cizím uzlu!"));
        return;
    }
    // The rows are changed directly in the database and the form is then reloaded, so it must not
    // hold unsaved edits.
    if (GetState() != kBrowse) {
        ZyrWarn(QStringLiteral("Před změnou podkladových souborů je potřeba mapový profil uložit!"));
        return;
    }
    if (!IsOwnNodeRecord()) {
        ZyrWarn(QStringLiteral("Na formuláři nelze editovat. Proto změna podkladových souborů není povolena!"));
        return;
    }
    CRsMapPodklSoub file(Record().GetDatabase());
    // Only one column of the file's own table changes, so neither the style nor other lookups are
    // joined.
    file.InitializeWithoutLookups();
    // The helper has opened the recordset at the key, so the step edits the current row and
    // ignores the key it is given.
    const auto change = [&](long) {
        file.Edit();
        file.m_strJeZobrazit = shown;
        return file.Update();
    };
    const int changed = QelForEachKeyedRow(
        file, keys, QStringLiteral("Nebyl nalezen podkladový soubor pro primární klíč: "), kContinueChange, change);
    // Rows changed before an error or a refusal to go on are counted too, so the list is brought
    // up to date for them.
    if (changed > 0)
        ZyrSendCommand(this, kCmdReload);
}
