/*
 * Collects map layers and shows them in a new or an already open map window. DoPrepare takes the
 * request out of the shared parameter object and either presets the wizard's pages silently, when
 * a kind is given, or shows the wizard. Exec adds layers for a given kind, works out scale and
 * centre, and passes them to ShowInMap. For a wizard run it takes over what the pages hold. The
 * wizard object carries profile and queries through all these steps, even when it is never
 * displayed.
 */
#include "maps/view/wizards/TrWizMapZakr.h"

#include "framework/data/ZyrDataApp.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrFrameWnd.h"
#include "framework/ui/docview/ZyrParamCreate.h"
#include "framework/ui/lists/ZyrListView.h"
#include "mapengine/objects/MapDataTypes.h"
#include "mapengine/objects/RsShp.h"
#include "mapengine/objects/RsShpObj.h"
#include "mapengine/objects/RsShpObjData.h"
#include "maps/RsMapPodkl.h"
#include "maps/view/mapwindow/QelZyrMapDoc.h"
#include "maps/view/mapwindow/QelZyrMapView.h"
#include "maps/view/profiles/KodTypuDatCb.h"
#include "maps/view/wizards/WizMapZakr.h"
#include "product/core/QelParam.h"
#include "product/core/ZakrModes.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelParamCreate.h"
#include "product/entity/QelShowInMapParam.h"

#include <QItemSelectionModel>
#include <algorithm>

namespace {

constexpr long kCentredScale = 30000;

// The selected rows' keys in the list's order.
std::vector<long> SelectedKeys(CZyrListView& list)
{
    // The selection model does not promise row order, so the row numbers are sorted before they
    // are turned into keys.
    std::vector<int> rows;
    if (QItemSelectionModel* selection = list.selectionModel())
        for (const QModelIndex& index : selection->selectedRows())
            rows.push_back(index.row());
    std::ranges::sort(rows);
    std::vector<long> keys;
    for (const int row : rows)
        keys.push_back(list.GetRowKey(row));
    return keys;
}

QString WithKey(QString condition, long key)
{
    // Replaces every percent sign: "nX = %" with key 12 becomes "nX = 12".
    return condition.replace(QLatin1Char('%'), QString::number(key));
}

} // namespace

CTrWizMapZakr::CTrWizMapZakr(QWidget* caller) : CZyrTransaction(ZyrAppDatabase(), false), m_pCaller(caller)
{
    SetUseTransaction(false);
    // The right -2 admits every user, as in the map-object command.
    SetRight(-2, -1);
}

CTrWizMapZakr::~CTrWizMapZakr() = default;

