#pragma once

// The control ids of the notifications' forms, pages and dialogs that no other module's views use; those
// that several modules share are in product/core/QelControlIds.h. Each id is named once and used by name
// everywhere else.
inline constexpr int kAdresat = 6027;
inline constexpr int kDatPrijeti = 6135;
inline constexpr int kDatVytvoreni = 6149;
inline constexpr int kIdeZpravy = 6575;
inline constexpr int kNazKodZasl = 6936;
inline constexpr int kMultiMno = 7127;
inline constexpr int kMultiPor = 7130;
inline constexpr int kOdesilatel = 7495;
inline constexpr int kPotvrdit = 7794;
inline constexpr int kNovyAdresat = 7835;
inline constexpr int kVybratSkupinu = 7897;
inline constexpr int kVybratOrganizace = 7898;
inline constexpr int kVybratOsoby = 7899;
inline constexpr int kTextMulti = 8015;
inline constexpr int kTextZpravy = 8016;
inline constexpr int kTypZpravy = 8064;
inline constexpr int kUlozitAdresata = 8085;
inline constexpr int kIdeVzdKod = 8751;
inline constexpr int kNazVzdKod = 8753;
inline constexpr int kAktivoval = 8754;
inline constexpr int kIdeVzdAkt = 8755;
inline constexpr int kNazKodVzdKod = 8758;
inline constexpr int kNazStavVzdAkt = 8760;
inline constexpr int kVlozeno = 8762;
inline constexpr int kDatPotvrzOde = 8764;
inline constexpr int kDatPotvrzPri = 8766;
inline constexpr int kJeMistni = 8768;
inline constexpr int kIdeVzdUkol = 8769;
inline constexpr int kDatZasl = 8771;
inline constexpr int kTextUkol = 8774;
inline constexpr int kDatAktual = 8779;
inline constexpr int kDatObdrz = 8780;
inline constexpr int kDatZacRes = 8803;
inline constexpr int kDatZacResHod = 8805;
