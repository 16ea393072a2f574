/*
 * Runs the application's map window: it chooses a map profile, loads its base files and the
 * queried objects as layers, and answers the window's commands. OnInitialUpdate sets up the
 * document and the blinking driver, then loads; later reloads come through RefreshMap or
 * RefreshFromWizard. Profile 0 means none chosen, and database and map errors end as messages in
 * Guarded or HandleMapException. Blinking is paused around reloads and drawing, and m_nBusy keeps
 * one refresh from starting inside another.
 */
#include "maps/view/mapwindow/QelZyrMapView.h"

#include "framework/data/ZyrDataApp.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/data/errors/ZyrMessageService.h"
#include "framework/data/system/RsZyrSys.h"
#include "framework/platform/AppProfile.h"
#include "framework/platform/db/DbException.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrFrameWnd.h"
#include "framework/ui/docview/ZyrWaitCursor.h"
#include "framework/util/SystemFunctions.h"
#include "framework/util/ZyrFileInfo.h"
#include "framework/util/ZyrFolders.h"
#include "mapengine/layers/MapException.h"
#include "mapengine/shapefiles/MapShpDataCache.h"
#include "mapengine/shapefiles/MapShpFile.h"
#include "mapengine/view/layers/MapImage.h"
#include "mapengine/view/layers/MapLayerEntry.h"
#include "mapengine/view/layers/MapShp.h"
#include "mapengine/view/mapwindow/MapMeasureDlg.h"
#include "maps/MapFilePaths.h"
#include "maps/MapsTables.h"
#include "maps/RsMapAtrib.h"
#include "maps/RsMapObr.h"
#include "maps/RsMapPodkl.h"
#include "maps/RsMapPodklSoub.h"
#include "maps/view/mapwindow/QelLayerStyle.h"
#include "maps/view/mapwindow/QelZyrMapCommandIds.h"
#include "maps/view/mapwindow/QelZyrMapDoc.h"
#include "maps/view/mapwindow/QelZyrMapFrame.h"
#include "product/core/QelParam.h"
#include "product/entity/QelParamCreate.h"

#include <QFileInfo>

namespace {

const QString kNoDefaultProfileBox = QStringLiteral("V databázi nebyl nalezen implicitní mapový profil !");
const QString kNoDefaultProfileLoad = QStringLiteral("V databázi nebyl nalezen implicitní mapový profil!");
const QString kMissingBaseFiles = QStringLiteral(
    "Soubory mapových podkladů nebyly nalezeny, mapa je zobrazena bez nich. Chybějící soubory patří do složky:\n%1");

// Command ids in this range are template ids, so a command of the map itself must have an id
// outside it.
constexpr int kFirstTemplate = 1000;
constexpr int kLastTemplate = 1999;

} // namespace

CQelZyrMapView::CQelZyrMapView(QWidget* parent)
    : CZuvMapView(parent), m_now([] { return CZyrDateTime(COleDateTime::GetCurrentTime()); })
{
    if (CQelParam* param = QelGetParam())
        m_nProfile = param->GetZakrGroup();
}

CQelZyrMapView::~CQelZyrMapView()
{
    // While the document is still there: the drawn objects leave it and the profile is stored.
    DestroyView();
}

CQelZyrMapDoc* CQelZyrMapView::GetQelMapDocument() const
{
    return dynamic_cast<CQelZyrMapDoc*>(GetDocument());
}

CQelZyrMapFrame* CQelZyrMapView::GetMapFrame() const
{
    return CQelZyrMapFrame::Of(GetParentFrame());
}

// Runs the work and turns its database and map exceptions into warnings; other exceptions pass
// through. The steps of the work after the failing one are skipped, but the caller goes on, which
// is how a failed refresh still resumes blinking and clears m_nBusy.
void CQelZyrMapView::Guarded(const char* where, const std::function<void()>& work)
{
    try {
        work();
    } catch (const CDBException& e) {
        const QString text = ZyrErrorToShow(where, e);
        // An empty text means there is nothing to tell the user, so no box appears.
        if (!text.isEmpty())
            ZyrWarn(text);
    } catch (const CMapException& e) {
        ZyrWarn(e.GetText());
    }
}

