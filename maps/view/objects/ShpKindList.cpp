/*
 * Sets up the lists of point, segment and area map objects and adds the show-in-map command to
 * what the code-list base offers. Each constructor passes its columns, form, report and search ids
 * to the shared base along with a map kind, which stays in m_nMapKind until the command is run. An
 * accepted recordset has its group marked as used, and the point list also loads coordinates.
 * Commands other than show-in-map go on to the base class.
 */
#include "maps/view/objects/ShpKindList.h"

#include "framework/ui/docview/ZyrCommandTarget.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "mapengine/objects/RsShpSkup.h"
#include "mapengine/view/objectfields/ShowInMap.h"
#include "maps/view/MapsCaptionIds.h"
#include "maps/view/MapsTemplateIds.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "risk/view/RiskCaptionIds.h"

namespace {

// The map-object kinds of the show-in-map command.
constexpr long kShowPoints = 100;
constexpr long kShowSegments = 101;
constexpr long kShowAreas = 102;

// Shared by the segment and area lists only; the point list sets 300 and 200 itself, so a change
// here does not reach it.
constexpr int kNameWidth = 400;
constexpr int kNoteWidth = 800;

// The segments and areas: the same columns under the name of their kind.
std::vector<CZyrColumnDecl> LineAreaColumns(int nNameCaption)
{
    // Only the caption of NazShp depends on the caller: kCapNazShpUseku for segments,
    // kCapNazShpPlochy for areas.
    return {
        {.column = "JeXY", .captionId = kCapJeXY, .align = kColumnCentre, .width = 80},
        {.column = "IdeShp", .captionId = kCapIdeShp, .align = kColumnLeft, .width = 100},
        {.column = "NazShp", .captionId = nNameCaption, .align = kColumnLeft, .width = kNameWidth},
        {.column = "Vyska", .captionId = kCapVyska, .align = kColumnCentre, .width = 100},
        {.column = "NazShpSkup", .captionId = kCapNazShpSkup, .align = kColumnLeft, .width = 200},
        {.column = "Shp.Pozn", .captionId = kCapPoznamka, .align = kColumnLeft, .width = kNoteWidth},
    };
}

} // namespace

CShpKindList::CShpKindList(const CDecl& decl, long nMapKind) : CCodeListList(decl), m_nMapKind(nMapKind) {}

bool CShpKindList::AcceptRecordset(CZyrRecordset* pSet)
{
    // The base decides first, so a recordset it refuses is left without the group mark.
    if (!CCodeListList::AcceptRecordset(pSet))
        return false;
    // The NazShpSkup column takes its text from the group, hence the mark. A set of another type,
    // or one with no group object, is still accepted, just unmarked.
    if (auto* objects = dynamic_cast<CRsShp*>(pSet); objects && objects->m_pShpSkup)
        objects->m_pShpSkup->SetUsed();
    return true;
}

bool CShpKindList::OnCommand(int nId, qintptr argument)
{
    if (nId != kCmdShowInMap)
        return CCodeListList::OnCommand(nId, argument);
    // The row's key is the map object; its position is the map window's concern.
    QelShowListInMap(
        *this, [](long key) { return std::optional<SQelRowMapObject>({.nShp = key, .hasCoordinates = true}); },
        m_nMapKind, QStringLiteral("Shp"), QString(), QString(), true);
    // The command counts as handled whatever the map call did, so the base does not get it as
    // well.
    return true;
}

bool CShpKindList::OnUpdateCommand(CZyrCmdUI& cmdUI)
{
    if (cmdUI.m_nID != kCmdShowInMap)
        return CCodeListList::OnUpdateCommand(cmdUI);
    // Needs a current row with a stored key: key 15 enables the command, key 0 greys it.
    cmdUI.Enable(GetCurrentKey() > 0);
    return true;
}

CShpBodyList::CShpBodyList()
    : CEntityList(
          {
              .columns =
                  {
                      {.column = "JeXY", .captionId = kCapJeXY, .align = kColumnCentre, .width = 80},
                      {.column = "IdeShp", .captionId = kCapIdeShp, .align = kColumnLeft, .width = 100},
                      {.column = "NazShp", .captionId = kCapNazShpBod, .align = kColumnLeft, .width = 300},
                      {.column = "NazShpSkup", .captionId = kCapNazShpSkup, .align = kColumnLeft, .width = 200},
                      {.column = "Shp.Pozn", .captionId = kCapPoznamka, .align = kColumnLeft, .width = 200},
                      {.column = "varX",
                       .captionId = kCapSouradniceX,
                       .align = kColumnRight,
                       .width = 120,
                       .computed = true},
                      {.column = "varY",
                       .captionId = kCapSouradniceY,
                       .align = kColumnRight,
                       .width = 120,
                       .computed = true},
                      {.column = "varGps", .captionId = kCapGps, .align = kColumnLeft, .width = 220, .computed = true},
                      {.column = "Vyska", .captionId = kCapVyska, .align = kColumnCentre, .width = 100},
                  },
              .auditTable = "Shp",
              .reportId = kRptShpBodyReport,
              .detailId = kTplShpForm,
              .newId = kTplShpFormAdd,
              .searchId = kQryMapShpBody,
          },
          kShowPoints)
{
}

// The columns varX, varY and varGps are declared as computed, and this call has the set load the
// coordinates behind them. The group mark is made in AcceptRecordset of the base, so it is not
// repeated here.
bool CShpBodyList::AcceptRecord(CRsShpBody& points)
{
    points.LoadCoordinates();
    return true;
}

// Opens the same two forms as the points and audits the same table; the report, search, name
// caption and map kind are its own.
CShpUsekyList::CShpUsekyList()
    : CEntityList(
          {
              .columns = LineAreaColumns(kCapNazShpUseku),
              .auditTable = "Shp",
              .reportId = kRptShpUsekyReport,
              .detailId = kTplShpForm,
              .newId = kTplShpFormAdd,
              .searchId = kQryMapShpUseky,
          },
          kShowSegments)
{
}

CShpPlochyList::CShpPlochyList()
    : CEntityList(
          {
              .columns = LineAreaColumns(kCapNazShpPlochy),
              .auditTable = "Shp",
              .reportId = kRptShpPlochyReport,
              .detailId = kTplShpForm,
              .newId = kTplShpFormAdd,
              .searchId = kQryMapShpPlochy,
          },
          kShowAreas)
{
}
