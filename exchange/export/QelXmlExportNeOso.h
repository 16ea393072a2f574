#pragma once

#include "exchange/export/QelXmlExport.h"
#include "framework/util/ZyrMemoTables.h"

// Data without personal details: a person's birth date, birth number and addresses blanked, the
// addresses the caller excludes and the personal contacts left out; optionally only the tables
// and rows the caller selected, and only the own node's rows.
class CQelXmlExportNeOso : public CQelXmlExport
{
public:
    // ownNodeOnly: rows of other nodes stay out.
    explicit CQelXmlExportNeOso(bool ownNodeOnly = false) : m_bOwnNodeOnly(ownNodeOnly) {}
    void FilterFieldValue(const QString& table, const QString& column, QString& value) override;
    bool CanExportTable(const QString& table) override;
    bool CanExportRecord(std::shared_ptr<CZyrRecordset> recordset) override;
    // The selection is complete by now: whether it is empty is told once.
    void BeforeExport() override;

    CZyrMemoTables& GetMemoTables() { return m_selection; }
    CZyrMemoRecords& GetExcludedAddresses() { return m_excludedAddresses; }

private:
    CZyrMemoTables m_selection;
    bool m_bSelectionEmpty = true;
    CZyrMemoRecords m_excludedAddresses;
    bool m_bOwnNodeOnly;
    long m_nOwnNode = 0;
};
