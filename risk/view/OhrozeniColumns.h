#pragma once

#include "framework/ui/ZyrListViewCol.h"

#include <span>

class CZyrListView;

// One column of a threat list. A column given by its expression alone takes the caption,
// alignment and width that the overview of threats gives it; a value given here wins.
struct SThreatColumn
{
    const char* column;
    int captionId = 0;
    int align = -1;
    int width = 0;
    // The ORDER BY text of a click on the header; the column itself when none.
    const char* sort = nullptr;
    // An expression column, "(" column ") AS " alias.
    const char* alias = nullptr;
    // A pseudo-column that the recordset fills.
    bool computed = false;
    // Of the measure joined by the measures module: left out without it.
    bool measure = false;
    // The descriptions show their document's text.
    EZyrColumnContent content = EZyrColumnContent::Text;
};

// Captions that several threat lists name.
inline constexpr int kCapNazOrgZpr = 4533;
inline constexpr int kCapNazZpr = 4612;
inline constexpr int kCapNazOhrozeni = 4511;
inline constexpr int kCapIdeOhrozeni = 4947;
inline constexpr int kCapTypOhrozeni = 4576;
inline constexpr int kCapNazRizMista = 4552;
inline constexpr int kCapPopisDusledku = 4657;
inline constexpr int kCapPopisPriciny = 4665;
inline constexpr int kCapNazDuslSkup = 4475;
inline constexpr int kCapDopadPrum = 4927;
inline constexpr int kCapPrijimOpatreni = 4725;
inline constexpr int kCapNazDusledku = 4474;
inline constexpr int kCapNazPriciny = 4543;
inline constexpr int kCapPravdPriciny = 4717;
inline constexpr int kCapNazLikvOpatreni = 4497;
inline constexpr int kCapNazPrevOpatreni = 4542;
inline constexpr int kCapIdeOpatreni = 4183;
inline constexpr int kCapDopad = 4114;
inline constexpr int kCapDopadVyp = 5460;
inline constexpr int kCapJeDopadPrum = 5462;
inline constexpr int kCapJeCalcDuslNasl = 5461;
inline constexpr int kCapHodnoceniRizika = 5046;
inline constexpr int kCapIndexRizika = 5040;
inline constexpr int kCapUrovRizRok = 5044;
inline constexpr int kCapUrovRizDen = 5045;
inline constexpr int kCapNazKoefNas = 4933;
inline constexpr int kCapNazKoefDel = 4934;
inline constexpr int kCapNazBudovyOhrozujici = 4965;
inline constexpr int kCapMnoOsobMax = 4945;
inline constexpr int kCapMnoOsobBydl = 4924;
inline constexpr int kCapMnoOsobPrac = 4925;
inline constexpr int kCapMnoOsobDalsi = 4964;

// The processor's organisation and name, which lists of all nodes show first.
extern const std::span<const SThreatColumn> kProcessorColumns;
// The columns of the overview of threats, and those it adds with the extended columns.
extern const std::span<const SThreatColumn> kOverviewColumns;
extern const std::span<const SThreatColumn> kOverviewExtendedColumns;

// Adds the columns in their order, the measure's only when it can be joined.
void AddThreatColumns(CZyrListView& list, std::span<const SThreatColumn> columns);
