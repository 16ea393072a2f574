#pragma once

#include <QString>

class CZyrDatabase;

// What the last-change audit found in one table under the node and period condition: how many rows match, and
// when and by whom the most recent of them was changed.
class CUpdateCheck
{
public:
    CUpdateCheck() = default;
    CUpdateCheck(const QString& table, const QString& viewNames) : m_strTable(table), m_strViewNames(viewNames) {}

    // Fills the last change, the user and the count; a runtime error when the table cannot be read.
    void Check(CZyrDatabase* database, const QString& condition);
    void Reset();
    // Earlier last change first; a record without one comes before every record with one.
    bool operator<(const CUpdateCheck& other) const;

    QString m_strTable;
    QString m_strViewNames;
    QString m_strLastChange;
    QString m_strChangedBy;
    int m_nCount = 0;
};
