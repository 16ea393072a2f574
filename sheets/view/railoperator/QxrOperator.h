#pragma once

// The railway operator's own texts, shared by its workbook sheets: the crisis-management
// department that processes the operator's stores and stocks, the operator's organisation, and
// the unit of property whose record store names none.
inline constexpr char16_t kQxrDepartment[] = u"Odbor krizového řízení";
inline constexpr char16_t kQxrOrganisation[] = u"Velorail, a.s.";
inline constexpr char16_t kQxrDefaultUnit[] = u"Neuvedeno";
