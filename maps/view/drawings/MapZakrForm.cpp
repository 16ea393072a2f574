/*
 * Edits a drawing together with one of its layers. PrepareRecord hangs two layer recordsets on the
 * drawing, one feeding the embedded list and one holding the row being edited, and DoDataExchange
 * checks both halves when the form is saved. OnCommand sends the buttons to their handlers: some
 * show the drawing or layer in the map after saving pending edits, others copy layers or change
 * their shown flag straight in the database. The latter require a saved, editable drawing of the
 * own node and end with a reload when something changed. Layers travel between drawings as keys in
 * the shared CQelParam.
 */
#include "maps/view/drawings/MapZakrForm.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/db/DbException.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrParamCreate.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "mapengine/drawings/RsMapZakrSkup.h"
#include "maps/RsMapAtrib.h"
#include "maps/RsMapObr.h"
#include "maps/RsMapZakrObj.h"
#include "maps/RsMapZakrVrstvy.h"
#include "maps/view/MapsCaptionIds.h"
#include "maps/view/MapsControlIds.h"
#include "maps/view/MapsTemplateIds.h"
#include "maps/view/drawings/MapZakrEd.h"
#include "maps/view/drawings/MapZakrList.h"
#include "maps/view/drawings/MapZakrVrstvyList.h"
#include "maps/view/profiles/ForEachKeyedRow.h"
#include "maps/view/profiles/KodTypuDatCb.h"
#include "maps/view/profiles/MapEd.h"
#include "maps/view/profiles/MapMeritkoCb.h"
#include "maps/view/styles/MapCb.h"
#include "measures/view/MeasuresCaptionIds.h"
#include "product/core/QelParam.h"
#include "product/core/ids/QelControlIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/bases/CodeListForm.h"
#include "product/entity/fields/QelField.h"

#include <vector>

namespace {

// These three questions are appended to a message that names a key that was not found, hence the
// blank line at their start.
const QString kContinueCopy = QStringLiteral("\n\nPřejete si pokračovat v kopírování vrstev ?");
const QString kContinueChange = QStringLiteral("\n\nPřejete si pokračovat ve změně mapových vrstev?");
const QString kContinueObjects = QStringLiteral("\n\nPřejete si pokračovat v kopírování mapových objektů ?");

// The control table takes a function for each field, so this wraps the construction of the combo
// and hands it the declared column.
QWidget* TypeField(const CZyrControlDecl& declaration)
{
    return new CKodTypuDatCb(declaration.column);
}

QWidget* ScaleField(const CZyrControlDecl&)
{
    return new CMapMeritkoCb;
}

// Reads what stands in the control, not in the record, so it also sees text that has not been
// exchanged yet.
QString Text(const CZyrRecordView* form, int id)
{
    return ZyrGetWindowText(form->GetControl(id));
}

} // namespace

