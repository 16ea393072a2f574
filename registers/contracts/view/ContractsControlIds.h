#pragma once

// The control ids of the contracts' forms, pages and dialogs that no other module's views use; those
// that several modules share are in product/core/QelControlIds.h. Each id is named once and used by name
// everywhere else.
inline constexpr int kAnotaceSmlouvy = 6028;
inline constexpr int kDatUkonceniDo = 6140;
inline constexpr int kDatUkonceniOd = 6141;
inline constexpr int kDatUzavreni = 6145;
inline constexpr int kDatUzavreniDo = 6147;
inline constexpr int kDatUzavreniOd = 6148;
inline constexpr int kOrgPoskMore = 6240;
inline constexpr int kOrgPrijMore = 6241;
inline constexpr int kOsobyPrijMore = 6253;
inline constexpr int kIdeOsobyPosk = 6523;
inline constexpr int kIdeOsobyPrij = 6524;
inline constexpr int kJeNeurcita = 6710;
inline constexpr int kJmenoPosk = 6839;
inline constexpr int kJmenoPrij = 6840;
inline constexpr int kMistoUzavreni = 7025;
inline constexpr int kOrgPosk = 7308;
inline constexpr int kOrgPrij = 7311;
inline constexpr int kSmluvniUroven = 7382;
inline constexpr int kOsobyPosk = 7542;
inline constexpr int kOsobyPrij = 7544;
inline constexpr int kTextSmlouvy = 7624;
inline constexpr int kPickOrgPosk = 7679;
inline constexpr int kPickOrgPrij = 7680;
inline constexpr int kPredmet = 7831;
inline constexpr int kTitulPosk = 8018;
inline constexpr int kTitulPrij = 8019;
inline constexpr int kNazProstrSml = 9023;
inline constexpr int kIdeMJSml = 9026;
inline constexpr int kCenJednNakSml = 9027;
inline constexpr int kCenIndexSml = 9029;
inline constexpr int kOrgStruktPosk = 9086;
inline constexpr int kOrgStruktPoskMore = 9088;
inline constexpr int kOrgStruktPrijMore = 9090;
