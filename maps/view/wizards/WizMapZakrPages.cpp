/*
 * Builds three pages of a map wizard from declarative tables of controls, buffers and pickers. The
 * selection page turns its radio buttons into the template of the next page, either the data-type
 * page or the drawing page, and both of those lead back to it. Those two share a base that holds a
 * preset node and profile name: the Load methods and SetDrawing fill the presets, and OnInitDialog
 * then copies them into the controls. On Finish the data-type page hands its combos to the sheet
 * as layers, while the drawing page stores its fields in members and calls BuildDrawingLayers.
 */
#include "framework/data/ZyrDataApp.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/recordset/ZyrColumn.h"
#include "framework/data/system/RsUzle.h"
#include "framework/platform/db/DbException.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/controls/ZyrComboBox.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/dialogs/ZyrPropertySheetEx.h"
#include "mapengine/drawings/RsMapZakr.h"
#include "mapengine/objects/MapDataTypes.h"
#include "mapengine/objects/RsShp.h"
#include "maps/RsMapPodkl.h"
#include "maps/RsMapPodklDat.h"
#include "maps/RsMapZakrVrstvy.h"
#include "maps/view/MapsControlIds.h"
#include "maps/view/MapsTemplateIds.h"
#include "maps/view/profiles/KodTypuDatCb.h"
#include "maps/view/wizards/WizMapZakr.h"
#include "product/core/ZyrClassRegistry.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/bases/CodeListForm.h"
#include "product/entity/fields/QelComboBoxMember.h"
#include "product/entity/fields/QelEditMember.h"
#include "product/entity/fields/QelField.h"

#include <QPushButton>
#include <QRadioButton>

