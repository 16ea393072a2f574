/*
 * Turns the document's show-in-map queries into layers. A query's data type selects the recordset
 * and list class that prepare the joins, while the query itself brings the columns and condition;
 * ShowQuery combines them with a style, and BuildQueryLayer reads the rows into points, lines or
 * polygons in memory. The rows arrive one per vertex and must be sorted by shape, part and vertex,
 * because vertices are appended as they are read. Layer names come from a single table that is
 * also searched backwards when a clicked object is to be opened. Hiding the data objects clears
 * the stored queries together with the layers.
 */
#include "framework/data/ZyrDataApp.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/docview/ZyrWaitCursor.h"
#include "framework/ui/lists/ZyrListView.h"
#include "mapengine/objects/MapDataTypes.h"
#include "mapengine/objects/RsShp.h"
#include "mapengine/objects/RsShpObj.h"
#include "mapengine/objects/RsShpObjData.h"
#include "mapengine/view/layers/MapLayerEntry.h"
#include "mapengine/view/layers/MapShpMemory.h"
#include "maps/RsMapAtrib.h"
#include "maps/RsMapObr.h"
#include "maps/RsMapPodklDat.h"
#include "maps/view/mapwindow/QelLayerStyle.h"
#include "maps/view/mapwindow/QelZyrMapDoc.h"
#include "maps/view/mapwindow/QelZyrMapView.h"
#include "product/core/ZyrClassRegistry.h"

#include <QTextStream>
#include <iterator>

