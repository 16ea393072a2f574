/*
 * Lists traffic points, in a general form and in a form for the points of lines. AcceptRecord
 * prepares the recordset with its joins, and DefineColumns then names columns that rely on those
 * joins. The list for lines reuses both, adds the sections on either side of a point, and replaces
 * just the closure columns through a virtual method. It also passes over the map command of the
 * general list.
 */
#include "registers/railway/view/infra/InfraDopravnyList.h"

#include "framework/ui/lists/ZyrListViewCol.h"
#include "mapengine/objects/RsShp.h"
#include "mapengine/view/MapEngineCaptionIds.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelCommandIds.h"
#include "registers/organisations/view/OrganisationsCaptionIds.h"
#include "registers/railway/infra/RsInfraTrate.h"
#include "registers/railway/infra/RsInfraUseky.h"
#include "registers/railway/view/RailwayCaptionIds.h"
#include "registers/railway/view/RailwayTemplateIds.h"
#include "registers/railway/view/infra/InfraDopravnyColumns.h"
#include "registers/railway/view/infra/InfraShowInMap.h"

namespace {

// Has the same value as kMapDataDopravny in CInfraDopravnyForm, which is passed for the same table
// InfraDopravny. The two have to change together.
constexpr long kMapKindPoint = 10;

constexpr CZyrColumnDecl kNoteColumn[] = {
    {.column = "InfraDopravny.Pozn", .captionId = kCapPoznamka, .align = kColumnLeft, .width = 100},
};

constexpr CZyrColumnDecl kClosureColumns[] = {
    {.column = "JeZakaz", .captionId = kCapJeZakaz, .align = kColumnCentre, .width = 80},
    {.column = "JeZakazZrusen", .captionId = kCapJeZakazZrusen, .align = kColumnCentre, .width = 80},
};

constexpr CZyrColumnDecl kQualifiedClosureColumns[] = {
    {.column = "InfraDopravny.JeZakaz", .captionId = kCapJeZakaz, .align = kColumnCentre, .width = 80},
    {.column = "InfraDopravny.JeZakazZrusen", .captionId = kCapJeZakazZrusen, .align = kColumnCentre, .width = 80},
};

constexpr CZyrColumnDecl kMapAndAuditColumns[] = {
    {.column = "JeXY", .captionId = kCapJeXY, .align = kColumnCentre, .width = 80},
    {.column = "IdeShp", .captionId = kCapIdeShp, .align = kColumnLeft, .width = 100},
    {.column = "NazShp", .captionId = kCapNazShpBod, .align = kColumnLeft, .width = 200},
    {.column = "InfraDopravny.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
    {.column = "InfraDopravny.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .align = kColumnLeft, .width = 120},
};

// The sections whose column names the point, with their lines, as a detail that adds no columns
// of its own to the select list.
void AttachSections(CRsInfraDopravny& points, const QString& end)
{
    // The suffix builds every name: "Z" gives the relation InfraUseky_nInfraDopravnyZ_Mf, the key
    // nInfraDopravnyZ and the source names InfraUsekyZ and InfraTrateZ.
    const QString relation = QStringLiteral("InfraUseky_nInfraDopravny") + end + QStringLiteral("_Mf");
    // A reload runs here again on the same recordset: the sections are attached once.
    if (points.FindDetail(relation))
        return;
    auto* sections = points.AddDetailEx(QStringLiteral("nInfraDopravny"), QStringLiteral("nInfraDopravny") + end,
                                        relation, std::make_unique<CRsInfraUseky>());
    // Both ends join the same tables, so each needs source names of its own; with equal names a
    // condition could not tell the starting section from the ending one.
    sections->SetSourceName(QStringLiteral("InfraUseky") + end);
    sections->Initialize();
    sections->m_pInfraTrate->SetUsed();
    sections->m_pInfraTrate->Initialize();
    sections->m_pInfraTrate->SetSourceName(QStringLiteral("InfraTrate") + end);
}

} // namespace

CInfraDopravnyList::CInfraDopravnyList()
{
    SetNewTemplateId(kTplInfraDopravnyFormAdd);
    SetDetailTemplateId(kTplInfraDopravnyForm);
    SetSearchTemplateId(kQryInfraDopravny);
    SetReportTemplateId(kRptInfraDopravnyReport);
}

bool CInfraDopravnyList::AcceptRecord(CRsInfraDopravny& points)
{
    // The map object is joined for the columns IdeShp and NazShp in kMapAndAuditColumns.
    points.Initialize();
    points.m_pShp->SetUsed();
    points.m_pShp->Initialize();
    return true;
}

void CInfraDopravnyList::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kDopravnyNameColumns);
    AddColumns(kNoteColumn);
    AddColumns(kDopravnyKvalifColumn);
    AddColumns(kDopravnyKindColumns);
    // A virtual call in the middle of the sequence lets a derived list change these two columns
    // and keep the position and all other columns.
    DefineClosureColumns();
    AddColumns(kMapAndAuditColumns);
}

void CInfraDopravnyList::DefineClosureColumns()
{
    AddColumns(kClosureColumns);
}

bool CInfraDopravnyList::OnCommand(int nId, qintptr argument)
{
    if (nId != kCmdShowInMap)
        return CEntityList::OnCommand(nId, argument);
    // The last text is the message for a point that has no map object name.
    QelShowInfraInMap<CRsInfraDopravny>(*this, kMapKindPoint, QStringLiteral("InfraDopravny"),
                                        QStringLiteral("U dopravny nebyl zadán název mapového objektu!"));
    return true;
}

bool CInfraDopravnyList::OnUpdateCommand(CZyrCmdUI& cmdUI)
{
    if (cmdUI.m_nID != kCmdShowInMap)
        return CEntityList::OnUpdateCommand(cmdUI);
    QelEnableInfraShowInMap(*this, cmdUI);
    return true;
}

CInfraDopravnyTrateList::CInfraDopravnyTrateList()
{
    // Runs after the base constructor and so replaces its search template with 0; the other three
    // templates stay.
    SetSearchTemplateId(0);
}

bool CInfraDopravnyTrateList::AcceptRecord(CRsInfraDopravny& points)
{
    // DISTINCT compares whole rows, which is why the sections must add no columns: a point on
    // three sections would otherwise come back three times.
    CInfraDopravnyList::AcceptRecord(points);
    // A point met through several sections is listed once.
    points.SetSelectPrefix(QStringLiteral("DISTINCT"));
    AttachSections(points, QStringLiteral("Z"));
    AttachSections(points, QStringLiteral("Do"));
    points.SetOrderBy(QStringLiteral("NazDopravny"));
    return true;
}

// The traffic points of lines have no map command of their own.
bool CInfraDopravnyTrateList::OnCommand(int nId, qintptr argument)
{
    // Calls CEntityList directly, past CInfraDopravnyList, so kCmdShowInMap gets no special
    // treatment here. OnUpdateCommand does the same, which keeps the state of the command in step
    // with its handling.
    return CEntityList::OnCommand(nId, argument);
}

bool CInfraDopravnyTrateList::OnUpdateCommand(CZyrCmdUI& cmdUI)
{
    return CEntityList::OnUpdateCommand(cmdUI);
}

void CInfraDopravnyTrateList::DefineClosureColumns()
{
    AddColumns(kQualifiedClosureColumns);
}
