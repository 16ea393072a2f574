#pragma once

class CRsAnPrj;

// Steps shared by the preparations of the network commands, which read rows before their run.

// Opens the project row by key without lookups; false when the table cannot be opened.
bool QelOpenProjectRow(CRsAnPrj& row, long key);
