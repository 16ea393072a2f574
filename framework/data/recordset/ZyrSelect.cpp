#include "framework/data/recordset/ZyrSelect.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/platform/odbc/OdbcEscapes.h"

#include <algorithm>
#include <iterator>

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

    // The ways that apply, each with its first term: the sort's way at the sort's first term; where every way is of
    // one link, each further way at the term next to the way before's, which is that way's only term.
    struct SLevel
    {
        const CZyrOrderedWay* way = nullptr;
        std::vector<CZyrJoin> linkJoins;
        size_t term = 0;
    };
    std::vector<SLevel> levels;
    size_t next = first;
    for (const CZyrOrderedWay& way : parts.ways) {
        std::vector<CZyrJoin> linkJoins = joinsOf(way);
        if (linkJoins.empty() || next >= terms.size() || !onJoin(way, terms[next]))
            break;
        if (!levels.empty() &&
            (way.links.size() > 1 || levels.front().way->links.size() > 1 || next != levels.back().term + 1))
            break;
        levels.push_back(SLevel{&way, std::move(linkJoins), next});
        while (next < terms.size() && onJoin(way, terms[next]))
            ++next;
    }
    if (levels.empty())
        return QString();

    // A part's rows, and what it sorts by in place of each term of the sort.
    struct SArm
    {
        CZyrSelect select;
        std::vector<QString> sortedAs;
    };
    // Per way the rows it is driven to, those where its chain breaks past the first link, and the rows no way
    // reads: those without each way's first joined row.
    std::vector<SArm> driven;
    std::vector<SArm> broken;
    CZyrSelect rest = plain;
    rest.orderBy.clear();
    rest.orderedParts.reset();
    std::vector<QString> sortedAs;
    for (const SOrderTerm& term : terms)
        sortedAs.push_back(term.expression);
    for (const SLevel& level : levels) {
        const CZyrOrderedWay& way = *level.way;
        // A part reads the tables up to a link first, the farthest first, each next one's rows of each row through
        // its index (CROSS JOIN keeps the order; the index is named to the planner, which would build one of its own
        // from the statistics of a lead column of one value), and joins the rest as the plain statement does. The
        // part that breaks at a link holds the rows whose foreign key there is NULL, whose joined columns sort as
        // that NULL; the driven part, past every link, the rows of the last joined table in its order.
        const auto tableBefore = [&](size_t link) { return link == 0 ? plain.from : way.links[link - 1].joinTable; };
        const auto readTo = [&](size_t reached, const QString& farthest) {
            CZyrSelect part = rest;
            std::erase_if(part.joins, [&](const CZyrJoin& join) {
                return std::ranges::any_of(level.linkJoins.begin(), level.linkJoins.begin() + qsizetype(reached),
                                           [&](const CZyrJoin& link) { return link.table == join.table; });
            });
            part.from = farthest;
            for (size_t link = reached; link-- > 0;)
                part.from = QLatin1Char('(') + part.from + QStringLiteral(" CROSS JOIN ") + tableBefore(link) +
                            QStringLiteral(" INDEXED BY ") + way.links[link].index + QStringLiteral(" ON ") +
                            level.linkJoins[link].condition + QLatin1Char(')');
            return part;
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
        driven.push_back(SArm{readTo(links, way.links.back().joinTable), sortedAs});
        for (size_t link = 1; link < links; ++link) {
            CZyrSelect part = readTo(link, tableBefore(link) + QStringLiteral(" INDEXED BY ") + way.links[link].index);
            part.AndWhere(way.links[link].foreignKey + QStringLiteral(" IS NULL"));
            broken.push_back(SArm{part, brokenAt(link)});
        }
        rest.AndWhere(way.links.front().foreignKey + QStringLiteral(" IS NULL"));
        sortedAs = brokenAt(0);
    }
    const auto withOrderColumns = [&](const SArm& arm) {
        CZyrSelect part = arm.select;
        for (size_t k = first; k < terms.size(); ++k)
            part.columns += QLatin1Char(',') + arm.sortedAs[k] + QStringLiteral(" AS ") + OrderAlias(k);
        return part;
    };
    // The sort of the terms from the first, but those a part holds NULL throughout.
    const auto orderOf = [&](size_t nullTerms) {
        QString order;
        for (size_t k = first; k < terms.size(); ++k) {
            if (std::ranges::any_of(levels.begin(), levels.begin() + qsizetype(nullTerms),
                                    [&](const SLevel& level) { return level.term == k; }))
                continue;
            if (!order.isEmpty())
                order += QStringLiteral(", ");
            order += OrderAlias(k) + (terms[k].descending ? QStringLiteral(" DESC") : QString());
        }
        return QStringLiteral(" ORDER BY ") + order;
    };

    // The lead column's NULL and its value, each read by its own seek of the index.
    const QString nullLead = parts.leadColumn + QStringLiteral(" IS NULL");
    const QString valueLead = parts.leadColumn + QStringLiteral(" = ") + QString::number(parts.leadValue);
    const auto unionOf = [&](const std::vector<CZyrSelect>& arms, const QStringList& leads) {
        QStringList texts;
        for (const CZyrSelect& arm : arms) {
            for (const QString& lead : leads) {
                CZyrSelect part = arm;
                part.AndWhere(lead);
                texts << RenderPart(part, part.columns);
            }
        }
        return texts.join(QStringLiteral(" UNION ALL "));
    };
    QStringList leads{nullLead, valueLead};
    if (grouped && terms.front().descending)
        std::swap(leads[0], leads[1]);
    QStringList groups;
    const auto group = [&](const QString& text) {
        groups << QStringLiteral("SELECT * FROM (") + text + QStringLiteral(") AS zyrPart") +
                      QString::number(groups.size() + 1);
    };

    if (levels.size() == 1) {
        std::vector<CZyrSelect> arms;
        for (const std::vector<SArm>* some : {&driven, &broken})
            std::ranges::transform(*some, std::back_inserter(arms), withOrderColumns);
        arms.push_back(withOrderColumns(SArm{rest, sortedAs}));
        if (!narrowed)
            return unionOf(arms, {QString()}) + orderOf(0);
        if (!grouped)
            return unionOf(arms, leads) + orderOf(0);
        for (const QString& lead : leads)
            group(unionOf(arms, {lead}) + orderOf(0));
        return groups.join(QStringLiteral(" UNION ALL "));
    }

    // With further ways, each way's first term NULL parts the rows: the planner follows the index of a table read
    // first only after the terms it holds, and not after terms the rows hold NULL by the table read second. So the
    // rows whose first ways' terms are NULL and the next way's term is not come apart, in the order of those NULLs
    // (first ascending, last descending), each by the rest of the sort: the rows driven to that way from its index,
    // and those of each way before it whose joined row leaves its term and the next ones NULL. The rows with every
    // way's term NULL add those no way reads.
    const size_t ways = levels.size();
    const auto term = [&](size_t level) { return terms[levels[level].term].expression; };
    const auto nullUpTo = [&](size_t part) {
        std::vector<CZyrSelect> arms;
        for (size_t level = 0; level < ways && level <= part; ++level) {
            CZyrSelect arm = withOrderColumns(driven[level]);
            for (size_t held = level; held < part; ++held)
                arm.AndWhere(term(held) + QStringLiteral(" IS NULL"));
            if (part < ways)
                arm.AndWhere(term(part) + QStringLiteral(" IS NOT NULL"));
            arms.push_back(arm);
        }
        if (part == ways)
            arms.push_back(withOrderColumns(SArm{rest, sortedAs}));
        return arms;
    };
    std::vector<size_t> inOrder{ways};
    for (size_t level = ways; level-- > 0;) {
        if (terms[levels[level].term].descending)
            inOrder.insert(inOrder.begin(), level);
        else
            inOrder.push_back(level);
    }
    const auto allParts = [&](const QStringList& partLeads) {
        for (size_t part : inOrder)
            group(unionOf(nullUpTo(part), partLeads) + orderOf(part));
    };
    if (!narrowed)
        allParts({QString()});
    else if (!grouped)
        allParts(leads);
    else {
        for (const QString& lead : leads)
            allParts({lead});
    }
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
