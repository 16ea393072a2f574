#pragma once

#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/office/ZyrMsWordColumn.h"
#include "plan/generation/view/WrdKpChapterRows.h"
#include "plan/generation/view/WrdKpSwitch.h"
#include "plan/generation/view/WtKpDoc.h"

#include <QString>
#include <initializer_list>
#include <memory>
#include <vector>

// What the measure chapters share: their switches, the probe before a part and the columns of a table.

// Opens a part's probe; true when the part has rows to write (a failed open has shown its error).
inline bool MeasureProbeHasRows(CZyrRecordset& probe, long rows)
{
    probe.SetMultiFetchRows(rows);
    probe.OpenOrThrow();
    return !probe.IsEOF();
}

// One column of a chapter table: a field or, computed, a derived text of the recordset; the width in thousandths of a
// centimetre, the alignment 0 left, 1 centred, 2 right.
struct SMeasureColumn
{
    const char* field = "";
    const char* header = "";
    int width = 0;
    int align = 0;
    bool computed = false;
    bool repeat = false;
    // A number shown with these decimals whatever the database gives; -1 as the recordset gives it.
    int decimals = -1;
};

inline void AddMeasureColumns(CWtKpDoc& table, const std::vector<SMeasureColumn>& columns)
{
    for (const SMeasureColumn& c : columns) {
        const QString field = QString::fromUtf8(c.field);
        const QString header = QString::fromUtf8(c.header);
        std::unique_ptr<CZyrMsWordColumn> column;
        if (c.computed)
            column = std::make_unique<CZyrMsWordColumnVar>(field, header, c.width, c.align);
        else if (c.decimals >= 0)
            column = std::make_unique<CZyrMsWordColumnNum>(field, header, c.width, c.align, c.decimals);
        else
            column = std::make_unique<CZyrMsWordColumn>(field, header, c.width, c.align);
        column->SetRepeatMark(c.repeat);
        table.AddColumn(std::move(column));
    }
}

// Writes the recordset as a chapter table of the columns; the table owns the recordset. Its result is not examined:
// a failed export leaves the chapter as far as it was written.
inline void ExportMeasureTable(CZyrMsWord& word, const CRsKpObj* chapter, std::unique_ptr<CZyrRecordset> recordset,
                               const std::vector<SMeasureColumn>& columns)
{
    CWtKpDoc table(word, chapter);
    table.SetRecordset(std::move(recordset));
    AddMeasureColumns(table, columns);
    table.Export();
}
