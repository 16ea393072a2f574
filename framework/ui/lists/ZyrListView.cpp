#include "framework/ui/lists/ZyrListView.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/ZyrUser.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/platform/AppProfile.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/docview/ZyrDocument.h"
#include "framework/ui/docview/ZyrFrameWnd.h"
#include "framework/ui/docview/ZyrParamCreate.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "framework/ui/forms/ZyrRecordView.h"
#include "framework/ui/lists/ZyrListModel.h"
#include "framework/util/NumberText.h"
#include "framework/util/ZyrNumber.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

namespace {

inline constexpr int kMaxCaptionLength = 255;
inline constexpr int kCaptionPadding = 15;
inline constexpr char16_t kZeroTotal[] = u"0.00";
inline constexpr int kPlainDecimals = 10;

bool HasAggregate(const QString& expression)
{
    const QString upper = expression.toUpper();
    for (const char* name : {"SUM(", "MIN(", "MAX(", "AVG(", "COUNT("}) {
        if (upper.contains(QLatin1String(name)))
            return true;
    }
    return false;
}

} // namespace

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
                                   if (bar->maximum() > 0 && bar->value() == bar->maximum())
                                       LoadAllRows();
                                   else
                                       FillRows();
                               });
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { OnVerticalScroll(); });
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) { OnColumnClick(section); });
    connect(horizontalHeader(), &QHeaderView::sectionMoved, this,
            [this](int, int oldVisual, int newVisual) { OnHeaderEndDrag(oldVisual, newVisual); });
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& current) {
        OnCurrentChanged(current.isValid() ? current.row() : -1);
        // The frame's bars follow the row that the commands now act on.
        if (CZyrFrameWnd* frame = GetParentFrame())
            frame->RequestCommandStateUpdate();
    });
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

// ---- Declarations.

CZyrListViewInsertCol* CZyrListView::AddColumnEx(const QString& name, int nCaptionId, int nFormat, int nWidth,
                                                 const QString& sortExpression)
{
    return AddColumn(name, nCaptionId, nFormat, nWidth, false, false, false, QString(), sortExpression);
}

CZyrListViewInsertCol* CZyrListView::AddColumn(const QString& name, int nCaptionId, int nFormat, int nWidth,
                                               bool bSelectOnly, bool bComputed, bool bRunningTotal,
                                               const QString& addField, const QString& sortExpression)
{
    m_declarations.push_back(std::make_unique<CZyrListViewInsertCol>(
        name, nCaptionId, nFormat, nWidth, bSelectOnly, bComputed, bRunningTotal, addField, sortExpression));
    return m_declarations.back().get();
}

CZyrListViewInsertCol* CZyrListView::AddExpressionColumn(const QString& expression, const QString& alias,
                                                         int nCaptionId, int nFormat, int nWidth, bool bSelectOnly,
                                                         bool bRunningTotal, const QString& addField,
                                                         const QString& sortExpression)
{
    m_declarations.push_back(std::make_unique<CZyrListViewInsertCol>(
        expression, alias, nCaptionId, nFormat, nWidth, bSelectOnly, bRunningTotal, addField, sortExpression));
    CZyrListViewInsertCol* declaration = m_declarations.back().get();
    // Aggregates cannot stand in a row filter.
    if (HasAggregate(expression))
        declaration->m_bOfferedForFilter = false;
    return declaration;
}

CZyrListViewInsertCol* CZyrListView::AddComputedColumn(const QString& name, int nCaptionId, int nFormat, int nWidth)
{
    CZyrListViewInsertCol* declaration = AddColumn(name, nCaptionId, nFormat, nWidth, false, true);
    declaration->m_bOfferedForFilter = false;
    declaration->m_bOfferedForSort = false;
    return declaration;
}

CZyrListViewInsertCol* CZyrListView::AddComputedColumnEx(const QString& name, int nCaptionId, int nFormat, int nWidth,
                                                         const QString& addField)
{
    CZyrListViewInsertCol* declaration = AddColumn(name, nCaptionId, nFormat, nWidth, false, true, true, addField);
    declaration->m_bOfferedForFilter = false;
    declaration->m_bOfferedForSort = false;
    return declaration;
}

