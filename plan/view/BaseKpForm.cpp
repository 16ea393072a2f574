/*
 * This code ties a chapter form to two trees: its own small tree, which shows the place of the
 * current chapter, and the tree or list the form was opened from. The position in the calling tree
 * is taken from the shared parameters in the constructor and put back whenever another view is
 * opened. Each record shown updates m_context.CurKpObj, and the own tree and the commands for
 * texts and comments work from that key. The properties command works on the caller's selection
 * instead.
 */
#include "plan/view/BaseKpForm.h"

#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrCommandTarget.h"
#include "framework/ui/docview/ZyrDocument.h"
#include "framework/ui/docview/ZyrParamCreate.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/lists/ZyrListView.h"
#include "plan/view/KpPdf.h"
#include "plan/view/KpTreeView.h"
#include "plan/view/PlanControlIds.h"
#include "product/core/QelParam.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelControlIds.h"
#include "registers/processors/RsZpr.h"

namespace {

// The NULL marker is excluded by name, so the check does not depend on whether its value is
// positive.
bool IsKey(long key)
{
    return key > 0 && key != kPseudoNullLong;
}

} // namespace

CBaseKpForm::CBaseKpForm(int nTemplateId, int nFirstFocusCtrlId, QWidget* parent)
    : CEntityForm(nTemplateId, nFirstFocusCtrlId, parent)
{
    FollowParamTree();
}

CBaseKpForm::CBaseKpForm(const CZyrFormDecl& decl) : CEntityForm(decl)
{
    FollowParamTree();
}

// Both constructors call this, because the parameters are shared and the next view opened may
// overwrite them. The cursor keeps this form's own node from then on.
void CBaseKpForm::FollowParamTree()
{
    SetRefillOnMove(true);
    if (const CQelParam* param = QelGetParam())
        m_kpCursor = CTreeCursor(param->m_pKpTreeItem, param->m_pKpTree);
}

QWidget* CBaseKpForm::KpTreePlace(const CZyrControlDecl&)
{
    // The tree's room belongs to the form's design size, which its resize rules start from.
    auto* place = new QWidget;
    // Only the height is reserved here; the real tree takes this widget's place later, in
    // DoDataExchange.
    place->setMinimumHeight(CKpTreeView::RoomHeight(place));
    return place;
}

void CBaseKpForm::DoDataExchange(CDataExchange* pDX)
{
    CBaseForm::DoDataExchange(pDX);
    // The tree is created only in OnInitialUpdate, so an exchange without it leaves the
    // placeholder alone.
    if (m_pKpTree)
        ZyrReplaceControl(m_pKpTree, pDX->m_pDlgWnd, kCtrlKpTree);
}

void CBaseKpForm::OnInitialUpdate()
{
    // The tree must exist before the base class binds the controls, since DoDataExchange skips the
    // replacement while the pointer is null.
    m_pKpTree = new CKpTreeView(m_context.CurKpObj, GetContent());
    CBaseForm::OnInitialUpdate();
    // Without a chapter there is no place to show.
    if (m_context.CurKpObj <= 0)
        ZyrShowControl(m_pKpTree, false);
    m_pKpTree->InitImageList();
    m_pKpTree->Refill();
}

void CBaseKpForm::OnRecordShown()
{
    // With no current record the context and the tree keep the last chapter.
    if (!GetRecordset() || !Record().IsOpen() || Record().IsEOF())
        return;
    // The key goes into the context even when there is no tree yet, because the commands and
    // OnInitialUpdate read it from there.
    m_context.CurKpObj = Record().GetKey();
    if (m_pKpTree) {
        m_pKpTree->SetChapter(m_context.CurKpObj);
        m_pKpTree->Refill();
    }
}

// Fills in a missing processor and always lets the save go on. For example, a chapter whose m_nZpr
// is the NULL marker gets 30 when the context's CurZpr is 30; a chapter that already has a
// processor is left as it is.
bool CBaseKpForm::ValidateRecord()
{
    if (!GetRecordset() || IsKey(Record().m_nZpr) || m_context.CurZpr <= 0)
        return true;
    Record().m_nZpr = m_context.CurZpr;
    // A processor the form shows links the chapter by its lookup's row, which names none yet.
    CRsZpr* shown = Record().m_pZpr;
    // The lookup row needs filling only if it is in use and still without a name. Otherwise
    // setting the key above is enough.
    if (!shown || !shown->IsUsed() || !shown->m_strNazZpr.isEmpty())
        return true;
    CRsZpr processor(Record().GetDatabase());
    processor.InitializeWithoutLookups();
    processor.SetKeyFilter(m_context.CurZpr);
    // Key, node and name are copied together so that the lookup row describes one processor. If
    // the row cannot be read, the chapter still keeps the key set above.
    if (processor.Open() && !processor.IsEOF()) {
        shown->m_nZpr = processor.m_nZpr;
        shown->m_nUzlu = processor.m_nUzlu;
        shown->m_strNazZpr = processor.m_strNazZpr;
    }
    return true;
}

