/*
 * Turns map data types into layer queries for the map. A table tells for each type which
 * recordset, columns and filter to use; AddEntityLayer prepares that recordset, opens it to see
 * whether it has rows, and appends the rendered SELECT to the sheet's m_queries.
 * BuildDrawingLayers reads the layers of a chosen drawing, calls AddEntityLayer once for each, and
 * takes the drawing's scale and centre into the page. Queries are only appended here, never
 * cleared, so their order follows the order of the calls.
 */
#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/platform/db/DbException.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "framework/ui/lists/ZyrListView.h"
#include "mapengine/drawings/RsMapZakr.h"
#include "mapengine/objects/MapDataTypes.h"
#include "maps/RsMapAtrib.h"
#include "maps/RsMapZakrObj.h"
#include "maps/RsMapZakrVrstvy.h"
#include "maps/view/profiles/KodTypuDatCb.h"
#include "maps/view/wizards/WizMapZakr.h"
#include "product/core/ZyrClassRegistry.h"
#include "query/view/pages/WizQPage.h"

#include <algorithm>
#include <array>

namespace {

// How the rows of a map data type are read: the recordset of its table and the list that
// prepares it (none: a search page prepares it when the wizard gives one), the row's map-object
// column (none for rows that are map objects), GUID and label, the filter before the condition,
// the alias of the map-object table, and the type that the rows carry.
struct SEntityLayer
{
    // The data type asked for; AddEntityLayer searches the table by it.
    long code;
    const char16_t* recordset;
    const char16_t* list;
    // Also decides whether the SELECT gets an nShp column and which key column the query is given.
    const char16_t* shpColumn;
    const char16_t* guid;
    const char16_t* label;
    // Starts with an unqualified column, because AddEntityLayer puts the table name and a dot
    // before the whole text. Later columns must carry their own table, as InfraTrate.nInfraTrate
    // does.
    const char16_t* filter;
    const char16_t* alias;
    // Written into each row as KodTypuDat. It differs from code where several types show rows of
    // one kind: types 15 and 16 select track sections by a further condition, and their rows carry
    // 11 like those of type 11.
    long rowType;
};

// A pointer to text rather than null, so that Text can convert every entry of the table.
constexpr const char16_t* kNone = u"";

// One recordset may serve several types through different map-object columns: types 3, 5 and 7 all
// read CRsRizMista, by nShp, nShpBod and nShpUsek, each with the alias that belongs to its column.
constexpr std::array kEntityLayers{
    SEntityLayer{0, u"CRsOrg", kNone, u"nShp", u"gOrg", u"NazOrg", u"nShp IS NOT NULL", u"Shp", 0},
    SEntityLayer{1, u"CRsBudovy", kNone, u"nShp", u"gBudovy", u"NazBudovy", u"nShp IS NOT NULL", u"Shp", 1},
    SEntityLayer{2, u"CRsSklady", kNone, u"nShp", u"gSkladu", u"NazSkladu", u"nShp IS NOT NULL", u"Shp", 2},
    SEntityLayer{3, u"CRsRizMista", kNone, u"nShp", u"gRizMista", u"NazRizMista", u"nShp IS NOT NULL", u"Shp", 3},
    SEntityLayer{4, u"CRsPracov", kNone, u"nShp", u"gPracov", u"NazPracov", u"nShp IS NOT NULL", u"Shp", 4},
    SEntityLayer{5, u"CRsRizMista", kNone, u"nShpBod", u"gRizMista", u"NazRizMista", u"nShpBod IS NOT NULL", u"ShpBod",
                 5},
    SEntityLayer{6, u"CRsOhrozeni", kNone, u"nShp", u"gOhrozeni", u"NazOhrozeni", u"nShp IS NOT NULL", u"Shp", 6},
    SEntityLayer{7, u"CRsRizMista", kNone, u"nShpUsek", u"gRizMista", u"NazRizMista", u"nShpUsek IS NOT NULL",
                 u"ShpUsek", 7},
    SEntityLayer{10, u"CRsInfraDopravny", kNone, u"nShp", u"gInfraDopravny", u"NazDopravny", u"nShp IS NOT NULL",
                 u"Shp", 10},
    SEntityLayer{11, u"CRsInfraUseky", u"CInfraUsekyList", u"nShp", u"gInfraUseku", u"IdeUseku", u"nShp IS NOT NULL",
                 u"Shp", 11},
    SEntityLayer{12, u"CRsInfraMosty", u"CInfraMostyList", u"nShp", u"gInfraMostu", u"NazMostu", u"nShp IS NOT NULL",
                 u"Shp", 12},
    SEntityLayer{13, u"CRsInfraTunely", u"CInfraTunelyList", u"nShp", u"gInfraTunelu", u"NazTunelu",
                 u"nShp IS NOT NULL", u"Shp", 13},
    SEntityLayer{14, u"CRsVlaky", u"CVlakyList", u"nShp", u"gVlaku", u"NazVlaku", u"nShp IS NOT NULL", u"Shp", 14},
    SEntityLayer{15, u"CRsInfraUseky", u"CInfraUsekyList", u"nShp", u"gInfraUseku", u"InfraTrate.IdeTrate",
                 u"nShp IS NOT NULL AND InfraTrate.nInfraTrate IS NOT NULL", u"Shp", 11},
    SEntityLayer{16, u"CRsInfraUseky", u"CInfraUsekyList", u"nShp", u"gInfraUseku", u"InfraVlecky.IdeVlecky",
                 u"nShp IS NOT NULL AND InfraVlecky.nInfraVlecky IS NOT NULL", u"Shp", 11},
    SEntityLayer{100, u"CRsShpBody", u"CShpBodyList", kNone, u"gShp", u"NazShp", u"nShp IS NOT NULL", u"Shp", 100},
    SEntityLayer{101, u"CRsShpUseky", u"CShpUsekyList", kNone, u"gShp", u"NazShp", u"nShp IS NOT NULL", u"Shp", 101},
    SEntityLayer{102, u"CRsShpPlochy", u"CShpPlochyList", kNone, u"gShp", u"NazShp", u"nShp IS NOT NULL", u"Shp", 102},
    SEntityLayer{kDataTypeDrawing, u"CRsShp", u"CShpList", kNone, u"MapZakrObj.gMapZakrObj", u"NazZakrObj",
                 u"nShp IS NOT NULL", u"Shp", kDataTypeDrawing},
};

QString Text(const char16_t* text)
{
    return QString::fromUtf16(text);
}

// A column of the table, qualified by its source name unless it names its own table.
QString Qualified(const QString& table, const char16_t* column)
{
    // With a table T, IdeUseku becomes T.IdeUseku, while InfraTrate.IdeTrate already holds a dot
    // and stays as it is.
    const QString text = Text(column);
    return text.contains(QLatin1Char('.')) ? text : table + QLatin1Char('.') + text;
}

// Whether the table has the column: a register whose rows have no map object yet has no layer.
bool HasColumn(const CZyrRecordset& rows, const QString& column)
{
    return std::ranges::any_of(rows.GetColumns(), [&column](const CZyrColumn& held) { return held.name == column; });
}

// The drawing objects hang on their map objects with their layer and its drawing, so that a
// condition may name the columns of all three.
void AttachDrawingObjects(CZyrRecordset& shapes, CZyrDatabase* database)
{
    // The layer and its drawing are marked as used before the recordset is moved into shapes,
    // which takes over its ownership.
    auto objects = std::make_unique<CRsMapZakrObj>(database);
    objects->Initialize();
    objects->m_pMapZakrVrstvy->SetUsed();
    objects->m_pMapZakrVrstvy->m_pMapZakr->SetUsed();
    shapes.AddDetail(QStringLiteral("nShp"), QStringLiteral("Shp_nShp_Mf"), std::move(objects));
}

} // namespace