CZyrListViewInsertCol* CZyrListView::AddKeyColumn(const QString& name, int nCaptionId, int nFormat, int nWidth)
{
    if (!m_bShowKeyColumns && !m_bExtraColumns)
        return AddColumn(name, 0, 0, 0, true);
    return AddColumn(name, nCaptionId, nFormat, nWidth, true);
}

CZyrListViewInsertCol* CZyrListView::AddKeyExpression(const QString& expression, const QString& alias, int nCaptionId,
                                                      int nFormat, int nWidth)
{
    if (!m_bShowKeyColumns && !m_bExtraColumns)
        return AddExpressionColumn(expression, alias, 0, 0, 0, true);
    return AddExpressionColumn(expression, alias, nCaptionId, nFormat, nWidth, true);
}

// ---- Composing the SELECT and the header.

void CZyrListView::PrepareSelect()
{
    if (m_bPrepared)
        return;
    if (const CZyrFrameWnd* frame = GetParentFrame(); frame && frame->IsPositionSaved())
        LoadLayout();
    OnPrepareSelect();
    if (m_strSelectList.isEmpty()) {
        m_bRegistering = true;
        BuildColumns();
        m_bRegistering = false;
    }
    if (CZyrDocument* document = GetDocument()) {
        document->SetListFetch(m_nBatchSize, m_strSelectList);
        if (!m_strListSort.isEmpty())
            document->SetListSort(m_strListSort);
    }
    if (m_pSet) {
        m_pSet->SetMultiFetch(m_nBatchSize, m_strSelectList);
        if (!m_strListSort.isEmpty())
            m_pSet->SetOrderBy(m_strListSort);
    }
    m_bPrepared = true;
}

void CZyrListView::BuildColumns()
{
    if (m_bRegistering) {
        m_declarations.clear();
        DefineColumns();
        for (const auto& declaration : m_declarations) {
            const int id = declaration->m_nCaptionId;
            if (id <= 0 || std::find(m_columnOrder.begin(), m_columnOrder.end(), id) != m_columnOrder.end() ||
                IsLayoutHidden(id))
                continue;
            const int position = GetColumnPosition(id);
            if (position >= 0 && size_t(position) < m_columnOrder.size())
                m_columnOrder.insert(m_columnOrder.begin() + position, id);
            else
                m_columnOrder.push_back(id);
        }
        ZyrOrderByCaptionIds(m_declarations, m_columnOrder);
    }
    for (const auto& declaration : m_declarations) {
        const CZyrListViewInsertCol& d = *declaration;
        if (d.m_eKind == CZyrListViewInsertCol::kPlain)
            RegisterColumn(d.m_strName, d.m_nCaptionId, d.m_nFormat, d.m_nWidth, d.m_bSelectOnly, d.m_bComputed,
                           d.m_bRunningTotal, d.m_strAddField, d.m_strSortExpression);
        else
            RegisterExpressionColumn(d.m_strExpression, d.m_strAlias, d.m_nCaptionId, d.m_nFormat, d.m_nWidth,
                                     d.m_bSelectOnly, d.m_bRunningTotal, d.m_strAddField, d.m_strSortExpression);
        StoreDeclarationFlags(d);
    }
}

void CZyrListView::StoreDeclarationFlags(const CZyrListViewInsertCol& declaration)
{
    const int column = m_columnNames.indexOf(declaration.GetKeyName());
    if (column < 1 || size_t(column) > m_shown.size())
        return;
    m_shown[size_t(column - 1)].nAttribute = declaration.m_nAttribute;
    m_shown[size_t(column - 1)].bCanHide = declaration.m_bCanHide;
    m_shown[size_t(column - 1)].content = declaration.m_eContent;
}

