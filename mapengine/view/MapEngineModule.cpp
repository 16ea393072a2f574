/*
 * Enters the map engine into the application's registries in one call: its tables, command texts,
 * two view classes, frames and a shutdown hook. The work is done once per run, because a
 * registrant named "mapengine" guards the entry and a repeated call leaves before it registers
 * anything.
 */
#include "mapengine/view/MapEngineModule.h"

#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/util/ZyrRegistrant.h"
#include "framework/util/ZyrShutdownHooks.h"
#include "mapengine/MapEngineTables.h"
#include "mapengine/shapefiles/MapShpDataCache.h"
#include "mapengine/view/MapEngineFrames.h"
#include "mapengine/view/mapwindow/ZuvMapView.h"
#include "mapengine/view/mapwindow/ZyrMapView.h"
#include "mapengine/view/mapwindow/ZyrMapViewIds.h"
#include "product/core/ZyrClassRegistry.h"

namespace {

// Each text twice, as the status-bar prompt and the tool tip.
constexpr SZyrStringRow kStrings[] = {
    {.nId = kCmdMapBasic, .text = "Základní mapový režim\nZákladní mapový režim"},
    {.nId = kCmdMapZoomRect, .text = "Zvětšování pomocí výběru\nZvětšování pomocí výběru"},
    {.nId = kCmdMapZoomIn, .text = "Zvětšování\nZvětšování"},
    {.nId = kCmdMapZoomOut, .text = "Zmenšování\nZmenšování"},
    {.nId = kCmdMapFullExtent, .text = "Maximální zmenšení\nMaximální zmenšení"},
    {.nId = kCmdMapStepLeft, .text = "Posun vlevo\nPosun vlevo"},
    {.nId = kCmdMapStepRight, .text = "Posun vpravo\nPosun vpravo"},
    {.nId = kCmdMapStepUp, .text = "Posun nahoru\nPosun nahoru"},
    {.nId = kCmdMapStepDown, .text = "Posun dolů\nPosun dolů"},
    {.nId = kCmdMapPageLeft, .text = "Posun vlevo o stránku\nPosun vlevo o stránku"},
    {.nId = kCmdMapPageRight, .text = "Posun vpravo o stránku\nPosun vpravo o stránku"},
    {.nId = kCmdMapPageUp, .text = "Posun nahoru o stránku\nPosun nahoru o stránku"},
    {.nId = kCmdMapPageDown, .text = "Posun dolů o stránku\nPosun dolů o stránku"},
    {.nId = kCmdMapAddFile, .text = "Přidá mapový soubor\nPřidá mapový soubor"},
    {.nId = kCmdMapQuery, .text = "Dotaz na objekt\nDotaz na objekt"},
    {.nId = kCmdMapInsertPoint, .text = "Vložit mapový bod\nVložit mapový bod"},
    {.nId = kCmdMapInsertSegment, .text = "Vložit mapový úsek\nVložit mapový úsek"},
    {.nId = kCmdMapInsertArea, .text = "Vložit mapovou nepravidelnou plochu\nVložit mapovou nepravidelnou plochu"},
    {.nId = kCmdMapInsertEllipse, .text = "Vložit mapovou elipsovou plochu\nVložit mapovou elipsovou plochu"},
};

} // namespace

// Takes no arguments and reports nothing back; its effect lies wholly in the registries it fills.
void QelRegisterMapEngineView()
{
    // The name is the key by which a second call is recognised, so it has to stay unique among
    // registrants. The check stands before the first registration; moved lower, a repeated call
    // would enter the tables or texts twice.
    const CZyrRegistrant registrant(QStringLiteral("mapengine"));
    if (registrant.IsRepeated())
        return;
    QelRegisterMapEngineTables();
    // kStrings has static storage and lives as long as the program, so it stays valid however long
    // the string table refers to it.
    ZyrAddStringTable(kStrings);
    ZYR_REGISTER_VIEW_CLASS(CZyrMapView);
    ZYR_REGISTER_VIEW_CLASS(CZuvMapView);
    QelRegisterMapEngineFrames();
    // The shapes the map layers shared for the run go with the last map window.
    ZyrRegisterShutdownHook(QStringLiteral("FreeShpDataCache"), &FreeShpDataCache);
}
