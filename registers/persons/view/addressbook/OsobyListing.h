#pragma once

// The organisations' captions of the ident, the workplace and the contact columns.
#include "registers/organisations/view/OrganisationsCaptionIds.h"

#include <QString>
#include <initializer_list>
#include <span>

class CRsOsoby;
class CRsOsobyFunkce;
class CZyrListView;

// When a column of a person list is shown: always, in one overview kind, or outside the TPKV
// edition.
enum class EOsobyShown
{
    Always,
    Contacts,
    Functions,
    Buildings,
    NotTpkv,
};

// One column of a person list: the column (a var... one is computed), its caption, alignment,
// width, when it is shown and the ORDER BY text that sorts it instead of the column itself.
struct COsobyColumn
{
    const char* column;
    int captionId;
    int align;
    int width;
    EOsobyShown shown = EOsobyShown::Always;
    const char* sort = nullptr;
};

// The captions of the person lists' columns.
inline constexpr int kCapOsobyFullPrijmeniTitulyZa = 5683;
inline constexpr int kCapOrgAdresaPracov = 4957;
inline constexpr int kCapOrgAdresaOrg = 4956;
inline constexpr int kCapPoznOsoby = 4704;
inline constexpr int kCapOrgKontakt = 4678;
inline constexpr int kCapOsobaAdresaTrv = 4954;
inline constexpr int kCapNazOrpTrv = 5664;
inline constexpr int kCapOkresTrv = 5665;
inline constexpr int kCapKrajTrv = 5666;
inline constexpr int kCapIdeBudovyTrv = 4274;
inline constexpr int kCapNazBudovyTrv = 4471;
inline constexpr int kCapOsobaAdresaPrech = 4955;
inline constexpr int kCapNazOrpPrech = 5667;
inline constexpr int kCapOkresPrech = 5668;
inline constexpr int kCapKrajPrech = 5669;
inline constexpr int kCapIdeBudovyPrech = 4439;
inline constexpr int kCapNazBudovyPrech = 4500;
inline constexpr int kCapJeStatutar = 4280;
inline constexpr int kCapJeOdpZdrojeProstr = 4628;
inline constexpr int kCapMistnost = 4405;
inline constexpr int kCapMistnostZkpn = 5604;
inline constexpr int kCapJeCovidPass = 5602;
inline constexpr int kCapPoznCovidPass = 5603;
inline constexpr int kCapDatNarozeni = 4079;
inline constexpr int kCapJeRaDevi = 5682;
inline constexpr int kCapKodBezpProv = 5605;
inline constexpr int kCapIdeBezpOsv = 5606;
inline constexpr int kCapDatBezpOsvOd = 5607;
inline constexpr int kCapDatBezpOsvDo = 5608;
inline constexpr int kCapKodBezpPouc = 5609;
inline constexpr int kCapJeBezpPoucEu = 5610;
inline constexpr int kCapJeBezpPoucNato = 5611;
inline constexpr int kCapJeBezpOsvCizi = 5612;
inline constexpr int kCapKodZvlSku = 5613;
inline constexpr int kCapIdeZvlUrc = 5614;
inline constexpr int kCapDatZvlUrcOd = 5615;
inline constexpr int kCapDatZvlUrcDo = 5616;
inline constexpr int kCapNazFunkceHlavni = 4483;

// The overview kinds of the person lists.
inline constexpr long kOverviewBasic = 0;
inline constexpr long kOverviewContacts = 1;
inline constexpr long kOverviewFunctions = 2;
inline constexpr long kOverviewBuildings = 14;

// The RaDevi, clearance and audit columns that close the address book and the persons of an
// organisation.
extern const std::span<const COsobyColumn> kOsobyClearanceColumns;

// The note, contact order, addresses and marks of the lists of persons by unit and function.
extern const std::span<const COsobyColumn> kOsobyUnitPersonColumns;

// Adds the columns of the tables that the overview kind and the edition show, in their order,
// then the hidden name and address columns that the composed texts are made of.
void AddOsobyColumns(CZyrListView& list, std::initializer_list<std::span<const COsobyColumn>> tables,
                     long overviewKind);
// The clearance codes that the clearance texts are made of, fetched but not shown.
void AddOsobyClearanceCodes(CZyrListView& list);

// The persons with their organisation and both addresses joined as AdresyTrv and AdresyPrech.
void JoinOsobyBasics(CRsOsoby& persons);
// A row per person and function assignment (relation), with the function and its unit marked
// used; the caller marks what else it joins, then removes the assignment's unused lookups.
CRsOsobyFunkce& JoinOsobyFunctions(CRsOsoby& persons, const QString& relation);
// A row per person and contact, with the contact's kind joined.
void JoinOsobyContacts(CRsOsoby& persons);
