/*
 * Edits one drawing together with its layers, and copies layers between drawings. PrepareRecordset
 * attaches two things to the drawing: a child recordset shown in the embedded list, and a separate
 * layer record behind the layer fields; the commands later rely on both pointers. Button presses
 * arrive in OnCommand, which passes them to the handlers below. Handlers that change several
 * layers at once work on recordsets of their own, outside the form's record, so they ask for a
 * saved drawing first and send a reload afterwards. Layer keys travel between drawings in a list
 * held by the shared parameter object.
 */
#include "maps/view/MapZakrForm.h"

#include "app/core/QelParam.h"
#include "app/entity/CodeListForm.h"
#include "app/entity/QelField.h"
#include "app/entity/QelFormRows.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/platform/DbException.h"
#include "framework/platform/MessageBoxIds.h"
#include "framework/platform/PseudoNull.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/ZyrCommandIds.h"
#include "framework/ui/ZyrControls.h"
#include "framework/ui/ZyrDataExchange.h"
#include "framework/ui/ZyrEdit.h"
#include "framework/ui/ZyrEnlargeControl.h"
#include "framework/ui/ZyrMessageBox.h"
#include "framework/ui/ZyrParamCreate.h"
#include "maps/RsMapAtrib.h"
#include "maps/RsMapObr.h"
#include "maps/RsMapZakrObj.h"
#include "maps/RsMapZakrVrstvy.h"
#include "maps/engine/RsMapZakrSkup.h"
#include "maps/view/ForEachKeyedRow.h"
#include "maps/view/KodTypuDatCb.h"
#include "maps/view/MapCb.h"
#include "maps/view/MapEd.h"
#include "maps/view/MapMeritkoCb.h"
#include "maps/view/MapZakrEd.h"
#include "maps/view/MapZakrList.h"
#include "maps/view/MapZakrVrstvyList.h"
#include "maps/view/MapsCaptionIds.h"
#include "maps/view/MapsTemplateIds.h"
#include "measures/view/MeasuresCaptionIds.h"

#include <vector>

namespace {

using F = CMapZakrForm;

// These endings are added to a message about a row that was not found; the blank line sets the
// question apart from it.
const QString kContinueCopy = QStringLiteral("\n\nPřejete si pokračovat v kopírování vrstev ?");
const QString kContinueChange = QStringLiteral("\n\nPřejete si pokračovat ve změně mapových vrstev?");
const QString kContinueObjects = QStringLiteral("\n\nPřejete si pokračovat v kopírování mapových objektů ?");

QWidget* TypeField(const CZyrControlDecl& declaration)
{
    return new CKodTypuDatCb(declaration.column);
}

QWidget* ScaleField(const CZyrControlDecl&)
{
    return new CMapMeritkoCb;
}

// Reads what the control shows at this moment, which may differ from the record until the data
// exchange has run.
QString Text(const CZyrRecordView* form, int id)
{
    return ZyrGetWindowText(form->GetControl(id));
}

} // namespace

