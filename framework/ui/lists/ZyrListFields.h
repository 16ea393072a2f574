#pragma once

#include <QString>
#include <vector>

class CZyrRecordset;

// One display value joined from several fields of recordsets, each entry with the separator that
// follows its value. Empty fields are skipped, and between two values stands the separator of the
// entry just before the second one. Field is how an entry reaches its field's text.
template <typename Field> class CZyrListFieldsBase
{
public:
    virtual ~CZyrListFieldsBase() = default;

    int GetCount() const { return int(m_entries.size()); }
    CZyrRecordset* GetRecordset(int i) const { return m_entries.at(size_t(i)).pSet; }
    unsigned GetKind(int i) const { return m_entries.at(size_t(i)).nKind; }
    QString GetSeparator(int i) const { return m_entries.at(size_t(i)).separator; }

    QString GetText() const
    {
        QString result;
        QString pending;
        for (const Entry& entry : m_entries) {
            if (entry.nKind != kFieldEntry)
                continue;
            const QString value = FieldText(entry);
            if (!value.isEmpty()) {
                if (!result.isEmpty())
                    result += pending;
                result += value;
            }
            pending = entry.separator;
        }
        return result;
    }
    void Assign(const CZyrListFieldsBase& other)
    {
        m_strSeparator = other.m_strSeparator;
        m_entries = other.m_entries;
    }
    void RemoveAll() { m_entries.clear(); }

protected:
    static constexpr unsigned kFieldEntry = 1;

    struct Entry
    {
        QString separator;
        unsigned nKind = kFieldEntry;
        CZyrRecordset* pSet = nullptr;
        Field field{};
    };

    // A field entry (kind 1); an empty separator means the default ", ".
    void AddEntry(Field field, CZyrRecordset* pSet, const QString& separator)
    {
        m_entries.push_back({separator.isEmpty() ? m_strSeparator : separator, kFieldEntry, pSet, field});
    }
    // The entry's text as the joined value shows it; empty for an empty field.
    virtual QString FieldText(const Entry& entry) const = 0;

    QString m_strSeparator = QStringLiteral(", ");
    std::vector<Entry> m_entries;
};

// The fields are text members of their recordsets; the descriptor points at them and owns none.
class CZyrListFields : public CZyrListFieldsBase<QString*>
{
public:
    void AddField(QString* pField, CZyrRecordset* pSet, const QString& separator = QString())
    {
        AddEntry(pField, pSet, separator);
    }
    QString* GetField(int i) const { return m_entries.at(size_t(i)).field; }

    bool IsEmpty() const;
    // Empties every field and marks it NULL in its recordset.
    void SetEmpty();
    // Copies the field texts of a descriptor of the same shape; changes nothing otherwise.
    void CopyValuesFrom(const CZyrListFields& other);

protected:
    QString FieldText(const Entry& entry) const override;
};

// The fields are named: each text is read from its recordset by the field's name, formatted for
// display.
class CZyrListFieldsMf : public CZyrListFieldsBase<QString>
{
public:
    void AddField(const QString& name, CZyrRecordset* pSet, const QString& separator = QString())
    {
        AddEntry(name, pSet, separator);
    }
    QString GetFieldName(int i) const { return m_entries.at(size_t(i)).field; }

protected:
    QString FieldText(const Entry& entry) const override;
};
