/*
 * Narrows a person-function recordset to the lookups the export needs, working from the outer
 * level inwards. At each level the wanted lookups are marked with SetUsed before
 * RemoveUnusedLookups drops the rest.
 */
#include "registers/contactexport/PersonFunctionJoin.h"

#include "registers/organisations/RsFunkce.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/persons/RsOsoby.h"
#include "registers/persons/RsOsobyFunkce.h"

void JoinFunctionAndUnit(CRsOsobyFunkce& assignments, bool withPerson)
{
    assignments.Initialize();
    // Without this mark the person lookup goes with the unused ones, so callers that pass false
    // must not read it.
    if (withPerson) {
        assignments.m_pOsoby->SetUsed();
        assignments.m_pOsoby->InitializeWithoutLookups();
    }
    assignments.m_pFunkce->SetUsed();
    assignments.m_pFunkce->Initialize();
    assignments.m_pFunkce->m_pOrgStrukt->SetUsed();
    assignments.m_pFunkce->RemoveUnusedLookups();
    assignments.m_pFunkce->m_pOrgStrukt->InitializeWithoutLookups();
    assignments.RemoveUnusedLookups();
}
