/*
 * Decides how a table is treated when rows of a CRsBase recordset are transferred, and follows a
 * row's relations into the key memo. The sharing answers come from the rules given to the
 * constructor plus a few fixed table names. The memo part starts from a key and calls FillPkInMemo
 * on the transfer objects of the node, the referring rows and the shape data, so each of those
 * recordsets adds what it knows itself.
 */
#include "framework/data/system/RsBaseTransfer.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/recordset/ZyrRecordsetClass.h"
#include "framework/data/system/RsBase.h"
#include "framework/data/system/RsUzle.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/util/ZyrMemoTables.h"

namespace {

constexpr long kShapeRowset = 20;
constexpr long kMemoRowset = 10;

const QString kNodeTable = QStringLiteral("Uzle");

} // namespace

CRsBaseTransfer::CRsBaseTransfer(CRsBase& base, SRules rules, ReferringTables referring)
    : CZyrRecordsetTransfer(base), m_base(base), m_rules(std::move(rules)), m_referring(std::move(referring))
{
}

// The returned function holds its own copy of the table name, so it may outlive the argument. It
// gives null without a database or when the database has no class for the table, and callers must
// check for that.
SRsReferringTable::MakeRows CRsBaseTransfer::RowsOfTable(const QString& table)
{
    return [table](CZyrDatabase* database) -> std::unique_ptr<CZyrRecordset> {
        const CZyrRecordsetClass* rows = database ? database->FindRecordsetClass(table) : nullptr;
        return rows ? rows->CreateObject(database) : nullptr;
    };
}

bool CRsBaseTransfer::ImportMergeQuery() const
{
    return m_rules.merges;
}

bool CRsBaseTransfer::SkipsOwnerTable(const QString& table) const
{
    return m_rules.owners.contains(table) || m_rules.parents.contains(table);
}

bool CRsBaseTransfer::IsSharedTable(const QString& table) const
{
    return m_rules.everyTableShared || table == kNodeTable || table == QLatin1String("Typy") ||
           table == QLatin1String("Doc") || m_rules.shared.contains(table);
}

// Parents are tested before owners, so a table in both lists answers as a parent: shared only
// while its row does not exist. An owner table is shared only when the referenced key is 0; other
// tables follow the plain rule.
bool CRsBaseTransfer::IsSharedTable(const QString& table, const CZyrColumnValues*, bool exists,
                                    long referencedKey) const
{
    if (m_rules.parents.contains(table))
        return !exists;
    if (m_rules.owners.contains(table))
        return referencedKey == 0;
    return IsSharedTable(table);
}

void CRsBaseTransfer::FillReferringPkInMemo(const SRsReferringTable& table, long key, CZyrMemoTables& memo)
{
    const std::unique_ptr<CZyrRecordset> rows = table.rows(m_base.GetDatabase());
    if (!rows)
        return;
    rows->InitializeWithoutLookups();
    rows->SetMultiFetch(kMemoRowset, rows->GetKeyColumn());
    rows->SetFilter(SqlKeyTerm(table.column, QLatin1StringView(" = "), key));
    rows->OpenOrThrow();
    // A second recordset does the following, so that the one being walked keeps its cursor and
    // filter.
    const std::unique_ptr<CZyrRecordset> row = rows->CreateSameClass(rows->GetDatabase());
    for (; !rows->IsEOF(); rows->MoveNextRow())
        row->GetTransfer().FillPkInMemo(CZyrRecordset::TextToLong(rows->GetFieldText(0, true, true)), memo, -1);
    rows->Close();
}

void CRsBaseTransfer::FillRelatedPkInMemo(long key, CZyrMemoTables& memo)
{
    CRsUzle nodes(m_base.GetDatabase());
    nodes.GetTransfer().FillPkInMemo(m_base.m_nUzlu, memo, -1);
    for (const SRsReferringTable& table : m_referring)
        FillReferringPkInMemo(table, key, memo);
}

void CRsBaseTransfer::AddExtraPkInMemo(CZyrMemoTables& memo)
{
    // The pseudo-null stands for no node and must not enter the memo as a key.
    if (m_base.m_nUzlu != kPseudoNullLong)
        memo.Add(kNodeTable, m_base.m_nUzlu);
}

void CRsBaseTransfer::FillShapesInMemo(CZyrDatabase* database, long shapeId, CZyrMemoTables& memo)
{
    if (shapeId == kPseudoNullLong)
        return;
    // The map module owns the shape tables; a database without them has no shapes to follow.
    const CZyrRecordsetClass* shapeClass = database->FindRecordsetClass(QStringLiteral("Shp"));
    const CZyrRecordsetClass* objectClass = database->FindRecordsetClass(QStringLiteral("ShpObj"));
    const CZyrRecordsetClass* dataClass = database->FindRecordsetClass(QStringLiteral("ShpObjData"));
    if (!shapeClass || !objectClass || !dataClass)
        return;
    const std::unique_ptr<CZyrRecordset> shapes = shapeClass->CreateObject(database);
    // The details nest, shape to object to data, so one filter on the shape's key reaches the data
    // rows of all its objects. Only the data key is fetched, as the loop needs nothing else.
    CZyrRecordset* objects = shapes->AddDetail(QStringLiteral("nShp"), QStringLiteral("ShpObj_nShp_Mf"),
                                               objectClass->CreateObject(database));
    objects->AddDetail(QStringLiteral("nShpObj"), QStringLiteral("ShpObjData_nShpObj_Mf"),
                       dataClass->CreateObject(database));
    shapes->InitializeWithoutLookups();
    const QString dataColumn = QStringLiteral("ShpObjData.nShpObjData");
    shapes->SetMultiFetch(kShapeRowset, dataColumn);
    shapes->SetKeyFilter(shapeId);
    shapes->OpenOrThrow();
    const int column = shapes->GetFetchColumnIndex(dataColumn);
    const std::unique_ptr<CZyrRecordset> data = dataClass->CreateObject(database);
    for (; !shapes->IsEOF(); shapes->MoveNextRow()) {
        // A shape object without data rows has nothing to follow.
        const QString key = shapes->GetFieldText(column, true, true);
        if (!key.isEmpty())
            data->GetTransfer().FillPkInMemo(CZyrRecordset::TextToLong(key), memo, -1);
    }
}