void CZyrListView::EnterKeyColumn(const QString& keyColumn)
{
    m_columnNames << keyColumn;
    m_fieldIndexes.push_back(0);
}

void CZyrListView::RegisterShownColumn(bool bRunningTotal, const QString& addField)
{
    ShownColumn column;
    column.addField = addField;
    column.bRunningTotal = bRunningTotal;
    column.bAddField = !addField.isEmpty();
    m_shown.push_back(column);
}

void CZyrListView::RegisterColumn(const QString& name, int nCaptionId, int nFormat, int nWidth, bool bSelectOnly,
                                  bool bComputed, bool bRunningTotal, const QString& addField,
                                  const QString& sortExpression)
{
    if (IsLayoutHidden(nCaptionId))
        return;
    const bool shown = bComputed || !bSelectOnly;
    if (!m_bRegistering) {
        if (shown)
            InsertHeaderColumn(name, nCaptionId, nFormat, nWidth, sortExpression.isEmpty() ? name : sortExpression);
        return;
    }
    if (m_columnNames.isEmpty())
        EnterKeyColumn(m_strKeyColumn);
    if (!bComputed && !m_strSelectList.isEmpty())
        m_strSelectList += u',';
    if (shown)
        RegisterShownColumn(bRunningTotal, addField);
    if (bComputed) {
        m_fieldIndexes.push_back(kComputedMarker);
        m_columnNames << name;
        return;
    }
    m_strSelectList += name;
    ++m_nSelectedColumns;
    if (!bSelectOnly) {
        m_fieldIndexes.push_back(m_nSelectedColumns);
        m_columnNames << name;
    }
}

void CZyrListView::RegisterExpressionColumn(const QString& expression, const QString& alias, int nCaptionId,
                                            int nFormat, int nWidth, bool bSelectOnly, bool bRunningTotal,
                                            const QString& addField, const QString& sortExpression)
{
    if (IsLayoutHidden(nCaptionId))
        return;
    if (!m_bRegistering) {
        if (!bSelectOnly)
            InsertHeaderColumn(expression, nCaptionId, nFormat, nWidth,
                               sortExpression.isEmpty() ? expression : sortExpression);
        return;
    }
    // Column 0 is entered once, also after a computed column that came first.
    if (m_columnNames.isEmpty())
        EnterKeyColumn(QStringLiteral("IDENTITYCOL"));
    if (!m_strSelectList.isEmpty())
        m_strSelectList += u',';
    if (!bSelectOnly)
        RegisterShownColumn(bRunningTotal, addField);
    m_strSelectList += u'(' + expression + QStringLiteral(") AS ") + alias;
    ++m_nSelectedColumns;
    if (!bSelectOnly) {
        m_fieldIndexes.push_back(m_nSelectedColumns);
        m_columnNames << expression;
    }
}

void CZyrListView::InsertHeaderColumn(const QString& name, int nCaptionId, int nFormat, int nWidth,
                                      const QString& sortExpression)
{
    const int listColumn = int(m_columnNames.indexOf(name));
    if (listColumn < 1 || size_t(listColumn) > m_shown.size())
        return;
    ShownColumn& shown = m_shown[size_t(listColumn - 1)];
    const QString caption = ZyrUiString(nCaptionId).left(kMaxCaptionLength);
    if (GetResolutionPercent() != 100)
        nWidth = nWidth * GetResolutionPercent() / 100;
    if (nWidth == 0)
        nWidth = horizontalHeader()->fontMetrics().horizontalAdvance(caption) + kCaptionPadding;
    // A width the user left stays, even a narrower one.
    nWidth = WidthForTitle(caption, nWidth);
    if (CZyrListViewCol* layout = FindLayoutColumn(nCaptionId)) {
        if (layout->m_nWidth != 0)
            nWidth = layout->m_nWidth;
        else
            layout->m_nWidth = nWidth;
        if (layout->m_strCaption.isEmpty())
            layout->m_strCaption = caption;
        if (layout->m_strName.isEmpty())
            layout->m_strName = name;
    } else if (!caption.isEmpty()) {
        m_layoutColumns.push_back(std::make_unique<CZyrListViewCol>(nCaptionId, caption, name, nWidth, false));
    }
    shown.nWidth = nWidth;
    shown.caption = caption;
    shown.nFormat = nFormat;
    shown.sortExpression = sortExpression;
    // A column without a caption string keeps its place but shows no header column.
    shown.bInHeader = !caption.isEmpty();
    const int section = GetListModel()->columnCount();
    GetListModel()->AppendColumn(caption, nFormat);
    horizontalHeader()->resizeSection(section, nWidth);
    horizontalHeader()->setSectionHidden(section, !shown.bInHeader);
}

