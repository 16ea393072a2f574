/*
 * Draws the positions of mobile resources as in-memory point layers: for each source row of the
 * map profile, at most one POSL layer with last positions and one HIST layer with thinned older
 * ones. A reload first removes the layers of both names, then opens the positions of each profile
 * row in time order and sorts them into the two layers. Two maps of times, keyed by resource,
 * outlive the reloads and decide which last positions are marked as moved. The command handler
 * wraps this in a busy flag shared with other commands.
 */
#include "framework/data/ZyrDataApp.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/docview/ZyrWaitCursor.h"
#include "framework/util/SystemFunctions.h"
#include "mapengine/coordinates/SjtskConverter.h"
#include "mapengine/layers/MapException.h"
#include "mapengine/view/layers/MapLayerEntry.h"
#include "mapengine/view/layers/MapShpMemory.h"
#include "maps/RsMapAtrib.h"
#include "maps/RsMapObr.h"
#include "maps/RsMapPodklZdroje.h"
#include "maps/RsShpZdroje.h"
#include "maps/view/mapwindow/QelLayerStyle.h"
#include "maps/view/mapwindow/QelZyrMapView.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsAnZdrojeSkupPol.h"

#include <cmath>

namespace {

// OnObjectQueried compares layer names with the same two texts to choose the form, so they must be
// changed together.
const QString kLastPositions = QStringLiteral("POSL");
const QString kHistory = QStringLiteral("HIST");

// A moved position stays marked for this many seconds of reading time.
constexpr long kMovedSeconds = 61;

// Time spans are floating-point, so a difference is rounded before it is compared: 0.4 seconds
// counts as no change.
long RoundedSeconds(const COleDateTimeSpan& span)
{
    return std::lround(span.GetTotalSeconds());
}

bool IsA(const QString& flag)
{
    return flag == QLatin1String("A");
}

} // namespace

// Code 3, for example, keeps every tenth position; a code outside 0 to 5 gives 0.
int CQelZyrMapView::ThinningStep(long kodHistBody)
{
    static constexpr int steps[] = {1, 2, 4, 10, 30, 60};
    return kodHistBody >= 0 && kodHistBody < long(std::size(steps)) ? steps[kodHistBody] : 0;
}

void CQelZyrMapView::SetLayersHidden(const QString& name, bool hidden)
{
    // The search does not stop at the first match, because several profile rows can each have
    // added a layer of the same name.
    for (int index : GetDrawingOrder()) {
        CMapLayerEntry* entry = GetEntry(index);
        if (entry && entry->GetName() == name)
            if (auto* shapes = dynamic_cast<CMapShp*>(entry->GetLayer()))
                shapes->m_nHidden = hidden ? 1 : 0;
    }
}

void CQelZyrMapView::ShowPositions(bool shown)
{
    SetLayersHidden(kLastPositions, !shown);
    RequestRedraw();
}

void CQelZyrMapView::OnReloadPositions()
{
    if (m_nBusy)
        return;
    m_nBusy = 1;
    const CZyrWaitCursor wait;
    // Switched off while the layers are exchanged, when the map may hold none for a moment, and
    // set back to 1 after the redraw.
    m_nResetOnEmpty = 0;
    // The state before counts too: when the last position layer disappears, the map must still be
    // redrawn to wipe it off.
    const bool before = HasLayer(kLastPositions) || HasLayer(kHistory);
    Guarded("CQelZyrMapView::OnReloadPositions", [this] { ReloadPositionLayers(); });
    const bool after = HasLayer(kLastPositions) || HasLayer(kHistory);
    if (before || after)
        CZyrMapView::OnDrawFinished();
    m_nResetOnEmpty = 1;
    m_nBusy = 0;
}

void CQelZyrMapView::ReloadPositionLayers()
{
    RemoveLayersByName(kLastPositions);
    RemoveLayersByName(kHistory);
    // A map failure is shown here and the layers of earlier profile rows stay; other exceptions
    // pass on to the caller.
    try {
        LoadPositionLayers();
    } catch (const CMapException& e) {
        ZyrWarn(e.GetText());
    }
}