void CQelZyrMapView::OnInitialUpdate()
{
    // The shell hands every view a plain document; the map keeps its own, adopted by the frame.
    CZyrDocument* given = GetDocument();
    if (!GetQelMapDocument() && given) {
        // Takes over the request and template id while the given document is still there, before
        // the frame adopts the new one.
        auto document = std::make_unique<CQelZyrMapDoc>(given->GetRequest(), given->GetTemplateId());
        CZyrFrameWnd* frame = GetParentFrame();
        if (frame) {
            SetDocument(frame->AdoptDocument(std::move(document)));
        } else {
            // Without a frame nobody else would own the document, so the view keeps it.
            m_pOwnDocument = std::move(document);
            SetDocument(m_pOwnDocument.get());
        }
    }
    CQelZyrMapDoc* document = GetQelMapDocument();
    // The driver belongs to the frame as its Qt child and is found again through GetMapFrame. The
    // test stops a second driver, with a second timer, from being added to the same frame.
    if (CZyrFrameWnd* frame = GetParentFrame(); frame && !GetMapFrame())
        new CQelZyrMapFrame(frame, this);
    // Lets the document's Reload reach this view.
    if (document)
        document->m_pView = this;
    CZuvMapView::OnInitialUpdate();
    if (!document)
        return;
    // From here the document's profile counts, even when it is 0; ChooseProfile then looks for
    // another.
    m_nProfile = document->GetProfile();
    m_nInitialScale = int(document->GetScale());
    m_initialCentre = document->GetCentre();
    Guarded("CQelZyrMapView::OnInitialUpdate", [this] {
        // The order matters: the header is read for the profile just chosen, and the layers are
        // loaded once the coordinate system is known.
        ChooseProfile();
        LoadProfileHeader();
        LoadProfile();
        ReloadPositionLayers();
        ShowScale();
    });
    // Comes last, so the timer does not start until the first load is over.
    if (CQelZyrMapFrame* frame = GetMapFrame())
        frame->SetAutoRedraw(document->GetAutoRedraw());
}

// Tries the sources in turn, each only while the profile is still 0: the requested profile, the
// system setting, the one stored by the last window, then the default in the table. If all fail,
// the user is warned and the profile stays 0.
void CQelZyrMapView::ChooseProfile()
{
    if (m_nProfile == 0) {
        const QString value = ZyrAppSysRecordset() ? ZyrAppSysRecordset()->GetValue(kDefaultProfileValue) : QString();
        if (!value.trimmed().isEmpty()) {
            CRsMapPodkl profiles(ZyrAppDatabase());
            profiles.InitializeWithoutLookups();
            profiles.SetKeyFilter(value.trimmed().toLong());
            // The setting is taken only when its record exists; a number left over from a deleted
            // profile falls through to the next source.
            if (profiles.Open() && !profiles.IsEOF())
                m_nProfile = profiles.m_nMapPodkl;
            profiles.Close();
        }
    }
    const CZyrFrameWnd* frame = GetParentFrame();
    // The counterpart of OnDestroy, under the same condition. The stored number is not checked
    // here; if it has no files, LoadBaseFiles falls back to the default profile.
    if (m_nProfile == 0 && frame && frame->IsPositionSaved())
        m_nProfile = GetProfileInt(CQelZyrMapDoc::kSection, kProfileEntry, 0);
    if (m_nProfile == 0) {
        CRsMapPodkl profiles(ZyrAppDatabase());
        m_nProfile = profiles.FindDefaultLayer();
        if (m_nProfile == 0)
            ZyrWarn(kNoDefaultProfileBox);
    }
}

void CQelZyrMapView::LoadProfileHeader()
{
    CRsMapPodkl profile(ZyrAppDatabase());
    profile.InitializeWithoutLookups();
    profile.AddFilter(QStringLiteral("nMapPodkl = %1").arg(m_nProfile));
    // When no record is found, the coordinate system stays as it was.
    if (profile.Open() && !profile.IsEOF())
        m_nCoordinateSystem = profile.m_nKodSourPodkl == 0 ? kSjtsk : kDegrees;
    profile.Close();
}

void CQelZyrMapView::HandleMapException(const QString& text)
{
    // The files read before the failing one go too: the map is empty, not half a profile.
    m_nProfile = 0;
    RemoveAllLayers();
    ResetExtent();
    ZyrWarn(text);
}

void CQelZyrMapView::LoadProfile()
{
    try {
        // Old layers go first, otherwise a reload would add the same files a second time. Map
        // errors are handled here and empty the map; database errors pass on to Guarded.
        RemoveAllLayers();
        LoadBaseFiles();
        ShowAllQueries();
    } catch (const CMapException& e) {
        HandleMapException(e.GetText());
    }
}

