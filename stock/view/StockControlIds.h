#pragma once

// The control ids of the stock's forms, pages and dialogs that no other module's views use; those
// that several modules share are in product/core/QelControlIds.h. Each id is named once and used by name
// everywhere else.
inline constexpr int kCisloJednaci = 6073;
inline constexpr int kCisloJednaci2 = 6075;
inline constexpr int kCisloJednaci3 = 6079;
inline constexpr int kIdeAnZdroje2 = 6446;
inline constexpr int kIdeDud = 6465;
inline constexpr int kIdeEvidDokl = 6467;
inline constexpr int kIdeDudList = 6469;
inline constexpr int kIdeEvidSkladu2 = 6473;
inline constexpr int kKodDuvodu = 6894;
inline constexpr int kNazDuvodu = 7197;
inline constexpr int kNazEvidInventSkup2 = 7202;
inline constexpr int kNazMista = 7260;
inline constexpr int kNazOrgOss = 7289;
inline constexpr int kNazOrg2 = 7291;
inline constexpr int kNazOrgStruktPob = 7299;
inline constexpr int kZkrMista = 8162;
