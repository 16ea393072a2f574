#pragma once

#include <QString>
#include <map>

class CTabSourceList;
class CZyrListView;
class CZyrRecordset;

// Turns a general-overview chapter's definition into a recordset of its source list, ready to be
// opened: the columns it fetches, the list's own preparation, the chapter's node and filter rows
// as its filter and the sort rows as its sort. Every failure is a database exception.
class CTabBuilder
{
public:
    // Keys and values equal: the fetchable columns, a field name or "(expression) AS alias".
    using ColumnMap = std::map<QString, QString>;

    void CollectListColumns(ColumnMap& columns, const CZyrListView& list) const;
    void ResolveColumns(CZyrRecordset& rows, const ColumnMap& columns) const;
    void PrepareListRecordset(CZyrRecordset& rows, CZyrListView& list) const;
    // The filter of the chapter: its node choice ("*" every node, empty the chapter's own node,
    // else the node of the GUID) and its filter rows. The filter stays as it was on a failure.
    void BuildRecordset(CZyrRecordset& rows, long chapter, long chapterNode, const QString& nodeGuid,
                        const CTabSourceList& source) const;
    void LoadSortOrder(CZyrRecordset& rows, long chapter, const CTabSourceList& source) const;
    // The condition of one value of a filter row on a text column, by the row's condition code: both sides
    // upper-cased, the value in the user's locale, and its "%" and "_" matching themselves.
    static QString TextCondition(const QString& column, long condition, const QString& value);

private:
    // A stored column is used only when it is one of the source list's columns: it arrives in
    // other nodes' transfer files too.
    void CheckColumn(const QString& column, const CTabSourceList& source) const;
};