namespace {

using F = EWizQForm;
namespace I = WizMapZakrIds;

// The declaration is not consulted, but the concrete class matters: GetCombo casts to
// CKodTypuDatQueryCb and would return null for another kind of combo.
QWidget* TypeComboField(const CZyrControlDecl&)
{
    return new CKodTypuDatQueryCb;
}

// A data-layer record per data-type combo, whose type the combo shows.
SWizQBuffer TypeBuffer(int combo)
{
    return {.create = QelListOf<CRsMapPodklDat>, .controls = {combo}};
}

// The base page's OnInitDialog writes the preset node into this record through
// BufferOf(kNodeControl), and GetNodeKey falls back to the preset when the record is not there.
SWizQBuffer OwnNodeBuffer()
{
    return {.create = QelListOf<CRsUzle>, .controls = {kNodeControl}, .nodeOwned = true};
}

// As wide as a profile's name may be, so that the default profile's long name shows whole.
QWidget* ProfileField(const CZyrControlDecl& declaration)
{
    auto* edit = new CZyrEdit(declaration.column);
    edit->setMaxLength(kZyrTextLength);
    return edit;
}

// Both pages use the same control id under different labels, which lets the shared base read and
// write the profile name on either of them.
CZyrControlDecl ProfileEdit(const char* label)
{
    return {.id = kNazMapPodkl, .field = ProfileField, .label = label};
}

// A picker in the row of its edit.
CZyrControlDecl Picker(int id, int edit)
{
    return {.id = id, .field = QelPushButtonField, .label = "...", .row = edit};
}

// Enter leaves the condition buttons alone.
QWidget* ConditionButtonField(const CZyrControlDecl& declaration)
{
    auto* button = static_cast<QPushButton*>(ZyrCommandButtonField(declaration));
    // Qt makes push buttons in a dialog auto-default, so without this Enter could press a
    // condition button.
    button->setAutoDefault(false);
    return button;
}

// A condition button in the row of its data-type combo.
CZyrControlDecl ConditionButton(int id, int combo)
{
    return {.id = id, .field = ConditionButtonField, .label = "Nastavit podmínku pro výběr dat...", .row = combo};
}

// The list is narrowed by the chosen node and by the text already typed as a name; the picked row
// then fills both the node and the name.
SWizQPicker ProfilePicker()
{
    return {.command = kPickMapPodkl,
            .templateId = kTplMapProfilList,
            .edit = kNazMapPodkl,
            .terms = {{.control = kNodeControl, .form = F::Node, .column = "MapPodkl.nUzlu = "},
                      {.control = kNazMapPodkl, .form = F::Contains, .column = "MapPodkl.NazMapPodkl"}},
            .copies = {{kNodeControl, "nUzlu"}, {kNazMapPodkl, "NazMapPodkl"}}};
}

// Each type combo has a buffer of its own, so the three chosen types do not overwrite each other.
// The check box starts at "N"; IsNewWindow looks for "A".
const SWizQPageDecl kTypObj{
    .dialogId = CWizMapZakrTypObj::kTemplate,
    .subtitleId = kStrWizMapZakrTypObjPage,
    .titleId = kStrWizMapZakrTitle,
    .controls = {CWizQPage::NodeControl(),
                 ProfileEdit("Název mapového profilu: "),
                 Picker(kPickMapPodkl, kNazMapPodkl),
                 {.id = I::kTypeCombos[0], .field = TypeComboField, .label = "1. Typ mapové vrstvy:"},
                 ConditionButton(I::kConditionButtons[0], I::kTypeCombos[0]),
                 {.id = I::kTypeCombos[1], .field = TypeComboField, .label = "2. Typ mapové vrstvy:"},
                 ConditionButton(I::kConditionButtons[1], I::kTypeCombos[1]),
                 {.id = I::kTypeCombos[2], .field = TypeComboField, .label = "3. Typ mapové vrstvy:"},
                 ConditionButton(I::kConditionButtons[2], I::kTypeCombos[2]),
                 {.id = kNewWindow, .field = ZyrCheckField, .label = "Zobrazit do nového okna ?"}},
    .buffers = {OwnNodeBuffer(), TypeBuffer(I::kTypeCombos[0]), TypeBuffer(I::kTypeCombos[1]),
                TypeBuffer(I::kTypeCombos[2])},
    .pickers = {ProfilePicker()},
    .dependents = {{kNodeControl, kNazMapPodkl}},
    .initial = {{kNewWindow, "N"}},
};

// The drawing and layer pickers declare no copies, because ExchangeSingleControl takes over their
// picked rows and fills several fields from them. The layer list is narrowed by the drawing name
// as well as by the node and its own name.
const SWizQPageDecl kZakrObj{
    .dialogId = CWizMapZakrZakrObj::kTemplate,
    .subtitleId = kStrWizMapZakrZakrObjPage,
    .titleId = kStrWizMapZakrTitle,
    .controls = {CWizQPage::NodeControl(),
                 ProfileEdit("Název podkladové vrstvy: "),
                 Picker(kPickMapPodkl, kNazMapPodkl),
                 {.id = kNazZakr, .field = ZyrEditField, .label = "Název zákresu:"},
                 Picker(kPickNazZakr, kNazZakr),
                 {.id = kNazZakrVrstvy, .field = ZyrEditField, .label = "Název zákresné vrstvy:"},
                 Picker(kPickZakrVrstvy, kNazZakrVrstvy),
                 {.id = kNewWindow, .field = ZyrCheckField, .label = "Zobrazit do nového okna ?"}},
    .buffers = {OwnNodeBuffer()},
    .pickers = {ProfilePicker(),
                {.command = kPickNazZakr,
                 .templateId = kTplMapZakrList,
                 .edit = kNazZakr,
                 .terms = {{.control = kNodeControl, .form = F::Node, .column = "MapZakr.nUzlu = "},
                           {.control = kNazZakr, .form = F::Contains, .column = "MapZakr.NazZakr"}}},
                {.command = kPickZakrVrstvy,
                 .templateId = kTplMapZakrVrstvyList,
                 .edit = kNazZakrVrstvy,
                 .terms = {{.control = kNodeControl, .form = F::Node, .column = "MapZakrVrstvy.nUzlu = "},
                           {.control = kNazZakr, .form = F::Contains, .column = "MapZakr.NazZakr"},
                           {.control = kNazZakrVrstvy, .form = F::Contains, .column = "MapZakrVrstvy.NazZakrVrstvy"}}}},
    .dependents = {{kNodeControl, kNazMapPodkl},
                   {kNodeControl, kNazZakr},
                   {kNodeControl, kNazZakrVrstvy},
                   {kNazZakr, kNazZakrVrstvy}},
    .initial = {{kNewWindow, "N"}},
};

const CZyrFormDecl kSel{
    .templateId = CWizMapZakrSel::kTemplate,
    .controls =
        {
            {.id = kFirstMode,
             .field = ZyrRadioField,
             .label = "Podle typu mapové vrstvy (sklady, pracoviště, riziková místa, sídla organizací ...)",
             .fill = EZyrFill::Row},
            {.id = kByDrawing,
             .field = ZyrRadioField,
             .label = "Podle zákresu nebo zákresné vrstvy",
             .fill = EZyrFill::Row},
        },
};

// Gives null when the page sits in no sheet or in one of another class, so callers test the result
// before using it.
CWizMapZakr* SheetOf(const CZyrPropertyPageEx& page)
{
    return dynamic_cast<CWizMapZakr*>(page.GetSheet());
}

} // namespace

