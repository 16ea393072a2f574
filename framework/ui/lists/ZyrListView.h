#pragma once

#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/docview/ZyrTypeView.h"
#include "framework/ui/docview/ZyrView.h"
#include "framework/ui/lists/ListViewEx.h"
#include "framework/ui/lists/ZyrListViewCol.h"

#include <QPointer>
#include <QStringList>
#include <memory>
#include <vector>

class CDataExchange;
struct CZyrParamCreate;
class CZyrRecordView;
class CZyrRecordset;
class CZyrRecordsetClass;
class QMenu;

// The base of every list: the rows of one recordset in bulk mode, with the columns that the list
// declares in DefineColumns. From the declarations the list composes the column list of its
// SELECT and its header; it fills rows in batches of 500 as the user scrolls, keeps running
// totals, sorts, hides and moves columns from its header menus, keeps that layout in the profile
// store, and opens forms for its rows. It serves as a list in its own frame, beside a form, as a
// picker and as a detail list inside a form.
class CZyrListView : public CListViewEx, public CZyrView
{
public:
    explicit CZyrListView(QWidget* parent = nullptr);
    // A list given its recordset (not owned); it offers no Excel export.
    explicit CZyrListView(CZyrRecordset* pSet, QWidget* parent = nullptr);
    ~CZyrListView() override;

    // ---- Virtual operations, in the order of the framework.
    virtual void SyncRecordset(CZyrRecordset* pSet);
    virtual void UpdateSelectionBar();
    virtual bool IsAccessDenied();
    virtual bool NotifyFormsOfChange();
    // After rows of the recordset's table were deleted: every other open list of that table, or of
    // a table that refers to it (a cascade takes its rows along), reads its rows again.
    static void ReloadListsAfterDelete(CZyrRecordset& deleted, const QWidget* except);
    virtual void OnInitList();
    virtual int GetColumnPosition(int nCaptionId);
    virtual QString GetSettingsVersion();
    virtual int GetDetailTemplateId();
    virtual void FillParamCreate(CZyrParamCreate* pParam);
    virtual QString ReadProfileString(const QString& section, const QString& key);
    virtual void ExportToExcel();
    virtual bool CanExportToExcel();
    virtual void ExportToWord();
    virtual bool CanExportToWord();
    virtual void StoreRecord();
    virtual void AddFromStored();
    virtual void OpenSearchForm();
    virtual bool CanShowDetail();
    virtual bool CanAddFromStored();
    virtual bool PrepareRecordset(CZyrRecordset* pSet);
    virtual void OnPrepareSelect();
    virtual bool IsNegativeRed(const QString& columnName);
    virtual QString GetSortExpression(const QString& columnName);
    virtual void OnBeforeColumns();
    // Takes what the list reads of its document's open request, before its columns and recordset.
    virtual void ReadOpenParams() {}
    virtual bool AcceptRecordset(CZyrRecordset* pSet);
    virtual void OnRecordsetCreated(CZyrRecordset* pSet, const CZyrParamCreate* pRequest);
    virtual bool CanDelete();
    virtual bool CanAddNew();
    virtual bool CanOpenDetail();
    virtual bool HasCurrentRow();
    virtual void OpenDocument(int nTemplateId, CZyrParamCreate* pParam);
    virtual void BeforeOpenDocument();
    virtual void OpenDetail();
    virtual void AddNewRecord();
    // An embedded list's first exchange puts it in the place of its control and fills it.
    virtual void DoControlExchange(CDataExchange* pDX);
    virtual CZyrRecordset* GetRecordset();
    virtual void PrintList(int nCommand);
    // Chooses the report set that prints the list, once the list has its recordset; nothing here.
    virtual void SelectReportTemplate() {}
    virtual bool DeleteRecord();
    virtual bool DeleteSelectedRecords();
    // The plain text of the stored document of the key, for the cells of a document-text column;
    // the framework knows no document table and gives nothing.
    virtual QString ReadDocumentText(long nDocKey);
    virtual void FillRows();
    virtual void DefineColumns();
    virtual void BuildColumns();
    virtual void RegisterColumn(const QString& name, int nCaptionId, int nFormat, int nWidth, bool bSelectOnly,
                                bool bComputed, bool bRunningTotal, const QString& addField,
                                const QString& sortExpression);
    virtual void RegisterExpressionColumn(const QString& expression, const QString& alias, int nCaptionId, int nFormat,
                                          int nWidth, bool bSelectOnly, bool bRunningTotal, const QString& addField,
                                          const QString& sortExpression);

