/*
 * Describes five register files as constants for ReadRuianFile, which compares a file's first line
 * with the whole header text and refuses a data line with fewer fields than the number given. That
 * number ends at the last column needed, so a line may lack the columns behind it. None of the
 * files is marked as one that may be empty, so each needs a header and a data line.
 */
#pragma once

#include "registers/ruian/RuianCsv.h"

// The code lists of the address register that both imports read, with their exact headers and
// the number of fields up to the last column the imports take.
inline const SRuianFile kRuianMunicipalities{QStringLiteral("UI_OBEC.csv"),
                                             QStringLiteral("KOD;NAZEV;STATUS_KOD;POU_KOD;OKRES_KOD;CLENENI_SM_ROZSAH_"
                                                            "KOD;CLENENI_SM_TYP_KOD;PLATI_OD;PLATI_DO;DATUM_VZNIKU"),
                                             5, QStringLiteral("Probíhá načítání obcí ... ")};
// Three fields reach ORP_KOD: "1;Praha;2" is enough, "1;Praha" stops the import.
inline const SRuianFile kRuianPouOffices{
    QStringLiteral("UI_POU.csv"), QStringLiteral("KOD;NAZEV;ORP_KOD;SPRAVNI_OBEC_KOD;PLATI_OD;PLATI_DO;DATUM_VZNIKU"),
    3, QStringLiteral("Probíhá načítání obcí s pov. obecním úřadem ... ")};
inline const SRuianFile kRuianOrpOffices{
    QStringLiteral("UI_ORP.csv"), QStringLiteral("KOD;NAZEV;SPRAVNI_OBEC_KOD;OKRES_KOD;PLATI_OD;PLATI_DO;DATUM_VZNIKU"),
    4, QStringLiteral("Probíhá načítání obcí s rozš. působností ... ")};
inline const SRuianFile kRuianDistricts{QStringLiteral("UI_OKRES.csv"),
                                        QStringLiteral("KOD;NAZEV;VUSC_KOD;NUTS_LAU;PLATI_OD;PLATI_DO;DATUM_VZNIKU"), 4,
                                        QStringLiteral("Probíhá načítání okresů ... ")};
inline const SRuianFile kRuianRegions{QStringLiteral("UI_VUSC.csv"),
                                      QStringLiteral("KOD;NAZEV;REGSOUDR_KOD;NUTS_LAU;PLATI_OD;PLATI_DO;DATUM_VZNIKU"),
                                      4, QStringLiteral("Probíhá načítání krajů ... ")};