void CQelZyrMapView::LoadBaseFiles()
{
    CRsMapPodklSoub files(ZyrAppDatabase());
    files.Initialize();
    // The style, its picture and the profile are joined in because AddBaseFileLayer and the window
    // title read them from the same row.
    files.m_pMapAtrib->SetUsed();
    files.m_pMapAtrib->m_pMapObr->SetUsed();
    files.m_pMapPodkl->SetUsed();
    files.SetFilter(QStringLiteral("nMapPodkl = %1").arg(m_nProfile));
    files.SetSort(QStringLiteral("PorSoub, nMapPodklSoub"));
    if (!files.Open())
        return;
    // A profile without files is replaced by the default one. This changes m_nProfile itself, so
    // the default is also what OnDestroy stores.
    if (files.IsEOF()) {
        CRsMapPodkl profiles(ZyrAppDatabase());
        m_nProfile = profiles.FindDefaultLayer();
        if (m_nProfile == 0) {
            // The throw leaves the method, so the set is closed before it.
            files.Close();
            ZyrThrowDbError(kNoDefaultProfileLoad);
        }
    }
    files.Close();
    // The filter is set again because the fallback may have changed the profile number.
    files.SetFilter(QStringLiteral("nMapPodkl = %1").arg(m_nProfile));
    if (!files.Open())
        return;
    const QString profileName = files.IsEOF() ? QString() : files.m_pMapPodkl->m_strNazMapPodkl;
    QStringList missing;
    for (; !files.IsEOF(); files.MoveNext())
        AddBaseFileLayer(files, missing);
    files.Close();
    // A new installation has no map data until its user adds them: the map shows what there is.
    missing.removeDuplicates();
    // The same list of files is reported once, not at every reload. The list is remembered even
    // when empty, so a file that comes back and disappears again is reported anew.
    if (!missing.isEmpty() && missing != m_missingShown) {
        // The folders in the box, every file in its details.
        QStringList folders;
        for (const QString& file : std::as_const(missing))
            folders << QFileInfo(file).absolutePath();
        // Three files absent from one folder give one folder line and three lines of details.
        folders.removeDuplicates();
        ZyrWarn(
            ZyrWithDetails(kMissingBaseFiles.arg(folders.join(QLatin1Char('\n'))), missing.join(QLatin1Char('\n'))));
    }
    m_missingShown = missing;
    if (CZyrFrameWnd* frame = GetParentFrame()) {
        // The first title is kept as a property and later titles are built from it. With the title
        // Map, loading Roads and then Rivers gives Rivers - Map, not Rivers - Roads - Map.
        if (!frame->property("baseTitle").isValid())
            frame->setProperty("baseTitle", frame->windowTitle());
        frame->setWindowTitle(profileName + QStringLiteral(" - ") + frame->property("baseTitle").toString());
    }
}

void CQelZyrMapView::AddBaseFileLayer(CRsMapPodklSoub& row, QStringList& missing)
{
    if (row.m_strJeZobrazit == QLatin1String("N"))
        return;
    const QString stored = MapLocalPath(row.m_strNazSoub);
    // Decided by the last three characters, in either case; whatever is not a shapefile is loaded
    // as an image.
    const bool shapefile = stored.size() >= 3 && stored.right(3).toUpper() == QLatin1String("SHP");
    QStringList needed{stored};
    // A shapefile is used only with its index and attribute files beside it; each absent one is
    // reported by its own name.
    if (shapefile)
        needed << SiblingPath(stored, "shx") << SiblingPath(stored, "dbf");
    // The list is shared by all rows, so only its growth tells about this one. With two entries
    // from earlier rows and one added here, 3 > 2 skips this layer.
    const qsizetype before = missing.size();
    for (const QString& file : std::as_const(needed)) {
        if (!FileExists(file))
            missing << file;
    }
    if (missing.size() > before)
        return;
    QString path = stored;
    if (row.m_pMapPodkl && row.m_pMapPodkl->m_strJeZLokal == QLatin1String("A"))
        path = GetLocalShapefile(path);
    // An unset scale bound is passed on as -1, so the pseudo-null number is not taken for a scale.
    const int scaleFrom = row.m_nMerOd == kPseudoNullLong ? -1 : int(row.m_nMerOd);
    const int scaleTo = row.m_nMerDo == kPseudoNullLong ? -1 : int(row.m_nMerDo);
    if (shapefile) {
        auto owned = std::make_unique<CMapShp>(path, GetShpDataCache().GetData(path));
        CMapShp* layer = owned.get();
        // Ownership passes to the layer list here. The plain pointer kept above is used only after
        // the layer was accepted, since a refused one may already be gone.
        if (AddLayer(std::move(owned), 1, scaleFrom, scaleTo) < 0)
            return;
        layer->m_nQueryable = 1;
        // The style goes on after the file is open, because a base file's colours and flags depend
        // on its shape type.
        if (row.m_pMapAtrib)
            CQelLayerStyle::Apply(*layer, *row.m_pMapAtrib, CQelLayerStyle::kBaseFile, row.m_strNazDbfPole);
    } else {
        AddLayer(std::make_unique<CMapImage>(path), 1, scaleFrom, scaleTo);
    }
}

