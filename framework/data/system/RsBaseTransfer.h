#pragma once

#include "framework/data/recordset/ZyrRecordsetTransfer.h"

#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class CRsBase;
class CZyrDatabase;

// What a class declares of its rows' part, in the import's terms.
struct SRsBaseTransferRules
{
    // The referenced tables whose rows every node shares, beside the nodes, types and documents.
    QStringList shared = {};
    // Every referenced table is shared: the rows belong to a shared parent.
    bool everyTableShared = false;
    // The tables whose rows own this table's rows: an imported row keeps its owner only when it
    // names none of the local owner's rows (referenced key 0).
    QStringList owners = {};
    // The tables whose rows are this table's parents: an imported row takes the local parent as
    // shared only while the import knows of no local row that refers to it.
    QStringList parents = {};
    // The node-data import merges an imported row into the matching local one.
    bool merges = false;
};

// A table whose rows refer to a row of this table and follow it into the key memo, each with its own
// dependants: how its recordset is made on the row's database (none where that database lacks the
// table) and the column that refers to the row.
struct SRsReferringTable
{
    using MakeRows = std::function<std::unique_ptr<CZyrRecordset>(CZyrDatabase*)>;

    MakeRows rows;
    QString column;
};

// The entity base's part in the transfer: the nodes, the types and the documents are shared by every
// node, and a row's node, then the rows of its referring tables, follow it into the key memo. An
// entity class names the tables its rows refer to in its own way; one whose rows take part otherwise
// derives its own part from this one.
class CRsBaseTransfer : public CZyrRecordsetTransfer
{
public:
    using SRules = SRsBaseTransferRules;
    // In the order their rows go into the memo, which an import follows.
    using ReferringTables = std::vector<SRsReferringTable>;

    explicit CRsBaseTransfer(CRsBase& base, SRules rules = {}, ReferringTables referring = {});

    // The recordset of a referring table that the module sees, made with any further constructor
    // arguments.
    template <class TRows, auto... arguments> static std::unique_ptr<CZyrRecordset> RowsOf(CZyrDatabase* database)
    {
        return std::make_unique<TRows>(database, arguments...);
    }
    // The recordset of a table of a module above this one, by its registered class.
    static SRsReferringTable::MakeRows RowsOfTable(const QString& table);

    bool ImportMergeQuery() const override;

    bool SkipsOwnerTable(const QString& table) const override;
    bool IsSharedTable(const QString& table) const override;
    bool IsSharedTable(const QString& table, const CZyrColumnValues* row, bool exists,
                       long referencedKey) const override;
    // Puts the data rows of the map shape's objects into the key memo.
    static void FillShapesInMemo(CZyrDatabase* database, long shapeId, CZyrMemoTables& memo);

protected:
    void FillRelatedPkInMemo(long key, CZyrMemoTables& memo) override;
    void AddExtraPkInMemo(CZyrMemoTables& memo) override;
    // Every row of the table that refers to the key, each with its own dependants, as a register
    // puts the rows it owns into the key memo.
    void FillReferringPkInMemo(const SRsReferringTable& table, long key, CZyrMemoTables& memo);

private:
    CRsBase& m_base;
    const SRules m_rules;
    const ReferringTables m_referring;
};

// The part of an entity class typed on its recordset: the map shapes its rows name follow them into
// the key memo after the referring rows, and a class whose rows take part in their own way derives
// from it.
template <class TRecordset> class CRsBaseTransferOf : public CRsBaseTransfer
{
public:
    // The members that hold the keys of the row's map shapes.
    using ShapeKeys = std::vector<long TRecordset::*>;

    explicit CRsBaseTransferOf(TRecordset& recordset, SRules rules = {}, ShapeKeys shapes = {},
                               ReferringTables referring = {})
        : CRsBaseTransfer(recordset, std::move(rules), std::move(referring)), m_record(recordset),
          m_shapes(std::move(shapes))
    {
    }

protected:
    TRecordset& Record() const { return m_record; }

    void FillRelatedPkInMemo(long key, CZyrMemoTables& memo) override
    {
        CRsBaseTransfer::FillRelatedPkInMemo(key, memo);
        for (long TRecordset::*shape : m_shapes)
            FillShapesInMemo(m_record.GetDatabase(), m_record.*shape, memo);
    }

private:
    TRecordset& m_record;
    const ShapeKeys m_shapes;
};