// True means that the query was added or that the type has no layer here; type 8, for instance, is
// not in the table and gives true with nothing appended. False means that the open failed, that no
// row matched, or that a database error was shown.
bool CWizMapZakr::AddEntityLayer(long dataType, const QString& condition, long node, CKodTypuDatQueryCb* combo,
                                 long drawingLayer, long drawnDataType)
{
    const auto* layer = std::find_if(kEntityLayers.begin(), kEntityLayers.end(),
                                     [dataType](const SEntityLayer& row) { return row.code == dataType; });
    if (layer == kEntityLayers.end())
        return true;
    CZyrDatabase* database = ZyrAppDatabase();
    std::unique_ptr<CZyrRecordset> rows = ZyrCreateRecordsetOfClass(Text(layer->recordset), database);
    if (!rows)
        return true;
    const bool drawing = dataType == kDataTypeDrawing;
    // Checked before anything is opened, since a SELECT naming a column that the table lacks would
    // fail.
    if (!Text(layer->shpColumn).isEmpty() && !HasColumn(*rows, Text(layer->shpColumn)))
        return true;
    try {
        rows->Initialize();
        // The preparation has to come before the column texts, the filter and the open, as the
        // rendered SELECT is taken from this same recordset. Without a combo or a page for the
        // type, the recordset goes on unprepared.
        if (Text(layer->list).isEmpty()) {
            if (CWizQPage* page = combo ? combo->GetPage(dataType) : nullptr)
                page->PrepareListRecordset(rows.get());
        } else {
            // A type whose list is not in the program has no layer yet.
            const CZyrViewFactory factory = ZyrFindViewClass(Text(layer->list));
            if (!factory)
                return true;
            // The view is created only to prepare the rows and dies at the end of this block. The
            // rows are needed further on, so the list lets go of them before it is destroyed.
            std::unique_ptr<CZyrView> view(factory());
            if (auto* list = dynamic_cast<CZyrListView*>(view.get())) {
                list->SetRecordset(rows.get());
                list->AcceptRecordset(rows.get());
                list->ForgetRecordset();
            }
        }
        if (drawing)
            AttachDrawingObjects(*rows, database);
        const QString table = rows->GetSourceName();
        QString columns;
        if (!Text(layer->shpColumn).isEmpty())
            columns = table + QLatin1Char('.') + Text(layer->shpColumn) + QStringLiteral(" AS nShp,");
        columns += Qualified(table, layer->guid) + QStringLiteral(" AS gItem,");
        // A drawing's label stays bare because NazZakrObj comes from the attached drawing objects;
        // qualifying it would tie it to the map-object table.
        columns += (drawing ? Text(layer->label) : Qualified(table, layer->label)) + QStringLiteral(" AS Label,");
        columns += QStringLiteral("%1 as KodTypuDat").arg(layer->rowType);
        rows->SetMultiFetch(20, columns);
        // For type 15 on a table T this gives T.nShp IS NOT NULL AND InfraTrate.nInfraTrate IS NOT
        // NULL. Drawings test the column of MapZakrObj instead.
        QString filter = (drawing ? QStringLiteral("MapZakrObj") : table) + QLatin1Char('.') + Text(layer->filter);
        // A given condition replaces the node term rather than adding to it, so a caller that
        // passes one must limit the node itself if it wants to.
        filter += QStringLiteral(" AND ") +
                  (condition.isEmpty() ? SqlKeyTerm(table + QStringLiteral(".nUzlu"), QLatin1StringView(" = "), node)
                                       : condition);
        rows->SetFilter(filter);
        rows->SetSort(QString());
        // The open serves as a test: a layer without rows adds no query.
        if (!rows->Open() || rows->IsEOF())
            return false;
        // Only the text of the statement is kept, in the syntax of the database's kind, so the
        // recordset may be closed and destroyed afterwards.
        const QString select = rows->GetSelect().Render(database->Kind());
        rows->Close();
        const QString keyColumn = Text(layer->shpColumn).isEmpty() ? QStringLiteral("nShp") : Text(layer->shpColumn);
        // drawnDataType counts only for drawings; the other types store -1. Rows that are map
        // objects themselves use nShp as their key column.
        m_queries.emplace_back(dataType, select, columns, filter, drawingLayer, drawing ? drawnDataType : -1, keyColumn,
                               Text(layer->alias));
    } catch (const CDBException& e) {
        ZyrShowDbFailure(QStringLiteral("Vrstvu mapy se nepodařilo připravit"), e);
        return false;
    }
    return true;
}

