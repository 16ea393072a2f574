#pragma once

#include "framework/report/ZyrReportState.h"

#include <QPoint>
#include <QRect>
#include <QString>
#include <memory>
#include <vector>

class CZyrClock;
class CZyrListView;
class CZyrRecordset;
class CZyrReportBar;
class CZyrReportColumn;
class CZyrReportDrawInfo;
class CZyrReportItem;
class CZyrReportSection;
class CZyrReportTable;
class CZyrReportVariable;
class CZyrReportset;
class CZyrStyle;

// One printable report, built in code: sections, bands, items, columns, styles, variables and
// report recordsets, all owned here. Bound to its calling list, the base alone builds the list's
// report: its shown columns, captions, alignments and widths over a recordset of the list's class
// that selects exactly the list's rows, a title, one row per record, totals and a page foot.
class CZyrReportTemplate
{
public:
    static constexpr int kA4Width = 21000;
    static constexpr int kA4Height = 29700;

    explicit CZyrReportTemplate(int nTitleId = 0);
    virtual ~CZyrReportTemplate();
    CZyrReportTemplate(const CZyrReportTemplate&) = delete;
    CZyrReportTemplate& operator=(const CZyrReportTemplate&) = delete;

    // ---- Steps of the build, in the order Build runs them.
    virtual void AdjustRecordset(CZyrRecordset*, CZyrRecordset*) {}
    virtual QString GetProductWord() const { return QString(); }
    virtual QString GetPrintedOnText() const { return QStringLiteral("Vytištěno dne: "); }
    virtual void OnColumnsCreated() {}
    virtual void CreateColumnsFromList();
    virtual void OnBuildBegin() {}
    virtual CZyrReportBar* AddTitleBandWithRule(CZyrReportSection* pSection);
    virtual CZyrReportBar* AddTitleBand(CZyrReportSection* pSection);
    virtual CZyrReportBar* AddPageFoot(CZyrReportSection* pSection, int y);
    virtual void Build();
    virtual void PrepareRecordset();
    virtual void ApplyColumnAlignment();
    virtual void ApplyColumnTitles();
    virtual void OnBeforeColumnWidths() {}
    virtual void ApplyColumnWidths();
    virtual void PlaceColumns();
    virtual void CreateLayout();
    void HideListHiddenColumns();

    // ---- Registration; each takes ownership and returns what it was given.
    CZyrReportSection* AddSection(CZyrReportSection* pSection);
    CZyrReportColumn* AddColumn(CZyrReportColumn* pColumn);
    CZyrReportTable* AddTable(CZyrReportTable* pTable);
    CZyrStyle* AddStyle(CZyrStyle* pStyle);
    CZyrReportItem* AddItem(CZyrReportItem* pItem);
    CZyrReportVariable* AddVariable(CZyrReportVariable* pVariable);
    CZyrRecordset* AddRecordset(CZyrRecordset* pRecordset);
    CZyrRecordset* AddRecordset(std::unique_ptr<CZyrRecordset> recordset) { return AddRecordset(recordset.release()); }

    // ---- Queries and helpers.
    QString GetTitle() const;
    int GetTitleId() const { return m_nTitleId; }
    CZyrListView* GetCallingList() const;
    CZyrRecordset* GetDocumentRecordset() const;
    bool IsOfDocumentClass(const CZyrRecordset* pRecordset) const;
    QString GetDocumentFilter() const;
    int GetPageWidth() const;
    int GetPageHeight() const;
    QRect GetPrintableRect() const;
    int GetPrintableWidth() const { return GetPrintableRect().width(); }
    int ListWidthToChars(int pixels) const;
    int GetListColumnWidth(const CZyrReportColumn* pColumn) const;
    // The width in characters of the column's field in the list: when the user widened it
    // (onlyResized), or whenever the list shows it; 0 otherwise.
    int ListColumnWidthIn(const CZyrListView* pList, const CZyrReportColumn& column, bool onlyResized) const;
    static QPoint OffsetPoint(int x, int y, int w, int h, int dx, int dy);
    QPoint WrapToSlice(int x, int y, int w, int margin) const;
    QPoint OffsetPointWrapped(int x, int y, int w, int h, int dx, int dy) const;
    void ForEachColumn(int step);
    static void RunColumnStep(CZyrReportColumn& column, int step);
    CZyrReportColumn* NextColumn(const CZyrReportColumn* pColumn) const;
    void ApplyDocumentFilter(CZyrRecordset* pRecordset) const;
    const CZyrClock& GetClock() const;

    // ---- Data.
    bool OpenData();
    void CloseData();
    bool OpenRecordsets();
    void CloseRecordsets();
    bool IsSectionRecordset(const CZyrRecordset* pRecordset) const;
    void Clear();

