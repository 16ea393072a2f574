#pragma once

#include <QString>

// The report engine's own texts (string resources with the system's ids).
inline constexpr int kStrNoTitle = 20311;
inline constexpr int kStrPageNumber = 61507;

// The text of a string resource: the report engine's own, else the product's; empty for none.
QString ZyrReportString(int nId);
