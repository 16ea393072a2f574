/*
 * Looks up an organisation by its fixed name within one node and returns its key, throwing when no
 * row matches.
 */
#include "registers/contactexport/MinistryOrganisation.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/errors/ZyrDbError.h"
#include "registers/organisations/RsOrg.h"

long FindMinistryOrganisation(CZyrDatabase* database, long node, const QString& missingPlace)
{
    const QString name = QStringLiteral("Resort Bravo");
    CRsOrg organisations(database);
    organisations.InitializeWithoutLookups();
    // Both terms are needed: the name alone could match an organisation of another node.
    organisations.SetFilter(SqlKeyTerm(QStringLiteral("nUzlu"), QLatin1StringView(" = "), node));
    organisations.AddFilter(SqlTextTerm(QStringLiteral("NazOrg"), name));
    organisations.OpenOrThrow();
    if (organisations.IsEOF())
        ZyrThrowDbError(QStringLiteral("Nebylo nalezeno ") + name + u' ' + missingPlace + QStringLiteral(" !"));
    // Only the first row is read, and no sort is set, so the name is expected once per node.
    const long key = organisations.m_nOrg;
    organisations.Close();
    return key;
}
