#pragma once

// The railway operator's own texts, shared by its workbook sheets: the crisis-management
// department that processes the operator's stores and stocks.
inline constexpr char16_t kQxrDepartment[] = u"Odbor krizového řízení";
