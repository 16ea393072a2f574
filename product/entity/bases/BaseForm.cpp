#include "product/entity/bases/BaseForm.h"

#include "framework/data/system/RsBase.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/docview/ZyrFrameWnd.h"
#include "framework/ui/docview/ZyrParamCreate.h"
#include "product/core/QelClientVersion.h"
#include "product/core/QelShellApp.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/entity/OwnerScope.h"
#include "product/entity/QelParamCreate.h"

namespace {

const CQelClientVersion* Edition()
{
    const CQelShellApp* app = QelGetShellApp();
    return app ? app->GetAppVersion() : nullptr;
}

} // namespace

bool IsTpkvEdition()
{
    const CQelClientVersion* edition = Edition();
    return edition && edition->IsTpkvEdition();
}

bool AppHasActivationFeatures()
{
    const CQelClientVersion* edition = Edition();
    return edition && edition->HasActivationFeatures();
}

bool QelShownInTpkvEdition(const CZyrRecordView&)
{
    return IsTpkvEdition();
}

bool QelShownOutsideTpkvEdition(const CZyrRecordView&)
{
    return !IsTpkvEdition();
}

bool QelShownOnTpkvNode(const CZyrRecordView& form)
{
    const auto* entity = dynamic_cast<const CBaseForm*>(&form);
    return entity && entity->GetNodeRole().m_bTpkvNode;
}

bool QelShownOnQmtNode(const CZyrRecordView& form)
{
    const auto* entity = dynamic_cast<const CBaseForm*>(&form);
    return entity && entity->GetNodeRole().m_bQmtNode;
}

bool QelShownOutsideQmtNode(const CZyrRecordView& form)
{
    return !QelShownOnQmtNode(form);
}

CBaseForm::CBaseForm(int nTemplateId, int nFirstFocusCtrlId, QWidget* parent)
    : CZyrClientRecordView(nTemplateId, nFirstFocusCtrlId, parent), m_context(QelGetContext())
{
    if (CQelParam* param = QelGetParam())
        m_role = CNodeRole(*param, m_context.CurNode);
    const COwnerScope scope(m_context.CurZpr, m_context.CurRes);
    SetRight(scope.m_nRightCode, scope.m_nRightRecord);
}

CBaseForm::CBaseForm(const CZyrFormDecl& decl) : CBaseForm(decl.templateId, decl.focusId)
{
    SetLayout(decl);
}

void CBaseForm::OnInitialUpdate()
{
    if (CQelParam* param = QelGetParam())
        param->Reset();
    CZyrClientRecordView::OnInitialUpdate();
    // The first record shown may be another node's as well.
    OnRecordShown();
}

void CBaseForm::OnRecordChanged()
{
    CZyrClientRecordView::OnRecordChanged();
    OnRecordShown();
}

bool CBaseForm::OnMove(int nCommand)
{
    const bool moved = CZyrClientRecordView::OnMove(nCommand);
    OnRecordShown();
    return moved;
}

void CBaseForm::OnAfterSave()
{
    CZyrClientRecordView::OnAfterSave();
    // A new record's window names the node the record was saved in, as the window that opens it again does.
    auto* rows = dynamic_cast<CRsBase*>(GetRecordset());
    CQelParam* param = QelGetParam();
    if (GetState() == kNew && rows && param && rows->IsOpen() && !rows->IsEOF()) {
        m_context.CurNode = rows->m_nUzlu;
        param->SetCurNode(m_context.CurNode);
    }
}

void CBaseForm::OnRecordShown()
{
    auto* rows = dynamic_cast<CRsBase*>(GetRecordset());
    CQelParam* param = QelGetParam();
    if (!rows || !param || !rows->IsOpen() || rows->IsEOF() || rows->m_nUzlu == m_context.CurNode)
        return;
    m_context.CurNode = rows->m_nUzlu;
    param->SetCurNode(m_context.CurNode);
    // The controls were shown for the node the form had before: whether they are editable follows the row's node.
    UpdateFormData(false);
    if (auto* frame = dynamic_cast<CZyrFrameWnd*>(window()))
        frame->RefreshTitle();
}

bool CBaseForm::PrepareRecordset(CZyrRecordset* pSet)
{
    if (!CZyrClientRecordView::PrepareRecordset(pSet))
        return false;
    pSet->SetRight(m_nRightCode, m_nRightRecord);
    return true;
}

