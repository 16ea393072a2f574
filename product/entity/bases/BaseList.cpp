#include "product/entity/bases/BaseList.h"

#include "framework/data/ZyrUser.h"
#include "framework/data/errors/ZyrLogFailure.h"
#include "framework/data/system/RsBase.h"
#include "framework/data/system/RsUzle.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/platform/db/DBVariant.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrDocument.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "framework/util/ZyrDateTimeExchange.h"
#include "product/core/QelClientVersion.h"
#include "product/core/QelShellApp.h"
#include "product/core/RsDoc.h"
#include "product/entity/OwnerScope.h"
#include "product/entity/QelEntityCaptionIds.h"
#include "product/entity/QelParamCreate.h"
#include "product/entity/bases/BaseForm.h"

#include <cmath>
#include <stdexcept>

namespace {

const QString kNodeNameColumn = QStringLiteral("NazUzlu");

bool IsValidKey(long key)
{
    return key > 0 && key != kPseudoNullLong;
}

// What a list inside a form keeps of the caller's context; the rest stays empty.
CQelParam::CContext EmbeddedPart(const CQelParam::CContext& all)
{
    CQelParam::CContext part;
    part.CurNode = all.CurNode;
    part.CurAnPrj = all.CurAnPrj;
    part.CurKp = all.CurKp;
    part.CurKpObj = all.CurKpObj;
    part.CurZpr = all.CurZpr;
    part.CurRes = all.CurRes;
    part.CurOrg = all.CurOrg;
    part.CurOrgMaj = all.CurOrgMaj;
    part.CurOrgUziv = all.CurOrgUziv;
    part.CurOrgStrukt = all.CurOrgStrukt;
    part.CurFunkce = all.CurFunkce;
    part.CurOsoby = all.CurOsoby;
    part.EventKind = all.EventKind;
    part.CurSklad = all.CurSklad;
    part.CurEvidSklad = all.CurEvidSklad;
    part.CurInventSkup = all.CurInventSkup;
    part.CurBudovy = all.CurBudovy;
    part.CurSkupiny = all.CurSkupiny;
    part.CurProstr = all.CurProstr;
    part.CurDuslSkup = all.CurDuslSkup;
    part.CurMapZakrSkup = all.CurMapZakrSkup;
    part.ZakrId = all.ZakrId;
    part.OverviewKind = all.OverviewKind;
    part.PeriodFrom = all.PeriodFrom;
    part.PeriodTo = all.PeriodTo;
    part.PeriodOption = all.PeriodOption;
    return part;
}

} // namespace

CBaseList::CBaseList() : m_context(QelGetContext())
{
    m_lastSeenChange.SetNow();
    TakeScope();
}

CBaseList::CBaseList(CZyrRecordset* pSet)
    : CZyrClientListView(pSet), m_context(EmbeddedPart(QelGetContext())), m_lastSeenChange(COleDateTime(0.0))
{
    TakeScope();
}

void CBaseList::TakeScope()
{
    if (CQelParam* param = QelGetParam())
        m_role = CNodeRole(*param, m_context.CurNode);
    m_bSolverScoped = IsValidKey(m_context.CurRes);
    m_bProcessorScoped = IsValidKey(m_context.CurZpr);
    const COwnerScope scope(m_context.CurZpr, m_context.CurRes);
    SetRight(scope.m_nRightCode, scope.m_nRightRecord);
}

long CBaseList::OwnNode() const
{
    CQelParam* param = QelGetParam();
    return param ? param->GetOwnNode() : 0;
}

bool CBaseList::IsOwnNodeList() const
{
    return m_context.CurNode != kPseudoNullLong && m_context.CurNode == OwnNode();
}

void CBaseList::OnInitialUpdate()
{
    if (CQelParam* param = QelGetParam())
        param->Reset();
    CZyrClientListView::OnInitialUpdate();
}

int CBaseList::GetColumnPosition(int nCaptionId)
{
    return nCaptionId == kCapNazUzlu ? 0 : -1;
}

QString CBaseList::GetSettingsVersion()
{
    return QStringLiteral("%1").arg(m_context.OverviewKind, 3, 10, QLatin1Char('0'));
}

QString CBaseList::ReadProfileString(const QString& section, const QString& key)
{
    const QString value = CZyrClientListView::ReadProfileString(section, key);
    // A sort by the node column is dropped when the list does not show it.
    if (!m_bAllNodes && value == kNodeNameColumn)
        return QString();
    return value;
}

bool CBaseList::CanAddFromStored()
{
    return CZyrClientListView::CanAddFromStored() && IsOwnNodeList();
}

