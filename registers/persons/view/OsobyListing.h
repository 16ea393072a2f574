#pragma once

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

// The overview kinds of the person lists.
inline constexpr long kOverviewBasic = 0;
inline constexpr long kOverviewContacts = 1;
inline constexpr long kOverviewFunctions = 2;
inline constexpr long kOverviewBuildings = 14;

// The RaDevi, clearance and audit columns that close the address book and the persons of an
// organisation.
extern const std::span<const COsobyColumn> kOsobyClearanceColumns;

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
