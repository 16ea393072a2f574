#pragma once

// The control ids of the warehouses' forms, pages and dialogs that no other module's views use; those
// that several modules share are in product/core/QelControlIds.h. Each id is named once and used by name
// everywhere else.
inline constexpr int kIdeMJZasoby = 6496;
inline constexpr int kHumanPomoc = 6676;
inline constexpr int kMnozstvi = 6689;
inline constexpr int kNebLatky = 6704;
inline constexpr int kPohotZas = 6725;
inline constexpr int kCiziUzle = 6753;
inline constexpr int kJeZdroje = 6822;
inline constexpr int kMnoZasoby = 7114;
inline constexpr int kKodSkladu = 7417;
inline constexpr int kPlochaVolna = 7570;
inline constexpr int kPopisSklady = 7620;
inline constexpr int kUlozeneLatky = 8588;