// A column with a prefix, such as "MapZakrVrstvy.Pozn", belongs to a joined record, and one
// without belongs to the drawing itself; both have a "Pozn". The date and time controls of the
// layer share the single column DatZakrVrstvy.
CMapZakrForm::CMapZakrForm() : CEntityForm(kTplMapZakrForm, kNazMapZakrSkup)
{
    SetNewTemplateId(kTplMapZakrFormAdd);
    SetLayout(
        {
            {
                .id = kNazMapZakrSkup,
                .field = QelField<QS::NazMapZakrSkup>,
                .column = "MapZakrSkup.NazMapZakrSkup",
                .label = "Název skupiny zákresů:",
            },
            {
                .id = kNazZakr,
                .field = QelField<QE::NazZakr>,
                .column = "NazZakr",
                .label = "Název zákresu:",
            },
            {
                .id = kIdeZakr,
                .field = QelField<QE::IdeZakr>,
                .column = "IdeZakr",
                .label = "Ident. zákresu:",
            },
            {.id = kMer, .field = ScaleField, .column = "Mer", .label = "Zobrazit v měřítku 1 : "},
            {.id = kStredX, .field = ZyrDoubleField, .column = "StredX", .label = "Střed zákresu X:"},
            {.id = kStredY, .field = ZyrDoubleField, .column = "StredY", .label = "Střed zákresu Y:"},
            {
                .id = kNazMapPodkl,
                .field = QelField<QE::NazMapPodkl>,
                .column = "MapPodkl.NazMapPodkl",
                .label = "Název podkladové vrstvy:",
            },
            {.id = kPickMapPodkl, .field = QelPushButtonField, .label = "..."},
            {.id = kIdeMapPodkl,
             .field = ZyrReadOnlyField,
             .column = "MapPodkl.IdeMapPodkl",
             .follows = kNazMapPodkl,
             .link = EZyrControlLink::Linked},
            {.id = kPodkladVice, .field = QelPushButtonField, .label = "O podkladu více"},
            {.id = kPozn, .field = ZyrEditField, .column = "Pozn", .label = "Poznámka k zákresu:"},
            {.id = kZakresVMape, .field = QelPushButtonField, .label = "Zobrazit zákres v mapě"},
            {.id = kNazZakrVrstvy,
             .field = QelField<QE::NazZakrVrstvy>,
             .column = "MapZakrVrstvy.NazZakrVrstvy",
             .label = "Název zákresné vrstvy:",
             .group = kZakresnaVrstva},
            {.id = kPorVrstvy,
             .field = ZyrLongField,
             .column = "MapZakrVrstvy.PorVrstvy",
             .label = "Pořadí vrstvy:",
             .group = kZakresnaVrstva},
            {.id = kKodTypuDat,
             .field = TypeField,
             .column = "MapZakrVrstvy.KodTypuDat",
             .label = "Typ mapové vrstvy:",
             .group = kZakresnaVrstva},
            {.id = kJeZobrazit,
             .field = ZyrCheckField,
             .column = "MapZakrVrstvy.JeZobrazit",
             .label = "Zobrazit?",
             .group = kZakresnaVrstva},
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
             .group = kZakresnaVrstva},
            {.id = kPoznVrstvy,
             .field = ZyrEditField,
             .column = "MapZakrVrstvy.Pozn",
             .label = "Poznámka k vrstvě:",
             .group = kZakresnaVrstva},
            {.id = kVrstvaVMape,
             .field = QelPushButtonField,
             .label = "Zobrazit vrstvu v mapě",
             .group = kZakresnaVrstva},
            {.id = kUpresnitZobrazovani,
             .field = QelPushButtonField,
             .label = "Upřesnit zobrazování...",
             .group = kZakresnaVrstva},
            {.id = kNovaVrstva, .field = QelPushButtonField, .label = "Nová zákresná vrstva", .group = kZakresnaVrstva},
            {.id = kVybrAno, .field = QelPushButtonField, .label = "Vybr. ANO", .group = kZakresnaVrstva},
            {.id = kVybrNe, .field = QelPushButtonField, .label = "Vybr. NE", .group = kZakresnaVrstva},
            {.id = kVrstvyList, .field = ZyrListPlaceField, .group = kZakresnaVrstva},
            {.id = kDetailVrstvy,
             .field = QelPushButtonField,
             .label = "Zobrazit detail vrstvy",
             .group = kZakresnaVrstva},
            {.id = kVrstvyDoPameti,
             .field = QelPushButtonField,
             .label = "Uložit vrstvy do paměti",
             .group = kZakresnaVrstva},
            {.id = kVrstvyZPameti,
             .field = QelPushButtonField,
             .label = "Převzít vrstvy z paměti",
             .group = kZakresnaVrstva},
        },
        {{.id = kZakresnaVrstva, .caption = "Zákresná vrstva"}});
    // The joining works on controls that already exist, so it follows SetLayout.
    QWidget* content = GetContent();
    QelJoinFormRow(content, kNazMapPodkl, {kPickMapPodkl, kIdeMapPodkl, kPodkladVice});
    QelJoinFormRow(content, kPozn, {kZakresVMape});
    QelJoinFormRow(content, kPorVrstvy, {kJeZobrazit, kVrstvaVMape});
    QelJoinFormRow(content, kKodBarvy, {kUpresnitZobrazovani, kNovaVrstva});
    QelJoinFormRow(content, kPoznVrstvy, {kVybrAno, kVybrNe});
    QelJoinFormRow(content, kDetailVrstvy, {kVrstvyDoPameti, kVrstvyZPameti});
}

