#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

// Kinds of a key of a catalog table.
enum AdoKeyType : qint32
{
    KeyPrimary = 1,
    KeyForeign = 2,
    KeyUnique = 3,
};

// Base of the items of the in-memory catalog: every item has a name.
class CAdoProp
{
public:
    QString m_Name;
};

// A column of a table, or a column of a key or an index (then only the name and, in a foreign
// key, the matching column of the other table are set). Empty numbers count as 0.
class CAdoPropColumn : public CAdoProp
{
public:
    qint32 m_Type = 0; // ADO data type code (AdoDataType)
    qint32 m_DefinedSize = 0;
    quint8 m_NumericScale = 0;
    qint32 m_Precision = 0;
    std::optional<bool> m_Nullable; // empty when the catalog does not say
    QString m_ValidRule;
    QString m_Default;
    QString m_RelatedColumn;
};

class CAdoPropKey : public CAdoProp
{
public:
    qint32 m_Type = 0; // AdoKeyType
    QString m_RelatedTable;
    std::vector<CAdoPropColumn> m_Columns;

    // Exchanges the name and the related column of every column: the key then reads from the
    // other table's side.
    void SwapColumnNames();
};

class CAdoPropIndex : public CAdoProp
{
public:
    std::vector<CAdoPropColumn> m_Columns;
};

class CAdoPropTable : public CAdoProp
{
public:
    std::vector<CAdoPropColumn> m_Columns;
    std::vector<CAdoPropIndex> m_Indexes;
    std::vector<CAdoPropKey> m_Keys;

    // Removes every unique key that has the name of one of the table's foreign keys: it is
    // the index behind that foreign key, not a key of its own.
    void MergeUniqueKeys();
    bool HasKeyNamed(const QString& name) const;
};

class CAdoPropView : public CAdoProp
{
public:
    QString m_CommandText;
};
