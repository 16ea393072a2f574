/*
 * Rewrites the table qualifiers and column names in a piece of SQL text so that they match the
 * recordsets of the query that will run it. Both entry points flatten the query's tree of details
 * and lookups into a list, scan the text outside its literals, note the positions to change and
 * replace them from the back. The pick variants first give the list's own columns its alias and
 * then pass the result through ZyrFitCondition, which also marks the recordsets it needs as used.
 * The fitting must therefore come before the query's joins are built.
 */
#include "framework/data/recordset/ZyrConditionFit.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/recordset/ZyrRecordset.h"

#include <QStringList>
#include <algorithm>
#include <vector>

namespace {

bool IsNameChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_';
}

// A recordset of the query with the one it hangs on, nearest first.
struct SNode
{
    CZyrRecordset* set;
    // Index in the node list, -1 for the query itself; a parent stands before its children.
    int parent;
    // False as soon as one lookup on the way from the query is not used.
    bool joined;
};

// Goes breadth first: the list grows while the loop walks it, so recordsets one step away come
// before those two steps away, and Find's first match is the nearest.
std::vector<SNode> NodesOf(CZyrRecordset& query)
{
    std::vector<SNode> nodes{{&query, -1, true}};
    for (size_t at = 0; at < nodes.size(); ++at) {
        // Taken as a copy, because push_back below may move the vector's elements.
        const SNode node = nodes[at];
        for (const auto& detail : node.set->GetDetails())
            nodes.push_back({detail.get(), int(at), node.joined});
        for (const auto& lookup : node.set->GetLookups())
            nodes.push_back({lookup.get(), int(at), node.joined && lookup->IsUsed()});
    }
    return nodes;
}

// The nearest recordset that the qualifier names: a joined one by its alias, then by its table,
// then one not joined yet in the same order; -1 for none.
int Find(const std::vector<SNode>& nodes, const QString& qualifier)
{
    for (const bool joined : {true, false}) {
        for (const bool byAlias : {true, false}) {
            for (size_t at = 0; at < nodes.size(); ++at) {
                if (nodes[at].joined != joined)
                    continue;
                const QString name = byAlias ? nodes[at].set->GetSourceName() : nodes[at].set->GetDefaultSQL();
                if (name.compare(qualifier, Qt::CaseInsensitive) == 0)
                    return int(at);
            }
        }
    }
    return -1;
}

} // namespace

QString ZyrFitCondition(CZyrRecordset& query, const QString& condition)
{
    struct SQualifier
    {
        qsizetype pos;
        qsizetype length;
    };
    std::vector<SQualifier> qualifiers;
    bool subquery = false;
    SqlForEachOutsideLiterals(condition, [&](qsizetype from, qsizetype to) {
        const QString stretch = condition.mid(from, to - from);
        if (stretch.contains(QStringLiteral("SELECT"), Qt::CaseInsensitive))
            subquery = true;
        // A dot at the start of the stretch has no name before it and ends the scan, as does -1
        // for no further dot.
        for (qsizetype dot = stretch.indexOf(u'.'); dot > 0; dot = stretch.indexOf(u'.', dot + 1)) {
            qsizetype start = dot;
            while (start > 0 && IsNameChar(stretch[start - 1]))
                --start;
            // Refuses numbers such as 1.5 and the later parts of a dotted chain: of "a.b.c" only
            // "a" is noted.
            const bool isName = start < dot && !stretch[start].isDigit() && (start == 0 || stretch[start - 1] != u'.');
            if (isName)
                qualifiers.push_back({from + start, dot - start});
        }
    });
    if (subquery || qualifiers.empty())
        return condition;
    const std::vector<SNode> nodes = NodesOf(query);
    QString fitted = condition;
    // From the back, so that the positions before a replacement stay valid.
    for (auto it = qualifiers.rbegin(); it != qualifiers.rend(); ++it) {
        const QString qualifier = condition.mid(it->pos, it->length);
        const int found = Find(nodes, qualifier);
        if (found < 0)
            continue;
        // A lookup can be joined only through the recordsets it hangs on, so the whole way up is
        // marked; index 0 is the query itself and needs no mark.
        for (int at = found; at > 0; at = nodes[size_t(at)].parent)
            nodes[size_t(at)].set->SetUsed();
        const QString alias = nodes[size_t(found)].set->GetSourceName();
        if (alias != qualifier)
            fitted.replace(it->pos, it->length, alias);
    }
    return fitted;
}

namespace {

bool IsOwnColumn(const CZyrRecordset& list, const QString& column)
{
    const auto& columns = list.GetColumns();
    return std::any_of(columns.begin(), columns.end(), [&](const CZyrColumn& declared) {
        return declared.name.compare(column, Qt::CaseInsensitive) == 0;
    });
}

} // namespace

QString ZyrFitPickCondition(CZyrRecordset& list, const QString& condition)
{
    const std::vector<SNode> nodes = NodesOf(list);
    const QString alias = list.GetSourceName();
    struct SName
    {
        qsizetype pos;
        qsizetype length;
        QString text;
    };
    std::vector<SName> names;
    SqlForEachOutsideLiterals(condition, [&](qsizetype from, qsizetype to) {
        for (qsizetype at = from; at < to;) {
            if (!IsNameChar(condition[at]) || condition[at].isDigit() || (at > from && IsNameChar(condition[at - 1]))) {
                ++at;
                continue;
            }
            qsizetype end = at;
            while (end < to && (IsNameChar(condition[end]) || condition[end] == u'.'))
                ++end;
            const QString name = condition.mid(at, end - at);
            // A name directly before a bracket is a function, not a column, even when a column has
            // the same name.
            const bool call = end < to && condition[end] == u'(';
            const QStringList parts = name.split(u'.');
            if (!call && parts.size() <= 2 && (at == from || condition[at - 1] != u'.')) {
                const QString column = parts.back();
                // A qualifier that some recordset of the list answers to is left for
                // ZyrFitCondition.
                const bool foreign = parts.size() == 2 && Find(nodes, parts.front()) < 0;
                // With the list's alias "Org", both "NazOrg" and "OrgVys.NazOrg" become
                // "Org.NazOrg" when the list declares NazOrg and knows no OrgVys.
                if ((parts.size() == 1 || foreign) && IsOwnColumn(list, column))
                    names.push_back({at, end - at, alias + u'.' + column});
            }
            at = end;
        }
    });
    QString fitted = condition;
    for (auto it = names.rbegin(); it != names.rend(); ++it)
        fitted.replace(it->pos, it->length, it->text);
    return ZyrFitCondition(list, fitted);
}

QString ZyrFitPickSort(CZyrRecordset& list, const QString& sort)
{
    QStringList items;
    // Each item is fitted alone; in "NazOrg DESC" the direction stays, as long as the list
    // declares no column of that name.
    for (const QString& item : sort.split(u',', Qt::SkipEmptyParts))
        items << ZyrFitPickCondition(list, item.trimmed());
    return items.join(u',');
}
