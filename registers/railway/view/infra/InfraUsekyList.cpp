/*
 * Shows line sections in two lists: one in its own window with search and report, and one embedded
 * in another form over a recordset that the form supplies. Both prepare their records through the
 * same join, which puts in use the lookups for the end points, line, siding and map object. They
 * differ in sort order and in which column groups they add, and so the columns are kept in small
 * arrays that each list puts together in its own order.
 */
#include "registers/railway/view/infra/InfraUsekyList.h"

#include "framework/ui/lists/ZyrListViewCol.h"
#include "mapengine/objects/RsShp.h"
#include "mapengine/view/MapEngineCaptionIds.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelCommandIds.h"
#include "registers/organisations/view/OrganisationsCaptionIds.h"
#include "registers/railway/infra/RsInfraDopravny.h"
#include "registers/railway/infra/RsInfraTrate.h"
#include "registers/railway/infra/RsInfraVlecky.h"
#include "registers/railway/view/RailwayCaptionIds.h"
#include "registers/railway/view/RailwayTemplateIds.h"
#include "registers/railway/view/infra/InfraShowInMap.h"

namespace {

// This is the same value as CInfraUsekyForm::kMapDataUseky, with which the section form shows its
// map object. The two have to change together, or list and form would ask the map for different
// kinds.
constexpr long kMapKindSection = 11;

// The prefixes are the source names given in JoinShown, not table names; renaming one there breaks
// the column here.
constexpr CZyrColumnDecl kEndColumns[] = {
    {.column = "DopravnyZ.NazDopravny", .captionId = kCapNazDopravnyZ, .align = kColumnLeft, .width = 120},
    {.column = "DopravnyDo.NazDopravny", .captionId = kCapNazDopravnyDo, .align = kColumnLeft, .width = 120},
};

constexpr CZyrColumnDecl kNumberColumn[] = {
    {.column = "IdeUseku", .captionId = kCapIdeUseku, .align = kColumnLeft, .width = 70},
};

constexpr CZyrColumnDecl kOrderColumn[] = {
    {.column = "PorUseku", .captionId = kCapPorUseku, .align = kColumnCentre, .width = 50},
};

constexpr CZyrColumnDecl kSizeColumns[] = {
    {.column = "DelkaUseku", .captionId = kCapDelkaUseku, .align = kColumnRight, .width = 60},
    {.column = "KodGvd", .captionId = kCapKodGvd, .align = kColumnLeft, .width = 40},
    {.column = "MnoKoleji", .captionId = kCapMnoKoleji, .align = kColumnRight, .width = 70},
};

// The line and siding numbers come from joined lookups and are added only by the window list,
// where sections of different lines stand together.
constexpr CZyrColumnDecl kOwnerColumns[] = {
    {.column = "IdeTrate", .captionId = kCapIdeTrate, .align = kColumnLeft, .width = 70},
    {.column = "IdeVlecky", .captionId = kCapIdeVlecky, .align = kColumnLeft, .width = 70},
};

constexpr CZyrColumnDecl kNoteColumn[] = {
    {.column = "InfraUseky.Pozn", .captionId = kCapPoznamka, .align = kColumnLeft, .width = 200},
};

// Only the window list adds the closure columns; the embedded list goes without them.
constexpr CZyrColumnDecl kClosureColumns[] = {
    {.column = "InfraUseky.JeZakaz", .captionId = kCapJeZakaz, .align = kColumnCentre, .width = 80},
    {.column = "InfraUseky.JeZakazZrusen", .captionId = kCapJeZakazZrusen, .align = kColumnCentre, .width = 80},
};

// The map columns need the map object's lookup in use, while the audit columns are qualified
// because joined tables may carry the same names.
constexpr CZyrColumnDecl kMapAndAuditColumns[] = {
    {.column = "JeXY", .captionId = kCapJeXY, .align = kColumnCentre, .width = 80},
    {.column = "IdeShp", .captionId = kCapIdeShp, .align = kColumnLeft, .width = 100},
    {.column = "NazShp", .captionId = kCapNazShpBod, .align = kColumnLeft, .width = 200},
    {.column = "InfraUseky.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
    {.column = "InfraUseky.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .align = kColumnLeft, .width = 120},
};

// Both end points under names of their own, the line, the siding and the map object.
void JoinShown(CRsInfraUseky& sections, const QString& sort)
{
    sections.Initialize();
    sections.m_pDopravnyZ->Initialize();
    sections.m_pDopravnyZ->SetUsed();
    // The two ends bring the same column names into one query, and only these source names tell
    // them apart.
    sections.m_pDopravnyZ->SetSourceName(QStringLiteral("DopravnyZ"));
    sections.m_pDopravnyDo->Initialize();
    sections.m_pDopravnyDo->SetUsed();
    sections.m_pDopravnyDo->SetSourceName(QStringLiteral("DopravnyDo"));
    // The element type is spelled out because the three pointers have different types and no
    // common one could be deduced from them.
    for (CZyrRecordset* lookup : std::initializer_list<CZyrRecordset*>{
             sections.m_pInfraTrate.get(), sections.m_pInfraVlecky.get(), sections.m_pShp.get()}) {
        lookup->Initialize();
        lookup->SetUsed();
    }
    sections.SetOrderBy(sort);
}

} // namespace

CInfraUsekyList::CInfraUsekyList()
{
    SetNewTemplateId(kTplInfraUsekyFormAdd);
    SetDetailTemplateId(kTplInfraUsekyForm);
    SetSearchTemplateId(kQryInfraUseky);
    SetReportTemplateId(kRptInfraUsekyReport);
}

bool CInfraUsekyList::AcceptRecord(CRsInfraUseky& sections)
{
    // The window list mixes sections of many lines, so it sorts by section number; the order on
    // the line would mean little across lines.
    JoinShown(sections, QStringLiteral("IdeUseku"));
    return true;
}

void CInfraUsekyList::DefineColumns()
{
    // The base columns come first here. The embedded list leaves this call out.
    CEntityList::DefineColumns();
    AddColumns(kNumberColumn);
    AddColumns(kEndColumns);
    AddColumns(kSizeColumns);
    AddColumns(kOwnerColumns);
    AddColumns(kOrderColumn);
    AddColumns(kNoteColumn);
    AddColumns(kClosureColumns);
    AddColumns(kMapAndAuditColumns);
}

bool CInfraUsekyList::OnCommand(int nId, qintptr argument)
{
    if (nId != kCmdShowInMap)
        return CEntityList::OnCommand(nId, argument);
    // A section carries a map object itself, so the helper looks it up from the current row's key.
    // The text given is for a row without an object; the helper adds its own text for an object
    // without coordinates.
    QelShowInfraInMap<CRsInfraUseky>(*this, kMapKindSection, QStringLiteral("InfraUseky"),
                                     QStringLiteral("U traťového úseku nebyl zadán název mapového objektu!"));
    return true;
}

bool CInfraUsekyList::OnUpdateCommand(CZyrCmdUI& cmdUI)
{
    if (cmdUI.m_nID != kCmdShowInMap)
        return CEntityList::OnUpdateCommand(cmdUI);
    QelEnableInfraShowInMap(*this, cmdUI);
    return true;
}

// The recordset belongs to the form that embeds the list, for example the sections attached to a
// line. The new and detail templates are set so that the form's buttons can send this list their
// commands; it sets no search or report template.
CInfraUsekyListCtrl::CInfraUsekyListCtrl(CZyrRecordset* pSet) : CEntityList(pSet)
{
    SetNewTemplateId(kTplInfraUsekyFormAdd);
    SetDetailTemplateId(kTplInfraUsekyForm);
}

bool CInfraUsekyListCtrl::AcceptRecord(CRsInfraUseky& sections)
{
    // Sections follow their order on the line, and the number settles ties: two sections with
    // order 3 and numbers 101 and 102 appear as 101, then 102.
    JoinShown(sections, QStringLiteral("PorUseku, IdeUseku"));
    return true;
}

void CInfraUsekyListCtrl::DefineColumns()
{
    // Inside a form the sections are the form's, whatever the node scope: no node column.
    AddColumns(kOrderColumn);
    // The line, siding and closure columns are left out here, although JoinShown still joins the
    // line and the siding.
    AddColumns(kEndColumns);
    AddColumns(kNumberColumn);
    AddColumns(kSizeColumns);
    AddColumns(kNoteColumn);
    AddColumns(kMapAndAuditColumns);
}