    // ---- Column declarations of DefineColumns, in display order.
    virtual CZyrListViewInsertCol* AddColumnEx(const QString& name, int nCaptionId, int nFormat, int nWidth,
                                               const QString& sortExpression);
    virtual CZyrListViewInsertCol* AddColumn(const QString& name, int nCaptionId, int nFormat, int nWidth,
                                             bool bSelectOnly = false, bool bComputed = false,
                                             bool bRunningTotal = false, const QString& addField = QString(),
                                             const QString& sortExpression = QString());
    virtual CZyrListViewInsertCol* AddExpressionColumn(const QString& expression, const QString& alias, int nCaptionId,
                                                       int nFormat, int nWidth, bool bSelectOnly = false,
                                                       bool bRunningTotal = false, const QString& addField = QString(),
                                                       const QString& sortExpression = QString());
    virtual CZyrListViewInsertCol* AddComputedColumn(const QString& name, int nCaptionId, int nFormat, int nWidth);
    virtual CZyrListViewInsertCol* AddComputedColumnEx(const QString& name, int nCaptionId, int nFormat, int nWidth,
                                                       const QString& addField);
    virtual CZyrListViewInsertCol* AddKeyColumn(const QString& name, int nCaptionId = 0, int nFormat = 0,
                                                int nWidth = 0);
    virtual CZyrListViewInsertCol* AddKeyExpression(const QString& expression, const QString& alias, int nCaptionId = 0,
                                                    int nFormat = 0, int nWidth = 0);

    // ---- The view's life: creation in its frame, the initial update after the recordset opened.
    void OnCreate();
    void OnInitialUpdate() override;
    QWidget* GetViewWidget() override { return this; }

    void ForgetRecordset() { m_pSet = nullptr; }
    // The document hands the list its recordset before the initial update.
    void SetRecordset(CZyrRecordset* pSet);
    const QStringList& GetColumnNames() const { return m_columnNames; }
    const std::vector<std::unique_ptr<CZyrListViewInsertCol>>& GetDeclarations() const { return m_declarations; }
    int GetSelectedCount() const;
    int GetSelectionOrdinal() const;
    QString GetSelectList() const { return m_strSelectList; }

    void SetNewTemplateId(int nId) { m_nNewTemplateId = nId; }
    void SetDetailTemplateId(int nId) { m_nDetailTemplateId = nId; }
    void SetSearchTemplateId(int nId);
    void SetKindColumn(const QString& name) { m_strKindColumn = name; }
    void AddKind(long nKindValue, int nFormTemplateId);
    void SetWordText(const QString& text) { m_strWordText = text; }
    // The column whose value identifies a row; empty: the rows are groups and carry no record id.
    void SetKeyColumn(const QString& name) { m_strKeyColumn = name; }
    void SetKeyToSelect(long key) { m_nKeyToSelect = key; }
    void SetMasterRecordset(CZyrRecordset* pSet) { m_pMasterSetOverride = pSet; }
    void SetParentList(CZyrListView* pList) { m_pParentList = pList; }
    CZyrListView* GetParentList() const { return m_pParentList; }
    void SetPendingRow(int nRow) { m_nPendingRow = nRow; }
    void SetReportTemplateId(int nId);
    int GetReportTemplateId() const;
    void SetRight(long nRightCode, long nRightRecord);
    void SetNotifyOwnerList(bool on) { m_bNotifyOwnerList = on; }
    void SetNotifyOwnerForm(bool on) { m_bNotifyOwnerForm = on; }
    void SetShowKeyColumns(bool on) { m_bShowKeyColumns = on; }
    // The full column set, off after construction: the lists declare their extra columns behind
    // it and show their hidden ones; whoever collects all the columns of a list switches it on
    // before the columns are declared.
    bool GetExtraColumnsFlag() const { return m_bExtraColumns; }
    void SetExtraColumnsFlag(bool on) { m_bExtraColumns = on; }
    void SetBatchSize(long nRows) { m_nBatchSize = nRows; }
    void SetExcelExport(bool on) { m_bExcelExport = on; }
    void SetWordExport(bool on) { m_bWordExport = on; }
    void SetMemoryBar(bool on) { m_bMemoryBar = on; }
    // The class whose rows the copy through memory copies (commands 20421, 20422).
    void SetCopyClass(const CZyrRecordsetClass* recordsetClass) { m_pCopyClass = recordsetClass; }
    long GetMemoryKey() const { return m_nMemoryKey; }