bool CTrWizMapZakr::DoPrepare()
{
    m_pWizard = std::make_unique<CWizMapZakr>(m_pCaller);
    m_pWizard->AddPages();
    CQelParam* param = QelGetParam();
    if (!param)
        return false;
    // Whatever the run's end, the next command that names no kind gets the wizard.
    m_nKind = param->GetMapObjKind();
    m_nMapObject = param->GetMapObjId();
    const long mode = param->GetZakrMode();
    // Kind, object and mode are reset before anything below can fail or be cancelled. The kind and
    // the object live on in the members and the mode in a local, so later code must use those and
    // not the parameter object.
    param->SetMapObjKind(-1);
    param->SetMapObjId(0);
    param->SetZakrMode(kZakrModeChoice);
    CWizMapZakrTypObj& types = m_pWizard->m_pageTypObj;
    CWizMapZakrZakrObj& drawing = m_pWizard->m_pageZakrObj;
    const auto presetTypes = [&] {
        // Uses the member for the object, since the parameter object's value is already 0 here;
        // the group is not reset and can still be read.
        return types.LoadProfile(param->GetZakrGroup()) && types.LoadMapObject(m_nMapObject);
    };
    const auto presetDrawing = [&] {
        return drawing.LoadProfile(param->GetZakrGroup()) && drawing.LoadDrawing(param->GetZakrId()) &&
               drawing.LoadDrawingLayer(param->GetZakrFlag());
    };
    // With a given kind no dialog appears, and the result of the presetting decides whether Exec
    // runs.
    if (m_nKind >= 0)
        return m_nKind == kDataTypeDrawing ? presetDrawing() : presetTypes();
    if (mode == kZakrModeDataTypes) {
        if (!presetTypes())
            return false;
        m_pWizard->m_pageSel.SetChoice(0);
        m_pWizard->ShowPage(&types);
        const CRsShp* shape = types.GetMapObject();
        // The first combo's page for the object's kind is opened directly: kind 1 asks for page
        // 101. If the object, the combo or the page is missing, the types page stays in front.
        if (shape && !shape->IsEOF() && shape->m_nKodMapObj >= kMapObjPoint && shape->m_nKodMapObj <= kMapObjArea)
            if (CKodTypuDatQueryCb* first = types.GetCombo(0))
                if (CWizQPage* page = first->GetPage(100 + shape->m_nKodMapObj))
                    m_pWizard->ShowPage(page);
    } else if (mode == kZakrModeDrawing) {
        if (!presetDrawing())
            return false;
        m_pWizard->m_pageSel.SetChoice(1);
        m_pWizard->ShowPage(&drawing);
    }
    const int result = m_pWizard->DoModal();
    return result == kCmdWizFinish || result == 1;
}

bool CTrWizMapZakr::AddEntityLayers(long dataType, const QString& condition, long node, CKodTypuDatQueryCb* combo,
                                    long drawingLayer, long drawnDataType)
{
    // Without a source list the condition goes in once, unchanged, and a key list has no effect.
    if (!m_pSourceList)
        return m_pWizard->AddEntityLayer(dataType, condition, node, combo, drawingLayer, drawnDataType);
    // An explicit key list takes precedence over the selected rows. Keys 4 and 9 with "nX = %"
    // give two layers, "nX = 4" and "nX = 9".
    const std::vector<long> keys = m_pKeys ? *m_pKeys : SelectedKeys(*m_pSourceList);
    // Stays false if there are no keys at all. The first failure ends the loop, and layers added
    // before it are not taken back.
    bool ok = false;
    for (const long key : keys) {
        ok = m_pWizard->AddEntityLayer(dataType, WithKey(condition, key), node, combo, drawingLayer, drawnDataType);
        if (!ok)
            break;
    }
    return ok;
}

bool CTrWizMapZakr::AddSelectedDrawings()
{
    CWizMapZakrZakrObj& page = m_pWizard->m_pageZakrObj;
    if (!m_pSourceList)
        return page.BuildDrawingLayers(*m_pWizard, nullptr);
    const std::vector<long> keys = SelectedKeys(*m_pSourceList);
    for (const long key : keys) {
        // Each drawing is loaded into the same page and its layers are built before the next one
        // replaces it.
        if (!page.LoadDrawing(key) || !page.BuildDrawingLayers(*m_pWizard, m_pSourceList))
            return false;
    }
    return !keys.empty();
}

