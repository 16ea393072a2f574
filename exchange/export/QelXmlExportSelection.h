#pragma once

#include "exchange/export/QelXmlExport.h"
#include "framework/util/ZyrMemoTables.h"

inline constexpr SQelExportIdentity kQelExportUzle{
    .guid = u"6CC523E2-2A5D-4AAC-BD49-91D9468CCB30",
    .caption = u"Vybrané uzly",
    .description = u"Export vybraných uzlů",
};

// Whether the selection holds the table and the key of the recordset's current row: a key text
// that is empty, not a number or 0 is never selected.
bool QelSelectionHasRow(CZyrXmlExport& exporter, CZyrMemoTables& selection,
                        const std::shared_ptr<CZyrRecordset>& recordset);

// The rows that the caller selected, table by table.
class CQelXmlExportMemo : public CQelXmlExport
{
public:
    bool CanExportTable(const QString& table) override;
    bool CanExportRecord(std::shared_ptr<CZyrRecordset> recordset) override;
    CZyrMemoTables& GetMemoTables() { return m_selection; }

private:
    CZyrMemoTables m_selection;
};

// A data set for any node: every table and row without global keys, except the code list Typy,
// whose rows other databases match by their gTypu.
class CQelXmlExportNoGid : public CQelXmlExportNamed<CQelXmlExport, kQelExportNoGid>
{
public:
    bool CanClearGid(std::shared_ptr<CZyrRecordset> recordset) override;
};

// A data set of the rows that the caller selected.
class CQelXmlExportNoGidMemo : public CQelXmlExportNoGid
{
public:
    bool CanExportTable(const QString& table) override;
    bool CanExportRecord(std::shared_ptr<CZyrRecordset> recordset) override;
    CZyrMemoTables& GetMemoTables() { return m_selection; }

private:
    CZyrMemoTables m_selection;
};

// The name of the node with the GUID; failures for an empty GUID and a node that is not there.
QString QelStoreNodeName(const CZyrXmlExport& exporter, const QString& guid);

// A stock data set made for one store or node, which the caller names by a text.
template <typename Base> class CQelXmlExportStore : public Base
{
public:
    // For the plan and document profiles the GUID of the node the data are meant for.
    void SetStoreNodeGid(const QString& text) { m_strStoreNode = text; }
    QString GetStoreNodeName() const { return QelStoreNodeName(*this, m_strStoreNode); }

protected:
    QString m_strStoreNode;
};

// The accounting items of one store: its quantities and totals blanked, its store the one the
// receiving node keeps them in; the inventories stay at home.
class CQelXmlExportNoGidEvidUct
    : public CQelXmlExportNamed<CQelXmlExportStore<CQelXmlExportNoGidMemo>, kQelExportNoGidEvidUct>
{
public:
    void SetStoreNode(const QString& text, long storeKey);
    QString GetDescription() const override;
    bool CanExportTable(const QString& table) override;
    void FilterFieldValue(const QString& table, const QString& column, QString& value) override;

private:
    long m_nStoreKey = 0;
};

class CQelXmlExportNoGidEvidPlan : public CQelXmlExportStore<CQelXmlExportNoGidMemo>
{
};

class CQelXmlExportNoGidEvidDokl : public CQelXmlExportStore<CQelXmlExportNoGidMemo>
{
};

// The rows of the selected nodes and the rows that belong to no node.
class CQelXmlExportUzle : public CQelXmlExportNamed<CQelXmlExport, kQelExportUzle>
{
public:
    bool CanExportRecord(std::shared_ptr<CZyrRecordset> recordset) override;
    CZyrMemoRecords& GetMemoRecords() { return m_nodes; }

private:
    CZyrMemoRecords m_nodes;
};