bool CBaseList::PrepareRecordset(CZyrRecordset* pSet)
{
    if (auto* rows = dynamic_cast<CRsBase*>(pSet); rows && m_bAllNodes && !rows->FindLookupOfClass<CRsUzle>()) {
        auto* nodes =
            rows->AddLookup(&rows->m_nUzlu, QStringLiteral("nUzlu"), std::make_unique<CRsUzle>(rows->GetDatabase()));
        nodes->SetUsed();
    }
    return true;
}

void CBaseList::ReadOpenParams()
{
    const CZyrDocument* document = GetDocument();
    const auto* request = document ? dynamic_cast<const CQelParamCreate*>(&document->GetRequest()) : nullptr;
    if (!request)
        return;
    m_bAllNodes = request->m_bSearchResult;
    m_bSolverScoped = request->m_bSolverScope;
    m_bProcessorScoped = request->m_bProcessorScope;
}

bool CBaseList::IsPkltEdition()
{
    const CQelShellApp* app = QelGetShellApp();
    const CQelClientVersion* edition = app ? app->GetAppVersion() : nullptr;
    return edition && edition->IsPkltEdition();
}

bool CBaseList::IsVariantListSwitch()
{
    return CBaseForm::IsVariantListSwitch();
}

bool CBaseList::IsVersionFlag18()
{
    return CBaseForm::IsVersionFlag18();
}

bool CBaseList::AcceptRecordset(CZyrRecordset* pSet)
{
    if (!CZyrClientListView::AcceptRecordset(pSet))
        return false;
    if (dynamic_cast<CRsBase*>(pSet) && !m_bAllNodes && m_bNodeScoped && IsValidKey(m_context.CurNode)) {
        pSet->AddNullOrEqualFilter(pSet->GetSourceName() + QStringLiteral(".nUzlu"), m_context.CurNode);
    }
    pSet->SetRight(m_nRightCode, m_nRightRecord);
    return true;
}

long CBaseList::EditNode() const
{
    // A list inside a form holds parts of the form's record, which the form's node follows; the list's own
    // context may have been spent before the form embedded it.
    if (IsDetailOfForm()) {
        if (const auto* form = dynamic_cast<const CBaseForm*>(GetOwningForm()))
            return form->GetCurNode();
    }
    return m_context.CurNode;
}

bool CBaseList::CanDelete()
{
    const long node = EditNode();
    return CZyrClientListView::CanDelete() && (node == OwnNode() || node == 0) &&
           !ZyrIsAccessDenied(m_nRightCode, m_nRightRecord);
}

bool CBaseList::CanAddNew()
{
    return CZyrClientListView::CanAddNew() && EditNode() == OwnNode() &&
           !ZyrIsAccessDenied(m_nRightCode, m_nRightRecord);
}

void CBaseList::OpenDocument(int nTemplateId, CZyrParamCreate* pParam)
{
    CZyrClientListView::OpenDocument(m_role.MapTemplate(nTemplateId), pParam);
}

void CBaseList::BeforeOpenDocument()
{
    CQelParam* param = QelGetParam();
    if (!param)
        return;
    if (param->GetCurNode() == 0)
        param->SetCurNode(m_context.CurNode);
    if (m_context.CurOrg > 0)
        param->SetCurOrg(m_context.CurOrg);
    if (!m_bAllNodes || GetCurrentKey() == 0 || !m_pSet)
        return;
    // A view opened from a list of all nodes works on the node of the row.
    std::unique_ptr<CZyrRecordset> row = m_pSet->CreateSameClass(m_pSet->GetDatabase());
    row->SetKeyFilter(GetCurrentKey());
    // Qualified: a lookup the recordset joins by itself may have a node of its own.
    const QString nodeColumn = row->GetSourceName() + QStringLiteral(".nUzlu");
    row->SetMultiFetch(5, nodeColumn);
    try {
        if (row->Open() && !row->IsEOF()) {
            const QString node = row->GetFieldTextByName(nodeColumn, true, true);
            if (!node.isEmpty())
                param->SetCurNode(node.toLong());
        }
    } catch (const CDBException& e) {
        // The context node stays as it was.
        ZyrLogFailure("CBaseList::BeforeOpenDocument", e);
    }
}

void CBaseList::DefineColumns()
{
    if (m_bAllNodes) {
        CZyrListViewInsertCol* column = AddColumn(kNodeNameColumn, kCapNazUzlu, kColumnLeft, 200);
        column->m_bOfferedForFilter = false;
    }
    // The column choice of the general tables offers an empty column among a list's own.
    if (GetExtraColumnsFlag())
        AddComputedColumn(QStringLiteral("varPrazdnySloupec"), kCapPrazdnySloupec, kColumnLeft, 50);
}