bool CTrWizMapZakr::Exec()
{
    // The values of -1 are passed on when no branch below supplies a scale or centre.
    long scale = -1;
    double centreX = -1.0;
    double centreY = -1.0;
    bool newWindow = false;
    CWizMapZakrZakrObj& drawing = m_pWizard->m_pageZakrObj;
    if (m_nKind < 0) {
        newWindow =
            m_pWizard->m_pageSel.GetChoice() == 0 ? m_pWizard->m_pageTypObj.IsNewWindow() : drawing.IsNewWindow();
        scale = drawing.m_nScale;
        centreX = drawing.m_dCentreX;
        centreY = drawing.m_dCentreY;
    } else if (m_nKind == kDataTypeDrawing) {
        if (!AddSelectedDrawings())
            return false;
        // Read after the call, because it may have loaded other drawings into the page.
        scale = drawing.m_nScale;
        centreX = drawing.m_dCentreX;
        centreY = drawing.m_dCentreY;
    } else if (m_nMapObject != 0) {
        const CRsShp* shape = m_pWizard->m_pageTypObj.GetMapObject();
        if (shape && shape->IsOpen() && !shape->IsEOF())
            AddEntityLayers(m_nKind, m_strCondition,
                            ZyrIsSetKey(m_pWizard->m_pageTypObj.GetNodeKey()) ? m_pWizard->m_pageTypObj.GetNodeKey()
                                                                              : 0,
                            nullptr, -1, -1);
        CRsShpObj parts(ZyrAppDatabase());
        parts.InitializeWithoutLookups();
        parts.SetFilter(QStringLiteral("nShp = %1").arg(m_nMapObject));
        if (!parts.Open())
            return false;
        if (!parts.IsEOF()) {
            CRsShpObjData points(ZyrAppDatabase());
            points.InitializeWithoutLookups();
            points.SetFilter(QStringLiteral("nShpObj = %1").arg(parts.m_nShpObj));
            if (!points.Open())
                return false;
            // The map centres on the first point of the object's first part. With a source list
            // the rows come from a list, so scale and centre stay at -1.
            if (!points.IsEOF() && !m_pSourceList) {
                centreX = points.m_dX;
                centreY = points.m_dY;
                scale = kCentredScale;
            }
        }
    }
    return ShowInMap(newWindow, scale, centreX, centreY);
}

bool CTrWizMapZakr::ShowInMap(bool newWindow, long scale, double centreX, double centreY)
{
    const long profile = m_pWizard->GetProfile();
    // The profile's name is remembered if its row still exists; a missing row does not stop the
    // map from opening, but a failed query does.
    if (profile > 0) {
        CRsMapPodkl row(ZyrAppDatabase());
        row.InitializeWithoutLookups();
        row.SetKeyFilter(profile);
        if (!row.Open())
            return false;
        if (!row.IsEOF())
            CWizMapZakr::SaveLastProfileName(row.m_strNazMapPodkl);
    }
    CQelZyrMapDoc* open = CQelZyrMapDoc::FindOpen();
    if (newWindow || !open) {
        CQelParamCreate request;
        request.m_pCallerView = m_pCaller;
        request.m_nMapProfile = profile;
        // The request gets its own vector, which does not depend on the lifetime of this command's
        // wizard.
        request.m_pMapQueries = std::make_shared<std::vector<CQelZyrMapQuery>>(m_pWizard->GetQueries());
        request.m_nMapScale = scale;
        request.m_dMapCentreX = centreX;
        request.m_dMapCentreY = centreY;
        CZyrDocManager* manager = ZyrGetDocManager();
        return manager && manager->OpenTemplate(kTplQelZyrMapView, &request);
    }
    CQelZyrMapView* view = open->m_pView;
    if (!view)
        return false;
    // The open map is updated in this order: the profile, queries, scale and centre are all in
    // place before the view refreshes.
    QelGetParam()->SetZakrGroup(profile);
    open->AddQueries(m_pWizard->GetQueries());
    view->m_nInitialScale = int(scale);
    view->m_initialCentre = {centreX, centreY};
    view->RefreshFromWizard();
    if (CZyrFrameWnd* frame = view->GetParentFrame())
        frame->activateWindow();
    return true;
}

bool QelRunShowInMap(CZyrParamCreate* pRequest)
{
    CTrWizMapZakr command(pRequest ? pRequest->m_pCallerView.data() : nullptr);
    // The cast also gives null for a null request, and the command then runs without condition or
    // list.
    if (const auto* request = dynamic_cast<const CQelShowInMapParam*>(pRequest)) {
        command.SetCondition(request->m_strFilter);
        command.SetSourceList(request->m_pSourceList);
        if (request->m_keys)
            command.SetKeyList(&*request->m_keys);
    } else if (pRequest) {
        command.SetCondition(pRequest->m_strFilter);
    }
    return command.Execute();
}