bool CMapZakrForm::PrepareRecordset(CZyrRecordset* pSet)
{
    if (!CEntityForm::PrepareRecordset(pSet))
        return false;
    // The document may prepare the recordset more than once; the layers are attached once.
    if (pSet->IsOpen() || m_pLayerRow)
        return true;
    // The cast is unchecked: this form must be given a CRsMapZakr.
    auto& drawing = static_cast<CRsMapZakr&>(*pSet);
    drawing.Initialize();
    if (drawing.m_pMapPodkl)
        drawing.m_pMapPodkl->SetUsed();
    drawing.m_pMapZakrSkup->SetUsed();
    CZyrDatabase* database = drawing.GetDatabase();
    // This recordset holds all layers of the drawing, tied by nMapZakr, and feeds the list. The
    // second one created below stands for the single layer shown in the fields.
    auto* layers = drawing.AddChild(QStringLiteral("nMapZakr"), QStringLiteral("Zakr_nMapZakr_Mf"),
                                    std::make_unique<CRsMapZakrVrstvy>(database));
    auto row = std::make_unique<CRsMapZakrVrstvy>(database);
    row->Initialize();
    // The joins go down level by level, from the layer to its style and from the style to its
    // picture, and each record is initialized before the next level is touched.
    CRsMapAtrib* style = row->m_pMapAtrib;
    style->SetUsed();
    // The layer gives its style the defaults of a layer; the colour is the user's.
    style->SetApplyDefaults(false);
    style->Initialize();
    style->m_pMapObr->SetUsed();
    style->m_pMapObr->Initialize();
    // The picture is only looked up from here; saving a layer must not write to the picture row,
    // which other styles may use as well.
    style->m_pMapObr->SetReadOnly(true);
    // The address is taken before the record is moved into the call, because row is null
    // afterwards. It stays valid, since moving the pointer does not move the record.
    long* owner = &row->m_nMapZakr;
    m_pLayerRow = drawing.AddSubRecord(layers, std::move(row), owner, kNazZakrVrstvy);
    m_pLayerList = new CMapZakrVrstvyListCtrl(layers);
    AddDetailList(m_pLayerList)->EmbedInForm(kVrstvyList);
    return true;
}

void CMapZakrForm::OnInitialUpdate()
{
    // The rules are added before the base class does its initial update, so they are in place by
    // then. Controls in none of these lists, such as kMer or kStredX, get no rule here.
    for (const int id : {kNazMapZakrSkup, kNazZakr, kNazMapPodkl, kPozn, kNazZakrVrstvy, kKodTypuDat, kPoznVrstvy})
        AddEnlargeControl(new CZyrECRight(id));
    for (const int id : {kIdeZakr, kPickMapPodkl, kIdeMapPodkl, kPodkladVice, kZakresVMape, kPorVrstvy, kJeZobrazit,
                         kVrstvaVMape, kKodBarvy, kUpresnitZobrazovani, kNovaVrstva, kVybrAno, kVybrNe})
        AddEnlargeControl(new CZyrECRightMove(id));
    for (const int id : {kVrstvyList, kZakresnaVrstva})
        AddEnlargeControl(new CZyrECBottomRight(id));
    for (const int id : {kDetailVrstvy, kVrstvyDoPameti, kVrstvyZPameti})
        AddEnlargeControl(new CZyrECBottomMove(id));
    CEntityForm::OnInitialUpdate();
}

