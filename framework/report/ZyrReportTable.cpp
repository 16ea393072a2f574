/*
 * Keeps a group of columns in the order they were added and runs the template's layout steps over
 * them in that order. SetTemplate must come before AddColumn, which hands on the template pointer
 * as it stands at that moment.
 */
#include "framework/report/ZyrReportTable.h"

#include "framework/report/ZyrReportColumn.h"
#include "framework/report/ZyrReportTemplate.h"

CZyrReportTable::CZyrReportTable() = default;

CZyrReportTable::~CZyrReportTable() = default;

CZyrReportColumn* CZyrReportTable::AddColumn(CZyrReportColumn* pColumn)
{
    m_columns.emplace_back(pColumn);
    pColumn->SetTable(this);
    pColumn->SetTemplate(m_pTemplate);
    return pColumn;
}

CZyrReportColumn* CZyrReportTable::NextColumn(const CZyrReportColumn* pColumn) const
{
    for (size_t i = 0; i + 1 < m_columns.size(); ++i) {
        if (m_columns[i].get() == pColumn)
            return m_columns[i + 1].get();
    }
    // Reached for the last column as well as for one that is not in this table.
    return nullptr;
}

void CZyrReportTable::ForEachColumn(int step)
{
    for (const auto& column : m_columns)
        CZyrReportTemplate::RunColumnStep(*column, step);
}

CZyrListView* CZyrReportTable::GetSourceList() const
{
    if (m_pSourceList)
        return m_pSourceList;
    return m_pTemplate ? m_pTemplate->GetCallingList() : nullptr;
}

int CZyrReportTable::GetListColumnWidth(const CZyrReportColumn* pColumn) const
{
    // Passing false takes the list's width even if the user never resized the column.
    return m_pTemplate ? m_pTemplate->ListColumnWidthIn(GetSourceList(), *pColumn, false) : 0;
}
