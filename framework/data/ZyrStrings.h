#pragma once

#include <QList>
#include <QString>

// The framework's message texts (string resources 20300-20370), filled with %1 and %2.
inline constexpr int kStrFieldRequired = 20300;
inline constexpr int kStrLookupInsertDenied = 20307;
inline constexpr int kStrNotApplicationDatabase = 20323;
inline constexpr int kStrDatabaseNameMismatch = 20324;
inline constexpr int kStrDatabaseVersionMismatch = 20325;
inline constexpr int kStrRecordCopied = 20335;
inline constexpr int kStrRecordNotCopied = 20336;
inline constexpr int kStrDuplicateRecord = 20357;
inline constexpr int kStrFileNotFound = 20363;
inline constexpr int kStrFileNotOpened = 20364;
inline constexpr int kStrForeignNodeRow = 20369;
// The database's failures in the program's words (ZyrDbErrorText).
inline constexpr int kStrDataSourceNotFound = 20321;
inline constexpr int kStrReferencedRow = 20326;
inline constexpr int kStrReferenceBroken = 20327;
inline constexpr int kStrMissingReference = 20328;
inline constexpr int kStrDuplicateKey = 20333;
inline constexpr int kStrDatabaseBusy = 20334;
inline constexpr int kStrRetryQuestion = 20338;
inline constexpr int kStrConnectionLost = 20339;

// The text of a string resource; empty for an unknown id.
QString ZyrLoadString(int id);
// The ids of the table, for checks that read every message.
QList<int> ZyrStringIds();
// The text with %1 and %2 replaced by the arguments in one pass: a value the text quotes shortened
// (ZyrQuotedValue), every other as it stands.
QString ZyrFillString(const QString& text, const QString& arg1, const QString& arg2 = QString());
QString ZyrFormatString(int id, const QString& arg1, const QString& arg2 = QString());