// Copies the three files of a shapefile and returns the copy's path only if all were copied.
// CopyToTempFolder handing back its own argument counts as not copied, and the original path is
// then used, so the parts are not read from two places.
QString CQelZyrMapView::GetLocalShapefile(const QString& path)
{
    // Cuts the extension but keeps the dot: roads.shp gives roads. and then roads.shx and
    // roads.dbf.
    const QString stem = path.left(path.size() - 3);
    const QString shp = CopyToTempFolder(path);
    if (shp == path)
        return path;
    for (const QString& other : {stem + QStringLiteral("shx"), stem + QStringLiteral("dbf")}) {
        if (CopyToTempFolder(other) == other)
            return path;
    }
    return shp;
}

bool CQelZyrMapView::PauseBlinking()
{
    CQelZyrMapFrame* frame = GetMapFrame();
    // False means blinking was off already; handing the result to ResumeBlinking keeps it from
    // switching on something the user had switched off.
    if (!frame || !frame->IsAutoRedraw())
        return false;
    frame->SetAutoRedraw(false);
    ShowPositions(true);
    return true;
}

void CQelZyrMapView::ResumeBlinking(bool paused)
{
    if (paused)
        if (CQelZyrMapFrame* frame = GetMapFrame())
            frame->SetAutoRedraw(true);
}

void CQelZyrMapView::SetResetOnEmpty(int oldCoordinateSystem)
{
    // Overwrites m_nCoordinateSystem. The argument is a copy made by the caller beforehand, which
    // is what makes the comparison below possible; passed by reference it would always look
    // unchanged.
    LoadProfileHeader();
    // Set when there is no extent to keep, when the coordinates now mean something else, or when
    // the request named a scale; -1 stands for no scale asked.
    m_nResetOnEmpty = IsExtentEmpty() || oldCoordinateSystem != m_nCoordinateSystem || m_nInitialScale > -1 ? 1 : 0;
}

void CQelZyrMapView::RefreshMap()
{
    // A refresh asked for while another is running is dropped, not queued.
    if (m_nBusy)
        return;
    m_nBusy = 1;
    const CZyrWaitCursor wait;
    const bool paused = PauseBlinking();
    CQelParam* param = QelGetParam();
    // A waiting profile choice is taken once and cleared, so the next refresh stays with the
    // current profile unless a new choice is made.
    if (param && param->GetZakrGroup() != 0) {
        m_nProfile = param->GetZakrGroup();
        param->SetZakrGroup(0);
    }
    SetResetOnEmpty(m_nCoordinateSystem);
    Guarded("CQelZyrMapView::RefreshMap", [this] {
        LoadProfile();
        ReloadPositionLayers();
    });
    UpdateVisibleLayers();
    PrepareRasterLayers();
    // Calls the base version directly; the override below only adds a pause of the blinking, which
    // is already in force here.
    CZyrMapView::OnDrawFinished();
    update();
    // The value worked out by SetResetOnEmpty holds for this refresh only.
    m_nResetOnEmpty = 1;
    ResumeBlinking(paused);
    m_nBusy = 0;
}

void CQelZyrMapView::RefreshFromWizard()
{
    if (m_nBusy)
        return;
    m_nBusy = 1;
    const CZyrWaitCursor wait;
    const bool paused = PauseBlinking();
    bool changed = false;
    CQelParam* param = QelGetParam();
    if (param && param->GetZakrGroup() != 0) {
        // Compared before the number is overwritten. Base files are read again only for a
        // different profile; otherwise just the queried objects are renewed.
        changed = param->GetZakrGroup() != m_nProfile;
        m_nProfile = param->GetZakrGroup();
        param->SetZakrGroup(0);
    }
    SetResetOnEmpty(m_nCoordinateSystem);
    Guarded("CQelZyrMapView::RefreshFromWizard", [this, changed] {
        // LoadProfile handles its own map errors, but ShowAllQueries called alone does not. This
        // inner handler gives both paths the same result, an emptied map, where Guarded would only
        // show the message.
        try {
            if (changed)
                LoadProfile();
            else
                ShowAllQueries();
        } catch (const CMapException& e) {
            HandleMapException(e.GetText());
        }
    });
    // A requested scale is applied together with its centre, in place of the steps that keep the
    // present view.
    if (m_nInitialScale > -1) {
        ZoomTo(m_nInitialScale, m_initialCentre);
    } else {
        UpdateVisibleLayers();
        PrepareRasterLayers();
        CZyrMapView::OnDrawFinished();
    }
    m_nResetOnEmpty = 1;
    ResumeBlinking(paused);
    m_nBusy = 0;
}

