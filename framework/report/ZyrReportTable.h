#pragma once

#include <QPoint>
#include <memory>
#include <vector>

class CZyrListView;
class CZyrReportColumn;
class CZyrReportTemplate;

// Report columns laid out together apart from the template's own, from origins of their own and
// sized from a list of their own (the template's calling list when none is given).
class CZyrReportTable
{
public:
    CZyrReportTable();
    ~CZyrReportTable();

    CZyrReportColumn* AddColumn(CZyrReportColumn* pColumn);
    CZyrReportColumn* NextColumn(const CZyrReportColumn* pColumn) const;
    void ForEachColumn(int step);
    CZyrListView* GetSourceList() const;
    int GetListColumnWidth(const CZyrReportColumn* pColumn) const;

    void SetTemplate(CZyrReportTemplate* pTemplate) { m_pTemplate = pTemplate; }
    void SetSourceList(CZyrListView* pList) { m_pSourceList = pList; }
    void SetOrigin(int x, int y) { m_titleOrigin = QPoint(x, y); }
    QPoint GetOrigin() const { return m_titleOrigin; }
    void SetDetailOrigin(QPoint origin) { m_detailOrigin = origin; }
    QPoint GetDetailOrigin() const { return m_detailOrigin; }
    void SetSummaryOrigin(QPoint origin) { m_summaryOrigin = origin; }
    QPoint GetSummaryOrigin() const { return m_summaryOrigin; }

private:
    std::vector<std::unique_ptr<CZyrReportColumn>> m_columns;
    CZyrReportTemplate* m_pTemplate = nullptr;
    QPoint m_titleOrigin;
    QPoint m_detailOrigin;
    QPoint m_summaryOrigin;
    CZyrListView* m_pSourceList = nullptr;
};
