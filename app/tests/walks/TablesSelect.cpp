/*
 * Builds the compound SELECTs once in the constructor and runs them again at each Rows() call, in
 * the order of the tables.
 */
#include "app/tests/walks/TablesSelect.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/platform/tests/support/TestDatabase.h"

using namespace Qt::StringLiterals;

namespace {

// SQLite's limit of the terms of one compound SELECT.
constexpr qsizetype kCompoundTerms = 500;

} // namespace

CTablesSelect::CTablesSelect(CDatabase& database, const QStringList& tables,
                             const std::function<QString(const QString& table)>& selectList)
{
    // 1200 tables make three statements, of 500, 500 and 200 terms; no tables make none, and
    // Rows() returns an empty list.
    for (qsizetype first = 0; first < tables.size(); first += kCompoundTerms) {
        QStringList terms;
        for (const QString& table : tables.mid(first, kCompoundTerms))
            terms << u"SELECT %1, %2 FROM %3"_s.arg(SqlTextLiteral(table), selectList(table), table);
        auto statement = std::make_unique<COdbcStatement>(database);
        // UNION ALL keeps equal rows, which UNION would merge; the terms joined here must have
        // equally many columns.
        statement->Prepare(terms.join(u" UNION ALL "_s));
        m_statements.push_back(std::move(statement));
    }
}

QStringList CTablesSelect::Rows()
{
    QStringList rows;
    for (const std::unique_ptr<COdbcStatement>& statement : m_statements) {
        statement->Execute();
        rows << FetchedRows(*statement);
        // The open cursor is closed so that the next Rows() can execute the statement again.
        statement->CloseCursor();
    }
    return rows;
}