int CZyrListView::WidthForTitle(const QString& caption, int nWidth) const
{
    // The header keeps its margin at each side of the title.
    const QHeaderView* header = horizontalHeader();
    const int margins = 2 * header->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header);
    return std::max(nWidth, header->fontMetrics().horizontalAdvance(caption) + margins);
}

CZyrListViewCol* CZyrListView::FindLayoutColumn(int nCaptionId) const
{
    for (const auto& column : m_layoutColumns) {
        if (column->m_nCaptionId == nCaptionId)
            return column.get();
    }
    return nullptr;
}

bool CZyrListView::IsLayoutHidden(int nCaptionId) const
{
    const CZyrListViewCol* layout = nCaptionId > 0 ? FindLayoutColumn(nCaptionId) : nullptr;
    return layout && layout->m_bHidden;
}

// ---- Rows.

void CZyrListView::ResetContent()
{
    if (m_bSyncing)
        return;
    m_bUpdatingSelection = true;
    GetListModel()->Clear();
    m_bUpdatingSelection = false;
    m_nRowsLoaded = 0;
    m_nRowsInBatch = 0;
    m_nCurrentKey = 0;
    m_nCurrentRow = -1;
    for (int k = 0; k < m_columnNames.size(); ++k) {
        if (m_fieldIndexes[size_t(k)] == kComputedMarker)
            m_fieldIndexes[size_t(k)] = m_pSet ? m_pSet->GetVariableIndex(m_columnNames[k]) : 0;
    }
    for (ShownColumn& shown : m_shown)
        shown.runningTotal = QString::fromUtf16(kZeroTotal);
    ReadSqlTypes();
    FillRows();
    FillRows();
    UpdateSelectionBar();
}

void CZyrListView::ReadSqlTypes()
{
    const bool open = m_pSet && m_pSet->IsOpen();
    for (size_t i = 0; i < m_shown.size(); ++i)
        m_shown[i].nSqlType = open ? m_pSet->GetFieldSqlType(m_fieldIndexes[i + 1]) : -1;
}

bool CZyrListView::CanFetchMore() const
{
    return m_pSet && m_pSet->IsOpen() && !m_pSet->IsEOF();
}

void CZyrListView::FillRows()
{
    if (!CanFetchMore())
        return;
    m_nRowsInBatch = 0;
    while (!m_pSet->IsEOF() && m_nRowsInBatch < m_nBatchSize) {
        for (int k = 0; k < m_columnNames.size(); ++k)
            SetCellText(m_fieldIndexes[size_t(k)], k);
        ++m_nRowsLoaded;
        ++m_nRowsInBatch;
        m_pSet->MoveNextRow();
    }
}

void CZyrListView::SetCellText(int nFieldIndex, int nColumn)
{
    WriteCell(m_pSet, nFieldIndex, nColumn, GetRowCount() - (nColumn > 1 ? 1 : 0), nColumn == 1);
}

void CZyrListView::WriteCell(CZyrRecordset* pSet, int nFieldIndex, int nColumn, int nRow, bool bInsert)
{
    const QString text = FormatCell(pSet, nFieldIndex, nColumn);
    if (nColumn == 0) {
        const long key = m_strKeyColumn.isEmpty() ? kPseudoNullLong : text.toLong();
        if (long* member = pSet->GetKeyMember())
            *member = key;
        m_nKeyToFill = key;
    } else if (nColumn == 1 && bInsert) {
        GetListModel()->InsertRow(nRow, m_nKeyToFill, text);
    } else {
        GetListModel()->SetCell(nRow, nColumn - 1, text);
    }
}