// Checks the form as a whole from the texts in its controls, before the base class exchanges the
// values with the record. The rules link several fields, so they cannot be tested one control at a
// time.
void CMapZakrForm::DoDataExchange(CDataExchange* pDX)
{
    const QString name = Text(this, kNazZakr);
    const bool hasX = !Text(this, kStredX).trimmed().isEmpty();
    const bool hasY = !Text(this, kStredY).trimmed().isEmpty();
    const bool hasScale = !Text(this, kMer).trimmed().isEmpty();
    const QString layerName = Text(this, kNazZakrVrstvy);
    const QString type = Text(this, kKodTypuDat);
    const QString colour = Text(this, kKodBarvy);
    bool layerTyped = false;
    // The date, the time and the check box do not count as typing a layer. An order of 7 with
    // nothing else does count, and the name, type and colour are then required.
    for (const int id : {kNazZakrVrstvy, kPorVrstvy, kKodTypuDat, kKodBarvy, kPoznVrstvy})
        layerTyped = layerTyped || !Text(this, id).trimmed().isEmpty();
    // The checks apply to a full save. Loading the form or exchanging a single control must not
    // warn about fields the user has yet to fill.
    const bool checking = pDX->m_bSaveAndValidate && !IsSingleControlExchange() && GetRecordset();
    if (checking) {
        DDV_Required(pDX, name, kCapNazZakr);
        // With X filled and Y blank the two flags differ and the save fails. Both blank is
        // allowed, and so is a scale without a centre, but a centre needs a scale.
        if (hasX != hasY) {
            ZyrWarn(QStringLiteral("Pokud je vyplněna jedna souřadnice středu zákresu, musí být vyplněna i druhá !"));
            pDX->Fail();
        }
        if ((hasX || hasY) && !hasScale) {
            ZyrWarn(QStringLiteral("Pokud jsou vyplněny souřadnice středu zákresu, musí být vyplněno i měřítko !"));
            pDX->Fail();
        }
        // A layer is entered as soon as any of its fields holds text; then it needs its name, type and colour.
        if (layerTyped) {
            DDV_Required(pDX, layerName, kCapNazZakrVrstvy);
            DDV_Required(pDX, type, kCapKodTypuObj);
            DDV_Required(pDX, colour, kCapBarva);
        }
    }
    CEntityForm::DoDataExchange(pDX);
}

// An empty profile name is allowed and needs no lookup. For all other controls the answer is
// false, without asking the base class.
bool CMapZakrForm::NeedsCodeListCheck(int nCtrlId)
{
    return nCtrlId == kNazMapPodkl && !Text(this, kNazMapPodkl).isEmpty();
}

// Both profile buttons are passed on under the id kPickMapPodkl, so one set of linked controls
// serves them. When the caller gives no source, the drawing's own profile record takes its place.
bool CMapZakrForm::ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource)
{
    // A picked profile, or the one its form hands back, fills the profile's name and identifier.
    if (nCtrlId == kPickMapPodkl || nCtrlId == kPodkladVice)
        return CEntityForm::ExchangeSingleControl(kPickMapPodkl, pValue, bSave,
                                                  pSource ? pSource : Record().m_pMapPodkl.get());
    return CEntityForm::ExchangeSingleControl(nCtrlId, pValue, bSave, pSource);
}

// Returns true for the commands of this form's buttons, also when the handler found nothing to do,
// and leaves the rest to the base class.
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
    case kPodkladVice:
        OnProfileMore();
        return true;
    case kPickMapPodkl:
        // The button opens the lookup of the name field, so picking by button and picking from the
        // field take the same path.
        if (auto* edit = dynamic_cast<CZyrEdit*>(GetControl(kNazMapPodkl)))
            edit->OpenLookup();
        return true;
    case kUpresnitZobrazovani:
        OnEditLayerStyle();
        return true;
    case kNovaVrstva:
        // The command is sent to the list rather than to the form, where it would concern the
        // drawing and not a layer.
        if (m_pLayerList)
            ZyrSendCommand(m_pLayerList, kCmdNew);
        return true;
    case kVrstvyDoPameti:
        OnLayersToMemory();
        return true;
    case kVrstvyZPameti:
        OnLayersFromMemory();
        return true;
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

