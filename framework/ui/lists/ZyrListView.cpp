/*
 * Wires a list view to its model, scroll bar, header and selection, and supplies the defaults that
 * a derived list overrides. In a frame, OnCreate takes over the frame's settings and prepares the
 * list, and OnInitialUpdate later builds the columns, fills the rows and selects the first one.
 * Inside a form, EmbedInForm does the preparing, and the first DoControlExchange runs the initial
 * update. The current row and its key are the state these steps share; a key of 0 or below counts
 * as no record.
 */
#include "framework/ui/lists/ZyrListView.h"

#include "framework/data/ZyrUser.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/platform/AppProfile.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/docview/ZyrDocument.h"
#include "framework/ui/docview/ZyrFrameWnd.h"
#include "framework/ui/docview/ZyrParamCreate.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/forms/ZyrRecordView.h"
#include "framework/ui/lists/ZyrListModel.h"

#include <QHeaderView>
#include <QScrollBar>

CZyrListView::CZyrListView(QWidget* parent) : CListViewEx(parent)
{
    Construct();
}

CZyrListView::CZyrListView(CZyrRecordset* pSet, QWidget* parent) : CListViewEx(parent), m_pSet(pSet)
{
    m_bExcelExport = false;
    Construct();
}

CZyrListView::~CZyrListView()
{
    // Only the recordset the list owns is closed here; m_pSet belongs to whoever handed it in.
    if (m_pRowSet && m_pRowSet->IsOpen())
        m_pRowSet->Close();
}

void CZyrListView::Construct()
{
    GetListModel()->SetFetcher([this] { return CanFetchMore(); },
                               [this] {
                                   // The view asks at the end of the loaded rows: a jump there
                                   // loads everything, as the user wants to see the end.
                                   const QScrollBar* bar = verticalScrollBar();
                                   // When all rows fit, value and maximum are both 0, which would
                                   // pass for the end of the list, so a maximum of 0 loads just a
                                   // batch. At 480 of 480 everything is loaded.
                                   if (bar->maximum() > 0 && bar->value() == bar->maximum())
                                       LoadAllRows();
                                   else
                                       FillRows();
                               });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { OnVerticalScroll(); });
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) { OnColumnClick(section); });
    connect(horizontalHeader(), &QHeaderView::sectionMoved, this,
            [this](int, int oldVisual, int newVisual) { OnHeaderEndDrag(oldVisual, newVisual); });
    // This connection and the next hold on to the present selection model. Setting another model
    // on the view would give it a new selection model, and neither would fire again.
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& current) {
        OnCurrentChanged(current.isValid() ? current.row() : -1);
        // The frame's bars follow the row that the commands now act on.
        if (CZyrFrameWnd* frame = GetParentFrame())
            frame->RequestCommandStateUpdate();
    });
    // While m_bUpdatingSelection is set the selection bar is left alone, but the frame still gets
    // its command update.
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
        if (!m_bUpdatingSelection)
            UpdateSelectionBar();
        if (CZyrFrameWnd* frame = GetParentFrame())
            frame->RequestCommandStateUpdate();
    });
}

// ---- Virtual operations with their defaults.

void CZyrListView::SyncRecordset(CZyrRecordset*) {}

bool CZyrListView::IsAccessDenied()
{
    return ZyrIsAccessDenied(m_nRightCode, m_nRightRecord);
}

void CZyrListView::OnInitList() {}

int CZyrListView::GetColumnPosition(int)
{
    return -1;
}

QString CZyrListView::GetSettingsVersion()
{
    return QStringLiteral("000");
}

int CZyrListView::GetDetailTemplateId()
{
    return m_nDetailTemplateId;
}

// Runs a query through KindTemplateForCurrentRow on each call; the template id is 0 when no kind
// fits or no record is current.
void CZyrListView::FillParamCreate(CZyrParamCreate* pParam)
{
    pParam->m_nFormTemplateId = KindTemplateForCurrentRow();
}

QString CZyrListView::ReadProfileString(const QString& section, const QString& key)
{
    return GetProfileString(section, key);
}

void CZyrListView::ExportToExcel() {}