void CQelZyrMapView::LoadPositionLayers()
{
    CZyrDatabase* database = ZyrAppDatabase();
    CRsMapPodklZdroje layers(database);
    layers.Initialize();
    // The style tables must be marked as used before the open, since the layer style is applied
    // from their fields.
    layers.m_pMapAtrib->SetUsed();
    layers.m_pMapAtrib->m_pMapObr->SetUsed();
    layers.SetFilter(QStringLiteral("nMapPodkl = %1").arg(m_nProfile));
    layers.SetSort(QStringLiteral("PorPodklZdroje, nMapPodklZdroje"));

    CRsShpZdroje positions(database);
    positions.Initialize();
    positions.m_pAnZdroje->SetUsed();
    // Coordinates and keys are parsed back from field text, so the numbers must come without
    // display formatting.
    positions.SetFormatNumbers(false);
    positions.SetSort(QStringLiteral("DatPozice"));
    // These details lead from a position's resource through its group membership to the profile's
    // source rows, which lets the filter in the loop pick positions by nMapPodklZdroje.
    auto* members =
        positions.m_pAnZdroje->AddDetail(QStringLiteral("nAnZdroje"), QStringLiteral("AnZdroje_nAnZdroje_Mf"),
                                         std::make_unique<CRsAnZdrojeSkupPol>(database));
    members->AddDetail(QStringLiteral("nAnZdrojeSkup"), QStringLiteral("AnZdrojeSkupPol_nAnZdrojeSkup_Mf"),
                       std::make_unique<CRsMapPodklZdroje>(database));
    positions.RemoveUnusedLookups();
    // BuildPositionLayers reads its fields by these names, so a column it needs must be listed
    // here.
    positions.SetMultiFetch(200, QStringLiteral("ShpZdroje.X, ShpZdroje.Y, ShpZdroje.JePosledni, ShpZdroje.DatPozice, "
                                                "AnZdroje.nAnZdroje, AnZdroje.IdeAnZdroje,AnZdroje.NazAnZdroje,"
                                                "AnZdrojeSkupPol.nAnZdrojeSkupPol,MapPodklZdroje.nMapPodklZdroje"));
    if (!layers.Open())
        return;
    for (; !layers.IsEOF(); layers.MoveNext()) {
        // One recordset serves all profile rows; it is closed at the end of each round before it
        // gets the next filter.
        positions.SetFilter(
            QStringLiteral("%1.nMapPodklZdroje = %2").arg(layers.GetSourceName()).arg(layers.m_nMapPodklZdroje));
        if (!positions.Open())
            break;
        if (!positions.IsEOF())
            BuildPositionLayers(layers, positions, ThinningStep(layers.m_nKodHistBody));
        positions.Close();
    }
    layers.Close();
}