// ---- The selection page.

CWizMapZakrSel::CWizMapZakrSel() : CZyrPropertyPageEx(kSel, 0, kStrWizMapZakrTitle, kStrWizMapZakrSelPage)
{
    // With the first button checked from the start, Next has a definite target even if the user
    // touches nothing.
    static_cast<QRadioButton*>(GetControl(kFirstMode))->setChecked(true);
}

// A missing or unchecked drawing button counts as 0, the data-type choice.
int CWizMapZakrSel::GetChoice() const
{
    const auto* byDrawing = qobject_cast<QRadioButton*>(ZyrFindControl(this, kByDrawing));
    return byDrawing && byDrawing->isChecked() ? 1 : 0;
}

// Only 1 selects the drawing button; every other value, 2 or -1 for instance, selects the first.
// Clearing the other button is left to Qt's exclusive radio buttons.
void CWizMapZakrSel::SetChoice(int choice)
{
    if (auto* button = qobject_cast<QRadioButton*>(ZyrFindControl(this, choice == 1 ? kByDrawing : kFirstMode)))
        button->setChecked(true);
}

bool CWizMapZakrSel::OnSetActive()
{
    // Nothing precedes this page and it gathers no data to finish with, so only Next is offered.
    if (CZyrPropertySheetEx* sheet = GetSheet())
        sheet->SetWizardButtons(CZyrPropertySheetEx::kWizardNext);
    return CZyrPropertyPageEx::OnSetActive();
}

int CWizMapZakrSel::OnWizardNext()
{
    if (CZyrPropertyPageEx::OnWizardNext() == kStay)
        return kStay;
    // The returned template id names the page to show, which is how the wizard branches instead of
    // following a fixed page order.
    return GetChoice() == 0 ? CWizMapZakrTypObj::kTemplate : CWizMapZakrZakrObj::kTemplate;
}

// ---- What the data-type and drawing pages share.

bool CWizMapZakrNodePage::OnInitDialog()
{
    if (!CWizQPage::OnInitDialog())
        return false;
    // Zero is accepted as a preset node; a negative value means there is none and leaves the node
    // as the base page set it.
    if (m_nPresetNode >= 0) {
        if (auto* nodes = dynamic_cast<CRsBase*>(BufferOf(kNodeControl))) {
            // The record is written first, since UpdateValue(false) then brings the combo into
            // line with it.
            nodes->m_nUzlu = m_nPresetNode;
            if (auto* node = dynamic_cast<CZyrComboBox*>(ZyrFindControl(this, kNodeControl)))
                node->UpdateValue(false);
        }
    }
    // A preset name wins, then the name saved by the last successful finish of the data-type page,
    // then the default.
    QString profile = m_strProfile;
    if (profile.isEmpty())
        profile = CWizMapZakr::GetLastProfileName();
    if (profile.isEmpty())
        profile = CWizMapZakr::kDefaultProfileName;
    // Stored back so that the member agrees with the field when a fallback was used.
    m_strProfile = profile;
    SetValue(kNazMapPodkl, profile);
    return true;
}

bool CWizMapZakrNodePage::OnSetActive()
{
    if (CZyrPropertySheetEx* sheet = GetSheet())
        sheet->SetWizardButtons(CZyrPropertySheetEx::kWizardBack | CZyrPropertySheetEx::kWizardFinish);
    return CZyrPropertyPageEx::OnSetActive();
}

