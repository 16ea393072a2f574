#pragma once

#include <QPoint>
#include <QString>
#include <memory>
#include <vector>

class CZyrClock;
class CZyrRecordset;
class CZyrReportDrawInfo;
class CZyrReportItem;
class CZyrReportSection;
class CZyrReportTemplate;

// An item at its top-left corner in band coordinates; the item belongs to the template.
class CZyrReportItemPosition
{
public:
    CZyrReportItemPosition() = default;
    CZyrReportItemPosition(CZyrReportItem* pItem, int x, int y) : m_pItem(pItem), m_point(x, y) {}

    CZyrReportItem* GetItem() const { return m_pItem; }
    void SetItem(CZyrReportItem* pItem) { m_pItem = pItem; }
    QPoint GetPoint() const { return m_point; }
    void SetPoint(QPoint point) { m_point = point; }

private:
    CZyrReportItem* m_pItem = nullptr;
    QPoint m_point;
};

// A band of a section: items at fixed points, printed once where it stands or once per row of
// its recordset. Its height is its content's bottom plus its bottom margin; a band split at the
// end of a page resumes at the line where it stopped.
class CZyrReportBar
{
public:
    explicit CZyrReportBar(CZyrRecordset* pRecordset = nullptr);
    virtual ~CZyrReportBar();

    CZyrReportItem* AddItem(CZyrReportItem* pItem, int x, int y, bool registerFields);
    CZyrReportItem* AddItemNext(CZyrReportItem* pItem, bool registerFields);
    CZyrReportItem* AddItemAt(const CZyrReportItemPosition* pPosition, bool registerFields);

    int GetHeight() const { return m_nContentBottom + m_nBottomMargin; }
    int GetWidth() const;
    // The distance from the line to the first page-break item at or below it; -1 when none.
    int FindPageBreak(int line) const;
    // The lines counted upwards from the line, down to the stop line, that lie inside an item
    // that may not be cut.
    int CountCoveredLines(int line, int stopLine) const;
    void DrawItems(CZyrReportDrawInfo& info);
    const std::vector<std::unique_ptr<CZyrReportItemPosition>>& GetPositions() const { return m_positions; }

    bool ContinuesWhileRows() const { return m_bContinuesWhileRows; }
    bool IsPageBand() const { return m_bPageBand; }
    bool IsFinalBand() const { return m_bFinalBand; }
    bool MaySplit() const { return m_bMaySplit; }
    bool IsOncePerRow() const { return m_bOncePerRow; }
    void SetSection(CZyrReportSection* pSection) { m_pSection = pSection; }
    CZyrReportSection* GetSection() const { return m_pSection; }
    CZyrReportTemplate* GetTemplate() const;
    const CZyrClock& GetClock() const;
    CZyrRecordset* GetRecordset() const { return m_pRecordset; }
    int GetResumeOffset() const { return m_nResumeOffset; }
    void SetResumeOffset(int offset) { m_nResumeOffset = offset; }
    void SetBottomMargin(int margin) { m_nBottomMargin = margin; }
    void SetTopMargin(int margin) { m_nTopMargin = margin; }
    void SetItemGap(int gap) { m_nItemGap = gap; }
    void SetMaySplit(bool on) { m_bMaySplit = on; }

protected:
    bool m_bContinuesWhileRows = false;
    bool m_bPageBand = false;
    bool m_bFinalBand = false;
    bool m_bMaySplit = true;
    CZyrReportSection* m_pSection = nullptr;
    int m_nContentBottom = 0;
    int m_nTopMargin = 10;
    int m_nItemGap = 100;
    int m_nBottomMargin = 10;
    bool m_bOncePerRow = false;
    CZyrRecordset* m_pRecordset;
    std::vector<std::unique_ptr<CZyrReportItemPosition>> m_positions;
    int m_nResumeOffset = 0;
};

// Printed once where it stands.
class CZyrRBSingle : public CZyrReportBar
{
public:
    explicit CZyrRBSingle(CZyrRecordset* pRecordset = nullptr);
};

// A band of the page frame, drawn above or below each printed page's body.
class CZyrRBPage : public CZyrRBSingle
{
public:
    explicit CZyrRBPage(CZyrRecordset* pRecordset = nullptr);
};

class CZyrRBPageHead : public CZyrRBPage
{
public:
    explicit CZyrRBPageHead(CZyrRecordset* pRecordset = nullptr);
};

class CZyrRBPageFoot : public CZyrRBPage
{
public:
    using CZyrRBPage::CZyrRBPage;
};

// The end of the report (totals); kept whole on a printed page.
class CZyrRBEnd : public CZyrRBSingle
{
public:
    explicit CZyrRBEnd(CZyrRecordset* pRecordset = nullptr);
};

// Printed once per row of its recordset; a row is kept whole on a printed page.
class CZyrRBDetail : public CZyrReportBar
{
public:
    explicit CZyrRBDetail(CZyrRecordset* pRecordset);
};

// A band of a group level over the grouping field of its recordset.
class CZyrRBGroup : public CZyrRBSingle
{
public:
    CZyrRBGroup(CZyrRecordset* pRecordset, const QString& field);
    const QString& GetFieldName() const { return m_strFieldName; }

private:
    QString m_strFieldName;
};

class CZyrRBGroupHead : public CZyrRBGroup
{
public:
    using CZyrRBGroup::CZyrRBGroup;
};

class CZyrRBGroupFoot : public CZyrRBGroup
{
public:
    using CZyrRBGroup::CZyrRBGroup;
};