// The parameters must be filled before the base class opens the view, which starts from them. The
// tree position is handed on even without a recordset; the keys are not.
void CBaseKpForm::OpenDocument(int nTemplateId, CZyrParamCreate* pParam)
{
    if (CQelParam* param = QelGetParam()) {
        param->m_pKpTreeItem = m_kpCursor.GetItem();
        param->m_pKpTree = m_kpCursor.GetTree();
        if (GetRecordset()) {
            // A chapter without a processor hands on none rather than its NULL marker.
            param->SetCurZpr(IsKey(Record().m_nZpr) ? Record().m_nZpr : 0);
            param->SetCurKpObj(m_context.CurKpObj);
            param->SetCurRes(m_context.CurRes);
        }
    }
    CBaseForm::OpenDocument(nTemplateId, pParam);
}

// Only the chapter's key is set here, from the context, so the text or comment opened belongs to
// the chapter shown now.
void CBaseKpForm::OpenForChapter(int nTemplateId)
{
    if (CQelParam* param = QelGetParam())
        param->SetCurKpObj(m_context.CurKpObj);
    OpenRelated(nTemplateId, true, nullptr);
}

CZyrTreeView* CBaseKpForm::GetMasterTree() const
{
    const CZyrDocument* document = GetDocument();
    // The cast gives null both when there is no calling tree and when the caller is of another
    // type, so callers need just one check.
    return document ? dynamic_cast<CZyrTreeView*>(document->GetRequest().m_pCallerTree) : nullptr;
}

// The calling tree has precedence over a calling list. For a tree the view is limited to the
// selected node, for example by "KpObj.nKpObj=61", and a selection without a valid key opens
// nothing.
void CBaseKpForm::OpenProperties()
{
    if (CZyrTreeView* tree = GetMasterTree()) {
        if (tree->GetCurrentKey() <= 0)
            return;
        CZyrParamCreate request;
        // The tree is named as the caller, so the properties view is tied to it and not to this
        // form.
        request.m_pCallerFrame = tree->GetParentFrame();
        request.m_pCallerView = tree;
        request.m_pCallerTree = tree;
        request.m_strFilter = QStringLiteral("KpObj.nKpObj=") + QString::number(tree->GetCurrentKey());
        tree->OpenDocument(kTplKpObjVlastnostiForm, &request);
    } else if (CZyrListView* list = GetMasterList()) {
        list->OpenTemplateForRow(kTplKpObjVlastnostiForm, false);
    }
}

bool CBaseKpForm::OnCommand(int nId, qintptr argument)
{
    switch (nId) {
    case kCmdTextBefore:
        OpenForChapter(kTplPopKpObjPredForm);
        return true;
    case kCmdTextAfter:
        OpenForChapter(kTplPopKpObjZaForm);
        return true;
    case kCmdComment:
        OpenForChapter(kTplKpObjKomentarForm);
        return true;
    case kCmdProperties:
        OpenProperties();
        return true;
    case kCmdShowPdf:
        // The command counts as handled even when there is no record to show, so it is not passed
        // on to the base class.
        if (GetRecordset() && Record().IsOpen() && !Record().IsEOF())
            QelShowKpPdf(Record().GetDatabase(), Record().m_nKp);
        return true;
    default:
        break;
    }
    // The range is tested after the switch, so the commands named there keep their own handling.
    if (nId >= kCmdTemplateFirst && nId <= kCmdTemplateLast) {
        OpenDocument(nId, nullptr);
        return true;
    }
    return CBaseForm::OnCommand(nId, argument);
}

bool CBaseKpForm::OnUpdateCommand(CZyrCmdUI& cmdUI)
{
    const int nId = cmdUI.m_nID;
    if (nId == kCmdProperties) {
        // The condition follows the choice made in OpenProperties: a tree needs a current item and
        // must not be locked, while for a list it is enough that there is one.
        if (CZyrTreeView* tree = GetMasterTree())
            cmdUI.Enable(tree->currentItem() != nullptr && !tree->IsLocked());
        else
            cmdUI.Enable(GetMasterList() != nullptr);
        return true;
    }
    if (nId == kCmdShowPdf) {
        // The document is found by m_nKp, so a chapter without a document leaves the button
        // disabled, although the chapter itself is shown.
        cmdUI.Enable(GetRecordset() && Record().IsOpen() && !Record().IsEOF() && IsKey(Record().m_nKp));
        return true;
    }
    if ((nId >= kCmdTemplateFirst && nId <= kCmdTemplateLast) || nId == kCmdTextBefore || nId == kCmdTextAfter ||
        nId == kCmdComment) {
        cmdUI.Enable(true);
        return true;
    }
    return CBaseForm::OnUpdateCommand(cmdUI);
}
