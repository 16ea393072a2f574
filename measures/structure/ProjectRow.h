#pragma once

class CRsAnPrj;
class CZyrDatabase;

// Steps shared by the preparations of the network commands, which read rows before their run.

// Connects the command's database with the keys of the built-in kinds; false when it cannot.
bool QelConnectForPreparation(CZyrDatabase* database);
// Opens the project row by key without lookups; false when the table cannot be opened.
bool QelOpenProjectRow(CRsAnPrj& row, long key);
