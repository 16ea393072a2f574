#pragma once

// Caption ids of the organisations module's columns and fields that its lists and forms name. A caption is named after
// the column it heads, or after its text where columns share a name.
inline constexpr int kCapDic = 4111;
inline constexpr int kCapJeHlavni = 4139;
inline constexpr int kCapIco = 4150;
inline constexpr int kCapIdeOrg = 4185;
inline constexpr int kCapIdeOrgStrukt = 4186;
inline constexpr int kCapIdePracov = 4190;
inline constexpr int kCapJeAdresyPrech = 4224;
inline constexpr int kCapJeAdresyTrv = 4225;
inline constexpr int kCapJeEvak = 4228;
inline constexpr int kCapJeOchrOrg = 4247;
inline constexpr int kCapJeSubjHM = 4282;
inline constexpr int kCapJeSubjMD = 4283;
inline constexpr int kCapJeSubjND = 4284;
inline constexpr int kCapJeVlastVle = 4287;
inline constexpr int kCapJeXY = 4293;
inline constexpr int kCapKodSpoje = 4335;
inline constexpr int kCapJeKrizovy = 4354;
inline constexpr int kCapIdeBudovySidla = 4440;
inline constexpr int kCapNazCinnosti = 4463;
inline constexpr int kCapNazBudovySidla = 4521;
inline constexpr int kCapUzemniVojenskaSprava = 4528;
inline constexpr int kCapNazPracov = 4538;
inline constexpr int kCapUzemniOrgan = 4597;
inline constexpr int kCapMistoOrg = 4616;
inline constexpr int kCapPopisSpoje = 4662;
inline constexpr int kCapPorCisSpoje = 4690;
inline constexpr int kCapRodneCislo = 4737;
inline constexpr int kCapTitulPred = 4808;
inline constexpr int kCapTitulZa = 4809;
inline constexpr int kCapNazTypuSpoje = 4829;
inline constexpr int kCapUzivRozlis = 4843;
inline constexpr int kCapOrgAdresa = 4956;
inline constexpr int kCapDocUkoly = 5003;
inline constexpr int kCapDocPusobnost = 5004;
inline constexpr int kCapTelHlv = 5005;
inline constexpr int kCapFaxHlv = 5006;
inline constexpr int kCapEmailHlv = 5007;
inline constexpr int kCapWWWHlv = 5008;
inline constexpr int kCapKontakt1 = 5009;
inline constexpr int kCapKontakt2 = 5010;
inline constexpr int kCapKontakt3 = 5011;
inline constexpr int kCapFunkce = 5013;
inline constexpr int kCapMobHlv = 5020;
inline constexpr int kCapDatSchrHlv = 5021;
inline constexpr int kCapJePobocka = 5297;
inline constexpr int kCapJePrimRiz = 5590;
inline constexpr int kCapJeOstPrimRiz = 5591;
inline constexpr int kCapJeOrgSlSt = 5592;
inline constexpr int kCapJeUrcVzdZar = 5593;
inline constexpr int kCapJeZkpn = 5617;
inline constexpr int kCapRedIzo = 5618;
inline constexpr int kCapOrpSidla = 5619;
inline constexpr int kCapOkresSidla = 5620;
inline constexpr int kCapKrajSidla = 5621;
inline constexpr int kCapMistoSidla = 5631;
inline constexpr int kCapPscSidla = 5632;
inline constexpr int kCapUliceSidla = 5633;

// A tab page without a caption row of its own: the text its form declares stands.
inline constexpr int kCapTabOwnText = 0;
