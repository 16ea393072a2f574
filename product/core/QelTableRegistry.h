#pragma once

#include <vector>

class CZyrRecordsetClass;

// The tables that the modules bring: each module registers its recordset classes once at start,
// in any order; the database's registry creates them in the order their references need. A class
// is registered once: a second registration throws, naming both registrants.
void QelRegisterTable(const CZyrRecordsetClass* recordsetClass);
const std::vector<const CZyrRecordsetClass*>& QelRegisteredTables();

// Takes a table out of the registry again, so that a test's probe class does not reach the schema of the
// databases that later tests of the same program create.
void QelUnregisterTable(const CZyrRecordsetClass* recordsetClass);