void CBaseForm::OpenDocument(int nTemplateId, CZyrParamCreate* pParam)
{
    if (CQelParam* param = QelGetParam()) {
        long node = m_context.CurNode;
        auto* master = pParam ? dynamic_cast<CRsBase*>(pParam->m_pMasterRecordset) : nullptr;
        if (m_nNextNode != 0)
            node = m_nNextNode;
        else if (master && master->IsOpen() && !master->IsEOF())
            node = master->m_nUzlu;
        param->SetCurNode(node);
        if (m_nNextZpr > 0)
            param->SetCurZpr(m_nNextZpr);
        if (m_nNextRes > 0)
            param->SetCurRes(m_nNextRes);
        if (m_nNextOrg > 0)
            param->SetCurOrg(m_nNextOrg);
    }
    m_nNextNode = m_nNextZpr = m_nNextRes = m_nNextOrg = 0;
    CZyrClientRecordView::OpenDocument(m_role.MapTemplate(nTemplateId), pParam);
}

bool CBaseForm::OpenLinkedInItsNode(int nTemplateId, int nCtrlId, CRsBase* pSet)
{
    m_nNextNode = pSet->m_nUzlu;
    return OpenLinkedWithSet(nTemplateId, nCtrlId, pSet);
}

bool CBaseForm::OpenMoreAboutRow(int nCtrlId, const CZyrMoreAbout& more, CZyrRecordset* pRow)
{
    if (auto* row = dynamic_cast<CRsBase*>(pRow); row && more.itsNode)
        return OpenLinkedInItsNode(more.templateId, nCtrlId, row);
    return CZyrClientRecordView::OpenMoreAboutRow(nCtrlId, more, pRow);
}

bool CBaseForm::IsOwnNodeRecord()
{
    CQelParam* param = QelGetParam();
    return param && param->GetOwnNode() == m_context.CurNode && !IsReadOnlyForUser();
}

bool CBaseForm::CanDelete()
{
    return CZyrClientRecordView::CanDelete() && IsOwnNodeRecord();
}

bool CBaseForm::CanAddNew()
{
    return CZyrClientRecordView::CanAddNew() && IsOwnNodeRecord();
}

bool CBaseForm::IsEditable()
{
    return CZyrClientRecordView::IsEditable() && IsOwnNodeRecord();
}

bool CBaseForm::OffersSaveOfNewOnClose()
{
    return IsOwnNodeRecord();
}

void CBaseForm::CheckAndTransfer()
{
    if (GetState() == kBrowse && !IsEditable())
        return;
    if (GetState() != kBrowse && !SaveRecord())
        return;
    CZyrDocManager* manager = ZyrGetDocManager();
    if (!manager)
        return;
    CQelCommandParam check;
    check.m_bOneForm = true;
    check.m_pCallerView = this;
    check.m_pCallerFrame = GetParentFrame();
    // A check that did not run reported nothing: the data are not known to be clean.
    if (!manager->OpenTemplate(kCmdTpkvCheck, &check) || check.m_nProblems != 0)
        return;
    CQelCommandParam transfer;
    transfer.m_nExportMode = kTpkvExportMode;
    transfer.m_pCallerView = this;
    transfer.m_pCallerFrame = GetParentFrame();
    manager->OpenTemplate(kCmdTransfer, &transfer);
}

bool CBaseForm::IsVersionFlag18()
{
    const CQelClientVersion* edition = Edition();
    return edition && edition->HasFlatToolbars();
}

bool CBaseForm::IsVariantListSwitch()
{
    const CQelClientVersion* edition = Edition();
    return edition && (edition->IsProductVariantB() || edition->IsQelZyrProduct());
}

bool CBaseForm::UsesTpkvStockFields() const
{
    return IsTpkvEdition() && m_role.m_nDesignation != 4 && m_role.m_nDesignation != 5;
}

bool CBaseForm::TakeRowOfClass(int nPickerId, CZyrRecordset* pLookup, long key, const CZyrRecordsetClass* rowClass)
{
    if (!pLookup || !ZyrIsSetKey(key) || key <= 0)
        return false;
    const std::unique_ptr<CZyrRecordset> row = rowClass->CreateObject(pLookup->GetDatabase());
    row->Initialize();
    row->SetKeyFilter(key);
    if (!row->Open() || row->IsEOF())
        return false;
    const bool taken = ExchangeSingleControl(nPickerId, row.get(), false, pLookup);
    row->Close();
    return taken;
}
