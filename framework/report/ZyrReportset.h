#pragma once

#include "framework/report/ZyrReportDrawInfo.h"
#include "framework/report/ZyrReportState.h"

#include <QMargins>
#include <QSize>
#include <functional>
#include <memory>
#include <vector>

class CZyrClock;
class CZyrListView;
class CZyrPrintInfo;
class CZyrRecordset;
class CZyrReportDocument;
class CZyrReportTemplate;
class CZyrReportView;
class QListWidget;
class QWidget;
struct CZyrParamCreateReport;

// One report window's report set: the templates it offers, the chosen one, the page size and
// margins it is built for, the print information of the last run, and the page model: the strip of
// logical pages laid out lazily, and the printed pages cut from it with their page heads and foots.
// A product's set of a list or form kind derives from it and adds its templates.
class CZyrReportset
{
public:
    static constexpr int kPageHeight = 29700;

    CZyrReportset();
    virtual ~CZyrReportset();
    CZyrReportset(const CZyrReportset&) = delete;
    CZyrReportset& operator=(const CZyrReportset&) = delete;

    // Output commands of a run.
    static constexpr int kCmdPrint = 57607;
    static constexpr int kCmdPreview = 57609;
    static constexpr int kCmdWindow = 20411;

    // Adds the set's templates; nothing in the base.
    virtual void CreateTemplates() {}
    // Finds or makes the printing device for the print info; false when none could be made (the
    // view has said why).
    virtual bool PreparePrinting();

    // Takes the template; a list-bound one is refused (deleted, null returned) without a calling list.
    CZyrReportTemplate* AddTemplate(CZyrReportTemplate* pTemplate);
    const std::vector<std::unique_ptr<CZyrReportTemplate>>& GetTemplates() const { return m_templates; }
    bool HasTemplate() const { return !m_templates.empty(); }

    // ---- The report window's runs.
    // The first run of a new window: the templates, then the selection and the build.
    bool Init(const CZyrParamCreateReport& request, CZyrReportView* pView);
    // One selection (the dialog, unless the first run skips it) and the build of the chosen template.
    bool Run(bool bWindowButton);
    // Without a printer every request becomes the report window.
    void SetCommand(int nCommand);
    int GetCommand() const { return m_nCommand; }
    void SelectTemplateById(int nTitleId);
    void SelectTemplateByTitle(const QString& title);
    // The titles the selection dialog offers, with the preselected (else the first) one chosen.
    void FillTemplateList(QListWidget* pList);
    void BuildTemplate();
    bool HasNothingToPrint() const;
    CZyrReportView* GetView() const { return m_pView; }
    CZyrPrintInfo* GetPrintInfo() const { return m_pPrintInfo.get(); }
    // The form that asked for the report, or the window that holds the calling list.
    QWidget* GetCallerWindow() const;
    void SetDocument(CZyrReportDocument* pDocument) { m_pDocument = pDocument; }
    CZyrReportDocument* GetDocument() const { return m_pDocument; }
    void SetCallingForm(QWidget* pForm) { m_pCallingForm = pForm; }
    QWidget* GetCallingForm() const { return m_pCallingForm; }
    bool IsInitialised() const { return m_bInitialised; }
    bool IsOpenedAsWindow() const { return m_bOpenedAsWindow; }
    bool IsOpenedForPreview() const { return m_bOpenedForPreview; }
    bool IsWindowButtonShown() const { return m_bWindowButton; }
    int GetPreselectedTemplate() const { return m_nPreselected; }
    // Clears and builds the template for the page, opens its data and starts a new strip.
    bool ChooseTemplate(CZyrReportTemplate* pTemplate);
    CZyrReportTemplate* GetTemplate() const { return m_pChosen; }

    void SetCallingList(CZyrListView* pList) { m_pCallingList = pList; }
    CZyrListView* GetCallingList() const { return m_pCallingList; }
    void SetDocumentRecordset(CZyrRecordset* pRecordset) { m_pDocumentRecordset = pRecordset; }
    CZyrRecordset* GetDocumentRecordset() const { return m_pDocumentRecordset; }
    // The paper in 0.01 mm (A4 until a printer gives its own) and the report view's margins.
    void SetPaperSize(QSize size) { m_paperSize = size; }
    QSize GetPaperSize() const { return m_paperSize; }
    void SetMargins(QMargins margins) { m_margins = margins; }
    QMargins GetMargins() const { return m_margins; }
    void SetClock(const CZyrClock* pClock) { m_pClock = pClock; }
    const CZyrClock& GetClock() const;
    // Called when pages were added, so that a view can update its scroll sizes.
    void SetPagesAddedHook(std::function<void()> hook) { m_onPagesAdded = std::move(hook); }

