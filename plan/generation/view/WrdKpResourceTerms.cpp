/*
 * Builds LIKE conditions that ignore letter case by upper-casing both the column and the text.
 */
#include "plan/generation/view/WrdKpResourceTerms.h"

#include "framework/data/ZyrSqlText.h"

QString WrdKpResourceMask(const QString& column, const QString& mask)
{
    // Only this term gets an added %: the mask ab_1 becomes AB_1%.
    return SqlLike(SqlUpper(column), mask.toUpper() + u'%', EZyrLike::Pattern);
}

QString WrdKpPurposeCodeTerm(const QString& code)
{
    return SqlLike(SqlUpper(QStringLiteral("UcelUziti.IdeUcelUziti")), code.toUpper(), EZyrLike::Contains);
}

QString WrdKpProcessorNameTerm(const QString& fragment)
{
    return SqlLike(SqlUpper(QStringLiteral("OrgZpr.NazOrg")), fragment.toUpper(), EZyrLike::Contains);
}
