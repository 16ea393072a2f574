#pragma once

#include "framework/platform/db/DbmsKind.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// A table that a statement joins by LEFT OUTER JOIN on its condition, narrowed by its own filter
// when it has one (a detail's base filter).
struct CZyrJoin
{
    QString table{}; // with its alias
    QString condition{};
    QString filter{};
};

// One to-one join on a sort's way: the joined table with its alias as the statement joins it, the alias, the
// foreign key of the table it is joined to, qualified ("Osoby.nOrg"), and that table's index that the rows of each
// joined row are read from.
struct CZyrOrderedLink
{
    QString joinTable{};
    QString joinAlias{};
    QString foreignKey{};
    QString index{};
};

// One way of a sort through a chain of to-one joined tables: its links from the main table outwards, and the last
// joined table's columns that a sort leading through it names, as the sort names them.
struct CZyrOrderedWay
{
    std::vector<CZyrOrderedLink> links{};
    QStringList orderColumns{};
};

// A sort that leads through a chain of to-one joined tables, read on SQLite as ordered parts so that its first rows
// come from indexes instead of a sort of every row: per admitted value of the lead column (the rows' node), the rows
// whose chain breaks at a link (its foreign key NULL, each link a part read from the index of the table before it)
// and those driven from the last joined table in the order of its index, merged by the whole sort, the key last.
// The rows without the first joined row may sort next through a further way, read so in turn. The rows and their
// order are those of the plain statement with that sort. The database holds the foreign keys, so a key that is set
// finds its row.
struct CZyrOrderedParts
{
    // The sort's way first; each further way the one the rows without the way before's first joined row sort by
    // next, its links from the main table.
    std::vector<CZyrOrderedWay> ways{};
    // The lead column ("Osoby.nUzlu") that the WHERE part admits as NULL or as the value alone
    // (leadCondition, which it holds), empty when the rows are not so narrowed.
    QString leadColumn{};
    long leadValue = 0;
    QString leadCondition{};
};

// A SELECT as its parts, composed once and turned into text by Render alone: a condition is
// ANDed to its WHERE part and the sort is set, so that no one edits the text of a statement.
struct CZyrSelect
{
    QString prefix{}; // "DISTINCT"
    QString columns{};
    QString from{}; // the first table with its alias
    std::vector<CZyrJoin> joins{};
    // The joined tables listed in FROM and their conditions marked "(+)" in WHERE (Oracle),
    // instead of the nested joins in parentheses that the Access driver needs.
    bool listedJoins = false;
    QString where{};
    QString groupBy{};
    QString having{};
    // The expression of the row's key, by which AndKey keeps one row.
    QString keyColumn{};
    // Parts added by UNION ALL; one without columns or key of its own takes this part's.
    std::vector<CZyrSelect> unionParts{};
    QString orderBy{};
    // The ordered parts the statement is read as where its sort leads through their joined table.
    std::optional<CZyrOrderedParts> orderedParts{};

    // The condition ANDed to the WHERE part; a top-level OR on either side stays grouped.
    void AndWhere(const QString& condition);
    // Only the row of the key, in this part and in each union part, each by its own key column.
    void AndKey(long key);
    // The statement's text, the sort with NULL lowest as on the embedded database; as ordered parts where
    // they apply.
    QString Render(DbmsKind kind) const;
    // The statement as written, without ordered parts.
    QString RenderPlain(DbmsKind kind) const;
};
