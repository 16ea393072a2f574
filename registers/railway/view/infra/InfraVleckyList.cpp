/*
 * Lists sidings with their owner and user, and in the pictures overview repeats a siding for each
 * of its pictures. The overview kind, set by the derived list's constructor, steers both
 * AcceptRecord, which attaches the pictures, and DefineColumns, which shows them, so the two must
 * stay in step. Showing on the map is passed to the sections' helper, as a siding has no map
 * object of its own.
 */
#include "registers/railway/view/infra/InfraVleckyList.h"

#include "codelists/RsObr.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/entity/QelEntityCaptionIds.h"
#include "registers/organisations/RsOrg.h"
#include "registers/railway/infra/RsInfraVleckyObr.h"
#include "registers/railway/view/RailwayCaptionIds.h"
#include "registers/railway/view/RailwayTemplateIds.h"
#include "registers/railway/view/infra/InfraShowInMap.h"
#include "registers/railway/view/infra/InfraUsekyShowInMap.h"

namespace {

// The prefixes OrgMaj and OrgUziv must match the source names set in AcceptRecord. The update
// columns carry their table's name because the picture rows have columns of the same name.
constexpr CZyrColumnDecl kColumns[] = {
    {.column = "IdeVlecky", .captionId = kCapIdeVlecky, .align = kColumnLeft, .width = 100},
    {.column = "NazVlecky", .captionId = kCapNazVlecky, .align = kColumnLeft, .width = 300},
    {.column = "OrgMaj.NazOrg", .captionId = kCapOrgMaj, .align = kColumnLeft, .width = 300},
    {.column = "OrgUziv.NazOrg", .captionId = kCapOrgUziv, .align = kColumnLeft, .width = 300},
    {.column = "Pozn", .captionId = kCapPoznamka, .align = kColumnLeft, .width = 300},
    {.column = "InfraVlecky.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
    {.column = "InfraVlecky.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .align = kColumnLeft, .width = 120},
};

// The column holds the key of the description; the content kind makes the list show the document's
// text instead.
constexpr CZyrColumnDecl kDescriptionColumns[] = {
    {.column = "InfraVlecky.nDocPopis",
     .captionId = kCapPopis,
     .align = kColumnLeft,
     .width = 450,
     .content = EZyrColumnContent::DocumentText},
};

// These read sources that AcceptRecord attaches for the pictures overview only, so they must not
// be added to the plain list.
constexpr CZyrColumnDecl kPictureColumns[] = {
    {.column = "Obr.NazObr", .captionId = kCapNazObr, .align = kColumnLeft, .width = 500},
    {.column = "Obr.IdeObr", .captionId = kCapIdeObr, .align = kColumnLeft, .width = 100},
    {.column = "InfraVleckyObr.PorInfraVleckyObr",
     .captionId = kCapPorInfraVleckyObr,
     .align = kColumnLeft,
     .width = 100},
    {.column = "InfraVleckyObr.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
    {.column = "InfraVleckyObr.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .align = kColumnLeft, .width = 120},
    {.column = "InfraVleckyObr.nObr",
     .captionId = kCapNObr,
     .align = kColumnLeft,
     .width = 450,
     .content = EZyrColumnContent::Picture},
};

} // namespace

// Runs before the derived constructor sets the overview kind, so nothing here can depend on it.
CInfraVleckyList::CInfraVleckyList()
{
    SetNewTemplateId(kTplInfraVleckyFormAdd);
    SetDetailTemplateId(kTplInfraVleckyForm);
    SetSearchTemplateId(kQryInfraVlecky);
    SetReportTemplateId(kRptInfraVleckyReport);
}

bool CInfraVleckyList::AcceptRecord(CRsInfraVlecky& sidings)
{
    sidings.Initialize();
    sidings.m_pOrgMaj->SetUsed();
    // Both joins are organisations, and distinct source names keep their columns apart.
    sidings.m_pOrgMaj->SetSourceName(QStringLiteral("OrgMaj"));
    sidings.m_pOrgUziv->SetUsed();
    sidings.m_pOrgUziv->SetSourceName(QStringLiteral("OrgUziv"));
    // The plain list needs no pictures and leaves the order unset here.
    if (m_nOverviewKind != kPicturesOverview)
        return true;
    const QString relation = QStringLiteral("InfraVleckyObr_nInfraVlecky_Mf");
    // A reload runs here again on the same recordset: the pictures are attached once.
    if (!sidings.FindDetail(relation)) {
        // The sidings take over the picture recordset; the pointer is only borrowed to prepare it.
        auto* pictures = sidings.AddDetail(QStringLiteral("nInfraVlecky"), relation,
                                           std::make_unique<CRsInfraVleckyObr>(sidings.GetDatabase()));
        pictures->Initialize();
        pictures->m_pObr->SetUsed();
    }
    // Set on every run, outside the block above. The picture order comes last, so a siding's
    // pictures 1, 2 and 3 follow each other within its name.
    sidings.SetOrderBy(QStringLiteral("InfraVlecky.nUzlu, InfraVlecky.NazVlecky, InfraVleckyObr.PorInfraVleckyObr"));
    return true;
}

void CInfraVleckyList::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kColumns);
    // Without the full column set the pictures overview still has a row per picture, so a siding
    // with three pictures appears as three rows with the same siding data.
    if (!GetExtraColumnsFlag())
        return;
    AddColumns(kDescriptionColumns);
    if (m_nOverviewKind == kPicturesOverview)
        AddColumns(kPictureColumns);
}

bool CInfraVleckyList::OnCommand(int nId, qintptr argument)
{
    if (nId != kCmdShowInMap)
        return CEntityList::OnCommand(nId, argument);
    // The constant selects the siding's key column in the sections, along with the matching map
    // kind and warnings.
    QelShowInfraUsekyInMap(*this, kQelSectionsOfSiding);
    return true;
}

// Covers the same command as OnCommand, so a command added there needs its state decided here as
// well.
bool CInfraVleckyList::OnUpdateCommand(CZyrCmdUI& cmdUI)
{
    if (cmdUI.m_nID != kCmdShowInMap)
        return CEntityList::OnUpdateCommand(cmdUI);
    QelEnableInfraShowInMap(*this, cmdUI);
    return true;
}