int CWizMapZakrNodePage::OnWizardBack()
{
    if (CZyrPropertyPageEx::OnWizardBack() == kStay)
        return kStay;
    // Names the selection page explicitly, so Back from either branch skips the other one.
    return CWizMapZakrSel::kTemplate;
}

// Before initialisation the controls cannot answer, so the preset stands in, or kPseudoNullLong
// when it is negative. Afterwards the user's choice in the combo counts.
long CWizMapZakrNodePage::GetNodeKey() const
{
    const auto* nodes = dynamic_cast<const CRsBase*>(BufferOf(kNodeControl));
    if (!IsInitialised() || !nodes)
        return m_nPresetNode >= 0 ? m_nPresetNode : kPseudoNullLong;
    return GetChosenKey(kNodeControl);
}

bool CWizMapZakrNodePage::IsNewWindow() const
{
    return GetValue(kNewWindow) == QLatin1String("A");
}

// Trimming makes a name of spaces count as empty in the data-type page's OnWizardFinish. Before
// initialisation the member is returned untrimmed.
QString CWizMapZakrNodePage::GetProfileName() const
{
    return IsInitialised() ? GetValue(kNazMapPodkl).trimmed() : m_strProfile;
}

// Serves several tables by creating the recordset from its class name; the class must derive from
// CRsBase, which supplies the node. False means the class did not fit or the read failed.
bool CWizMapZakrNodePage::LoadName(const QString& recordsetClass, long key, const QString& column, QString& name)
{
    // Key 0 means there is nothing to preset, which is a success that leaves name and node alone.
    if (key == 0)
        return true;
    std::unique_ptr<CZyrRecordset> row = ZyrCreateRecordsetOfClass(recordsetClass, ZyrAppDatabase());
    auto* owned = dynamic_cast<CRsBase*>(row.get());
    if (!owned)
        return false;
    try {
        row->InitializeWithoutLookups();
        row->SetKeyFilter(key);
        if (!row->Open())
            return false;
        // A key without a row also ends in true, with the name and the preset node unchanged.
        if (!row->IsEOF()) {
            name = QelRowText(row.get(), column);
            // Each load that finds a row replaces the preset node, so after LoadProfile and then
            // LoadDrawing the drawing's node remains.
            m_nPresetNode = owned->m_nUzlu;
        }
        row->Close();
    } catch (const CDBException& e) {
        ZyrShowDbFailure(QStringLiteral("Záznam, z něhož se zákres vytváří, se nepodařilo načíst"), e);
        return false;
    }
    return true;
}

// OnInitDialog is what copies the name into the field, so the load has to come before it to be
// seen.
bool CWizMapZakrNodePage::LoadProfile(long key)
{
    return LoadName(QStringLiteral("CRsMapPodkl"), key, QStringLiteral("NazMapPodkl"), m_strProfile);
}

// ---- The data-type page.

CWizMapZakrTypObj::CWizMapZakrTypObj() : CWizMapZakrNodePage(kTypObj) {}

CWizMapZakrTypObj::~CWizMapZakrTypObj() = default;

// An index past the array throws from at(), while a missing control or one of another class gives
// null.
CKodTypuDatQueryCb* CWizMapZakrTypObj::GetCombo(size_t index) const
{
    return dynamic_cast<CKodTypuDatQueryCb*>(ZyrFindControl(this, WizMapZakrIds::kTypeCombos.at(index)));
}

// Unlike LoadName, this keeps the record open after success, because OnInitDialog later reads the
// kind of the object from it. Key 0 succeeds without creating a record.
bool CWizMapZakrTypObj::LoadMapObject(long key)
{
    if (key == 0)
        return true;
    m_pMapObject = std::make_unique<CRsShp>(ZyrAppDatabase());
    try {
        m_pMapObject->InitializeWithoutLookups();
        m_pMapObject->SetKeyFilter(key);
        return m_pMapObject->Open();
    } catch (const CDBException& e) {
        ZyrShowDbFailure(QStringLiteral("Mapový objekt se nepodařilo načíst"), e);
        return false;
    }
}