bool CWizMapZakrZakrObj::BuildDrawingLayers(CWizMapZakr& sheet, CZyrListView* pSourceList)
{
    if (m_strDrawing.isEmpty()) {
        ZyrWarn(QStringLiteral("Pole 'Název zákresu' musí být vyplněné !'"));
        return false;
    }
    const long node = GetNodeKey();
    // The order of the tests matters: with a source list or an empty profile name the lookup is
    // skipped, and so is its message. A profile that is not found ends the build.
    if (!pSourceList && !m_strProfile.isEmpty() && !sheet.FindMapProfile(m_strProfile, node))
        return false;
    CRsMapZakrObj objects(ZyrAppDatabase());
    struct SLayer
    {
        long key;
        long type;
    };
    std::vector<SLayer> layers;
    QString scale;
    QString centreX;
    QString centreY;
    try {
        objects.Initialize();
        objects.m_pMapZakrVrstvy->SetUsed();
        objects.m_pMapZakrVrstvy->m_pMapAtrib->SetUsed();
        objects.m_pMapZakrVrstvy->m_pMapZakr->SetUsed();
        objects.SetMultiFetch(
            10, QStringLiteral("MapZakrVrstvy.nMapZakrVrstvy, KodTypuDat, KodBarvy, JeNadpis, StylPlochy, JeAnsiToOem, "
                               "FontFaceName, FontSize, FontWeight, FontItalic, FontStrikeOut, FontUnderline, "
                               "FontKodBarvy, StylUseku, StylBodu, KodBarvyHranice, RozmerBodu, RozmerCary, Mer, "
                               "StredX, StredY"));
        QString filter = SqlKeyTerm(QStringLiteral("MapZakrObj.nUzlu"), QLatin1StringView("="), node) +
                         QStringLiteral(" AND MapZakr.NazZakr = ") + SqlTextLiteral(m_strDrawing);
        // A layer asked for by name is taken whether or not it is marked as shown; without a name
        // only the layers with JeZobrazit 'A' count.
        if (!m_strLayer.isEmpty())
            filter += QStringLiteral(" AND MapZakrVrstvy.NazZakrVrstvy = ") + SqlTextLiteral(m_strLayer);
        else
            filter += QStringLiteral(" AND MapZakrVrstvy.JeZobrazit='A'");
        objects.SetFilter(filter);
        objects.SetSort(QStringLiteral(" MapZakrVrstvy.PorVrstvy"));
        if (!objects.Open())
            return false;
        const auto text = [&objects](const char* column) {
            return objects.GetFieldTextByName(QString::fromLatin1(column), true).trimmed();
        };
        for (; !objects.IsEOF(); objects.MoveNextRow()) {
            const long key = text("nMapZakrVrstvy").toLong();
            // The query returns a row per drawing object, so a layer repeats. Comparing with the
            // last key relies on the rows of a layer standing together, which the sort by
            // PorVrstvy is there for: keys 7, 7, 9 give the layers 7 and 9.
            if (layers.empty() || layers.back().key != key)
                layers.push_back({key, text("KodTypuDat").toLong()});
            // Overwritten by each row, so the last one counts. Without rows the texts stay empty
            // and the page keeps its scale and centre.
            scale = text("Mer");
            centreX = text("StredX");
            centreY = text("StredY");
        }
        objects.Close();
    } catch (const CDBException& e) {
        ZyrShowDbFailure(QStringLiteral("Vrstvy zákresu '") + m_strDrawing + QStringLiteral("' se nepodařilo načíst"),
                         e);
        return false;
    }
    // Runs after the layer recordset is closed. The results are not examined, so a layer that adds
    // no query does not keep the following ones from being added.
    for (const SLayer& layer : layers)
        sheet.AddEntityLayer(kDataTypeDrawing, QStringLiteral("MapZakrVrstvy.nMapZakrVrstvy=%1").arg(layer.key), node,
                             nullptr, layer.key, layer.type);
    // The fraction is cut off, not rounded: 5000.9 becomes 5000.
    if (!scale.isEmpty())
        m_nScale = int(scale.toDouble());
    // The centre is taken only as a pair. Each coordinate is rounded to six decimals by way of
    // text, so 14.12345678 becomes 14.123457.
    if (!centreX.isEmpty() && !centreY.isEmpty()) {
        m_dCentreX = QString::number(centreX.toDouble(), 'f', 6).toDouble();
        m_dCentreY = QString::number(centreY.toDouble(), 'f', 6).toDouble();
    }
    // Reached only when the layers were read, so a failed build leaves the remembered profile name
    // alone.
    CWizMapZakr::SaveLastProfileName(m_strProfile);
    return true;
}