// Every state other than browsing counts as changed, even when no field has been altered yet.
bool CMapZakrForm::HasChanges() const
{
    return GetState() != kBrowse;
}

// Returns true at once when there is nothing to save, otherwise the result of the save; callers go
// on only when it is true.
bool CMapZakrForm::SaveIfChanged()
{
    return !HasChanges() || SaveRecord();
}

// Also false when there is no recordset or no parameter object, so the handlers that pass this
// check may use Record() afterwards.
bool CMapZakrForm::IsOwnDrawing() const
{
    CQelParam* param = QelGetParam();
    return GetRecordset() && param && param->GetOwnNode() == Record().m_nUzlu;
}

void CMapZakrForm::OnShowDrawingInMap()
{
    // The key is tested before saving, so a new drawing without a key is neither saved nor shown.
    // An existing one is saved first, and a failed save stops the command.
    if (!GetRecordset() || !ZyrIsSetKey(Record().m_nMapZakr) || !SaveIfChanged())
        return;
    // The last argument is 0 where OnShowLayerInMap passes the key of its layer.
    CMapZakrList::ShowDrawing(this, Record().m_nMapPodkl, Record().m_nMapZakr, 0);
}

void CMapZakrForm::OnShowLayerInMap()
{
    if (!GetRecordset() || !ZyrIsSetKey(Record().m_nMapZakr) || !m_pLayerRow ||
        !ZyrIsSetKey(m_pLayerRow->m_nMapZakrVrstvy) || !SaveIfChanged())
        return;
    CMapZakrList::ShowDrawing(this, Record().m_nMapPodkl, Record().m_nMapZakr, m_pLayerRow->m_nMapZakrVrstvy);
}

void CMapZakrForm::OnShowLayerObjects()
{
    if (!m_pLayerRow || !ZyrIsSetKey(m_pLayerRow->m_nMapZakrVrstvy))
        return;
    // The layer key reaches the opened list through the shared parameter object and not through
    // the request, so it has to be set before OpenDocument.
    QelGetParam()->SetZakrFlag(m_pLayerRow->m_nMapZakrVrstvy);
    CZyrParamCreate request;
    OpenDocument(kTplMapZakrObjList, &request);
}

void CMapZakrForm::OnProfileMore()
{
    if (Text(this, kNazMapPodkl).isEmpty() || !GetRecordset())
        return;
    // The form is opened under the id kPodkladVice, which ExchangeSingleControl turns into
    // kPickMapPodkl when a profile comes back.
    if (auto* profile = dynamic_cast<CRsBase*>(Record().m_pMapPodkl.get()))
        OpenLinkedInItsNode(kTplMapProfilForm, kPodkladVice, profile);
}

void CMapZakrForm::OnEditLayerStyle()
{
    if (m_pLayerRow && m_pLayerRow->m_pMapAtrib)
        OpenLinked(kTplMapAtribForm, kUpresnitZobrazovani, m_pLayerRow->m_pMapAtrib, false, false, 0);
}

// Stores the keys of the selected layers and not their contents. The rows are read when they are
// taken over, so changes saved in between are copied too.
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
    QList<long>& memory = QelGetParam()->m_arrMemoryZakrVrstvy;
    // A new selection replaces the old one: after storing three layers and then two, the memory
    // holds two.
    memory.clear();
    for (const long key : keys)
        memory.append(key);
    ZyrWarn(QStringLiteral("Počet mapových vrstev přidaných do paměti: ") + QString::number(keys.size()));
}

