/*
 * Works out the organisation, unit and function that a picked person or function belongs to,
 * reading the related row by its key on the same database.
 */
#include "registers/persons/PickedOwners.h"

#include "registers/organisations/RsFunkce.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/persons/RsOsoby.h"
#include "registers/persons/RsOsobyFunkce.h"

SQelPickedOwners QelOwnersOfPerson(const CRsOsoby& person, const QString& functionsDetail)
{
    SQelPickedOwners owners{.nOrg = person.m_nOrg};
    auto* functions = dynamic_cast<CRsOsobyFunkce*>(person.FindDetail(functionsDetail));
    // Without a current function row the result still holds the person's organisation.
    if (!functions || !functions->IsOpen() || functions->IsEOF())
        return owners;
    CRsFunkce function(person.GetDatabase());
    function.InitializeWithoutLookups();
    function.SetKeyFilter(functions->m_nFunkce);
    if (!function.Open() || function.IsEOF())
        return owners;
    owners.nOrgStrukt = function.m_nOrgStrukt;
    owners.nFunkce = function.m_nFunkce;
    function.Close();
    return owners;
}

SQelPickedOwners QelOwnersOfFunction(const CRsFunkce& function)
{
    CRsOrgStrukt unit(function.GetDatabase());
    unit.InitializeWithoutLookups();
    unit.SetKeyFilter(function.m_nOrgStrukt);
    // A unit that is not found gives an empty result, since the organisation is read from the
    // unit's row.
    if (!unit.Open() || unit.IsEOF())
        return {};
    SQelPickedOwners owners{.nOrg = unit.m_nOrg, .nOrgStrukt = function.m_nOrgStrukt};
    unit.Close();
    return owners;
}