    // ---- The strip of logical pages.
    void ClearPages();
    void AddPage();
    int GetReportHeight() const;
    int GetPageCount() const { return int(m_pages.size()); }
    bool IsLaidOutToEnd() const { return m_bLaidOutToEnd; }
    bool EnsurePages(const CZyrReportDrawInfo::SRect& rect);
    const CZyrReportPage* FindPage(CZyrReportDrawInfo& info);
    int PositionAt(const CZyrReportDrawInfo::SRect& rect);
    int MeasureTo(int y);
    void DrawRect(CZyrReportDrawInfo& info);

    // ---- Printed pages.
    void SetPrintedPageTop(int y) { m_nPrintedTop = y; }
    void SetPrintedPageBottom(int y) { m_nPrintedBottom = y; }
    int GetPageHeadHeightAt();
    int GetPageFootHeightAt();
    void DrawPageHeads(CZyrReportDrawInfo& info);
    void DrawPageFoots(CZyrReportDrawInfo& info);
    int MeasurePrintedPage(const CZyrReportDrawInfo::SRect& rect);
    int GetReportWidth() const { return m_nReportWidth; }
    int GetPrintedPageTop() const { return m_nPrintedTop; }
    int GetPrintedPageBottom() const { return m_nPrintedBottom; }

    // ---- Printed pages of the print info's drawing rectangle, numbered row by row.
    int GetPageColumnCount(int nPrintableWidth) const;
    int GetPrintedRowTop(int n) const;
    CZyrReportDrawInfo::SRect GetBodyRect(const CZyrPrintInfo& info) const;
    CZyrReportDrawInfo::SRect GetHeadRect(const CZyrPrintInfo& info) const;
    CZyrReportDrawInfo::SRect GetFootRect(const CZyrPrintInfo& info) const;
    bool IsLastPageRow(const CZyrPrintInfo& info) const;
    // Measures the printed page rows up to the current page's.
    bool PaginateTo(const CZyrPrintInfo& info);
    // False beyond the last page row; on the last page the print info learns its maximum page.
    bool CanPrintPage(CZyrPrintInfo& info) const;
    void ClearPrintedPages();
    bool AreAllRowsKnown() const { return m_bAllRowsKnown; }
    int GetRowCount() const { return m_nRowCount; }

private:
    struct SPagePlace
    {
        int nWidth = 1;
        int nRow = 1;
        int nColumn = 1;
    };
    SPagePlace PlaceOf(const CZyrPrintInfo& info) const;
    void UpdateCompleteness();

    CZyrReportDocument* m_pDocument = nullptr;
    bool m_bAllRowsKnown = false;
    int m_nRowCount = 0;
    std::vector<int> m_bodyHeights;
    std::vector<int> m_headHeights;
    std::vector<int> m_footHeights;
    int m_nCommand = kCmdWindow;
    CZyrReportView* m_pView = nullptr;
    bool m_bWindowButton = false;
    bool m_bInitialised = false;
    bool m_bOpenedAsWindow = false;
    bool m_bOpenedForPreview = false;
    std::unique_ptr<CZyrPrintInfo> m_pPrintInfo;
    int m_nPreselected = 0;
    QWidget* m_pCallingForm = nullptr;
    bool m_bSkipSelection = false;
    std::vector<std::unique_ptr<CZyrReportTemplate>> m_templates;
    CZyrReportTemplate* m_pChosen = nullptr;
    CZyrListView* m_pCallingList = nullptr;
    CZyrRecordset* m_pDocumentRecordset = nullptr;
    QSize m_paperSize{21000, 29700};
    QMargins m_margins{100, 100, 100, 100};
    const CZyrClock* m_pClock = nullptr;
    std::function<void()> m_onPagesAdded;
    std::vector<std::unique_ptr<CZyrReportPage>> m_pages;
    bool m_bLaidOutToEnd = false;
    int m_nLastPageHeight = 0;
    int m_nPrintedTop = 0;
    int m_nPrintedBottom = 0;
    int m_nReportWidth = 0;
};
