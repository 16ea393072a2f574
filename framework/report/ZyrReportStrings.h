#pragma once

#include <QString>
#include <initializer_list>

// The report engine's own texts (string resources with the system's ids).
inline constexpr int kStrNoTitle = 20311;
inline constexpr int kStrPageNumber = 61507;
inline constexpr int kStrNoPrinterConnection = 20329;
inline constexpr int kStrNoReportTemplate = 20331;
inline constexpr int kStrNoResources = 61700;
inline constexpr int kStrPrintNotStarted = 61702;
inline constexpr int kStrCommandFailed = 61705;
inline constexpr int kStrPortOnPrinter = 61504;
inline constexpr int kStrOnePage = 61505;
inline constexpr int kStrTwoPages = 61506;
inline constexpr int kStrPageDescription = 61508;
inline constexpr int kStrPrintFileExt = 61509;
inline constexpr int kStrPrintFileName = 61510;
inline constexpr int kStrPrintFileFilter = 61511;
inline constexpr int kStrPrintToFileTitle = 61512;
inline constexpr int kStrPortToFile = 61513;

// The text of a string resource: the report engine's own, else the product's; empty for none.
QString ZyrReportString(int nId);

// The text with each "%u" replaced by the next number, in order.
QString ZyrFormatPageText(QString text, std::initializer_list<int> numbers);