void CQelZyrMapView::BuildPositionLayers(CRsMapPodklZdroje& layerRow, CZyrRecordset& positions, int step)
{
    if (layerRow.IsEOF() || layerRow.m_strJeZobrazitSkup == QLatin1String("N"))
        return;
    std::unique_ptr<CMapShpMemoryPoints> last;
    std::unique_ptr<CMapShpMemoryPoints> history;
    // Starting one below the step lets the very first row through. With step 4 and older positions
    // only, rows 1, 5 and 9 are kept. The count runs over the rows of all resources together and
    // restarts at each last position shown.
    int counter = step - 1;
    const bool showLast = IsA(layerRow.m_strJeZobrazitPosl);
    const long display = layerRow.m_nKodZobrazeni;
    // Read once, so that all points of a build are judged against the same moment.
    const CZyrDateTime now = m_now();
    CZyrDateTime today = now;
    today.SetDate(now.GetYear(), now.GetMonth(), now.GetDay());
    for (; !positions.IsEOF(); positions.MoveNextRow()) {
        const QString timeText = positions.GetFieldTextByName(QStringLiteral("ShpZdroje.DatPozice"));
        const long resource = positions.GetFieldTextByName(QStringLiteral("AnZdroje.nAnZdroje"), true).toLong();
        CZyrDateTime time;
        const bool parsed = time.ParseText(timeText);
        double x = StringToDouble(positions.GetFieldTextByName(QStringLiteral("ShpZdroje.X"), true));
        double y = StringToDouble(positions.GetFieldTextByName(QStringLiteral("ShpZdroje.Y"), true));
        if (m_nCoordinateSystem == kSjtsk) {
            // Stored positions are longitude (X) and latitude (Y).
            CSjtskConverter converter;
            const SSjtskPoint point = converter.Wgs84ToSjtsk(CGeoPoint{.Latitude = y, .Longitude = x, .Height = 0.0});
            // S-JTSK axes grow to the south (X) and west (Y); swapping and negating them gives map
            // axes growing east and north. A failed conversion yields 0, 0.
            x = converter.m_nValid ? -point.Y : 0.0;
            y = converter.m_nValid ? -point.X : 0.0;
        }
        ++counter;
        if (showLast && IsA(positions.GetFieldTextByName(QStringLiteral("ShpZdroje.JePosledni")))) {
            counter = 0;
            if (!last) {
                last = std::make_unique<CMapShpMemoryPoints>();
                last->m_nBlinking = 1;
            }
            // A resource seen for the first time is not marked. When its time changes from
            // 10:00:00 to 10:00:30, it is marked and the moment noted; a reload 40 seconds later
            // with the same time still marks it, one after 61 seconds does not.
            bool moved = false;
            if (parsed && m_lastPositionTimes.contains(resource)) {
                if (RoundedSeconds(time - m_lastPositionTimes[resource]) != 0) {
                    moved = true;
                    m_movementTimes[resource] = now;
                } else if (const auto seen = m_movementTimes.find(resource); seen != m_movementTimes.end()) {
                    moved = RoundedSeconds(now - seen->second) < kMovedSeconds;
                }
            }
            const QString name = positions.GetFieldTextByName(QStringLiteral("AnZdroje.NazAnZdroje"));
            last->AddPoint(x, y, name + QStringLiteral(", ") + timeText, unsigned(resource), 0, moved ? 1 : 0);
            // Stored only after the comparison above, which needs the previous time. An unreadable
            // time leaves the old one in place.
            if (parsed)
                m_lastPositionTimes[resource] = time;
        } else if (!IsA(positions.GetFieldTextByName(QStringLiteral("ShpZdroje.JePosledni"))) && display >= 1 &&
                   display <= 3 && counter == step) {
            // The count restarts even if the date test below then rejects the row.
            counter = 0;
            bool show = display == 1;
            if (display == 2) {
                // A missing bound leaves that side open, and both bounds are inclusive. Rows whose
                // time cannot be read are shown.
                const bool from = !layerRow.m_datHistOd.IsNullDate();
                const bool to = !layerRow.m_datHistDo.IsNullDate();
                show = !parsed || (!from && !to) ||
                       !((from && time < layerRow.m_datHistOd) || (to && time > layerRow.m_datHistDo));
            } else if (display == 3) {
                show = !parsed || (time.GetYear() == today.GetYear() && time.GetMonth() == today.GetMonth() &&
                                   time.GetDay() == today.GetDay());
            }
            if (show) {
                if (!history)
                    history = std::make_unique<CMapShpMemoryPoints>();
                // The key is what OpenPosition later searches by; history points carry no label.
                history->AddPoint(x, y, QString(), unsigned(positions.GetFieldText(0, true).toLong()), 0, 0);
            }
        }
    }
    const auto add = [this, &layerRow](std::unique_ptr<CMapShpMemoryPoints> layer, const QString& name,
                                       CQelLayerStyle::EKind kind) {
        // The plain pointer is taken before the move empties the unique_ptr; it is used only once
        // the view has accepted the layer.
        CMapShpMemoryPoints* added = layer.get();
        const int slot = AddLayer(std::move(layer), 1, -1, -1);
        if (slot < 0)
            return;
        GetEntry(slot)->m_strName = name;
        added->m_nQueryable = 1;
        if (layerRow.m_pMapAtrib)
            CQelLayerStyle::Apply(*added, *layerRow.m_pMapAtrib, kind);
    };
    // Added before the last positions so that these lie on top.
    if (history)
        add(std::move(history), kHistory, CQelLayerStyle::kHistory);
    if (last)
        add(std::move(last), kLastPositions, CQelLayerStyle::kLastPositions);
}
