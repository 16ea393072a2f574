#pragma once

class CRsFunkce;
class CRsOsoby;
class QString;

// The organisation, unit and function that a picked person or function brings into a form's owner
// fields; a key the row does not reach is 0.
struct SQelPickedOwners
{
    long nOrg = 0;
    long nOrgStrukt = 0;
    long nFunkce = 0;
};

// A person's organisation and, when the person's functions detail stands on a row, that function with
// its unit.
SQelPickedOwners QelOwnersOfPerson(const CRsOsoby& person, const QString& functionsDetail);

// A function's unit with the unit's organisation, or nothing when the unit cannot be read.
SQelPickedOwners QelOwnersOfFunction(const CRsFunkce& function);