// The first group holds columns of the drawing and its lookups, the second those of the layer row
// and its style. Only the drawing's name is declared as required here; a layer is optional, so its
// own required fields are checked in DoDataExchange. The date and the time control share the
// column DatZakrVrstvy, each editing its part of one value.
CMapZakrForm::CMapZakrForm()
    : CEntityForm(
          {.templateId = kTplMapZakrForm,
           .newTemplateId = kTplMapZakrFormAdd,
           .focusId = kNazMapZakrSkup,
           .controls =
               {
                   {
                       .id = kNazMapZakrSkup,
                       .field = QelField<QS::NazMapZakrSkup>,
                       .column = "MapZakrSkup.NazMapZakrSkup",
                       .label = "Název skupiny zákresů:",
                       .group = kZakres,
                       .resize = EZyrResize::Right,
                   },
                   {
                       .id = kNazZakr,
                       .field = QelField<QE::NazZakrMap>,
                       .column = "NazZakr",
                       .label = "Název zákresu:",
                       .required = kCapNazZakr,
                       .group = kZakres,
                       .resize = EZyrResize::Right,
                   },
                   {
                       .id = kIdeZakr,
                       .field = QelField<QE::IdeZakrMap>,
                       .column = "IdeZakr",
                       .label = "Ident. zákresu:",
                       .group = kZakres,
                       .resize = EZyrResize::RightMove,
                   },
                   {.id = kMer,
                    .field = ScaleField,
                    .column = "Mer",
                    .label = "Zobrazit v měřítku       1 : ",
                    .group = kZakres},
                   {.id = kX,
                    .field = ZyrDoubleField,
                    .column = "StredX",
                    .label = "Střed zákresu X:",
                    .group = kZakres},
                   {.id = kY,
                    .field = ZyrDoubleField,
                    .column = "StredY",
                    .label = "Střed zákresu Y:",
                    .group = kZakres},
                   {
                       .id = kNazMapPodkl,
                       .field = QelField<QE::NazMapPodkl>,
                       .column = "MapPodkl.NazMapPodkl",
                       .label = "Název podkladové vrstvy: ",
                       .group = kZakres,
                       .resize = EZyrResize::Right,
                   },
                   {.id = kPickMapPodkl,
                    .field = ZyrCommandButtonField,
                    .label = "...",
                    .group = kZakres,
                    .row = kNazMapPodkl,
                    .resize = EZyrResize::RightMove,
                    .picks = kNazMapPodkl},
                   {.id = kIdeMapPodkl,
                    .field = ZyrReadOnlyField,
                    .column = "MapPodkl.IdeMapPodkl",
                    .group = kZakres,
                    .follows = kNazMapPodkl,
                    .link = EZyrControlLink::Linked,
                    .row = kNazMapPodkl,
                    .resize = EZyrResize::RightMove},
                   {.id = kPodkladVice,
                    .field = ZyrCommandButtonField,
                    .label = "O podkladu více",
                    .group = kZakres,
                    .row = kNazMapPodkl,
                    .resize = EZyrResize::RightMove,
                    .more = {.templateId = kTplMapProfilForm, .field = kNazMapPodkl, .itsNode = true}},
                   {.id = kCtrlPozn,
                    .field = ZyrEditField,
                    .column = "Pozn",
                    .label = "Poznámka k zákresu:",
                    .group = kZakres,
                    .resize = EZyrResize::Right},
                   {.id = kZakresVMape,
                    .field = ZyrCommandButtonField,
                    .label = "Zobrazit zákres v mapě",
                    .group = kZakres,
                    .row = kCtrlPozn,
                    .resize = EZyrResize::RightMove},
                   {.id = kNazZakrVrstvy,
                    .field = QelField<QE::NazZakrVrstvy>,
                    .column = "MapZakrVrstvy.NazZakrVrstvy",
                    .label = "Název zákresné vrstvy:",
                    .group = kZakresnaVrstva,
                    .resize = EZyrResize::Right},
                   {.id = kPorVrstvy,
                    .field = ZyrLongField,
                    .column = "MapZakrVrstvy.PorVrstvy",
                    .label = "Pořadí vrstvy:",
                    .group = kZakresnaVrstva,
                    .resize = EZyrResize::RightMove},
                   {.id = kKodTypuDat,
                    .field = TypeField,
                    .column = "MapZakrVrstvy.KodTypuDat",
                    .label = "Typ mapové vrstvy:",
                    .group = kZakresnaVrstva,
                    .resize = EZyrResize::Right},
                   {.id = kJeZobrazit,
                    .field = ZyrCheckField,
                    .column = "MapZakrVrstvy.JeZobrazit",
                    .label = "Zobrazit?",
                    .group = kZakresnaVrstva,
                    .row = kPorVrstvy,
                    .resize = EZyrResize::RightMove},
                   {.id = kDatZakrVrstvy,
                    .field = ZyrDateField,
                    .column = "MapZakrVrstvy.DatZakrVrstvy",
                    .label = "Datum vrstvy:",
                    .group = kZakresnaVrstva},
                   {.id = kCasZakrVrstvy,
                    .field = ZyrTimeField,
                    .column = "MapZakrVrstvy.DatZakrVrstvy",
                    .label = "Čas vrstvy:",
                    .group = kZakresnaVrstva},
                   {.id = kKodBarvy,
                    .field = QelField<QS::KodBarvy>,
                    .column = "MapAtrib.KodBarvy",
                    .label = "Barva:",
                    .group = kZakresnaVrstva,
                    .resize = EZyrResize::RightMove},
                   {.id = kPoznVrstvy,
                    .field = ZyrEditField,
                    .column = "MapZakrVrstvy.Pozn",
                    .label = "Poznámka k vrstvě:",
                    .group = kZakresnaVrstva,
                    .resize = EZyrResize::Right},
                   {.id = kVrstvaVMape,
                    .field = ZyrCommandButtonField,
                    .label = "Zobrazit vrstvu v mapě",
                    .group = kZakresnaVrstva,
                    .row = kPorVrstvy,
                    .resize = EZyrResize::RightMove},
                   {.id = kUpresnitZobrazovani,
                    .field = ZyrCommandButtonField,
                    .label = "Upřesnit zobrazování...",
                    .group = kZakresnaVrstva,
                    .row = kKodBarvy,
                    .resize = EZyrResize::RightMove},
                   {.id = kNoveHlaseni,
                    .field = ZyrCommandButtonField,
                    .label = "Nová zákresná vrstva",
                    .group = kZakresnaVrstva,
                    .row = kKodBarvy,
                    .resize = EZyrResize::RightMove},
                   {.id = kVybrAno,
                    .field = ZyrCommandButtonField,
                    .label = "Vybr. ANO",
                    .group = kZakresnaVrstva,
                    .row = kPoznVrstvy,
                    .resize = EZyrResize::RightMove},
                   {.id = kVybrNe,
                    .field = ZyrCommandButtonField,
                    .label = "Vybr. NE",
                    .group = kZakresnaVrstva,
                    .row = kPoznVrstvy,
                    .resize = EZyrResize::RightMove},
                   {.id = kSirkaMinuty,
                    .field = ZyrListPlaceField,
                    .group = kZakresnaVrstva,
                    .resize = EZyrResize::BottomRight},
                   {.id = kDetailVrstvy,
                    .field = ZyrCommandButtonField,
                    .label = "Zobrazit detail vrstvy",
                    .group = kZakresnaVrstva,
                    .resize = EZyrResize::BottomMove},
                   {.id = kVrstvyDoPameti,
                    .field = ZyrCommandButtonField,
                    .label = "Uložit vrstvy do paměti",
                    .group = kZakresnaVrstva,
                    .row = kDetailVrstvy,
                    .resize = EZyrResize::BottomMove},
                   {.id = kSouboryZPameti,
                    .field = ZyrCommandButtonField,
                    .label = "Převzít vrstvy z paměti",
                    .group = kZakresnaVrstva,
                    .row = kDetailVrstvy,
                    .resize = EZyrResize::BottomMove},
               },
           .groups = {{.id = kZakres, .caption = "Zákres", .resize = EZyrResize::Right},
                      {.id = kZakresnaVrstva, .caption = "Zákresná vrstva", .resize = EZyrResize::BottomRight}}})
{
}

