#pragma once

#include <QString>
#include <memory>
#include <vector>

// One key of a row copied from another node: the row's key there and the key of its own copy.
struct CTablePkZdrCil
{
    QString m_table;      // the copied row's table ("Org", "Osoby", "InfraTrate", ...)
    long m_sourceKey = 0; // key of the row in the source node
    long m_targetKey = 0; // key of the own row; 0 while there is none yet
    int m_takenOver = 0;  // 1 once the row's data were taken over in this run
    QString m_name;       // a name the copy remembers with the key (an organisation's NazOrg)
};

// The key translation of a node-to-node copy: at most one pair per table and source key. Pairs
// keep their address while others are appended, so a copy may hold one while it adds more.
class CTablePkZdrCilArray
{
public:
    // The pair of the table (compared exactly) and source key, nullptr when there is none.
    CTablePkZdrCil* Find(const QString& table, long sourceKey) const;

    // The target key of the pair, 0 when there is no pair.
    long GetTargetKey(const QString& table, long sourceKey) const;

    // The existing pair, unchanged, or a new one with these keys, flag 0 and no name, appended.
    CTablePkZdrCil& Add(const QString& table, long sourceKey, long targetKey);

    void Clear() { m_pairs.clear(); }
    qsizetype Size() const { return qsizetype(m_pairs.size()); }
    // Pairs in the order they were added; indices stay valid while pairs are appended.
    CTablePkZdrCil& At(qsizetype index) const { return *m_pairs.at(size_t(index)); }

private:
    std::vector<std::unique_ptr<CTablePkZdrCil>> m_pairs;
};

// "column = value": a copy selects by the key's value only. Unlike SqlKeyTerm, a NULL key is not
// turned into IS NULL, so a missing key selects nothing rather than every row without one.
QString MakeEqualsCondition(const QString& column, long value);
