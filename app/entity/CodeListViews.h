#pragma once

// Registers the recordset and view classes of the shared code lists (departments, purposes of
// use, kinds of stock, abbreviations, groups, pictures, the typical-measure catalogue,
// municipalities and ORP, nomenclature, CZ-CPA, essential supplies and units), so that their
// templates open them.
void QelRegisterCodeListViews();

class CZyrDatabase;

// Registers the tables of the same code lists, referenced tables first.
void QelRegisterCodeListTables(CZyrDatabase& database);