// Builds the record tree of the form: the drawing with its profile and group, the child set of its
// layers, and a separate layer row with its style and picture. It has to finish before the layer
// commands can work, since m_pLayerRow and m_pLayerList are null until then.
bool CMapZakrForm::PrepareRecord(CRsMapZakr& drawing)
{
    // The document may prepare the recordset more than once; the layers are attached once.
    if (drawing.IsOpen() || m_pLayerRow)
        return true;
    drawing.Initialize();
    // The form shows columns of the profile and of the group, so both lookups are marked as used.
    // The profile lookup may be absent and is tested first.
    if (drawing.m_pMapPodkl)
        drawing.m_pMapPodkl->SetUsed();
    drawing.m_pMapZakrSkup->SetUsed();
    CZyrDatabase* database = drawing.GetDatabase();
    // This set supplies the embedded list and is tied to the drawing by nMapZakr. The row created
    // after it is a second recordset over the same table, so editing a layer does not move the
    // list's own cursor.
    auto* layers = drawing.AddChild(QStringLiteral("nMapZakr"), QStringLiteral("Zakr_nMapZakr_Mf"),
                                    std::make_unique<CRsMapZakrVrstvy>(database));
    auto row = std::make_unique<CRsMapZakrVrstvy>(database);
    row->Initialize();
    CRsMapAtrib* style = row->m_pMapAtrib;
    style->SetUsed();
    // The layer gives its style the defaults of a layer; the colour is the user's.
    style->SetApplyDefaults(false);
    style->Initialize();
    style->m_pMapObr->SetUsed();
    style->m_pMapObr->Initialize();
    // The picture is only looked up for the style; read-only keeps a save of the layer from
    // writing to it.
    style->m_pMapObr->SetReadOnly(true);
    // The address is taken before std::move(row) empties the local pointer. The object itself
    // stays where it is, so the address remains valid after its ownership has passed on.
    long* owner = &row->m_nMapZakr;
    // The drawing takes over the row, and m_pLayerRow is a plain pointer to it that must not be
    // deleted here. The owner field lets a new layer receive the key of its drawing.
    m_pLayerRow = drawing.AddSubRecord(layers, std::move(row), owner, kNazZakrVrstvy);
    m_pLayerList = new CMapZakrVrstvyListCtrl(layers);
    // The list takes the place that the control table reserves with ZyrListPlaceField.
    AddDetailList(m_pLayerList)->EmbedInForm(kSirkaMinuty);
    return true;
}

