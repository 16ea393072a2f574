#pragma once

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

class CZyrRecordset;
class CZyrReportBar;
class CZyrReportSection;
class CZyrReportVariable;

// One open group level: its head band and the group value it was opened with.
struct CZyrReportGroupState
{
    CZyrReportBar* pHead = nullptr;
    QString value;
    QString field;
};

// Where a report recordset stands: the row's bookmark, its row number and its run-start flag;
// row number -1 for a recordset without rows. A recordset past its end keeps its last row and
// the mark that it stood beyond it, so that a restored pass sees the end it saw.
struct CZyrRecordsetMarks
{
    bool bRunStart = false;
    long nRowNumber = -1;
    long nBookmark = 0;
    bool bAtEnd = false;
};

// A complete layout position: the section, its band and the line inside it, the open group
// levels, every report recordset's place and every report variable's value.
class CZyrReportState
{
public:
    void CaptureRecordsetMarks(const std::vector<std::unique_ptr<CZyrRecordset>>& recordsets);
    void RestoreRecordsetMarks(const std::vector<std::unique_ptr<CZyrRecordset>>& recordsets) const;
    void CaptureVariables(const std::vector<std::unique_ptr<CZyrReportVariable>>& variables);
    void RestoreVariables(const std::vector<std::unique_ptr<CZyrReportVariable>>& variables) const;
    void ClearRowState();

    bool m_bSectionFinished = false;
    CZyrReportSection* m_pSection = nullptr;
    CZyrReportBar* m_pBand = nullptr;
    int m_nResumeOffset = 0;
    std::vector<CZyrReportGroupState> m_groups;
    std::vector<CZyrRecordsetMarks> m_marks;
    QStringList m_variables;
};

// One logical page of the strip: the layout state at its start and at its end.
class CZyrReportPage
{
public:
    void SetStartState(const CZyrReportState& state) { m_start = state; }
    void SetEndState(const CZyrReportState& state) { m_end = state; }
    const CZyrReportState& GetStartState() const { return m_start; }
    const CZyrReportState& GetEndState() const { return m_end; }

private:
    CZyrReportState m_start;
    CZyrReportState m_end;
};