namespace {

// A data type the map draws: its layer name, and the entity recordset and list classes whose
// preparation the query borrows.
struct SMapDataType
{
    long code;
    const char16_t* layerName;
    const char16_t* recordset;
    const char16_t* list;
};

// Several codes share a recordset but not a layer name: 3, 5 and 7 all read CRsRizMista, yet each
// has its own layer and style. Names must stay unique, since a click finds the code by name. The
// classes are looked up by text at run time: without its recordset a query fails with an error,
// without its list it just skips the list's preparation.
constexpr SMapDataType kDataTypes[] = {
    {.code = 0, .layerName = u"ORG", .recordset = u"CRsOrg", .list = u"COrgExtList"},
    {.code = 1, .layerName = u"BUDOVY", .recordset = u"CRsBudovy", .list = u"CBudovyList"},
    {.code = 2, .layerName = u"SKLADY", .recordset = u"CRsSklady", .list = u"CSkladyList"},
    {.code = 3, .layerName = u"RIZMISTA", .recordset = u"CRsRizMista", .list = u"CRizMistaList"},
    {.code = 4, .layerName = u"PRACOV", .recordset = u"CRsPracov", .list = u"CPracovList"},
    {.code = 5, .layerName = u"RIZMISTABOD", .recordset = u"CRsRizMista", .list = u"CRizMistaList"},
    {.code = 6, .layerName = u"OHROZENI", .recordset = u"CRsOhrozeni", .list = u"COhrozeniList"},
    {.code = 7, .layerName = u"RIZMISTAUSEK", .recordset = u"CRsRizMista", .list = u"CRizMistaList"},
    {.code = 10, .layerName = u"ZELDOPRAVNY", .recordset = u"CRsInfraDopravny", .list = u"CInfraDopravnyList"},
    {.code = 11, .layerName = u"ZELUSEKY", .recordset = u"CRsInfraUseky", .list = u"CInfraUsekyList"},
    {.code = 12, .layerName = u"ZELMOSTY", .recordset = u"CRsInfraMosty", .list = u"CInfraMostyList"},
    {.code = 13, .layerName = u"ZELTUNELY", .recordset = u"CRsInfraTunely", .list = u"CInfraTunelyList"},
    {.code = 14, .layerName = u"VLAKY", .recordset = u"CRsVlaky", .list = u"CVlakyList"},
    {.code = 15, .layerName = u"TRATE", .recordset = u"CRsInfraUseky", .list = u"CInfraUsekyList"},
    {.code = 16, .layerName = u"VLECKY", .recordset = u"CRsInfraUseky", .list = u"CInfraUsekyList"},
    {.code = 100, .layerName = u"BODY", .recordset = u"CRsShpBody", .list = u"CShpBodyList"},
    {.code = 101, .layerName = u"USEKY", .recordset = u"CRsShpUseky", .list = u"CShpUsekyList"},
    {.code = 102, .layerName = u"PLOCHY", .recordset = u"CRsShpPlochy", .list = u"CShpPlochyList"},
    {.code = kDataTypeDrawing, .layerName = u"ZAKRES", .recordset = u"CRsShp", .list = u"CShpList"},
};

// Gives null for an unknown code, which callers must test.
const SMapDataType* FindDataType(long code)
{
    for (const SMapDataType& type : kDataTypes) {
        if (type.code == code)
            return &type;
    }
    return nullptr;
}

// Whether the select list names the column: alone, qualified or as the source of an alias
// ("RizMista.nShpBod AS nShp").
bool NamesColumn(const QString& columns, const QString& column)
{
    // For "RizMista.nShpBod AS nShp" only the text before the first space is compared, so the
    // column nShpBod is found but nShp is not. The dot required in front of the name keeps a
    // longer name with the same ending, such as XnShp, from matching.
    for (QString part : columns.split(QLatin1Char(','))) {
        part = part.trimmed().section(QLatin1Char(' '), 0, 0);
        if (part.compare(column, Qt::CaseInsensitive) == 0 ||
            part.endsWith(QLatin1Char('.') + column, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

} // namespace

QString CQelZyrMapView::DataTypeLayerName(long code)
{
    const SMapDataType* type = FindDataType(code);
    return type ? QString::fromUtf16(type->layerName) : QString();
}

long CQelZyrMapView::DataTypeOfLayerName(const QString& name)
{
    for (const SMapDataType& type : kDataTypes) {
        // The drawing type is left out, as OpenMapObject handles its name before it asks here;
        // ZAKRES therefore gives -1.
        if (type.code != kDataTypeDrawing && name == QString::fromUtf16(type.layerName))
            return type.code;
    }
    return -1;
}

void CQelZyrMapView::ShowAllQueries()
{
    CQelZyrMapDoc* document = GetQelMapDocument();
    if (!document)
        return;
    // A copy, because ShowQuery may show a message box, and a change to the document's list in the
    // meantime would invalidate the loop.
    const std::vector<CQelZyrMapQuery> queries = document->GetQueries();
    for (const CQelZyrMapQuery& query : queries)
        ShowQuery(query);
}

// Draws one query in fixed steps: find the classes of the type, find the style, let the list
// prepare the recordset, set columns, order and condition, join the geometry tables, then build
// the layer. Failures along the way are thrown before a layer has been added.
void CQelZyrMapView::ShowQuery(const CQelZyrMapQuery& query)
{
    CZyrDatabase* database = ZyrAppDatabase();
    CRsMapPodklDat dataLayers(database);
    dataLayers.Initialize();
    dataLayers.m_pMapAtrib->SetUsed();
    dataLayers.m_pMapAtrib->m_pMapObr->SetUsed();
    const long code = query.GetDataType();
    QString layerName = DataTypeLayerName(code);
    const SMapDataType* type = FindDataType(code);
    std::unique_ptr<CZyrRecordset> entity;
    std::unique_ptr<CZyrView> list;
    // An unknown code leaves the entity empty, which is reported once the style has been looked
    // up.
    if (type) {
        entity = ZyrCreateRecordsetOfClass(QString::fromUtf16(type->recordset), database);
        if (entity)
            entity->Initialize();
        if (const CZyrViewFactory factory = ZyrFindViewClass(QString::fromUtf16(type->list)))
            list.reset(factory());
    }
    // Drawing objects are named after the type they draw: with drawn type 101 the layer is called
    // USEKY.
    if (code == kDataTypeDrawing)
        layerName = DataTypeLayerName(query.GetDrawnDataType());

    // The style: the drawing layer's for drawing objects, else the profile's data layer of the type.
    const CRsMapAtrib* style = nullptr;
    // The style is a pointer into a lookup of this recordset or of dataLayers, so both must
    // outlive the building of the layer and are closed only after it.
    std::unique_ptr<CZyrRecordset> drawingLayers;
    if (code == kDataTypeDrawing) {
        drawingLayers = ZyrCreateRecordsetOfClass(QStringLiteral("CRsMapZakrVrstvy"), database);
        if (!drawingLayers)
            ZyrThrowDbError(QStringLiteral("Nebyla nalezena podpora pro typ dat: %1").arg(code));
        drawingLayers->Initialize();
        // The cast also gives null when the lookup does not exist; that is tested after the open.
        auto* layerStyle = dynamic_cast<CRsMapAtrib*>(drawingLayers->FindLookup(QStringLiteral("nMapAtrib")));
        if (layerStyle) {
            layerStyle->SetUsed();
            layerStyle->m_pMapObr->SetUsed();
        }
        drawingLayers->SetFilter(QStringLiteral("nMapZakrVrstvy = %1").arg(query.GetDrawingLayer()));
        drawingLayers->OpenOrThrow();
        if (!layerStyle)
            ZyrThrowDbError(QStringLiteral("Nepodařilo se otevřít vrstvy mapového zákresu !"));
        if (drawingLayers->IsEOF())
            ZyrThrowDbError(QStringLiteral("Nepodařilo se najít definici barev pro zákres, vrstvu číslo "
                                           "%1 !")
                                .arg(query.GetDrawingLayer()));
        style = layerStyle;
        // The condition may name columns of the drawing objects, their layers and drawings.
        if (auto objects = ZyrCreateRecordsetOfClass(QStringLiteral("CRsMapZakrObj"), database); objects && entity) {
            objects->Initialize();
            // Both lookups must be marked as used to take part in the select; otherwise a
            // condition naming their columns would fail.
            if (CZyrRecordset* layer = objects->FindLookup(QStringLiteral("nMapZakrVrstvy"))) {
                layer->SetUsed();
                if (CZyrRecordset* drawing = layer->FindLookup(QStringLiteral("nMapZakr")))
                    drawing->SetUsed();
            }
            entity->AddDetail(QStringLiteral("nShp"), QStringLiteral("Shp_nShp_Mf"), std::move(objects));
        }
    } else {
        // A profile has its own colours for each data type, so the row is chosen by both.
        dataLayers.SetFilter(QStringLiteral("nMapPodkl = %1 AND KodTypuDat = %2").arg(m_nProfile).arg(code));
        dataLayers.OpenOrThrow();
        if (dataLayers.IsEOF()) {
            ZyrShowMessage(
                EZyrMessage::Plain,
                QStringLiteral("Nepodařilo se najít definici barev pro typ '%1', barvy je nutné dodefinovat v "
                               "záložce 'Datové vrstvy' v mapových profilech !")
                    .arg(DataTypeNameOrEmpty(code)));
            // The empty row gives the style something to point to, so after the message the query
            // is still drawn.
            dataLayers.AddNew();
        }
        style = dataLayers.m_pMapAtrib;
    }
    // From here on the entity is used without further tests.
    if (!entity)
        ZyrThrowDbError(QStringLiteral("Nebyla nalezena podpora pro typ dat: %1").arg(code));

    // The list prepares the recordset as its document would hand it over, and lets it go again.
    if (auto* entityList = dynamic_cast<CZyrListView*>(list.get())) {
        // The list belongs to this function alone and must not keep the recordset, which is set up
        // further and opened after the list has let go.
        entityList->SetRecordset(entity.get());
        entityList->AcceptRecordset(entity.get());
        entityList->ForgetRecordset();
    }
    QString columns = query.GetColumns();
    const QString table = query.GetMapObjectTable();
    // A select list that does not name the link column gets it appended. The query made for a
    // stored figure, with link column nShp and table Shp, thus gains ", Shp.nShp", the field from
    // which BuildQueryLayer takes the object's key.
    if (query.GetLinkColumn().isEmpty() || !NamesColumn(columns, query.GetLinkColumn()))
        columns += QStringLiteral(", ") + table + QLatin1Char('.') + query.GetLinkColumn();
    // BuildQueryLayer reads these by name to tell the kinds apart and to place each vertex.
    columns += QStringLiteral(", ") + table + QStringLiteral(".KodMapObj, KodShpObj, X, Y, Poradi");
    entity->SetMultiFetch(500, columns);
    // The recordset's own order would mix up the vertices. The kind comes first in the sort since
    // the first row decides the class of the whole layer; shape, part and vertex number then keep
    // each outline together and in sequence.
    entity->DisableDefaultOrder();
    entity->SetSort(QStringLiteral("%1.KodMapObj, %1.nShp, ShpObj.KodShpObj, ShpObj.nShpObj, ShpObjData.Obj, "
                                   "ShpObjData.Poradi")
                        .arg(table));
    entity->SetFilter(query.GetCondition());
    // Clears grouping left from the preparation, as each vertex has to remain a row of its own.
    entity->SetGroupBy(QString());

    // The entity may itself be the shape table, as for drawing objects; otherwise the shape table
    // is reached through the query's link column.
    CZyrRecordset* shapes = dynamic_cast<CRsShp*>(entity.get());
    if (!shapes) {
        shapes = dynamic_cast<CRsShp*>(entity->FindLookup(query.GetLinkColumn()));
        if (!shapes)
            ZyrThrowDbError(QStringLiteral("Tabulka: '%1' nemá přidruženou tabulku Shp !").arg(entity->GetTableName()));
        shapes->SetUsed();
    }
    // Shapes are joined to parts and parts to vertices: a shape with two parts of five vertices
    // gives ten rows, each repeating the shape's key and label.
    auto* parts = shapes->AddDetail(QStringLiteral("nShp"), QStringLiteral("ShpObj_nShp_Mf"),
                                    std::make_unique<CRsShpObj>(database));
    parts->AddDetail(QStringLiteral("nShpObj"), QStringLiteral("ShpObjData_nShpObj_Mf"),
                     std::make_unique<CRsShpObjData>(database));
    BuildQueryLayer(*entity, *style, layerName, query);
    dataLayers.Close();
    if (drawingLayers)
        drawingLayers->Close();
}

void CQelZyrMapView::ReadCoordinates(CZyrRecordset& rows, double& x, double& y)
{
    const auto read = [&rows](const QString& column, double& value) {
        bool ok = false;
        const double number = rows.GetFieldTextByName(column, true).trimmed().toDouble(&ok);
        if (ok)
            value = number;
    };
    read(QStringLiteral("X"), x);
    read(QStringLiteral("Y"), y);
}

void CQelZyrMapView::BuildQueryLayer(CZyrRecordset& rows, const CRsMapAtrib& style, const QString& name,
                                     const CQelZyrMapQuery& query)
{
    if (!rows.Open())
        return;
    long kind = -1;
    std::unique_ptr<CMapShpMemory> layer;
    // For drawings this is the second value stored with each object, from which a click on a
    // drawing opens its layer; other types carry 0.
    const unsigned second = query.GetDataType() == kDataTypeDrawing ? unsigned(query.GetDrawingLayer()) : 0;
    double x = 0.0;
    double y = 0.0;
    const auto number = [&rows](const char* column) {
        return rows.GetFieldTextByName(QString::fromLatin1(column), true).trimmed().toLong();
    };
    for (; !rows.IsEOF(); rows.MoveNextRow()) {
        const long key = number("nShp");
        const QString label = rows.GetFieldTextByName(QStringLiteral("Label"));
        const long order = number("Poradi");
        const long shapeKind = number("KodShpObj");
        const long mapKind = number("KodMapObj");
        // The first row fixes the kind for the whole layer. A kind other than point, segment or
        // area creates no layer, and the remaining rows are passed over.
        if (kind == -1) {
            kind = mapKind;
            if (kind == kMapObjPoint)
                layer = std::make_unique<CMapShpMemoryPoints>();
            else if (kind == kMapObjSegment)
                layer = std::make_unique<CMapShpMemoryLines>();
            else if (kind == kMapObjArea)
                layer = std::make_unique<CMapShpMemoryPolygons>();
        }
        if (!layer)
            continue;
        // Rows whose shape kind does not fit the layer are skipped, such as a point row in a
        // segment layer.
        if (kind == kMapObjPoint && shapeKind == kShpObjPoint) {
            ReadCoordinates(rows, x, y);
            layer->AddPoint(x, y, label, unsigned(key), second, 0);
        } else if ((kind == kMapObjSegment && shapeKind == kShpObjLine) ||
                   (kind == kMapObjArea && shapeKind == kShpObjPolygon)) {
            ReadCoordinates(rows, x, y);
            // The flag is 0 for the vertex numbered 0 and 1 for those that follow, which separates
            // the outlines: two parts numbered 0, 1, 2 and 0, 1 pass 0, 1, 1, 0, 1.
            layer->AddObject(x, y, label, unsigned(key), order == 0 ? 0 : 1, second);
        }
    }
    rows.Close();
    // A query without rows adds no layer.
    if (!layer || kind == -1)
        return;
    // Kept because the move hands the layer over to the view, while the flags and style are set
    // afterwards.
    CMapShpMemory* added = layer.get();
    const int slot = AddLayer(std::move(layer), 1, -1, -1);
    if (slot < 0)
        return;
    CMapLayerEntry* entry = GetEntry(slot);
    // The name decides which form a click opens, so it has to be the table's layer name.
    entry->m_strName = name;
    entry->m_strSecondName = query.GetCondition();
    added->m_nQueryable = 1;
    CQelLayerStyle::Apply(*added, style, CQelLayerStyle::ForQueryKind(kind));
}

void CQelZyrMapView::OnHideDataObjects()
{
    CQelZyrMapDoc* document = GetQelMapDocument();
    if (!document || document->GetQueries().empty()) {
        ZyrWarn(QStringLiteral("V mapě není zobrazen žádný datový objekt !"));
        return;
    }
    // The flag is shared with the reload of positions, so neither command starts while the other
    // is at work.
    if (m_nBusy)
        return;
    m_nBusy = 1;
    // The queries go along with the layers; left in the document, they would be drawn again by the
    // next ShowAllQueries.
    document->GetQueries().clear();
    RemoveNamedLayers();
    const CZyrWaitCursor wait;
    // The qualified call runs the base version directly and bypasses this class's own override.
    CZyrMapView::OnDrawFinished();
    m_nBusy = 0;
}
