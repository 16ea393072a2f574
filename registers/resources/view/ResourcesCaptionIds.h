/*
 * Gives names to the numeric ids of the captions and texts that the resources' lists and forms
 * show. It also includes the captions of the lower registers, so one include makes both sets
 * available. The texts themselves are not here: the resources register adds its table of strings
 * when it is registered, and an id has to match its entry there. The ids are plain ints, so one
 * used in place of another still compiles.
 */
#pragma once

// The lower registers' captions, which the resources' lists and forms name for the same columns.
#include "codelists/view/CodeListsCaptionIds.h"
#include "registers/contracts/view/ContractsCaptionIds.h"
#include "registers/sites/view/SitesCaptionIds.h"

// Caption ids of the resources module's columns, fields and tabs that its lists and forms name. A caption is named
// after the column it heads; a tab's after its text.
inline constexpr int kCapTabDalsiMj = 3027;
// Tab captions are numbered in a range of their own, from 3027 to 3058, below the column captions
// that start at 4113.
inline constexpr int kCapTabDalsiObrazky = 3033;
inline constexpr int kCapTabHlavniObrazek = 3034;
inline constexpr int kCapTabSoupravy = 3058;
// The edit field NazOrgPotr writes this id as the bare number 4113, so a change here does not
// reach it.
inline constexpr int kCapDodavatel = 4113;
inline constexpr int kCapTelefonPrace = 4116;
inline constexpr int kCapEmail = 4122;
inline constexpr int kCapEvak = 4125;
// The Man and Pom forms of a column have neighbouring ids: 4176 and 4177 here, 4343 and 4344, 5260
// and 5261, 5808 and 5809 further down.
inline constexpr int kCapMJMan = 4176;
inline constexpr int kCapMJPom = 4177;
inline constexpr int kCapJeObr = 4244;
inline constexpr int kCapJePrvekTpkv = 4277;
inline constexpr int kCapJkpov = 4303;
inline constexpr int kCapJmenoPlne = 4305;
inline constexpr int kCapKoefMJMan = 4343;
inline constexpr int kCapKoefMJPom = 4344;
inline constexpr int kCapKrizovy = 4355;
inline constexpr int kCapMJSoupr = 4410;
inline constexpr int kCapMnoNezbytne = 4427;
inline constexpr int kCapTelefonAdresaPrech = 4452;
inline constexpr int kCapTelefonAdresaTrv = 4454;
// NazOrgSluz likewise uses 4524 as a bare number.
inline constexpr int kCapDodavatelSluzby = 4524;
inline constexpr int kCapNazPrvku = 4546;
inline constexpr int kCapNazSkupiny = 4561;
inline constexpr int kCapIdeObrDalsi = 4595;
inline constexpr int kCapNameObdobi = 4615;
inline constexpr int kCapPrijmeniOdp = 4626;
inline constexpr int kCapObrDalsi = 4639;
inline constexpr int kCapNazObrDalsi = 4640;
inline constexpr int kCapPorProstrObr = 4684;
inline constexpr int kCapPracovSpojeSkupiny = 4715;
// A column name does not settle its caption: NazTypuProstrQuery shows the same NazTypu column
// under 4580.
inline constexpr int kCapNazTypu = 4827;
inline constexpr int kCapJeZajTech = 5126;
inline constexpr int kCapSarze = 5258;
inline constexpr int kCapJeZaokrMJMan = 5260;
inline constexpr int kCapJeZaokrMJPom = 5261;
inline constexpr int kCapIdeBudovyPracov = 5598;
inline constexpr int kCapNazBudovyPracov = 5599;
// The included headers declare ids too, so a number skipped here, such as 5706, is not thereby
// free.
inline constexpr int kCapPoznZdrojeSily = 5700;
// A Poz caption directly follows the quantity it goes with: 5701 and 5702, then 5703 and 5704.
inline constexpr int kCapMnoAkt = 5701;
inline constexpr int kCapMnoAktPoz = 5702;
inline constexpr int kCapMnoKDod = 5703;
inline constexpr int kCapMnoKDodPoz = 5704;
inline constexpr int kCapMnoKDodSml = 5705;
inline constexpr int kCapOsobyAdresyFull = 5707;
inline constexpr int kCapPracovAdresyFull = 5708;
inline constexpr int kCapOrgAdresyFull = 5709;
inline constexpr int kCapOrgSpojeFullLine = 5710;
inline constexpr int kCapOrgStruktAdresyFull = 5711;
inline constexpr int kCapOrgStruktSpojeFullLine = 5712;
inline constexpr int kCapPocetOsobSluzba = 5713;
inline constexpr int kCapPocetOsobHome = 5714;
inline constexpr int kCapPocetDnuVypadek = 5715;
inline constexpr int kCapCzCpa = 5716;
inline constexpr int kCapPodpol = 5791;
inline constexpr int kCapPartie = 5792;
inline constexpr int kCapUmisteni = 5793;
inline constexpr int kCapNomenklatura = 5794;
inline constexpr int kCapCenJedn = 5799;
// The quantities of a logistics means in orders and at its OSS, and the identifier it was requested by.
inline constexpr int kCapMnoNprik = 5802;
inline constexpr int kCapMnoVprik = 5803;
inline constexpr int kCapMnoOss = 5804;
inline constexpr int kCapIdeAnZdrojePoz = 5805;
inline constexpr int kCapMnoManip = 5808;
inline constexpr int kCapMnoPom = 5809;
inline constexpr int kCapNumberRow = 5870;
inline constexpr int kCapNazOrgOchr = 5871;
inline constexpr int kCapSklad = 5872;
// The Zt captions run without a gap from 5873 to 5887.
inline constexpr int kCapZtMajetek = 5873;
inline constexpr int kCapZtNazProstr = 5874;
inline constexpr int kCapZtNazNd = 5875;
inline constexpr int kCapZtDruhTP = 5876;
inline constexpr int kCapZtTypPalivo = 5877;
inline constexpr int kCapZtRegZn = 5878;
inline constexpr int kCapZtVyrCis = 5879;
inline constexpr int kCapZtCisMotor = 5880;
inline constexpr int kCapZtVykonKVA = 5881;
inline constexpr int kCapZtRokVyr = 5882;
inline constexpr int kCapZtBarva = 5883;
inline constexpr int kCapZtPocKm = 5884;
inline constexpr int kCapZtPocMh = 5885;
inline constexpr int kCapZtCisPoj = 5886;
inline constexpr int kCapZtVin = 5887;
// Each Op caption is followed by its Pozn: 5888 and 5889, 5890 and 5891, 5892 and 5893.
inline constexpr int kCapOpObmenaOd = 5888;
inline constexpr int kCapOpObmenaOdPozn = 5889;
inline constexpr int kCapOpObmenaDo = 5890;
inline constexpr int kCapOpObmenaDoPozn = 5891;
inline constexpr int kCapOpExpirDo = 5892;
inline constexpr int kCapOpExpirDoPozn = 5893;
// The page that asks for another group of force resources, and the two commands that work by it.
inline constexpr int kStrNastavitKatalog = 3239;
// The kStr ids share one number space with the kCap ids, so a new text must avoid the numbers of
// both.
inline constexpr int kStrZadejteIdeSkupiny = 3240;
inline constexpr int kStrVyhledaniSkupiny = 3241;
inline constexpr int kStrMoznostiKatalogu = 3242;
inline constexpr int kStrPridatSilySkupiny = 3243;
inline constexpr int kStrOdstranitSilySkupiny = 3244;
