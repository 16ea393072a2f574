#include "framework/data/recordset/ZyrSelect.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/platform/odbc/OdbcEscapes.h"

#include <algorithm>

namespace {

// "SELECT ... FROM ... WHERE ... GROUP BY ... HAVING ..." of one part, with the columns and the
// key of the main part where the part has none.
QString RenderPart(const CZyrSelect& part, const QString& columns)
{
    QString from = part.from;
    QString joinTerms;
    for (const CZyrJoin& join : part.joins) {
        if (!part.listedJoins) {
            from = QLatin1Char('(') + from + QStringLiteral(" LEFT OUTER JOIN ") + join.table +
                   (join.filter.isEmpty()
                        ? QStringLiteral(" ON ") + join.condition + QLatin1Char(')')
                        : QStringLiteral(" ON (") + SqlAnd(join.condition, join.filter) + QStringLiteral("))"));
            continue;
        }
        from += QStringLiteral(", ") + join.table;
        if (!joinTerms.isEmpty())
            joinTerms += QStringLiteral(" AND ");
        joinTerms += join.filter.isEmpty() ? QLatin1Char('(') + join.condition + QStringLiteral(" (+))")
                                           : QLatin1Char('(') + join.condition + QStringLiteral("(+)) AND (") +
                                                 join.filter + QLatin1Char(')');
    }
    QString where = part.where;
    if (!joinTerms.isEmpty())
        where = where.isEmpty() ? joinTerms : QLatin1Char('(') + where + QStringLiteral(") AND ") + joinTerms;

    QString text = QStringLiteral("SELECT ") + part.prefix + QLatin1Char(' ') +
                   (part.columns.isEmpty() ? columns : part.columns) + QStringLiteral(" FROM ") + from;
    if (!where.isEmpty())
        text += QStringLiteral(" WHERE ") + where;
    if (!part.groupBy.isEmpty())
        text += QStringLiteral(" GROUP BY ") + part.groupBy;
    if (!part.having.isEmpty())
        text += QStringLiteral(" HAVING ") + part.having;
    return text;
}

// One term of a sort: its expression and whether it descends.
struct SOrderTerm
{
    QString expression;
    bool descending = false;
};

std::vector<SOrderTerm> OrderTerms(const QString& orderBy)
{
    std::vector<SOrderTerm> terms;
    for (QString term : SplitArguments(orderBy)) {
        const QString upper = term.toUpper();
        const bool descending = upper.endsWith(QLatin1String(" DESC"));
        if (descending || upper.endsWith(QLatin1String(" ASC")))
            term.truncate(term.lastIndexOf(QLatin1Char(' ')));
        terms.push_back(SOrderTerm{term.trimmed(), descending});
    }
    return terms;
}

// A row of one NULL, and its value.
const QString kNullRow = QStringLiteral("(SELECT NULL AS zyrNull) AS zyrNull");
const QString kNullValue = QStringLiteral("zyrNull.zyrNull");

QString OrderAlias(size_t term)
{
    return QStringLiteral("zyrOrd%1").arg(term + 1);
}

// The parts of a plain statement whose sort leads through the declared joined table, or nothing
// where they do not apply: the rendered text of each value's group, in the sort's order. SQLite
// merges the ordered parts of a UNION ALL; PostgreSQL appends and sorts them, and its own plan of
// the plain statement gives the first rows sooner, so it reads that.
QString RenderOrderedParts(const CZyrSelect& plain, const CZyrOrderedParts& parts, DbmsKind kind)
{
    if (kind != DbmsKind::Sqlite || plain.orderBy.isEmpty() || !plain.prefix.trimmed().isEmpty() ||
        !plain.groupBy.isEmpty() || !plain.having.isEmpty() || !plain.unionParts.empty() || plain.listedJoins)
        return QString();
    const std::vector<SOrderTerm> terms = OrderTerms(plain.orderBy);
    const bool narrowed = !parts.leadColumn.isEmpty() && plain.where.contains(parts.leadCondition);
    const bool grouped = narrowed && terms.front().expression == parts.leadColumn;
    // A sort that begins elsewhere (by a column of its own table) has an index of its own to come by.
    const size_t first = grouped ? 1 : 0;

    // Each link's join as the plain statement has it; a link the statement does not join leaves the way unread.
    const auto joinsOf = [&](const CZyrOrderedWay& way) {
        std::vector<CZyrJoin> linkJoins;
        for (const CZyrOrderedLink& link : way.links) {
            const auto join = std::ranges::find_if(plain.joins, [&](const CZyrJoin& joined) {
                return joined.table == link.joinTable && joined.filter.isEmpty();
            });
            if (join == plain.joins.end())
                return std::vector<CZyrJoin>();
            linkJoins.push_back(*join);
        }
        return linkJoins;
    };
    const auto onJoin = [](const CZyrOrderedWay& way, const SOrderTerm& term) {
        const QString& lastAlias = way.links.back().joinAlias;
        return std::ranges::any_of(way.orderColumns, [&](const QString& column) {
            return term.expression == column || term.expression == lastAlias + QLatin1Char('.') + column;
        });
    };

    // A part's rows, and what it sorts by in place of each term of the sort.
    struct SArm
    {
        CZyrSelect select;
        std::vector<QString> sortedAs;
    };
    std::vector<SArm> arms;
    // The rows no way read so far holds: those without each way's first joined row.
    CZyrSelect rest = plain;
    rest.orderBy.clear();
    rest.orderedParts.reset();
    std::vector<QString> sortedAs;
    for (const SOrderTerm& term : terms)
        sortedAs.push_back(term.expression);
    // The terms the rest's rows hold NULL, by a foreign key of the main table.
    std::vector<bool> held(terms.size(), false);
    // The term the rest's rows sort by first that they do not hold as NULL.
    size_t next = first;
    for (const CZyrOrderedWay& way : parts.ways) {
        const std::vector<CZyrJoin> linkJoins = way.links.empty() ? std::vector<CZyrJoin>() : joinsOf(way);
        if (linkJoins.empty() || next >= terms.size() || !onJoin(way, terms[next])) {
            if (arms.empty())
                return QString();
            break;
        }
        // A part reads the tables up to a link first, the farthest first, each next one's rows of each row through
        // its index (CROSS JOIN keeps the order; the index is named to the planner, which would build one of its own
        // from the statistics of a lead column of one value), and joins the rest as the plain statement does. The
        // part that breaks at a link holds the rows whose foreign key there is NULL, whose joined columns sort as
        // that NULL; the driven part, past every link, the rows of the last joined table in its order. The terms
        // the rows hold NULL by the main table, which the part reads after the table it is driven from, are read
        // from a row of NULL read first, as the planner follows a first table's index only after terms it holds.
        const bool holdsNull = std::ranges::find(held, true) != held.end();
        const auto tableBefore = [&](size_t link) { return link == 0 ? plain.from : way.links[link - 1].joinTable; };
        const auto readTo = [&](size_t reached, const QString& farthest, std::vector<QString> sorted) {
            CZyrSelect part = rest;
            std::erase_if(part.joins, [&](const CZyrJoin& join) {
                return std::ranges::any_of(linkJoins.begin(), linkJoins.begin() + qsizetype(reached),
                                           [&](const CZyrJoin& link) { return link.table == join.table; });
            });
            part.from = holdsNull ? kNullRow + QStringLiteral(" CROSS JOIN ") + farthest : farthest;
            for (size_t link = reached; link-- > 0;)
                part.from = QLatin1Char('(') + part.from + QStringLiteral(" CROSS JOIN ") + tableBefore(link) +
                            QStringLiteral(" INDEXED BY ") + way.links[link].index + QStringLiteral(" ON ") +
                            linkJoins[link].condition + QLatin1Char(')');
            if (holdsNull) {
                part.AndWhere(kNullValue + QStringLiteral(" IS NULL"));
                for (size_t k = first; k < terms.size(); ++k) {
                    if (held[k])
                        sorted[k] = kNullValue;
                }
            }
            return SArm{part, std::move(sorted)};
        };
        const auto brokenAt = [&](size_t link) {
            std::vector<QString> sorted = sortedAs;
            for (size_t k = first; k < terms.size(); ++k) {
                if (onJoin(way, terms[k]))
                    sorted[k] = way.links[link].foreignKey;
            }
            return sorted;
        };
        const size_t links = way.links.size();
        arms.push_back(readTo(links, way.links.back().joinTable, sortedAs));
        for (size_t broken = 1; broken < links; ++broken) {
            SArm arm = readTo(broken, tableBefore(broken) + QStringLiteral(" INDEXED BY ") + way.links[broken].index,
                              brokenAt(broken));
            arm.select.AndWhere(way.links[broken].foreignKey + QStringLiteral(" IS NULL"));
            arms.push_back(std::move(arm));
        }
        rest.AndWhere(way.links.front().foreignKey + QStringLiteral(" IS NULL"));
        sortedAs = brokenAt(0);
        for (size_t k = first; k < terms.size(); ++k)
            held[k] = held[k] || onJoin(way, terms[k]);
        while (next < terms.size() && onJoin(way, terms[next]))
            ++next;
    }
    arms.push_back(SArm{rest, sortedAs});
    QString order;
    for (size_t k = first; k < terms.size(); ++k) {
        for (SArm& arm : arms)
            arm.select.columns += QLatin1Char(',') + arm.sortedAs[k] + QStringLiteral(" AS ") + OrderAlias(k);
        if (!order.isEmpty())
            order += QStringLiteral(", ");
        order += OrderAlias(k) + (terms[k].descending ? QStringLiteral(" DESC") : QString());
    }
    order.prepend(QStringLiteral(" ORDER BY "));

    // The lead column's NULL and its value, each read by its own seek of the index.
    const QString nullLead = parts.leadColumn + QStringLiteral(" IS NULL");
    const QString valueLead = parts.leadColumn + QStringLiteral(" = ") + QString::number(parts.leadValue);
    const auto unionOf = [&](const QStringList& leads) {
        QStringList texts;
        for (const SArm& arm : arms) {
            for (const QString& lead : leads) {
                CZyrSelect part = arm.select;
                part.AndWhere(lead);
                texts << RenderPart(part, part.columns);
            }
        }
        return texts.join(QStringLiteral(" UNION ALL "));
    };
    if (!narrowed)
        return unionOf({QString()}) + order;
    if (!grouped)
        return unionOf({nullLead, valueLead}) + order;
    QStringList leads{nullLead, valueLead};
    if (terms.front().descending)
        std::swap(leads[0], leads[1]);
    QStringList groups;
    for (const QString& lead : leads)
        groups << QStringLiteral("SELECT * FROM (") + unionOf({lead}) + order + QStringLiteral(") AS zyrPart") +
                      QString::number(groups.size() + 1);
    return groups.join(QStringLiteral(" UNION ALL "));
}

} // namespace

void CZyrSelect::AndWhere(const QString& condition)
{
    where = SqlAnd(where, condition);
}

void CZyrSelect::AndKey(long key)
{
    AndWhere(SqlKeyTerm(keyColumn, QLatin1StringView("="), key));
    for (CZyrSelect& part : unionParts)
        part.AndWhere(SqlKeyTerm(part.keyColumn.isEmpty() ? keyColumn : part.keyColumn, QLatin1StringView("="), key));
}

QString CZyrSelect::Render(DbmsKind kind) const
{
    if (orderedParts) {
        const QString parts = RenderOrderedParts(*this, *orderedParts, kind);
        if (!parts.isEmpty())
            return parts;
    }
    return RenderPlain(kind);
}

QString CZyrSelect::RenderPlain(DbmsKind kind) const
{
    QString text = RenderPart(*this, columns);
    for (const CZyrSelect& part : unionParts)
        text += QStringLiteral(" UNION ALL ") + RenderPart(part, columns);
    if (!orderBy.isEmpty())
        text += QStringLiteral(" ORDER BY ") + OrderByNullsLow(orderBy, kind);
    return text;
}