// Adds the rules that span several fields to the plain exchange. The texts are read before the
// base exchange runs, so the checks judge what stood in the controls at the start, not what the
// exchange may have written back.
void CMapZakrForm::DoDataExchange(CDataExchange* pDX)
{
    const bool hasX = !Text(this, kX).trimmed().isEmpty();
    const bool hasY = !Text(this, kY).trimmed().isEmpty();
    const bool hasScale = !Text(this, kMer).trimmed().isEmpty();
    const QString layerName = Text(this, kNazZakrVrstvy);
    const QString type = Text(this, kKodTypuDat);
    const QString colour = Text(this, kKodBarvy);
    bool layerTyped = false;
    // The date, the time and the shown box do not count as entering a layer, so a form where only
    // these are set saves without asking for a layer name.
    for (const int id : {kNazZakrVrstvy, kPorVrstvy, kKodTypuDat, kKodBarvy, kPoznVrstvy})
        layerTyped = layerTyped || !Text(this, id).trimmed().isEmpty();
    CEntityForm::DoDataExchange(pDX);
    // The rules apply when the whole form is being saved. Loading the controls or exchanging a
    // single one must pass with fields still half filled.
    if (pDX->m_bSaveAndValidate && !IsSingleControlExchange() && GetRecordset()) {
        // Both coordinates or neither: X 500 with an empty Y is refused, two empty fields pass.
        if (hasX != hasY) {
            ZyrWarn(QStringLiteral("Pokud je vyplněna jedna souřadnice středu zákresu, musí být vyplněna i druhá !"));
            pDX->Fail();
        }
        // The rule works one way. A centre needs a scale, but a scale may stand alone: 5000 with
        // both coordinates empty is accepted.
        if ((hasX || hasY) && !hasScale) {
            ZyrWarn(QStringLiteral("Pokud jsou vyplněny souřadnice středu zákresu, musí být vyplněno i měřítko !"));
            pDX->Fail();
        }
        // A layer is entered as soon as any of its fields holds text; then it needs its name, type and colour.
        if (layerTyped) {
            DDV_Required(pDX, layerName, kCapNazZakrVrstvy, GetControl(kNazZakrVrstvy));
            DDV_Required(pDX, type, kCapKodTypuObj, GetControl(kKodTypuDat));
            DDV_Required(pDX, colour, kCapBarva, GetControl(kKodBarvy));
        }
    }
}

// Asks for the check of the profile name just while it holds text, so a drawing may be left
// without a profile.
bool CMapZakrForm::NeedsCodeListCheck(int nCtrlId)
{
    return nCtrlId == kNazMapPodkl && !Text(this, kNazMapPodkl).isEmpty();
}

