#pragma once

// The texts of report templates; the identifier, name, number and dates are the measures' captions.
inline constexpr int kCapKomTermin = 5364;
inline constexpr int kCapKomVypln = 5365;
inline constexpr int kCapKomPredl = 5366;
inline constexpr int kCapKdoPredkl = 5367;
inline constexpr int kCapKdoPrebir = 5368;
inline constexpr int kCapKdoNavedomi = 5369;
inline constexpr int kCapMistoHlas = 5372;
inline constexpr int kCapPoznHlas = 5373;

// The situation parameters and their allowed values.
inline constexpr int kCapNazSitPar = 5380;
inline constexpr int kCapNazKodSitPar = 5381;
inline constexpr int kCapKomSitPar = 5382;
inline constexpr int kCapPorSitParHodnText = 5385;
inline constexpr int kCapPorSitParHodnNum = 5386;
inline constexpr int kCapHodnParTextPovinny = 5387;
inline constexpr int kCapHodnParNumPovinne = 5388;

// The parts and parameters of one template or report.
inline constexpr int kCapPorHlasCast = 5374;
inline constexpr int kCapNazHlasCast = 5375;
inline constexpr int kCapKomHlasCast = 5376;
inline constexpr int kCapPoznHlasCast = 5377;
inline constexpr int kCapPorHlasPar = 5378;
inline constexpr int kCapPoznHlasPar = 5379;
inline constexpr int kCapHodnPar = 5389;

// The date value of a report's parameter.
inline constexpr int kCapHodnParDat = 4540;
