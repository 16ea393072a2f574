/*
 * Answers two user actions on the map: a click opens the form behind the clicked object, and a
 * figure finished with an insert tool is stored as a map object. A click is dispatched on the
 * class of its layer and, for layers held in memory, on the name the layer got when it was built.
 * A figure goes from the tool mode through a wizard to a storing command, after which a query for
 * the stored object joins the document, so that a rebuild draws it again. Opening and storing run
 * inside Guarded, which shows their failures.
 */
#include "framework/data/ZyrDataApp.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/docview/ZyrWaitCursor.h"
#include "mapengine/objects/MapDataTypes.h"
#include "mapengine/objects/RsShp.h"
#include "mapengine/objects/RsShpObj.h"
#include "mapengine/objects/RsShpObjData.h"
#include "mapengine/objects/TrUpdShp.h"
#include "mapengine/view/drawtools/ZyrDrawTool.h"
#include "mapengine/view/layers/MapImage.h"
#include "mapengine/view/layers/MapLayerEntry.h"
#include "mapengine/view/layers/MapShpMemory.h"
#include "maps/RsShpZdroje.h"
#include "maps/view/mapwindow/QelZyrMapDoc.h"
#include "maps/view/mapwindow/QelZyrMapView.h"
#include "maps/view/mapwindow/TrMapFieldsOpen.h"
#include "maps/view/mapwindow/TrMapImageOpen.h"
#include "maps/view/mapwindow/TrMapObjOpen.h"
#include "maps/view/wizards/TrWizMapShp.h"
#include "product/core/QelParam.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelParamCreate.h"
#include "registers/resources/RsAnZdroje.h"

namespace {

// The static is built on the first call, so a factory can be set from start-up code in another
// source file without depending on the order of static initialisation.
CQelMapFigureWizardFactory& FigureWizardFactory()
{
    static CQelMapFigureWizardFactory factory = QelMakeMapShpFigureWizard;
    return factory;
}

// What a tool mode stores: the map-object kind, the data type the object is shown as, the drawing tool.
struct SFigureMode
{
    short mode;
    long kind;
    long dataType;
    int drawTool; // 0: none
};

// OnFigureFinished searches this table by tool mode. An ellipse shares kind and data type 102 with
// an area and differs just in its drawing tool, so it is stored as an area. The data types are
// codes of the query layers' type table.
constexpr SFigureMode kFigureModes[] = {
    {.mode = CZyrMapView::kModeInsertPoint, .kind = kMapObjPoint, .dataType = 100, .drawTool = 0},
    {.mode = CZyrMapView::kModeInsertSegment, .kind = kMapObjSegment, .dataType = 101, .drawTool = 1},
    {.mode = CZyrMapView::kModeInsertArea, .kind = kMapObjArea, .dataType = 102, .drawTool = 2},
    {.mode = CZyrMapView::kModeInsertEllipse, .kind = kMapObjArea, .dataType = 102, .drawTool = 3},
};

// Opens the form of the row that the filter finds, in the row's node; throws missing when there is none.
template <typename Rs> void OpenRowForm(QWidget* view, const QString& filter, const QString& missing, int nTemplateId)
{
    // The form gets the same filter as the lookup, so it selects the row whose node is read here.
    CQelParamCreate request;
    request.m_strFilter = filter;
    Rs rows(ZyrAppDatabase());
    rows.Initialize();
    rows.AddFilter(filter);
    if (!rows.Open())
        return;
    if (rows.IsEOF()) {
        rows.Close();
        ZyrThrowDbError(missing);
    }
    // The node is copied while the row is still open, and made current before the template opens,
    // so that the form starts in it.
    const long node = rows.m_nUzlu;
    rows.Close();
    if (CQelParam* param = QelGetParam())
        param->SetCurNode(node);
    request.m_pCallerView = view;
    if (CZyrDocManager* manager = ZyrGetDocManager())
        manager->OpenTemplate(nTemplateId, &request);
}

} // namespace

void QelSetMapFigureWizardFactory(CQelMapFigureWizardFactory factory)
{
    // The stored factory is never left empty: OnFigureFinished calls it without a test, and
    // calling an empty std::function throws.
    FigureWizardFactory() = factory ? std::move(factory) : QelMakeMapShpFigureWizard;
}

void CQelZyrMapView::OnObjectQueried(const CMapHitResult& hit)
{
    CMapObject* layer = hit.pLayer;
    if (!layer)
        return;
    Guarded("CQelZyrMapView::OnObjectQueried", [&] {
        if (auto* shapes = dynamic_cast<CMapShp*>(layer)) {
            auto* memory = dynamic_cast<CMapShpMemory*>(shapes);
            // Such a layer offers no object key to look up, so the attributes at the hit index are
            // shown from its own table instead.
            if (!memory || !shapes->IsInMemory()) {
                CTrMapFieldsOpen(this, shapes->GetDbf(), hit.nIndex).Execute();
                return;
            }
            // These are the two numbers given to the layer with each object: the resource for
            // POSL, the position for HIST, nShp for a query's layer.
            const long key = long(memory->GetObjectKey(hit.nIndex));
            const long value = long(memory->GetObjectData(hit.nIndex));
            // A layer without an entry gets an empty name, which matches no data type and ends in
            // the error of OpenMapObject.
            const QString name = layer->GetEntry() ? layer->GetEntry()->GetName() : QString();
            if (name == QLatin1String("POSL"))
                OpenMobileResource(key);
            else if (name == QLatin1String("HIST"))
                OpenPosition(key);
            else
                OpenMapObject(name, key, value);
        } else if (const auto* image = dynamic_cast<const CMapImage*>(layer)) {
            CTrMapImageOpen(this, image).Execute();
        }
    });
}