// The button that opens the profile's form is passed on as kPickMapPodkl, because that is the
// control declared to pick into kNazMapPodkl. If the caller gives no source record, the drawing's
// own profile lookup stands in for it.
bool CMapZakrForm::ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource)
{
    // A picked profile, or the one its form hands back, fills the profile's name and identifier.
    if (nCtrlId == kPickMapPodkl || nCtrlId == kPodkladVice)
        return CEntityForm::ExchangeSingleControl(kPickMapPodkl, pValue, bSave,
                                                  pSource ? pSource : Record().m_pMapPodkl.get());
    return CEntityForm::ExchangeSingleControl(nCtrlId, pValue, bSave, pSource);
}

// Maps each button to its handler and reports the command as handled even when the handler
// declined to act. Other commands go on to the base form.
bool CMapZakrForm::OnCommand(int nId, qintptr argument)
{
    switch (nId) {
    case kZakresVMape:
        OnShowDrawingInMap();
        return true;
    case kVrstvaVMape:
        OnShowLayerInMap();
        return true;
    case kDetailVrstvy:
        OnShowLayerObjects();
        return true;
    case kUpresnitZobrazovani:
        OnEditLayerStyle();
        return true;
    case kNoveHlaseni:
        // A new layer is started by the embedded list, as if its own command for a new record had
        // been given. Before PrepareRecord has run there is no list and the button does nothing.
        if (m_pLayerList)
            ZyrSendCommand(m_pLayerList, kCmdNew);
        return true;
    case kVrstvyDoPameti:
        OnLayersToMemory();
        return true;
    case kSouboryZPameti:
        OnLayersFromMemory();
        return true;
    // The two buttons share one handler and differ in the flag that is written to JeZobrazit: "A"
    // for yes, "N" for no.
    case kVybrAno:
        SetSelectedLayersShown(QStringLiteral("A"));
        return true;
    case kVybrNe:
        SetSelectedLayersShown(QStringLiteral("N"));
        return true;
    default:
        return CEntityForm::OnCommand(nId, argument);
    }
}

// Goes by the state of the form, not by comparing values: a form in any state but browsing counts
// as changed, even if nothing was typed.
bool CMapZakrForm::HasChanges() const
{
    return GetState() != kBrowse;
}

// A browsing form answers true at once without touching the record.
bool CMapZakrForm::SaveIfChanged()
{
    return !HasChanges() || SaveRecord();
}

// Also false when there is no record or no parameter object, so callers can use it as their only
// guard before they read the record.
bool CMapZakrForm::IsOwnDrawing() const
{
    CQelParam* param = QelGetParam();
    return GetRecordset() && param && param->GetOwnNode() == Record().m_nUzlu;
}

void CMapZakrForm::OnShowDrawingInMap()
{
    // The key is tested before the save: a drawing without a key is neither saved nor shown.
    // Saving comes before the map opens, because the map is given keys and not the values on the
    // form.
    if (!GetRecordset() || !ZyrIsSetKey(Record().m_nMapZakr) || !SaveIfChanged())
        return;
    // Layer 0 means that no single layer is singled out.
    CMapZakrList::ShowDrawing(this, Record().m_nMapPodkl, Record().m_nMapZakr, 0);
}

void CMapZakrForm::OnShowLayerInMap()
{
    // Needs a stored layer as well as a stored drawing. While a new layer is being entered its key
    // may still be unset, and then the command does nothing.
    if (!GetRecordset() || !ZyrIsSetKey(Record().m_nMapZakr) || !m_pLayerRow ||
        !ZyrIsSetKey(m_pLayerRow->m_nMapZakrVrstvy) || !SaveIfChanged())
        return;
    CMapZakrList::ShowDrawing(this, Record().m_nMapPodkl, Record().m_nMapZakr, m_pLayerRow->m_nMapZakrVrstvy);
}

void CMapZakrForm::OnShowLayerObjects()
{
    if (!m_pLayerRow || !ZyrIsSetKey(m_pLayerRow->m_nMapZakrVrstvy))
        return;
    // The layer's key reaches the object list through the shared parameters, since the request
    // stays empty. It therefore has to be set before the document is opened.
    QelGetParam()->SetZakrFlag(m_pLayerRow->m_nMapZakrVrstvy);
    CZyrParamCreate request;
    OpenDocument(kTplMapZakrObjList, &request);
}

