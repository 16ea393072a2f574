#pragma once

#include <QString>

class CRsOhrozeni;
class CZyrRecordset;

// The joins and filters that the lists of threats share.

// The threat's kind and, as "Druh", the kind one level up.
void JoinThreatKind(CRsOhrozeni& threats);
// With a processor set, the rows' filter becomes the condition that the processor's column
// (qualified by the table or alias) holds it: the node scope and earlier conditions are dropped.
void SetProcessorFilter(CZyrRecordset& rows, const QString& column, long processor);
// ANDs "column=key" when the key is set.
void AddKeyFilter(CZyrRecordset& rows, const QString& column, long key);
