/*
 * Builds SQL filter conditions as text and runs no query itself. Every filter starts from the node
 * condition and joins the text conditions on with SqlAnd, an empty string standing for a condition
 * that is left out.
 */
#include "stock/documents/view/StockDocumentPicks.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/ui/forms/ZyrDataExchange.h"

namespace {

QString NodeTerm(const QString& table, long nNode)
{
    return table + QStringLiteral(".nUzlu = ") + QString::number(nNode);
}

// Empty typed text gives no condition, so the list is narrowed by the rest of the filter alone.
QString UpperLike(const QString& column, const QString& typed, EZyrLike kind)
{
    return typed.isEmpty() ? QString() : SqlLike(SqlUpper(column), MakeUpperCopy(typed), kind);
}

} // namespace

QString StockOrganisationFilter(long nNode, const QString& typed)
{
    return SqlAnd(NodeTerm(QStringLiteral("Org"), nNode),
                  UpperLike(QStringLiteral("Org.NazOrg"), typed, EZyrLike::Contains));
}

QString StockPersonFilter(long nNode, const QString& organisation, const QString& typed)
{
    // Compared whole, not by LIKE: "abc" finds the organisation "ABC" but not "ABC Plus".
    const QString ofOrganisation = organisation.isEmpty()
                                       ? QString()
                                       : SqlUpper(QStringLiteral("Org.NazOrg")) + QStringLiteral(" = ") +
                                             SqlTextLiteral(MakeUpperCopy(organisation));
    return SqlAnd(SqlAnd(NodeTerm(QStringLiteral("Osoby"), nNode), ofOrganisation),
                  UpperLike(QStringLiteral("Osoby.Prijmeni"), typed, EZyrLike::Prefix));
}

QString StockBuildingFilter(long nNode, const QString& typed)
{
    return SqlAnd(NodeTerm(QStringLiteral("Budovy"), nNode),
                  UpperLike(QStringLiteral("Budovy.NazBudovy"), typed, EZyrLike::Contains));
}
