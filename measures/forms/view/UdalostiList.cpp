/*
 * Lists solutions of either simulated or real events and opens the templates that work on the
 * chosen one. AcceptRecord reads the kind from the recordset's class, and the flag it stores later
 * picks the report and the template of a command. It also joins the event and plan rows to the
 * solutions. A toolbar command runs from OnCommand through OpenDocument, which sets the event
 * context before the base class opens the template.
 */
#include "measures/forms/view/UdalostiList.h"

#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/docview/ZyrCommandTarget.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "measures/RsAnVystPrj.h"
#include "measures/RsOpa.h"
#include "measures/RsUdal.h"
#include "measures/forms/view/EventContext.h"
#include "measures/view/MeasuresCaptionIds.h"
#include "measures/view/MeasuresCommandIds.h"
#include "measures/view/MeasuresTemplateIds.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelEntityCaptionIds.h"
#include "product/entity/QelParamCreate.h"
#include "product/entity/bases/BaseForm.h"
#include "registers/organisations/RsOrg.h"
#include "registers/processors/RsRes.h"

namespace {

constexpr CZyrColumnDecl kSolverColumns[] = {
    {.column = "Org.NazOrg", .captionId = kCapNazOrgRes, .width = 100},
    {.column = "Res.NazRes", .captionId = kCapNazRes, .width = 100},
};

constexpr CZyrColumnDecl kSolutionColumns[] = {
    {.column = "IdeAnPrj", .captionId = kCapIdeUdalosti, .width = 120},
    {.column = "NazAnPrj", .captionId = kCapNazUdalosti, .width = 350},
    {.column = "PoznAnPrj", .captionId = kCapPoznAnPrjHlv, .width = 150},
    {.column = "DatZac", .captionId = kCapDatumZacatku, .width = 120},
    {.column = "varTrvKonZacPrv", .captionId = kCapTrvani, .width = 100, .computed = true},
    {.column = "IdeEvidUdal", .captionId = kCapIdeEvidUdal, .width = 120},
    {.column = "NazEvidUdal", .captionId = kCapNazEvidUdal, .width = 240},
};

constexpr CZyrColumnDecl kAutoUpdateColumn = {
    .column = "JeAutAkt", .captionId = kCapJeAutAkt, .align = kColumnCentre, .width = 130};
constexpr CZyrColumnDecl kLastUpdateColumn = {.column = "DatPoslAkt", .captionId = kCapDatPoslAkt, .width = 120};

// The remote transfer of tasks, in the editions that activate plans.
constexpr CZyrColumnDecl kTransferColumns[] = {
    {.column = "JePrenUkol", .captionId = kCapJePrenUkol, .align = kColumnCentre, .width = 120},
    {.column = "varCasUkolMax", .captionId = kCapCasUkolMax, .width = 150, .computed = true},
};

constexpr CZyrColumnDecl kAuditColumns[] = {
    {.column = "AnPrj.w_datupd", .captionId = CBaseList::kCapDatUpd, .width = 120},
    {.column = "AnPrj.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .width = 120},
};

// What the computed columns read, fetched but not shown.
constexpr const char* kHiddenColumns[] = {"CasUkolMax", "CasZacPrv", "CasKonPrv"};

// The commands of the frame's toolbar, each with the template it opens for the chosen solution.
struct SEventCommand
{
    int command;
    int simulated;
    int real;
};

// Only kCmdShowSolution differs between the two kinds. The other rows repeat their template so
// that OnCommand can choose by the flag without a special case.
constexpr SEventCommand kCommands[] = {
    {kCmdShowState, kTplUdalForm, kTplUdalForm},
    {kCmdShowDocument, kTplKpObjTreeRes, kTplKpObjTreeRes},
    {kCmdShowSolution, kTplOpaUdalSimTree, kTplOpaUdalSkuTree},
    {kCmdShowStockRecords, kTplEvidUdalForm, kTplEvidUdalForm},
};

// Null means the command is not in the table, and both command handlers then pass it to the base
// class. A new row in kCommands is therefore routed and enabled with no further code.
const SEventCommand* FindCommand(int nId)
{
    for (const SEventCommand& command : kCommands) {
        if (command.command == nId)
            return &command;
    }
    return nullptr;
}

} // namespace

CUdalostiList::CUdalostiList()
{
    SetNewTemplateId(kCmdInsertEvent);
    SetDetailTemplateId(kTplMimUdalForm);
    // Until the recordset tells the kind of events.
    SetSearchTemplateId(kQryMuRes);
}

void CUdalostiList::SelectReportTemplate()
{
    // Until AcceptRecord has run, the flag is false and the simulated report is chosen.
    SetReportTemplateId(m_bRealEvents ? kRptUdalostiSkutResReport : kRptUdalostiSimulResReport);
}

bool CUdalostiList::AcceptRecord(CRsOpaKp& solutions)
{
    // The solutions are of simulated or of real events, never of both.
    if (!dynamic_cast<CRsOpaUdalSim*>(&solutions) && !dynamic_cast<CRsOpaUdalSku*>(&solutions))
        return false;
    // The check above leaves just two classes, so a recordset that is not CRsOpaUdalSku is a
    // simulated one.
    m_bRealEvents = dynamic_cast<CRsOpaUdalSku*>(&solutions) != nullptr;
    SetSearchTemplateId(m_bRealEvents ? kQryMuResSkut : kQryMuResSimul);
    solutions.Initialize();
    // CurRes 12 adds a filter ending in ".nRes = 12"; with 0, a negative or an unset key no solver
    // filter is added here.
    if (const long solver = GetContext().CurRes; solver > 0 && ZyrIsSetKey(solver))
        solutions.AddFilter(solutions.GetSourceName() + QStringLiteral(".nRes = ") + QString::number(solver));
    // These marks must be set before RemoveUnusedLookups at the end, as the solver columns read
    // from Res and Org.
    solutions.m_pRes->SetUsed();
    solutions.m_pRes->m_pOrg->SetUsed();
    // The solutions take over the new recordset through the unique_ptr, so the returned pointer is
    // only borrowed and must not be deleted here.
    auto* event = solutions.AddDetail(QStringLiteral("nAnPrj"), QStringLiteral("Udal_nAnPrj_Mf"),
                                      std::make_unique<CRsUdal>(solutions.GetDatabase()));
    event->Initialize();
    event->RemoveUnusedLookups();
    auto* plan = solutions.AddDetail(QStringLiteral("nAnPrj"), QStringLiteral("VystPrj_nAnPrj_Mf"),
                                     std::make_unique<CRsAnVystPrj>(solutions.GetDatabase()));
    plan->Initialize();
    plan->RemoveUnusedLookups();
    // The solution's own plan row, not the rows of the projects below it or of other plans.
    const QString source = plan->GetSourceName();
    // For solution 7, a row with nAnPrj 7 and nAnPrjHlv 7 or NULL passes, while a row with nAnPrj
    // 8 and nAnPrjHlv 7 is left out.
    plan->SetBaseFilter(source + QStringLiteral(".nAnPrj = ") + source + QStringLiteral(".nAnPrjHlv OR ") + source +
                        QStringLiteral(".nAnPrjHlv IS NULL"));
    solutions.RemoveUnusedLookups();
    return true;
}

void CUdalostiList::OpenDocument(int nTemplateId, CZyrParamCreate* pParam)
{
    // Declared outside the branch because pParam may point to it until the base call below
    // returns.
    CQelParamCreate own;
    if (!pParam) {
        own.m_pCallerFrame = GetParentFrame();
        own.m_pCallerView = this;
        pParam = &own;
    }
    CZyrRecordset* set = GetRecordset();
    // Has to come before the base call, which receives the same parameter. Without a recordset the
    // database is passed as null.
    QelSetEventContext(set ? set->GetDatabase() : nullptr, GetCurrentKey(), GetContext().CurRes, m_bRealEvents, pParam);
    CEntityList::OpenDocument(nTemplateId, pParam);
}

void CUdalostiList::DefineColumns()
{
    CEntityList::DefineColumns();
    const bool transfer = AppHasActivationFeatures();
    // The order of the calls is the order of the columns: solver columns come first, and the
    // automatic update column stands before the last update when transfer is on.
    if (IsSolverScoped())
        AddColumns(kSolverColumns);
    AddColumns(kSolutionColumns);
    if (transfer)
        AddColumns({&kAutoUpdateColumn, 1});
    AddColumns({&kLastUpdateColumn, 1});
    if (transfer)
        AddColumns(kTransferColumns);
    AddColumns(kAuditColumns);
    for (const char* column : kHiddenColumns)
        AddColumn(QString::fromLatin1(column), 0, kColumnLeft, 0, true);
    // The query computes the duration under its own name, hidden like the columns above: CasKonPrv
    // 10 and CasZacPrv 4 give 6.
    AddExpressionColumn(QStringLiteral("CasKonPrv - CasZacPrv"), QStringLiteral("TrvKonZacPrv"), 0, kColumnLeft, 0,
                        true);
}

bool CUdalostiList::OnCommand(int nId, qintptr argument)
{
    const SEventCommand* command = FindCommand(nId);
    if (!command)
        return CEntityList::OnCommand(nId, argument);
    // Without a valid key nothing opens, yet the command still counts as handled and does not
    // reach the base class.
    if (ZyrIsSetKey(GetCurrentKey()) && GetCurrentKey() > 0)
        OpenDocument(m_bRealEvents ? command->real : command->simulated, nullptr);
    return true;
}

bool CUdalostiList::OnUpdateCommand(CZyrCmdUI& cmdUI)
{
    if (!FindCommand(cmdUI.m_nID))
        return CEntityList::OnUpdateCommand(cmdUI);
    // Exactly one selected row is required, since the opened template works on a single solution;
    // with three rows selected the command is disabled.
    cmdUI.Enable(GetSelectedCount() == 1 && ZyrIsSetKey(GetCurrentKey()) && GetCurrentKey() > 0);
    return true;
}