void CMapZakrForm::OnEditLayerStyle()
{
    // Hands over the style record that belongs to the edited layer row, so the style form works on
    // the same object whose colour is shown here.
    if (m_pLayerRow && m_pLayerRow->m_pMapAtrib)
        OpenLinked(kTplMapAtribForm, kUpresnitZobrazovani, m_pLayerRow->m_pMapAtrib, false, false, 0);
}

// Stores the keys of the selected layers for a later OnLayersFromMemory, possibly on another
// drawing. No layer data is kept, so changes saved to a layer before it is pasted are copied too.
void CMapZakrForm::OnLayersToMemory()
{
    const std::vector<long> keys = m_pLayerList ? m_pLayerList->GetSelectedKeys() : std::vector<long>();
    if (keys.empty()) {
        ZyrWarn(QStringLiteral("Nebyla vybrána žádná mapová vrstva !"));
        return;
    }
    if (!IsOwnDrawing()) {
        ZyrWarn(QStringLiteral("Nelze ukládat vrstvy do paměti z cizího uzlu !"));
        return;
    }
    // This is a reference to the shared list, and a new selection replaces the old one: with 3
    // stored, choosing 7 and 9 leaves 7 and 9.
    QList<long>& memory = QelGetParam()->m_arrMemoryZakrVrstvy;
    memory.clear();
    for (const long key : keys)
        memory.append(key);
    ZyrWarn(QStringLiteral("Počet mapových vrstev přidaných do paměti: ") + QString::number(keys.size()));
}

// Copies each remembered layer, with its style and objects, into the drawing on the form. All
// conditions are tested before the first row is written, so a refusal leaves the database as it
// was.
void CMapZakrForm::OnLayersFromMemory()
{
    // Works on a copy and does not clear the memory, so the same layers can be pasted into several
    // drawings in turn.
    const QList<long> memory = QelGetParam()->m_arrMemoryZakrVrstvy;
    if (memory.isEmpty()) {
        ZyrWarn(QStringLiteral("V paměti není uložena žádná mapová vrstva !"));
        return;
    }
    // The copies are linked to the drawing's key and the form is reloaded at the end, so no edit
    // may be pending.
    if (HasChanges()) {
        ZyrWarn(QStringLiteral("Před přidáním vrstev z paměti je nutné zákres uložit !"));
        return;
    }
    if (!IsOwnDrawing()) {
        ZyrWarn(QStringLiteral("Nelze převzít vrstvy z paměti do cizího uzlu !"));
        return;
    }
    if (!IsEditable()) {
        ZyrWarn(QStringLiteral("Na formuláři nelze editovat. Proto přidání vrstev z paměti není povoleno !"));
        return;
    }
    const long target = Record().m_nMapZakr;
    // A recordset of its own keeps the copying apart from the layer row on the form. The style
    // lookup is marked as used so that it takes part in the deep copy.
    CRsMapZakrVrstvy layer(Record().GetDatabase());
    layer.Initialize();
    layer.m_pMapAtrib->SetUsed();
    // Runs with the recordset standing on the source layer. The parameter key is still that of the
    // source and is needed later to find its objects.
    const auto copy = [&](long key) {
        const int width = layer.GetFieldPrecisionByName(QStringLiteral("NazZakrVrstvy"));
        // Deep copy: the new layer gets a style row of its own.
        layer.SetCopyMode(true);
        layer.AddNew();
        layer.LoadCopiedValues(false);
        // Must follow LoadCopiedValues, which would otherwise bring back the source's drawing key.
        // The order is left unset, since a position in the source drawing says nothing about this
        // one.
        layer.m_nMapZakr = target;
        layer.m_nPorVrstvy = kPseudoNullLong;
        // A name taken in the target drawing gets a "*" in front, as long as the column is wide enough.
        while (layer.HasDuplicate()) {
            // With a width of 5, a taken "Lesy" becomes "*Lesy". If that is taken too, "**Lesy"
            // has six characters, is cut to "**Les" and the loop ends. Without that exit, stars
            // could fill the column and the loop would never finish.
            layer.m_strNazZakrVrstvy.prepend(QLatin1Char('*'));
            if (width > 0 && layer.m_strNazZakrVrstvy.size() > width) {
                layer.m_strNazZakrVrstvy.truncate(width);
                break;
            }
        }
        if (!layer.Update())
            return false;
        // The new key is read while the row is still open. The objects follow after the layer has
        // been stored, because they refer to it by this key.
        const long copied = layer.m_nMapZakrVrstvy;
        layer.Close();
        CopyLayerObjects(key, copied);
        return true;
    };
    const int count =
        QelForEachKeyedRow(layer, {memory.begin(), memory.end()},
                           QStringLiteral("Nebyla nalezena mapová vrstva pro primární klíč: "), kContinueCopy, copy);
    ZyrWarn(QStringLiteral("Počet zkopírovaných mapových vrstev: ") + QString::number(count));
    // The list on the form does not know of rows written through another recordset, so it is read
    // again, but only if at least one was added.
    if (count > 0)
        ZyrSendCommand(this, kCmdReload);
}