// Copies the remembered layers, with their styles and objects, into the drawing on the form. The
// memory is not emptied, so the same layers can be taken over into further drawings.
void CMapZakrForm::OnLayersFromMemory()
{
    const QList<long> memory = QelGetParam()->m_arrMemoryZakrVrstvy;
    if (memory.isEmpty()) {
        ZyrWarn(QStringLiteral("V paměti není uložena žádná mapová vrstva !"));
        return;
    }
    // The copies are written straight to the database under the drawing's key, so the drawing must
    // be saved and have that key before they are made.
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
    CRsMapZakrVrstvy layer(Record().GetDatabase());
    layer.Initialize();
    layer.m_pMapAtrib->SetUsed();
    // Runs with the layer recordset standing on the row of the given key, whose values become
    // those of the new row. A false result reports that the layer could not be saved.
    const auto copy = [&](long key) {
        const int width = layer.GetFieldPrecisionByName(QStringLiteral("NazZakrVrstvy"));
        // Deep copy: the new layer gets a style row of its own.
        layer.SetCopyMode(true);
        layer.AddNew();
        layer.LoadCopiedValues(false);
        // The owner and the order are set after the copied values are loaded, which would
        // otherwise bring back those of the source. The owner must also be known before
        // HasDuplicate looks for the name in the target drawing.
        layer.m_nMapZakr = target;
        layer.m_nPorVrstvy = kPseudoNullLong;
        // A name taken in the target drawing gets a "*" in front, as long as the column is wide enough.
        while (layer.HasDuplicate()) {
            layer.m_strNazZakrVrstvy.prepend(QLatin1Char('*'));
            if (width > 0 && layer.m_strNazZakrVrstvy.size() > width) {
                layer.m_strNazZakrVrstvy.truncate(width);
                break;
            }
        }
        if (!layer.Update())
            return false;
        // The new key is known once the row is saved and is read before the recordset is closed.
        // The objects come last, since they refer to that key.
        const long copied = layer.m_nMapZakrVrstvy;
        layer.Close();
        CopyLayerObjects(key, copied);
        return true;
    };
    const int count =
        QelForEachKeyedRow(layer, {memory.begin(), memory.end()},
                           QStringLiteral("Nebyla nalezena mapová vrstva pro primární klíč: "), kContinueCopy, copy);
    ZyrWarn(QStringLiteral("Počet zkopírovaných mapových vrstev: ") + QString::number(count));
    // The rows were added through a separate recordset, so the form shows them after a reload;
    // with nothing copied there is none.
    if (count > 0)
        ZyrSendCommand(this, kCmdReload);
}

// Works in two passes: it first collects the keys of the source layer's objects, then opens and
// copies them one by one. This way the reading is finished before rows are added to the same
// table.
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
        // An object may have been deleted since its key was collected. With keys 11, 12 and 13 and
        // 12 gone, answering yes copies 11 and 13, while answering no stops with 11 alone.
        if (object.IsEOF()) {
            // Closed before the question, so that the recordset is not held open while the user
            // decides and is ready for the next key.
            object.Close();
            if (!ZyrAskYes(QStringLiteral("Nebyl nalezen mapový objekt pro pro primární klíč: ") +
                           QString::number(key) + kContinueObjects))
                return;
            continue;
        }
        object.AddNew();
        object.LoadCopiedValues(false);
        // Set after the copied values, which carry the key of the source layer.
        object.m_nMapZakrVrstvy = target;
        object.Update();
        object.Close();
    }
}

// Writes the given value, "A" or "N", to each selected layer. A missing list counts as an empty
// selection and gives the same warning.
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
    // Unsaved changes are refused because the rows are altered behind the form's record and the
    // form is reloaded at the end.
    if (HasChanges()) {
        ZyrWarn(QStringLiteral("Před změnou mapových vrstev je potřeba zákres uložit!"));
        return;
    }
    if (!IsEditable()) {
        ZyrWarn(QStringLiteral("Na formuláři nelze editovat. Proto změna mapových vrstev není povolena!"));
        return;
    }
    CRsMapZakrVrstvy layer(Record().GetDatabase());
    layer.InitializeWithoutLookups();
    // The key is not needed here, because the recordset already stands on its row.
    const auto change = [&](long) {
        layer.Edit();
        layer.m_strJeZobrazit = shown;
        return layer.Update();
    };
    const int changed = QelForEachKeyedRow(layer, keys, QStringLiteral("Nebyla mapová vrstva pro primární klíč: "),
                                           kContinueChange, change);
    // One changed layer is enough for a reload, even if others were not found.
    if (changed > 0)
        ZyrSendCommand(this, kCmdReload);
}