    // A list inside a form: its recordset hooks, its SELECT, and its control id.
    void EmbedInForm(int nCtrlId);
    int GetControlId() const { return m_nCtrlId; }
    // The row of the form's sub-record becomes the current row, the sub-record staying as it is.
    void SelectMasterRow();

    void PrepareSelect();
    void ResetContent();
    QString FormatCell(CZyrRecordset* pSet, int nFieldIndex, int nColumn);
    void LoadAllRows();
    void LoadRowsUpTo(int nRow);

    // ---- Columns.
    // The list column (1 for the first shown column) of the name or expression; -1 when none.
    int FindColumn(const QString& name) const;
    QString GetSelectedRowText(int nColumn) const;
    QString GetSelectedColumnValue(const QString& name) const;
    bool IsColumnReadable(const QString& name) const;
    // The width a column opens at: the declared one, widened to the title, so that no title is cut.
    int WidthForTitle(const QString& caption, int nWidth) const;
    int GetColumnWidthByName(const QString& name) const;
    bool IsColumnResized(const QString& name) const;
    bool IsColumnHidden(const QString& name) const;
    QString GetColumnCaptionAt(int nColumn) const;
    int GetColumnFormat(int nColumn) const;
    QString GetAddFieldAt(int nColumn) const;
    bool IsRunningTotalAt(int nColumn) const;
    bool IsAddFieldAt(int nColumn) const;
    // nColumn -1 tests every shown column.
    bool TestColumnAttribute(int nMask, int nColumn) const;
    void SetColumnAttribute(const QString& name, int nValue);
    void SetColumnCanHide(const QString& name, bool bCanHide);
    void SetColumnAttributeByName(const QString& name, int nValue);
    int GetShownColumnCount() const { return int(m_shown.size()); }

    // ---- Declarations, for the field choosers of other parts.
    CZyrListViewInsertCol* FindDeclaration(const QString& name) const;
    QStringList GetColumnCaptions() const;
    CZyrListViewInsertCol* FindDeclarationByCaption(const QString& caption) const;
    QString GetColumnNameByCaption(const QString& caption) const;
    QString GetColumnExpression(const QString& name) const;
    QString GetCaptionByName(const QString& name) const;
    bool IsOfferedAsColumn(const QString& caption) const;
    bool IsOfferedForFilter(const QString& caption) const;
    bool IsOfferedForSort(const QString& caption) const;
    // The name by which a query's result gives a stored column (a field name or an expression as
    // the list declares it): the alias of the expression column, else the field name; empty when
    // the list has no such column.
    QString GetSelectName(const QString& column) const;
    // A list made only for its column declarations forgets the context it would filter by.
    virtual void ClearContext() {}

    // Appends "target = value" of the current row's cell to the filter: a number as parsed
    // decimal text, a text as an SQL literal, an empty cell as "IS NULL".
    void AppendRowFilter(QString& filter, const QString& columnName, int nCaptionId, const QString& targetColumn,
                         bool bNumeric, int nDecimals) const;

    // ---- Layout and sorting.
    void LoadLayout();
    void SaveLayout();
    void OnColumnClick(int nSection);
    QMenu* ShowColumnMenu(int nMenuId);
    void SortByColumn(int nCommand);
    void HideColumn();
    void RestoreAllColumns();
    void MoveColumnLeftRight(int nCommand);
    void MoveColumn(int nFrom, int nTo);
    bool OnHeaderEndDrag(int nOldPosition, int nNewPosition);
    void ClearColumns();
    void RebuildColumns();
    int GetSortCommand() const { return m_nSortCommand; }
    QString GetLayoutSection() const;
    const std::vector<std::unique_ptr<CZyrListViewCol>>& GetLayoutColumns() const { return m_layoutColumns; }
    const std::vector<int>& GetColumnOrder() const { return m_columnOrder; }

