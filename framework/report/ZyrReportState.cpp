/*
 * Saves and restores where a layout pass stands, so that it can be run again from the same rows
 * and variable values. Marks and values are matched by position, so capture and restore need the
 * same lists in the same order, with the same recordsets open.
 */
#include "framework/report/ZyrReportState.h"

#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/report/ZyrReportVariable.h"

void CZyrReportState::CaptureRecordsetMarks(const std::vector<std::unique_ptr<CZyrRecordset>>& recordsets)
{
    m_marks.clear();
    for (const auto& recordset : recordsets) {
        if (!recordset->IsOpen())
            continue;
        if (recordset->IsEOF() && recordset->IsBOF()) {
            // A recordset without rows still takes a mark, which keeps the later marks in step.
            m_marks.push_back({});
            continue;
        }
        const bool atEnd = recordset->IsEOF();
        // Past the end there is no row to mark, so the last one is marked and the recordset then
        // moved off it again.
        if (atEnd)
            recordset->MoveLastRow();
        m_marks.push_back({.bRunStart = recordset->IsRunStart(),
                           .nRowNumber = recordset->GetRowNumber(),
                           .nBookmark = recordset->GetBookmark(),
                           .bAtEnd = atEnd});
        if (atEnd)
            recordset->MoveNextRow();
    }
}

void CZyrReportState::RestoreRecordsetMarks(const std::vector<std::unique_ptr<CZyrRecordset>>& recordsets) const
{
    auto mark = m_marks.begin();
    for (const auto& recordset : recordsets) {
        if (mark == m_marks.end())
            return;
        if (!recordset->IsOpen())
            continue;
        if (mark->nRowNumber != -1) {
            recordset->SetBookmark(mark->nBookmark);
            recordset->SetRowPosition(mark->nRowNumber, mark->bRunStart);
            if (mark->bAtEnd)
                recordset->MoveNextRow();
        }
        ++mark;
    }
}

void CZyrReportState::CaptureVariables(const std::vector<std::unique_ptr<CZyrReportVariable>>& variables)
{
    m_variables.clear();
    for (const auto& variable : variables)
        m_variables << variable->GetValue();
}

void CZyrReportState::RestoreVariables(const std::vector<std::unique_ptr<CZyrReportVariable>>& variables) const
{
    for (size_t i = 0; i < variables.size() && i < size_t(m_variables.size()); ++i)
        variables[i]->SetValue(m_variables[qsizetype(i)]);
}

void CZyrReportState::ClearRowState()
{
    // Section, band, resume offset and finished flag stay; with these lists empty, both restore
    // methods change nothing.
    m_groups.clear();
    m_marks.clear();
    m_variables.clear();
}
