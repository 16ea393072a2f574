#pragma once

#include <vector>

class CZyrRecordsetClass;
class QString;

// The tables that the modules bring: each module registers its recordset classes once at start,
// in any order; the database's registry creates them in the order their references need. A class
// is registered once: a second registration throws, naming both registrants.
void QelRegisterTable(const CZyrRecordsetClass* recordsetClass);
const std::vector<const CZyrRecordsetClass*>& QelRegisteredTables();

// The register of the rows of the table that refer to another by the column, where they are not the table's own
// register (the accounting items among the resources, by their store): a refused delete names it. The register is
// given by the template of its list.
void QelRegisterReferringRegister(const QString& table, const QString& column, int templateId);
// That register's template; 0 when none is registered.
int QelReferringRegister(const QString& table, const QString& column);

// Takes a table out of the registry again, so that a test's probe class does not reach the schema of the
// databases that later tests of the same program create.
void QelUnregisterTable(const CZyrRecordsetClass* recordsetClass);
