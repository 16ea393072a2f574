#pragma once

class CRsOsobyFunkce;

// Joins a person-function recordset to its function and that function's unit (and the person
// when asked), each of them without further lookups.
void JoinFunctionAndUnit(CRsOsobyFunkce& assignments, bool withPerson = false);
