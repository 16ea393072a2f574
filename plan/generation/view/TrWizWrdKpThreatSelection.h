#pragma once

#include <QString>

class CRsKpObj;
class CZyrRecordset;

// Which threats of the register a threat chapter's query keeps: the chapter's processor, type name prefix,
// identifiers and measure switch, and the group being written. -1 restricts a dimension not at all, 0 keeps the
// threats without a value.
struct SThreatSelection
{
    long nProcessor = -1;
    // The grouping levels name the processor always, the lists and tables only a processor that is set.
    bool bProcessorAlways = false;
    long nGroup = -1;
    long nPlace = -1;
    // The parent type of the threat's type; -1 for none.
    long nParentType = -1;
    QString strTypePrefix;
    // ";"-separated beginnings of identifiers, any letter case.
    QString strIdentifiers;
    // The yes/no column that the measure switch requires to be "A"; empty without the switch.
    QString strTakenColumn;
};

// ANDs the selection's conditions onto the recordset's filter; every typed text enters as a string literal.
void ApplyThreatSelection(CZyrRecordset& threats, const SThreatSelection& selection);

// Opens the distinct rows of the columns, sorted, one row per group; a failed open has shown its error and ends
// the run.
void OpenThreatGroups(CZyrRecordset& rows, const QString& columns, const QString& sort, long rowset);

// A group key from the text of a grouping row's key column: empty (no group) gives 0.
long GroupKeyOfText(const QString& text);
