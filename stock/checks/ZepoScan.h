#pragma once

#include <QString>

class CRsBase;
class CZyrRecordset;

// The reading and writing helpers of the register comparison's scans.

// Rows per bulk fetch of a scan; the local record stores of the store completion take fewer.
inline constexpr long kZepoScanRows = 500;
inline constexpr long kZepoLocalStoreRows = 100;

// The fetched column by name as stored (a number as its plain text); NULL reads empty.
QString ZepoText(CZyrRecordset& row, const char* column);
// Opens the scan; a failure raises "Nepodařilo se otevřít tabulku '<table>' !".
void ZepoOpenScan(CZyrRecordset& scan, const char* table);
// The joined recordset marked used, with none of its own joins.
CZyrRecordset& ZepoJoin(CZyrRecordset* joined);
// The scan's lookup of that source name joined as ZepoJoin does; a missing one raises its name.
CZyrRecordset& ZepoJoinLookup(CZyrRecordset& scan, const char* source);
// The key of the scan's row (the key column in front of the fetched ones).
long ZepoRowKey(CZyrRecordset& row);
// Joins the owning node (Uzle on nUzlu) to the scan.
void ZepoJoinNode(CRsBase& scan);
// Saves the added or edited row; a refused save raises the table's error.
void ZepoSaveRow(CZyrRecordset& row);
// The plain number, "0" when empty.
QString ZepoNumberOrZero(const QString& plain);
// A unit price as a key that pairs equal prices whatever scale each side keeps ("12.50" and
// "12.5000" both give "12.5"), "0" when empty.
QString ZepoPriceKey(const QString& plain);
// A coefficient as a number of 4 decimals in display text without trailing zeros; empty stays empty.
QString ZepoCoefficientText(const QString& plain);