QString CZyrListView::ReadDocumentText(long)
{
    return QString();
}

QString CZyrListView::FormatCell(CZyrRecordset* pSet, int nFieldIndex, int nColumn)
{
    if (nColumn >= 1 && size_t(nColumn) <= m_shown.size()) {
        ShownColumn& shown = m_shown[size_t(nColumn - 1)];
        if (shown.content == EZyrColumnContent::DocumentText) {
            const QString key = pSet->GetFieldText(nFieldIndex, true, true);
            return key.isEmpty() ? QString() : ReadDocumentText(CZyrRecordset::TextToLong(key));
        }
        if (shown.bRunningTotal || shown.bAddField) {
            QString value = pSet->GetFieldText(nFieldIndex, true, true);
            if (value.isEmpty())
                value = QString::fromUtf16(kZeroTotal);
            if (shown.bRunningTotal) {
                value = AddNumberText(value, shown.runningTotal, 2);
                shown.runningTotal = value;
            }
            if (shown.bAddField) {
                QString added = pSet->GetFieldTextByName(shown.addField, true, true);
                if (added.isEmpty())
                    added = QString::fromUtf16(kZeroTotal);
                value = AddNumberText(value, added, 2);
            }
            return FormatCurrencyText(value);
        }
    }
    return pSet->GetFieldText(nFieldIndex, false, true);
}

void CZyrListView::OnVerticalScroll()
{
    const QScrollBar* bar = verticalScrollBar();
    if (CanFetchMore() && bar->maximum() - bar->value() < 3 * bar->pageStep())
        FillRows();
}

void CZyrListView::LoadAllRows()
{
    while (CanFetchMore())
        FillRows();
    if (GetRowCount() > 0)
        scrollTo(GetListModel()->index(GetRowCount() - 1, 0));
}

void CZyrListView::LoadRowsUpTo(int nRow)
{
    if (m_nRowsLoaded < m_nBatchSize + nRow + 1)
        FillRows();
}

int CZyrListView::GetRowCount() const
{
    return GetListModel()->rowCount();
}

long CZyrListView::GetRowKey(int nRow) const
{
    return GetListModel()->GetKey(nRow);
}

QString CZyrListView::GetCellText(int nRow, int nColumn) const
{
    return GetListModel()->GetCell(nRow, nColumn - 1);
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
    ResetContent();
    horizontalHeader()->setSectionsMovable(true);
    if (GetRowCount() > 0)
        SelectRow(0);
    const CZyrFrameWnd* frame = GetParentFrame();
    for (CZyrRecordView* view : m_relatedViews) {
        if (view->GetParentFrame() != frame)
            continue;
        view->SetMasterRow(m_nCurrentRow);
        if (m_nCurrentRow < 0 && frame)
            const_cast<CZyrFrameWnd*>(frame)->ActivateView(view);
    }
}