bool CZyrListView::CanExportToExcel()
{
    return m_bExcelExport;
}

void CZyrListView::ExportToWord() {}

bool CZyrListView::CanExportToWord()
{
    return m_bWordExport;
}

void CZyrListView::StoreRecord() {}

void CZyrListView::AddFromStored() {}

// Two or more selected rows rule out the detail even if one of them is current.
bool CZyrListView::CanShowDetail()
{
    return GetSelectedCount() <= 1 && m_nCurrentKey > 0;
}

bool CZyrListView::CanAddFromStored()
{
    return true;
}

bool CZyrListView::PrepareRecordset(CZyrRecordset*)
{
    return true;
}

void CZyrListView::OnPrepareSelect() {}

bool CZyrListView::IsNegativeRed(const QString&)
{
    return true;
}

QString CZyrListView::GetSortExpression(const QString&)
{
    return QString();
}

void CZyrListView::OnBeforeColumns() {}

bool CZyrListView::AcceptRecordset(CZyrRecordset*)
{
    return true;
}

void CZyrListView::OnRecordsetCreated(CZyrRecordset*, const CZyrParamCreate*) {}

bool CZyrListView::HasCurrentRow()
{
    return m_nCurrentKey > 0;
}

void CZyrListView::BeforeOpenDocument() {}

CZyrRecordset* CZyrListView::GetRecordset()
{
    return m_pSet;
}

void CZyrListView::PrintList(int) {}

void CZyrListView::DefineColumns() {}

// nColumn counts the shown columns from 0, while entry 0 of m_columnNames is not a shown column,
// hence the shift by one. With three names, columns 0 and 1 are asked about and column 2 gives
// false. An override of IsNegativeRed is reached through a const method, so it should not change
// the list.
bool CZyrListView::ShowNegativeInRed(int nColumn) const
{
    const int listColumn = nColumn + 1;
    return listColumn < m_columnNames.size() &&
           const_cast<CZyrListView*>(this)->IsNegativeRed(m_columnNames[listColumn]);
}

int CZyrListView::GetColumnSqlType(int nColumn) const
{
    return nColumn >= 0 && size_t(nColumn) < m_shown.size() ? m_shown[size_t(nColumn)].nSqlType : -1;
}

// ---- Life of the view.

void CZyrListView::OnCreate()
{
    CZyrFrameWnd* frame = GetParentFrame();
    if (frame) {
        m_pPickerCaller = frame->m_pPickerCaller;
        m_bPicker = frame->m_bPick;
        m_bOnlyDetailFrame = frame->GetKind() == CZyrFrameWnd::kListOnlyDetailFrame;
    }
    ReadOpenParams();
    OnInitList();
    PrepareSelect();
    // A report chosen before the list had its document reaches the document now: the form beside the list prints it.
    if (m_nReportTemplateId > 0)
        SetReportTemplateId(m_nReportTemplateId);
    // Copied after OnInitList, so options set there reach the frame; a later change of a member
    // does not.
    if (frame) {
        frame->m_bMemoryBar = m_bMemoryBar;
        frame->m_bSearchOption = m_bSearchOption;
        frame->m_bExcelExport = m_bExcelExport;
        frame->m_bWordExport = m_bWordExport;
        if (m_bWordExport)
            frame->m_strWordText = m_strWordText;
    }
}

void CZyrListView::SetRecordset(CZyrRecordset* pSet)
{
    m_pSet = pSet;
}

void CZyrListView::OnInitialUpdate()
{
    InitialUpdateEx();
    PrepareSelect();
    SelectReportTemplate();
    OnBeforeColumns();
    BuildColumns();
    if (m_pParentList && m_pSet && m_pSet->IsOpen())
        m_pSet->Requery();
    // Needs BuildColumns before it, since it resolves the field indexes of computed columns.
    ResetContent();
    horizontalHeader()->setSectionsMovable(true);
    if (GetRowCount() > 0)
        SelectRow(0);
    const CZyrFrameWnd* frame = GetParentFrame();
    for (CZyrRecordView* view : m_relatedViews) {
        if (view->GetParentFrame() != frame)
            continue;
        view->SetMasterRow(m_nCurrentRow);
        // With no current row, a form in the same frame becomes the active view instead of the
        // empty list.
        if (m_nCurrentRow < 0 && frame)
            const_cast<CZyrFrameWnd*>(frame)->ActivateView(view);
    }
}