    // ---- Layout state and passes.
    const CZyrReportState& GetLayoutState() const { return m_layoutState; }
    void SetLayoutState(const CZyrReportState& state) { m_layoutState = state; }
    bool BeginReport();
    bool BeginSection(CZyrReportSection* pSection);
    void SaveSectionState(CZyrReportSection* pSection);
    void RestoreSectionState(CZyrReportSection* pSection);
    int LayoutPage(int height, CZyrReportDrawInfo* pInfo);
    void DrawRect(CZyrReportDrawInfo& info);
    void LayoutPageHeads(CZyrReportDrawInfo& info);
    void LayoutPageFoots(CZyrReportDrawInfo& info);
    void ResetVariables(const CZyrReportBar* pBand);
    void ResetPageVariables();
    void AccumulateVariables(const CZyrReportItem* pItem);
    int GetReportWidth() const;

    // ---- Members.
    void SetContexts(bool building) { m_bBuilding = building; }
    void SetReportset(CZyrReportset* pReportset) { m_pReportset = pReportset; }
    CZyrReportset* GetReportset() const { return m_pReportset; }
    bool IsNothingToPrint() const { return m_bNothingToPrint; }
    void SetHasPageFoot(bool on) { m_bHasPageFoot = on; }
    void SetHasPageHead(bool on) { m_bHasPageHead = on; }
    bool HasPageFoot() const { return m_bHasPageFoot; }
    bool HasPageHead() const { return m_bHasPageHead; }
    bool IsDataOpen() const { return m_bDataOpen; }
    void SetListBound(bool on) { m_bListBound = on; }
    bool IsListBound() const { return m_bListBound; }
    void SetTitleOrigin(QPoint origin) { m_titleOrigin = origin; }
    QPoint GetTitleOrigin() const { return m_titleOrigin; }
    void SetDetailOrigin(QPoint origin) { m_detailOrigin = origin; }
    QPoint GetDetailOrigin() const { return m_detailOrigin; }
    void SetSummaryOrigin(QPoint origin) { m_summaryOrigin = origin; }
    QPoint GetSummaryOrigin() const { return m_summaryOrigin; }
    CZyrRecordset* GetReportRecordset() const { return m_pReportRecordset; }
    const std::vector<std::unique_ptr<CZyrReportColumn>>& GetColumns() const { return m_columns; }
    const std::vector<std::unique_ptr<CZyrReportSection>>& GetSections() const { return m_sections; }
    const std::vector<std::unique_ptr<CZyrReportVariable>>& GetVariables() const { return m_variables; }
    const std::vector<std::unique_ptr<CZyrRecordset>>& GetRecordsets() const { return m_recordsets; }
    const std::vector<std::unique_ptr<CZyrReportItem>>& GetItems() const { return m_items; }
    const std::vector<std::unique_ptr<CZyrStyle>>& GetStyles() const { return m_styles; }

protected:
    // The list column (1 for the first shown one) of the column's field; -1 when the list does
    // not show it.
    int ListColumnOf(const CZyrReportColumn& column) const;
    // The build takes its columns, recordset and layout from the calling list.
    bool IsBuiltFromList() const { return m_bListBound && GetCallingList(); }

private:
    void LayoutPageBands(CZyrReportDrawInfo& info, bool heads);
    // The title that the band's first item is stands again over every further page column of a wide report, at
    // the same place of its page.
    void RepeatTitleOverSlices(CZyrReportBar* pBand);

    bool m_bBuilding = false;
    std::vector<std::unique_ptr<CZyrReportVariable>> m_variables;
    std::vector<std::unique_ptr<CZyrReportColumn>> m_columns;
    std::vector<std::unique_ptr<CZyrReportTable>> m_tables;
    CZyrReportset* m_pReportset = nullptr;
    bool m_bNothingToPrint = false;
    bool m_bHasPageFoot = false;
    bool m_bHasPageHead = false;
    std::vector<std::unique_ptr<CZyrStyle>> m_styles;
    std::vector<std::unique_ptr<CZyrReportItem>> m_items;
    std::vector<std::unique_ptr<CZyrRecordset>> m_recordsets;
    bool m_bDataOpen = false;
    bool m_bRecordsetsOpen = false;
    int m_nTitleId;
    std::vector<std::unique_ptr<CZyrReportSection>> m_sections;
    CZyrReportState m_layoutState;
    QPoint m_titleOrigin;
    QPoint m_detailOrigin;
    QPoint m_summaryOrigin;
    bool m_bListBound = false;
    CZyrRecordset* m_pReportRecordset = nullptr;
};
