#pragma once

#include "framework/data/recordset/ZyrLookup.h"
#include "sheets/view/base/ExcelTable.h"

class CRsOhrozeni;
class CRsOpaKp;
class CRsZpr;

// The base of the sheets of threats and of their causes and consequences: a threat is its
// processor's, so an export may be restricted to one processor, and the measure a row names is
// made under that processor.
class CExcelTableOhrozeniBase : public CExcelTable
{
public:
    using CExcelTable::CExcelTable;

    // The base's node condition, with a processor chosen only that processor's threats.
    QString GetExportFilter() override;

protected:
    // The processor is found or made by its name, with its organisation by name.
    static void UseProcessor(CRsZpr& processor);
    // The threat of a cause or consequence row: found or made by its processor and its name.
    static void UseThreat(CRsOhrozeni& threat);
    // The measure of the rows, in place of the one their register attaches by class name, with its
    // processor (as "ZprAnPrj") and its network nodes; a measure made here keeps the fields the row
    // does not give.
    void UseMeasure(CZyrRecordset& rows, CZyrRecordset& measure);
    // An identifier without a name fails the row with the message; otherwise the measure takes
    // both and the processor of the row.
    void StoreMeasure(const CZyrMsExcelColumn* ident, const CZyrMsExcelColumn* name, const CZyrMsExcelColumn* processor,
                      const char* message);
    // The row match of a cause or consequence: the column of its key (which the finder gives as a
    // number text) within the threat of the row's processor and name. The row writes its link
    // alone: the threat, the cause or consequence and the measure are other tables.
    SRowMatch ThreatLinkMatch(const char* column, const std::function<QString()>& findKey);

private:
    CZyrLookup<CRsOpaKp> m_pMeasure;
};