void CBaseList::AddColumns(std::span<const CZyrColumnDecl> columns)
{
    for (const CZyrColumnDecl& column : columns) {
        const QString name = QString::fromUtf8(column.column);
        CZyrListViewInsertCol* declaration = column.computed
                                                 ? AddComputedColumn(name, column.captionId, column.align, column.width)
                                                 : AddColumn(name, column.captionId, column.align, column.width);
        declaration->SetContent(column.content);
        if (column.sort)
            declaration->m_strSortExpression = QString::fromUtf8(column.sort);
    }
}

QString CBaseList::ReadDocumentText(long nDocKey)
{
    if (!m_pSet)
        return QString();
    CRsDoc document(m_pSet->GetDatabase());
    document.InitializeWithoutLookups();
    document.SetKeyFilter(nDocKey);
    if (!document.Open())
        return QString();
    QString text;
    try {
        if (!document.IsEOF())
            text = document.GetDataText();
    } catch (const std::runtime_error&) {
        // Data that is no text (an attached file) shows nothing rather than ending the list.
    }
    document.Close();
    return text;
}

bool CBaseList::CanOpenSecondDetail()
{
    return GetSelectedCount() <= 1 && (GetDetailTemplateId() != 0 || HasFormInFrame()) && GetCurrentKey() > 0;
}

void CBaseList::OnPeriodicRefresh()
{
    if (!m_pSet)
        return;
    const long maxKey = m_pSet->SelectMaxKey();
    if (maxKey == m_nLastMaxKey)
        return;
    m_nLastMaxKey = maxKey;
    ZyrSendCommand(this, kCmdReload);
}

CZyrDateTime CBaseList::GetNewestChangeTime()
{
    auto* rows = dynamic_cast<CRsBase*>(m_pSet);
    if (!rows || rows->GetDefaultSQL().isEmpty())
        return CZyrDateTime::NullDate();
    // The list's own statement, with its joins and conditions, reads the newest change of its rows.
    CZyrSelect newest = rows->GetSelect();
    if (newest.from.isEmpty() || !newest.unionParts.empty() || !newest.groupBy.isEmpty())
        return CZyrDateTime::NullDate();
    const QString column = rows->GetSourceName() + QStringLiteral(".w_datupd");
    newest.prefix.clear();
    newest.columns = column;
    // Rows never changed sort first on some servers; they carry no change time.
    newest.AndWhere(column + QStringLiteral(" IS NOT NULL"));
    newest.orderBy = column + QStringLiteral(" DESC");
    try {
        CRecordset first(rows->GetDatabase());
        first.Open(CRecordset::forwardOnly, newest.Render(rows->GetDatabase()->Kind()));
        if (first.IsEOF())
            return CZyrDateTime::NullDate();
        CDBVariant value;
        first.GetFieldValue(0, value);
        if (value.m_dwType == CDBVariant::DBVT_DATE)
            return ZyrDateTimeFromTimestamp(value.m_date, false);
    } catch (const CDBException& e) {
        // The change time stays unknown.
        ZyrLogFailure("CBaseList::GetNewestChangeTime", e);
    }
    return CZyrDateTime::NullDate();
}

void CBaseList::SetNewestChangeTime(const CZyrDateTime& date)
{
    // Half a second apart counts as the same time.
    constexpr double kSameTime = 0.5 / 86400.0;
    const CZyrDateTime null = CZyrDateTime::NullDate();
    const bool same = date.GetStatus() == null.GetStatus() &&
                      (date.GetStatus() != COleDateTime::valid || std::abs(DATE(date) - DATE(null)) < kSameTime);
    if (!same)
        m_lastSeenChange = date;
}

void CBaseList::ReloadOnNewerChange()
{
    const CZyrDateTime newest = GetNewestChangeTime();
    if (newest.IsNullDate() || DATE(newest) <= DATE(m_lastSeenChange))
        return;
    SetNewestChangeTime(newest);
    ZyrSendCommand(this, kCmdReload);
}

bool CBaseList::OnCommand(int nId, qintptr argument)
{
    if (nId == kCmdOpenSecondDetail) {
        OpenSecondDetail();
        return true;
    }
    return CZyrClientListView::OnCommand(nId, argument);
}

bool CBaseList::OnUpdateCommand(CZyrCmdUI& cmdUI)
{
    if (cmdUI.m_nID == kCmdOpenSecondDetail) {
        cmdUI.Enable(CanOpenSecondDetail());
        return true;
    }
    return CZyrClientListView::OnUpdateCommand(cmdUI);
}