void CQelZyrMapView::OnDrawFinished()
{
    CQelZyrMapFrame* frame = GetMapFrame();
    if (!frame || !frame->IsAutoRedraw()) {
        CZyrMapView::OnDrawFinished();
        return;
    }
    // Switching off shows the positions and stops the timer while drawing is completed. Switching
    // on again starts a full interval, so the next hiding comes a second later and not straight
    // after the drawing.
    frame->SetAutoRedraw(false);
    CZyrMapView::OnDrawFinished();
    update();
    frame->SetAutoRedraw(true);
}

bool CQelZyrMapView::OnCommand(int nId, qintptr argument)
{
    if (nId >= kFirstTemplate && nId <= kLastTemplate) {
        OnOpenTemplate(nId);
        return true;
    }
    switch (nId) {
    case kCmdReload:
    case kCmdRefresh:
        if (CQelZyrMapDoc* document = GetQelMapDocument())
            document->Reload();
        // Counts as handled even when there is no map document to reload.
        return true;
    case kCmdMapAutoRedraw:
        if (CQelZyrMapFrame* frame = GetMapFrame())
            frame->OnToggleAutoRedraw();
        return true;
    case kCmdMapReloadPositions:
        OnReloadPositions();
        return true;
    case kCmdMapHidePositions:
        ShowPositions(false);
        // Together with the show command and the position reload this is sent by the frame's
        // driver, which waits until the work here is done.
        return true;
    case kCmdMapShowPositions:
        ShowPositions(true);
        return true;
    case kCmdMapSetScale:
        OnSetScale();
        return true;
    case kCmdMapHideDataObjects:
        OnHideDataObjects();
        return true;
    default:
        return CZuvMapView::OnCommand(nId, argument);
    }
}

bool CQelZyrMapView::OnUpdateCommand(CZyrCmdUI& cmdUI)
{
    const int nId = cmdUI.m_nID;
    if ((nId >= kFirstTemplate && nId <= kLastTemplate) || nId == kCmdReload || nId == kCmdRefresh ||
        nId == kCmdMapSetScale || nId == kCmdMapHideDataObjects) {
        cmdUI.Enable();
        return true;
    }
    if (nId == kCmdMapAutoRedraw) {
        const CQelZyrMapFrame* frame = GetMapFrame();
        // Without a driver there is nothing to toggle, so the command is greyed out and unchecked.
        cmdUI.Enable(frame != nullptr);
        cmdUI.SetCheck(frame && frame->IsAutoRedraw() ? 1 : 0);
        return true;
    }
    return CZuvMapView::OnUpdateCommand(cmdUI);
}

void CQelZyrMapView::OnOpenTemplate(int nTemplateId)
{
    CQelParam* param = QelGetParam();
    if (param)
        param->SetCurNode(param->GetOwnNode());
    CQelParamCreate request;
    request.m_pCallerFrame = GetParentFrame();
    if (CZyrDocManager* manager = ZyrGetDocManager())
        manager->OpenTemplate(nTemplateId, &request);
}

void CQelZyrMapView::OnSetScale()
{
    CMapMeasureDlg dialog(this);
    // A cancelled dialog or a scale of zero or less leaves the map as it is.
    if (dialog.exec() == QDialog::Accepted && dialog.GetScale() > 0)
        ZoomTo(dialog.GetScale());
}

void CQelZyrMapView::OnDestroy()
{
    const CZyrFrameWnd* frame = GetParentFrame();
    // Profile 0, as after a failed load, is not written, so the last usable choice stays stored
    // for the next window.
    if (frame && frame->IsPositionSaved() && m_nProfile != 0)
        WriteProfileInt(CQelZyrMapDoc::kSection, kProfileEntry, int(m_nProfile));
    CZuvMapView::OnDestroy();
}
