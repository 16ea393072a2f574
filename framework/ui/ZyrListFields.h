#pragma once

#include <QString>
#include <vector>

class CZyrRecordset;

// One display value joined from several text fields of recordsets, each entry with the
// separator that follows its value. Empty fields are skipped, and between two values stands the
// separator of the entry just before the second one. The descriptor points at recordset members
// and owns none of them.
class CZyrListFields
{
public:
    // A field entry (kind 1); an empty separator means the default ", ".
    void AddField(QString* pField, CZyrRecordset* pSet, const QString& separator = QString());

    int GetCount() const { return int(m_entries.size()); }
    QString* GetField(int i) const { return m_entries.at(size_t(i)).pField; }
    CZyrRecordset* GetRecordset(int i) const { return m_entries.at(size_t(i)).pSet; }
    unsigned GetKind(int i) const { return m_entries.at(size_t(i)).nKind; }
    QString GetSeparator(int i) const { return m_entries.at(size_t(i)).separator; }

    QString GetText() const;
    bool IsEmpty() const;
    // Empties every field and marks it NULL in its recordset.
    void SetEmpty();
    // Copies the field texts of a descriptor of the same shape; changes nothing otherwise.
    void CopyValuesFrom(const CZyrListFields& other);
    void Assign(const CZyrListFields& other);
    void RemoveAll() { m_entries.clear(); }

private:
    struct Entry
    {
        QString separator;
        unsigned nKind = 1;
        CZyrRecordset* pSet = nullptr;
        QString* pField = nullptr;
    };

    QString m_strSeparator = QStringLiteral(", ");
    std::vector<Entry> m_entries;
};
