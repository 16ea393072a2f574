#pragma once

#include "framework/platform/db/DbmsKind.h"

#include <QString>
#include <vector>

// A table that a statement joins by LEFT OUTER JOIN on its condition, narrowed by its own filter
// when it has one (a detail's base filter).
struct CZyrJoin
{
    QString table{}; // with its alias
    QString condition{};
    QString filter{};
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

    // The condition ANDed to the WHERE part; a top-level OR on either side stays grouped.
    void AndWhere(const QString& condition);
    // Only the row of the key, in this part and in each union part, each by its own key column.
    void AndKey(long key);
    // The statement's text, the sort with NULL lowest as on the embedded database.
    QString Render(DbmsKind kind) const;
};
