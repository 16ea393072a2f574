#pragma once

// The organisations' captions, which the persons' lists and forms name as well.
#include "registers/organisations/view/OrganisationsCaptionIds.h"

// Caption ids of the persons module's fields and tab pages that its forms and members name. A caption is named after
// its text where columns share a name.
inline constexpr int kCapTabFunkceVOrgStrukture = 3021;
inline constexpr int kCapTabSpojeniNaOsobu = 3061;
inline constexpr int kCapVerzeKp = 4211;
inline constexpr int kCapNazResitele = 4549;
inline constexpr int kCapOsobaPoskytovatele = 4635;
inline constexpr int kCapOsobaPrijemce = 4636;
inline constexpr int kCapOsobaDodavatele = 4637;
inline constexpr int kCapOsobaZpracovatele = 4641;
inline constexpr int kCapJePrednosta = 4268;
inline constexpr int kCapJeVypravci = 4292;