bool CWizMapZakrTypObj::OnInitDialog()
{
    if (!CWizMapZakrNodePage::OnInitDialog())
        return false;
    // A map object of a plain kind is searched on the page of that kind.
    CKodTypuDatQueryCb* first = GetCombo(0);
    // The record is null if no object was requested, closed if opening failed and at EOF if the
    // key had no row; in these cases the combo keeps its type.
    if (m_pMapObject && m_pMapObject->IsOpen() && !m_pMapObject->IsEOF() && first) {
        const long kind = m_pMapObject->m_nKodMapObj;
        // Type codes for these kinds lie 100 above the kind, so a kind of 2 within the range
        // selects type 102. Other kinds change nothing.
        if (kind >= kMapObjPoint && kind <= kMapObjArea) {
            if (auto* layer = dynamic_cast<CRsMapPodklDat*>(BufferOf(WizMapZakrIds::kTypeCombos[0])))
                layer->m_nKodTypuDat = 100 + kind;
            first->UpdateValue(false);
        }
    }
    // Runs the combo's change handling for a type that was set by code and not picked by the user.
    if (first && first->GetSelectedKey() != kPseudoNullLong)
        first->OnChanged();
    return true;
}

// Buttons and combos are matched by position: the button at index 1 opens the condition page for
// the type in the combo at index 1. The two arrays must therefore keep the same order.
bool CWizMapZakrTypObj::OnCommand(int nId, qintptr argument)
{
    for (size_t i = 0; i < WizMapZakrIds::kConditionButtons.size(); ++i) {
        if (nId != WizMapZakrIds::kConditionButtons[i])
            continue;
        // Brings the user's latest input into the buffers before the combo is asked for its type.
        UpdateData(true);
        CKodTypuDatQueryCb* combo = GetCombo(i);
        CWizMapZakr* sheet = SheetOf(*this);
        if (combo && sheet)
            if (CWizQPage* page = combo->GetPage(combo->GetDataType()))
                sheet->ShowPage(page);
        // The command counts as handled even when the type has no condition page and nothing
        // opens.
        return true;
    }
    return CWizMapZakrNodePage::OnCommand(nId, argument);
}

bool CWizMapZakrTypObj::OnUpdateCommand(CZyrCmdUI& cmdUI)
{
    for (const int button : WizMapZakrIds::kConditionButtons) {
        if (cmdUI.m_nID == button) {
            cmdUI.Enable(true);
            return true;
        }
    }
    return CWizMapZakrNodePage::OnUpdateCommand(cmdUI);
}

// The steps run from checks to effects: a veto by the base, an empty name or a profile that
// FindMapProfile rejects ends the method before a layer is added, and the page stays open.
bool CWizMapZakrTypObj::OnWizardFinish()
{
    if (!CZyrPropertyPageEx::OnWizardFinish())
        return false;
    UpdateData(true);
    const QString profile = GetProfileName();
    if (profile.isEmpty()) {
        ZyrWarn(QStringLiteral("Pole 'Název mapového profilu' musí být vyplněné !'"));
        return false;
    }
    CWizMapZakr* sheet = SheetOf(*this);
    if (!sheet || !sheet->FindMapProfile(profile, GetNodeKey()))
        return false;
    for (size_t i = 0; i < WizMapZakrIds::kTypeCombos.size(); ++i) {
        // Whether a type was chosen is not tested here, so AddEntityLayer is called for each combo
        // found. The combo itself goes along with its type and query text.
        if (CKodTypuDatQueryCb* combo = GetCombo(i))
            sheet->AddEntityLayer(combo->GetDataType(), combo->GetQueryText(), GetNodeKey(), combo, -1, -1);
    }
    // Saved last, so a name that failed the checks above is not offered next time.
    CWizMapZakr::SaveLastProfileName(profile);
    return true;
}

// ---- The drawing page.

CWizMapZakrZakrObj::CWizMapZakrZakrObj() : CWizMapZakrNodePage(kZakrObj) {}

bool CWizMapZakrZakrObj::OnInitDialog()
{
    if (!CWizMapZakrNodePage::OnInitDialog())
        return false;
    // The base has to initialise the controls first; empty members simply leave these fields
    // blank.
    SetValue(kNazZakr, m_strDrawing);
    SetValue(kNazZakrVrstvy, m_strLayer);
    return true;
}