void CQelZyrMapView::OpenMapObject(const QString& name, long key, long value)
{
    // A drawing's objects carry the drawing layer as their second value.
    if (name == QLatin1String("ZAKRES")) {
        CTrMapObjOpen(this, value, kPseudoNullLong).Execute();
        return;
    }
    // BUDOVY, for example, gives 1, and the command then gets the object's key with type 1. No
    // type has a negative code, so -1 can only mean an unknown name.
    const long dataType = DataTypeOfLayerName(name);
    if (dataType == -1)
        ZyrThrowDbError(QStringLiteral("Nebyl nalezen formulář pro mapový typ '%1' !").arg(name));
    CTrMapObjOpen(this, key, dataType).Execute();
}

void CQelZyrMapView::OpenMobileResource(long key)
{
    OpenRowForm<CRsAnZdrojeMobily>(this, QStringLiteral("AnZdroje.nAnZdroje = %1").arg(key),
                                   QStringLiteral("Pro poslední pozici nebyl nalezen mobilní zdroj !"),
                                   kTplZdrojeMobilForm);
}

void CQelZyrMapView::OpenPosition(long key)
{
    OpenRowForm<CRsShpZdroje>(this, QStringLiteral("ShpZdroje.nShpZdroje = %1").arg(key),
                              QStringLiteral("Pro pozici v mapě nebyla nalezena pozice v databázi !"),
                              kTplShpZdrojeForm);
}

// Each return path ends in the base class's handler, also after a cancelled wizard or a failure
// that Guarded has shown.
void CQelZyrMapView::OnFigureFinished()
{
    const SFigureMode* mode = nullptr;
    for (const SFigureMode& candidate : kFigureModes) {
        if (candidate.mode == m_nToolMode)
            mode = &candidate;
    }
    // Stays null for an unknown mode and for points, which have no drawing tool; hence the tests
    // before each use.
    CZyrDrawTool* tool = mode && mode->drawTool ? CZyrDrawTool::FindTool(mode->drawTool) : nullptr;
    if (!mode || GetFigurePoints().empty()) {
        if (tool)
            tool->DeleteCurrentObject(this);
        CZuvMapView::OnFigureFinished();
        return;
    }
    const std::unique_ptr<CQelMapFigureWizard> wizard = FigureWizardFactory()(this);
    const bool finished = wizard->Run(mode->kind);
    // The sketched figure stays visible while the wizard runs and goes before the stored object is
    // drawn.
    if (tool)
        tool->DeleteCurrentObject(this);
    if (!finished) {
        // Only a tool's sketch leaves something to wipe off the map after a cancel; a point has
        // none.
        if (tool)
            OnDrawFinished();
        CZuvMapView::OnFigureFinished();
        return;
    }
    Guarded("CQelZyrMapView::OnFigureFinished", [&] { StoreFigure(*wizard, mode->kind, mode->dataType); });
    CZuvMapView::OnFigureFinished();
}

void CQelZyrMapView::StoreFigure(CQelMapFigureWizard& wizard, long kind, long dataType)
{
    const CZyrWaitCursor wait;
    const QString name = wizard.GetName();
    if (name.isEmpty())
        ZyrThrowDbError(QStringLiteral("Nebyl nalezen název mapového objektu !"));
    // The wizard marks a new object with the pseudo-null, the command with -1; another key is
    // passed on as it is.
    CTrUpdShp command(wizard.GetMapObject() == kPseudoNullLong ? -1 : wizard.GetMapObject(), this);
    command.m_strNazShp = name;
    command.m_nKodMapObj = kind;
    for (const MapPoint& point : GetFigurePoints())
        command.m_points.emplace_back(point.x, point.y);
    command.m_bReplace = wizard.ReplacesCoordinates();
    if (!command.Execute())
        return;
    // The new rows are read back before they are drawn; when they do not come, the next refresh
    // shows them.
    CZyrDatabase* database = ZyrAppDatabase();
    // Each of the three waits runs only when the command reports a positive key for that table.
    if (command.m_nShp > 0) {
        CRsShp shapes(database);
        shapes.InitializeWithoutLookups();
        shapes.OpenWaitForRows(command.m_nShp);
        shapes.Close();
    }
    if (command.m_nShpObj > 0) {
        CRsShpObj parts(database);
        parts.InitializeWithoutLookups();
        parts.OpenWaitForRows(command.m_nShpObj);
        parts.Close();
    }
    if (command.m_nShpObjData > 0) {
        CRsShpObjData vertices(database);
        vertices.InitializeWithoutLookups();
        vertices.OpenWaitForRows(command.m_nShpObjData);
        vertices.Close();
    }
    // With the source name Shp, type 100 and key 42, the columns end in "100 as KodTypuDat" and
    // the condition is "Shp.nShp = 42". The alias Label is required, because BuildQueryLayer reads
    // the object's text under that name.
    const QString source = CRsShp(database).GetSourceName();
    const CQelZyrMapQuery query(dataType, QString(),
                                source + QStringLiteral(".gShp AS gItem,") + source +
                                    QStringLiteral(".NazShp AS Label,") +
                                    QStringLiteral("%1 as KodTypuDat").arg(dataType),
                                source + QStringLiteral(".nShp = %1").arg(command.m_nShp), -1, -1,
                                QStringLiteral("nShp"), QStringLiteral("Shp"));
    if (CQelZyrMapDoc* document = GetQelMapDocument())
        document->AddQuery(query);
    // A new object just adds its own layer. An existing one may already be drawn in its former
    // shape, so the whole map is rebuilt, this query included.
    if (wizard.IsNewObject()) {
        ShowQuery(query);
        OnDrawFinished();
    } else {
        RefreshMap();
    }
}