    // ---- Rows, commands and the forms of the rows.
    int GetCurrentRow() const { return m_nCurrentRow; }
    long GetCurrentKey() const { return m_nCurrentKey; }
    int GetRowCount() const;
    long GetRowKey(int nRow) const;
    // The key the list gives the recordset's current row, as it gives it to the row it fills.
    long RowKeyOf(CZyrRecordset* pSet);
    QString GetCellText(int nRow, int nColumn) const;
    // Opened to pick: Enter and a double click return the row to the caller.
    bool IsPicker() const { return m_bPicker; }
    bool HasFormInFrame() const;
    bool IsDetailOfForm() const;
    // The list has a New of its own (an add window, the form in its frame, the form it is a list of): whether its
    // New is offered says whether its rows may be added.
    bool HasOwnNew() const;
    CZyrRecordset* GetMasterRecordset() const;
    void SetCurrentRow(int nRow);
    void SelectRow(int nRow);
    void DeselectCurrentRow();
    int FindRowByKey(long key) const;
    void RemoveRowsOfKey(long key);
    // The related views in other frames that show the deleted record close; the others find their
    // rows again, which the removal moved.
    void CloseViewsOfKey(long key);
    void SyncFormWithRow();
    void MoveRecord(int nCommand);
    // Copies the remembered row into a new one, which becomes the remembered row.
    bool PasteFromMemory();
    // The row a record move goes to from the row (first, last, next or previous record, rows of the
    // same key skipped); -1 when there is none.
    int FindMoveTarget(int nFromRow, int nCommand);
    bool PickRow();
    void CancelPick();
    void OpenTemplateForRow(int nTemplateId, bool bFill);
    void OpenTemplateById(int nTemplateId);
    void OpenTemplate(int nTemplateId, const QString& filter, QWidget* pWnd);
    bool CanLeaveParentForm();
    bool PrepareRowRecordset();
    void AddFromParentForm();
    void StartNewInFrameForm();
    bool Reload();
    // Every row again by the list's own recordset, condition and order, its selected rows kept by their keys: what
    // the list hands on (its export) is what it reads now, whatever its forms added or changed since it opened.
    bool ReadAllRowsAgain();
    void RefreshRelatedForms();
    void NotifyOwnerOfChange();
    void RefreshSelectedRow();
    void RefreshRowFrom(CZyrRecordset* pSet);
    void SelectPendingRow();
    void AddRelatedView(CZyrRecordView* pView);
    void RemoveRelatedView(CZyrRecordView* pView);
    const std::vector<CZyrRecordView*>& GetRelatedViews() const { return m_relatedViews; }

    bool OnCommand(int nId, qintptr argument) override;
    bool OnUpdateCommand(CZyrCmdUI& cmdUI) override;

    // The cell-colour and column-type queries of the row drawing.
    bool ShowNegativeInRed(int nColumn) const override;
    int GetColumnSqlType(int nColumn) const override;