bool CWizMapZakrZakrObj::LoadDrawing(long key)
{
    return LoadName(QStringLiteral("CRsMapZakr"), key, QStringLiteral("NazZakr"), m_strDrawing);
}

// Presets the layer name and node only; the drawing name is not derived from the layer here, as it
// is when a layer is picked.
bool CWizMapZakrZakrObj::LoadDrawingLayer(long key)
{
    return LoadName(QStringLiteral("CRsMapZakrVrstvy"), key, QStringLiteral("NazZakrVrstvy"), m_strLayer);
}

// Presets a drawing already known to the caller without reading the database. A negative node
// means no preset node.
void CWizMapZakrZakrObj::SetDrawing(const QString& name, long node)
{
    m_strDrawing = name;
    m_nPresetNode = node;
}

// Follows a drawing to its profile and fills the name, profile and node fields. If the drawing is
// not found nothing changes; if its profile is unset, missing or nameless, only the drawing name
// has been replaced.
void CWizMapZakrZakrObj::TakeDrawing(long drawing)
{
    CRsMapZakr row(ZyrAppDatabase());
    row.InitializeWithoutLookups();
    row.SetKeyFilter(drawing);
    if (!row.Open() || row.IsEOF())
        return;
    // Kept in a local because the row is closed before the profile is looked up.
    const long profile = row.m_nMapPodkl;
    SetValue(kNazZakr, row.m_strNazZakr);
    row.Close();
    CRsMapPodkl owner(ZyrAppDatabase());
    owner.InitializeWithoutLookups();
    owner.SetKeyFilter(profile);
    // The key is tested first, so an unset one never reaches Open.
    if (!ZyrIsSetKey(profile) || !owner.Open() || owner.IsEOF() || owner.m_strNazMapPodkl.isEmpty())
        return;
    SetValue(kNazMapPodkl, owner.m_strNazMapPodkl);
    // For a node absent from the combo findData gives -1, and setCurrentIndex(-1) then clears the
    // selection.
    if (auto* node = qobject_cast<QComboBox*>(ZyrFindControl(this, kNodeControl)))
        node->setCurrentIndex(node->findData(qlonglong(owner.m_nUzlu)));
}

// Intercepts rows coming back from the two pickers, that is calls with a recordset and bSave
// false; everything else goes to the base.
bool CWizMapZakrZakrObj::ExchangeSingleControl(int nCtrlId, CZyrRecordset* pSet, bool bSave, CZyrRecordset* pMasterSet)
{
    if (!bSave && pSet && nCtrlId == kPickNazZakr) {
        if (const auto* drawing = dynamic_cast<const CRsMapZakr*>(pSet); drawing && !drawing->IsEOF())
            TakeDrawing(drawing->m_nMapZakr);
        return UpdateControls();
    }
    if (!bSave && pSet && nCtrlId == kPickZakrVrstvy) {
        if (const auto* layer = dynamic_cast<const CRsMapZakrVrstvy*>(pSet); layer && !layer->IsEOF()) {
            // The drawing, profile and node are filled from the layer's drawing first, and the
            // layer name, which depends on the drawing and node, comes last.
            TakeDrawing(layer->m_nMapZakr);
            SetValue(kNazZakrVrstvy, layer->m_strNazZakrVrstvy);
        }
        return UpdateControls();
    }
    return CWizMapZakrNodePage::ExchangeSingleControl(nCtrlId, pSet, bSave, pMasterSet);
}

bool CWizMapZakrZakrObj::OnWizardFinish()
{
    if (!CZyrPropertyPageEx::OnWizardFinish())
        return false;
    UpdateData(true);
    // The fields are copied into the members before BuildDrawingLayers runs, replacing the earlier
    // presets with what the user finally entered.
    m_strProfile = GetProfileName();
    m_strDrawing = GetValue(kNazZakr).trimmed();
    m_strLayer = GetValue(kNazZakrVrstvy).trimmed();
    m_nPresetNode = GetNodeKey();
    CWizMapZakr* sheet = SheetOf(*this);
    return sheet && BuildDrawingLayers(*sheet, nullptr);
}