void CZyrListView::OnDestroy()
{
    if (const CZyrFrameWnd* frame = GetParentFrame(); frame && frame->IsPositionSaved())
        SaveLayout();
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

int CZyrListView::GetSelectedCount() const
{
    return int(selectionModel()->selectedRows().size());
}

int CZyrListView::GetSelectionOrdinal() const
{
    int first = -1;
    for (const QModelIndex& index : selectionModel()->selectedRows()) {
        if (first < 0 || index.row() < first)
            first = index.row();
    }
    return first + 1;
}

// ---- Column queries.

int CZyrListView::FindColumn(const QString& name) const
{
    const int column = int(m_columnNames.indexOf(name));
    return column >= 1 ? column : -1;
}

QString CZyrListView::GetSelectedRowText(int nColumn) const
{
    return m_nCurrentRow >= 0 ? GetCellText(m_nCurrentRow, nColumn) : QString();
}

QString CZyrListView::GetSelectedColumnValue(const QString& name) const
{
    const int column = FindColumn(name);
    return column > 0 ? GetSelectedRowText(column) : QString();
}

bool CZyrListView::IsColumnReadable(const QString& name) const
{
    return !m_hiddenNames.contains(name) && m_nCurrentKey > 0;
}

int CZyrListView::GetColumnWidthByName(const QString& name) const
{
    const int column = FindColumn(name);
    if (column < 1 || !m_shown[size_t(column - 1)].bInHeader)
        return 0;
    return horizontalHeader()->sectionSize(column - 1);
}

bool CZyrListView::IsColumnResized(const QString& name) const
{
    const int column = FindColumn(name);
    if (column < 1 || !m_shown[size_t(column - 1)].bInHeader)
        return false;
    return horizontalHeader()->sectionSize(column - 1) != m_shown[size_t(column - 1)].nWidth;
}

bool CZyrListView::IsColumnHidden(const QString& name) const
{
    return m_hiddenNames.contains(name);
}

QString CZyrListView::GetColumnCaptionAt(int nColumn) const
{
    return nColumn >= 1 && size_t(nColumn) <= m_shown.size() ? m_shown[size_t(nColumn - 1)].caption : QString();
}

int CZyrListView::GetColumnFormat(int nColumn) const
{
    return nColumn >= 1 && size_t(nColumn) <= m_shown.size() ? m_shown[size_t(nColumn - 1)].nFormat : 0;
}

QString CZyrListView::GetAddFieldAt(int nColumn) const
{
    return nColumn >= 1 && size_t(nColumn) <= m_shown.size() ? m_shown[size_t(nColumn - 1)].addField : QString();
}

bool CZyrListView::IsRunningTotalAt(int nColumn) const
{
    return nColumn >= 1 && size_t(nColumn) <= m_shown.size() && m_shown[size_t(nColumn - 1)].bRunningTotal;
}

bool CZyrListView::IsAddFieldAt(int nColumn) const
{
    return nColumn >= 1 && size_t(nColumn) <= m_shown.size() && m_shown[size_t(nColumn - 1)].bAddField;
}

bool CZyrListView::TestColumnAttribute(int nMask, int nColumn) const
{
    if (nColumn == -1)
        return std::any_of(m_shown.begin(), m_shown.end(),
                           [nMask](const ShownColumn& c) { return c.nAttribute & nMask; });
    return nColumn >= 1 && size_t(nColumn) <= m_shown.size() && (m_shown[size_t(nColumn - 1)].nAttribute & nMask);
}

void CZyrListView::SetColumnAttribute(const QString& name, int nValue)
{
    for (const auto& declaration : m_declarations) {
        if (declaration->GetKeyName() == name)
            declaration->m_nAttribute = nValue;
    }
}

void CZyrListView::SetColumnCanHide(const QString& name, bool bCanHide)
{
    if (const int column = FindColumn(name); column > 0)
        m_shown[size_t(column - 1)].bCanHide = bCanHide;
}

void CZyrListView::SetColumnAttributeByName(const QString& name, int nValue)
{
    if (const int column = FindColumn(name); column > 0)
        m_shown[size_t(column - 1)].nAttribute = nValue;
}

// ---- Declaration queries.

CZyrListViewInsertCol* CZyrListView::FindDeclaration(const QString& name) const
{
    for (const auto& declaration : m_declarations) {
        if (declaration->GetKeyName() == name)
            return declaration.get();
    }
    return nullptr;
}

QStringList CZyrListView::GetColumnCaptions() const
{
    QStringList captions;
    for (const auto& declaration : m_declarations) {
        const QString caption = ZyrUiString(declaration->m_nCaptionId);
        if (!caption.isEmpty())
            captions << caption;
    }
    return captions;
}

CZyrListViewInsertCol* CZyrListView::FindDeclarationByCaption(const QString& caption) const
{
    for (const auto& declaration : m_declarations) {
        if (!caption.isEmpty() && ZyrUiString(declaration->m_nCaptionId) == caption)
            return declaration.get();
    }
    return nullptr;
}

QString CZyrListView::GetColumnNameByCaption(const QString& caption) const
{
    const CZyrListViewInsertCol* declaration = FindDeclarationByCaption(caption);
    return declaration ? declaration->GetName() : QString();
}

QString CZyrListView::GetColumnExpression(const QString& name) const
{
    const CZyrListViewInsertCol* declaration = FindDeclaration(name);
    return declaration ? declaration->GetExpression() : QString();
}

QString CZyrListView::GetCaptionByName(const QString& name) const
{
    const CZyrListViewInsertCol* declaration = FindDeclaration(name);
    return declaration ? ZyrUiString(declaration->m_nCaptionId) : QString();
}

bool CZyrListView::IsOfferedAsColumn(const QString& caption) const
{
    const CZyrListViewInsertCol* declaration = FindDeclarationByCaption(caption);
    return declaration && declaration->m_bOfferedAsColumn;
}

bool CZyrListView::IsOfferedForFilter(const QString& caption) const
{
    const CZyrListViewInsertCol* declaration = FindDeclarationByCaption(caption);
    return declaration && declaration->m_bOfferedForFilter;
}

bool CZyrListView::IsOfferedForSort(const QString& caption) const
{
    const CZyrListViewInsertCol* declaration = FindDeclarationByCaption(caption);
    return declaration && declaration->m_bOfferedForSort;
}

QString CZyrListView::GetSelectName(const QString& column) const
{
    for (const auto& declaration : m_declarations) {
        if (declaration->m_eKind == CZyrListViewInsertCol::kExpression && declaration->GetExpression() == column)
            return declaration->GetAlias();
    }
    for (const auto& declaration : m_declarations) {
        if (declaration->m_eKind == CZyrListViewInsertCol::kPlain && declaration->GetName() == column)
            return declaration->GetName();
    }
    return QString();
}

void CZyrListView::AppendRowFilter(QString& filter, const QString& columnName, int nCaptionId,
                                   const QString& targetColumn, bool bNumeric, int nDecimals) const
{
    const int column = FindColumn(columnName);
    if (ZyrUiString(nCaptionId).isEmpty() || column < 1)
        return;
    const QString target = targetColumn.isEmpty() ? columnName : targetColumn;
    const QString value = GetSelectedRowText(column);
    if (!filter.isEmpty())
        filter += QStringLiteral(" AND ");
    if (value.isEmpty()) {
        filter += target + QStringLiteral(" IS NULL ");
        return;
    }
    if (!bNumeric) {
        filter += target + QStringLiteral(" = ") + SqlTextLiteral(value);
        return;
    }
    // The cell shows the number in the user's layout; SQL gets it back as plain decimal text.
    // Without a count of decimals the number keeps those it has.
    CZyrNumber number(nDecimals > 0 ? nDecimals : kPlainDecimals);
    number.ParseText(value);
    filter += target + QStringLiteral(" = ") + SqlNumberText(number.GetText(nDecimals <= 0));
}

// ---- The kind table: which form a row's kind opens.

int CZyrListView::KindTemplateForCurrentRow()
{
    if (m_kinds.empty() || m_strKindColumn.isEmpty() || !m_pSet || m_nCurrentKey <= 0)
        return 0;
    std::unique_ptr<CZyrRecordset> kind = m_pSet->CreateSameClass(m_pSet->GetDatabase());
    kind->Initialize();
    kind->SetMultiFetch(1, m_strKindColumn);
    kind->SetKeyFilter(m_nCurrentKey);
    if (!kind->Open() || kind->IsEOF())
        return 0;
    const long value = kind->GetFieldText(1, true, true).toLong();
    for (const CZyrTypeView& entry : m_kinds) {
        if (entry.m_nValue == value)
            return int(entry.m_nSecond);
    }
    return 0;
}