    // The marker of a computed column's field index until ResetContent resolves it.
    static constexpr int kComputedMarker = 32484;

protected:
    // The request of a view the list opens: its caller, its picker and its side.
    void FillRequest(CZyrParamCreate& request);
    // End and Home go to the list's last and first record, the rows not read yet included.
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    bool event(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void OnDestroy() override;

    CZyrRecordView* GetOwningForm() const;
    bool IsFormPending() const;
    // Another row chosen in an embedded list while its form edits: the form saves first, and
    // only then does the row come into the row controls.
    void ChooseRowOfPendingForm(int nRow);
    // The selection back on the current row, or on none, without telling anyone.
    void ShowCurrentRowAgain();

    long m_nRightCode = -1;
    long m_nRightRecord = -1;
    CZyrRecordset* m_pSet = nullptr;
    bool m_bNotifyOwnerList = false;
    bool m_bNotifyOwnerForm = false;
    bool m_bOnlyDetailFrame = false;

private:
    // The recordset read again and the rows refilled from its start.
    bool RequeryRows();
    // The entries of one shown column, kept together so that hiding removes them all at once.
    struct ShownColumn
    {
        QString runningTotal = QStringLiteral("0.00");
        QString addField;
        bool bRunningTotal = false;
        bool bAddField = false;
        int nAttribute = 0;
        bool bCanHide = true;
        EZyrColumnContent content = EZyrColumnContent::Text;
        int nWidth = 0;
        int nSqlType = -1;
        QString caption;
        int nFormat = 0;
        QString sortExpression;
        bool bInHeader = false;
    };

    void Construct();
    void EnterKeyColumn(const QString& keyColumn);
    void InsertHeaderColumn(const QString& name, int nCaptionId, int nFormat, int nWidth,
                            const QString& sortExpression);
    CZyrListViewCol* FindLayoutColumn(int nCaptionId) const;
    bool IsLayoutHidden(int nCaptionId) const;
    void RegisterShownColumn(bool bRunningTotal, const QString& addField);
    void StoreDeclarationFlags(const CZyrListViewInsertCol& declaration);
    void ReadSqlTypes();
    bool CanFetchMore() const;
    void OnVerticalScroll();
    void OnCurrentChanged(int nRow);
    // Writes list column k of the recordset's current row into the row (inserted first when asked).
    void WriteCell(CZyrRecordset* pSet, int nFieldIndex, int nColumn, int nRow, bool bInsert);
    // The row key of the key column's text, set on the recordset's key member too.
    long TakeRowKey(CZyrRecordset* pSet, const QString& keyText);
    long KeyOfText(const QString& keyText) const;
    std::unique_ptr<CZyrRecordset> NewRecordsetLikeList() const;
    // The recordset that deletes a row: prepared for the cascade, with the list's right.
    std::unique_ptr<CZyrRecordset> NewRecordsetForDelete() const;
    int KindTemplateForCurrentRow();

    QString m_strKindColumn;
    std::vector<CZyrTypeView> m_kinds;
    bool m_bExcelExport = true;
    bool m_bWordExport = false;
    QString m_strWordText;
    bool m_bMemoryBar = false;
    bool m_bSearchOption = false;
    long m_nBatchSize = 500;
    int m_nCtrlId = 0;
    bool m_bPlacedInForm = false;
    int m_nRowsLoaded = 0;
    int m_nRowsInBatch = 0;
    long m_nKeyToFill = 0;
    int m_nClickedColumn = 0;
    int m_nSortCommand = kCmdSortOriginal;
    QString m_strKeyColumn = QStringLiteral("IDENTITYCOL");
    bool m_bRegistering = false;
    QString m_strSelectList;
    int m_nSelectedColumns = 0;
    QString m_strListSort;
    QStringList m_columnNames;
    std::vector<int> m_fieldIndexes;
    bool m_bPrepared = false;
    QWidget* m_pPickerCaller = nullptr;
    bool m_bPicker = false;
    bool m_bSyncing = false;
    int m_nNewTemplateId = 0;
    int m_nDetailTemplateId = 0;
    int m_nSearchTemplateId = 0;
    int m_nReportTemplateId = 0;
    long m_nCurrentKey = 0;
    long m_nKeyToSelect = 0;
    int m_nCurrentRow = -1;
    int m_nPendingRow = -1;
    std::unique_ptr<CZyrRecordset> m_pRowSet;
    std::vector<CZyrRecordView*> m_relatedViews;
    CZyrRecordset* m_pMasterSetOverride = nullptr;
    CZyrListView* m_pParentList = nullptr;
    QStringList m_hiddenNames;
    std::vector<ShownColumn> m_shown;
    const CZyrRecordsetClass* m_pCopyClass = nullptr;
    long m_nMemoryKey = 0;
    std::vector<std::unique_ptr<CZyrListViewCol>> m_layoutColumns;
    std::vector<std::unique_ptr<CZyrListViewInsertCol>> m_declarations;
    std::vector<int> m_columnOrder;
    bool m_bShowKeyColumns = false;
    bool m_bExtraColumns = false;
    bool m_bUpdatingSelection = false;
    bool m_bReloading = false;
    QPointer<QMenu> m_pColumnMenu;
};