// Works in two passes: first it collects the keys of the source layer's objects, then it copies
// them one at a time. Closing the first set before writing keeps the new rows, which go into the
// same table, out of the set being read.
void CMapZakrForm::CopyLayerObjects(long source, long target)
{
    CZyrDatabase* database = Record().GetDatabase();
    CRsMapZakrObj sources(database);
    sources.InitializeWithoutLookups();
    sources.SetFilter(SqlKeyTerm(QStringLiteral("nMapZakrVrstvy"), QLatin1StringView(" = "), source));
    if (!sources.Open())
        return;
    std::vector<long> keys;
    for (; !sources.IsEOF(); sources.MoveNext())
        keys.push_back(sources.m_nMapZakrObj);
    sources.Close();
    CRsMapZakrObj object(database);
    for (const long key : keys) {
        // Plain copy: no lookups, so the copy points to the same map object.
        object.SetCopyMode(false);
        object.SetKeyFilter(key);
        if (!object.Open())
            return;
        // The object vanished after its key was collected. The user may skip it and go on; a
        // refusal ends the copying, and the objects copied so far stay.
        if (object.IsEOF()) {
            object.Close();
            if (!ZyrAskYes(QStringLiteral("Nebyl nalezen mapový objekt pro pro primární klíč: ") +
                           QString::number(key) + kContinueObjects))
                return;
            continue;
        }
        object.AddNew();
        object.LoadCopiedValues(false);
        // The parent layer is the one value that differs from the source row, and it is set after
        // the values are loaded so that it is not overwritten.
        object.m_nMapZakrVrstvy = target;
        object.Update();
        object.Close();
    }
}

// Writes the flag into the selected layers directly, not through the layer row on the form. The
// guards mirror those of OnLayersFromMemory, with the selection in place of the memory.
void CMapZakrForm::SetSelectedLayersShown(const QString& shown)
{
    const std::vector<long> keys = m_pLayerList ? m_pLayerList->GetSelectedKeys() : std::vector<long>();
    if (keys.empty()) {
        ZyrWarn(QStringLiteral("Nebyla vybrána žádná mapová vrstva!"));
        return;
    }
    if (!IsOwnDrawing()) {
        ZyrWarn(QStringLiteral("Nelze měnit mapové vrstvy v cizím uzlu!"));
        return;
    }
    if (HasChanges()) {
        ZyrWarn(QStringLiteral("Před změnou mapových vrstev je potřeba zákres uložit!"));
        return;
    }
    if (!IsEditable()) {
        ZyrWarn(QStringLiteral("Na formuláři nelze editovat. Proto změna mapových vrstev není povolena!"));
        return;
    }
    CRsMapZakrVrstvy layer(Record().GetDatabase());
    // Just one column of the layer itself changes, so the lookups are left out.
    layer.InitializeWithoutLookups();
    // The key is not needed, as the recordset already stands on the layer to be changed.
    const auto change = [&](long) {
        layer.Edit();
        layer.m_strJeZobrazit = shown;
        return layer.Update();
    };
    const int changed = QelForEachKeyedRow(layer, keys, QStringLiteral("Nebyla mapová vrstva pro primární klíč: "),
                                           kContinueChange, change);
    if (changed > 0)
        ZyrSendCommand(this, kCmdReload);
}
