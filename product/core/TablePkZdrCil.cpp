/*
 * Keeps the key pairs in a vector of separately allocated objects, searched from the front;
 * lookups and Add share Find, which is what keeps pairs unique.
 */
#include "product/core/TablePkZdrCil.h"

CTablePkZdrCil* CTablePkZdrCilArray::Find(const QString& table, long sourceKey) const
{
    for (const std::unique_ptr<CTablePkZdrCil>& pair : m_pairs)
        if (pair->m_sourceKey == sourceKey && pair->m_table == table)
            return pair.get();
    return nullptr;
}

long CTablePkZdrCilArray::GetTargetKey(const QString& table, long sourceKey) const
{
    const CTablePkZdrCil* pair = Find(table, sourceKey);
    return pair ? pair->m_targetKey : 0;
}

CTablePkZdrCil& CTablePkZdrCilArray::Add(const QString& table, long sourceKey, long targetKey)
{
    // The first target key wins: after Add("Org", 5, 0), Add("Org", 5, 80) returns the pair still
    // holding 0, and the caller sets m_targetKey itself.
    if (CTablePkZdrCil* pair = Find(table, sourceKey))
        return *pair;
    auto pair = std::make_unique<CTablePkZdrCil>();
    pair->m_table = table;
    pair->m_sourceKey = sourceKey;
    pair->m_targetKey = targetKey;
    m_pairs.push_back(std::move(pair));
    return *m_pairs.back();
}

QString MakeEqualsCondition(const QString& column, long value)
{
    return column + QStringLiteral(" = ") + QString::number(value);
}