void CZyrListView::OnDestroy()
{
    if (const CZyrFrameWnd* frame = GetParentFrame(); frame && frame->IsPositionSaved())
        SaveLayout();
    // The views are told while the list still exists, so that none keeps it as its master.
    for (CZyrRecordView* view : m_relatedViews)
        view->ForgetMasterList();
    m_relatedViews.clear();
}

void CZyrListView::EmbedInForm(int nCtrlId)
{
    SetEmbedded(true);
    AcceptRecordset(m_pSet);
    PrepareSelect();
    m_nCtrlId = nCtrlId;
}

void CZyrListView::DoControlExchange(CDataExchange* pDX)
{
    if (m_nCtrlId <= 0 || m_bPlacedInForm)
        return;
    ZyrReplaceControl(this, pDX->m_pDlgWnd, m_nCtrlId);
    // Exchanges repeat, but the list is placed and filled once. The flag is set before the initial
    // update, so an exchange started from within it returns at once.
    m_bPlacedInForm = true;
    OnInitialUpdate();
}

void CZyrListView::SetSearchTemplateId(int nId)
{
    m_nSearchTemplateId = nId;
    m_bSearchOption = true;
}

void CZyrListView::AddKind(long nKindValue, int nFormTemplateId)
{
    m_kinds.push_back({nKindValue, nFormTemplateId});
}

// The document takes the id only while it has none, so the first one set there stays; the list
// keeps its own either way.
void CZyrListView::SetReportTemplateId(int nId)
{
    m_nReportTemplateId = nId;
    if (CZyrDocument* document = GetDocument(); document && document->GetReportTemplateId() == 0)
        document->SetReportTemplateId(nId);
}

int CZyrListView::GetReportTemplateId() const
{
    if (m_nReportTemplateId > 0)
        return m_nReportTemplateId;
    return GetDocument() ? GetDocument()->GetReportTemplateId() : 0;
}

void CZyrListView::SetRight(long nRightCode, long nRightRecord)
{
    m_nRightCode = nRightCode;
    m_nRightRecord = nRightRecord;
}

// selectedRows counts a row only when all its columns are selected.
int CZyrListView::GetSelectedCount() const
{
    return int(selectionModel()->selectedRows().size());
}

// The topmost selected row, counted from 1, whatever the order of selection: rows 7 and 4 give 5,
// and no selection gives 0.
int CZyrListView::GetSelectionOrdinal() const
{
    int first = -1;
    for (const QModelIndex& index : selectionModel()->selectedRows()) {
        if (first < 0 || index.row() < first)
            first = index.row();
    }
    return first + 1;
}

// ---- The kind table: which form a row's kind opens.

int CZyrListView::KindTemplateForCurrentRow()
{
    if (m_kinds.empty() || m_strKindColumn.isEmpty() || !m_pSet || m_nCurrentKey <= 0)
        return 0;
    // A separate recordset does the lookup, so the list's own keeps its place in the rows.
    std::unique_ptr<CZyrRecordset> kind = m_pSet->CreateSameClass(m_pSet->GetDatabase());
    kind->Initialize();
    kind->SetMultiFetch(1, m_strKindColumn);
    kind->SetKeyFilter(m_nCurrentKey);
    if (!kind->Open() || kind->IsEOF())
        return 0;
    // Text that is not a number becomes 0, so an empty kind matches an entry declared with the
    // value 0.
    const long value = kind->GetFieldText(1, true, true).toLong();
    // The first match wins: with kinds 1 to form 10 and 2 to form 20, a row of kind 2 gives 20 and
    // one of kind 3 gives 0. A value added twice keeps its earlier form.
    for (const CZyrTypeView& entry : m_kinds) {
        if (entry.m_nValue == value)
            return int(entry.m_nSecond);
    }
    return 0;
}
