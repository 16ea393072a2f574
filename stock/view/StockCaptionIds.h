/*
 * Gives the stock module compile-time names for numeric text ids, so that files naming the same
 * caption or message cannot drift apart. Everything here is an inline constexpr int: there is no
 * state and no order of use, but the compiler will not notice one id passed in place of another.
 * The groups follow the lists and wizards that use the ids, not the numbers, so one numeric run is
 * often split over several groups. Each number appears once; search the whole file before adding
 * one.
 */
#pragma once

// Caption ids of the stock module's columns and fields (the rows of StockCaptions.inc) that more than one of its files
// name. A caption is named after the column it heads.
inline constexpr int kCapDruhZasob = 4121;
// The combo specs in RegisterCb.h repeat 4121, 4126, 4223 and 4903 as literals, so renumbering any
// of these has to be done there too.
inline constexpr int kCapEvidSklad = 4126;
inline constexpr int kCapEvidInventSkup = 4223;
inline constexpr int kCapNaStavu = 4281;
// Not interchangeable with kCapEvidInventSkup: the names differ only by "Naz", but the ids are
// 4479 and 4223.
inline constexpr int kCapNazEvidInventSkup = 4479;
// Its counterpart kCapNaEvidInventSkup, 4904, is declared with the item lists further down.
inline constexpr int kCapZEvidInventSkup = 4903;
// This id and the next are set by the constructors of CJeOchr1Bt and CJeOchr2Bt, as kCapNaStavu is
// by CJeStavAktBt.
inline constexpr int kCapOchrPred = 5097;
inline constexpr int kCapOchrPreb = 5098;
inline constexpr int kCapNazOrgStruktPob = 5298;
inline constexpr int kCapJeArchiv = 4226;
inline constexpr int kCapSymZdroje = 4801;
inline constexpr int kCapKraj = 5285;

// The prices and quantities of a stock card.
inline constexpr int kCapCenJednList = 4053;
inline constexpr int kCapCenStavCelk = 4055;
inline constexpr int kCapCenUctCelk = 4056;
inline constexpr int kCapMnoUct = 4441;
inline constexpr int kCapCenJednPresn = 5390;
// The "List" ending separates this group from the register copy's columns: kCapCenJednZepoList is
// 5391 while kCapCenJednZepo is 5178, and kCapMnoZepoList is 5392 while kCapMnoZepo is 5177.
inline constexpr int kCapCenJednZepoList = 5391;
inline constexpr int kCapMnoZepoList = 5392;
inline constexpr int kCapCenZepoCelk = 5393;
inline constexpr int kCapMnoRozZepo = 5396;
inline constexpr int kCapCenRozZepo = 5397;
// The other columns of the lists of stock cards.
inline constexpr int kCapIdeSkladuFyz = 5434;
inline constexpr int kCapNazSkladuFyz = 5435;
inline constexpr int kCapCzCpaList = 5036;
inline constexpr int kCapPodpolList = 5256;
inline constexpr int kCapPartieList = 5257;
inline constexpr int kCapUmisteniList = 4838;
inline constexpr int kCapNomenList = 5259;
// The register copy's columns, for its import lists and its reference forms.
inline constexpr int kCapSkpZepo = 5171;
inline constexpr int kCapCenIndexZepo = 5172;
inline constexpr int kCapIdeEvidSkladuZepo = 5173;
inline constexpr int kCapNazProstrZepo = 5174;
// Here the "Ref" id directly follows its "Zepo" partner, 5174 and 5175; the other pairs of this
// group lie further apart.
inline constexpr int kCapNazProstrRef = 5175;
inline constexpr int kCapMJZepo = 5176;
inline constexpr int kCapMnoZepo = 5177;
inline constexpr int kCapCenJednZepo = 5178;
inline constexpr int kCapPkwZepo = 5179;
inline constexpr int kCapCndZepo = 5180;
inline constexpr int kCapJkpovZepo = 5181;
inline constexpr int kCapMJManZepo = 5182;
inline constexpr int kCapMJPomZepo = 5183;
inline constexpr int kCapKoefManZepo = 5184;
inline constexpr int kCapKoefPomZepo = 5185;
inline constexpr int kCapUctSkupZepo = 5186;
inline constexpr int kCapCzCpaZepo = 5189;
inline constexpr int kCapRezortRef = 5204;
inline constexpr int kCapDruhZasobRef = 5205;
// Falls numerically between kCapIcoPrijem, 5163, and kCapDatEvidDoklUpd, 5165, both in the group
// of prepared documents, so that run has no room here.
inline constexpr int kCapNazUzluOchr = 5164;
// There is no fixed distance from a "Zepo" id to its "Ref" id. For kCapSkp it is 19 (5171 to
// 5190), for kCapMJ it is 17 (5176 to 5193), so name the constant and do not compute it.
inline constexpr int kCapSkpRef = 5190;
inline constexpr int kCapIdeEvidSkladuRef = 5192;
inline constexpr int kCapMJRef = 5193;
inline constexpr int kCapPkwRef = 5196;
inline constexpr int kCapCndRef = 5197;
inline constexpr int kCapJkpovRef = 5198;
inline constexpr int kCapMJManRef = 5199;
inline constexpr int kCapMJPomRef = 5200;
inline constexpr int kCapKoefManRef = 5201;
inline constexpr int kCapKoefPomRef = 5202;
inline constexpr int kCapCzCpaRef = 5206;
inline constexpr int kCapNazEvidSkladuRef = 5207;
inline constexpr int kCapNazProstrOchr = 5208;
inline constexpr int kCapJeRozdilNaz = 5227;
inline constexpr int kCapJeRozdilJiny = 5228;
inline constexpr int kCapJeRucne = 5229;
// From here to kCapCenCelkZdroje the ids run unbroken from 5209 to 5223. The next two, 5224 and
// 5225, belong to the inventories' columns, so the run cannot simply be extended.
inline constexpr int kCapPorZepoKont = 5209;
inline constexpr int kCapNazTypuKont = 5210;
inline constexpr int kCapNazSkupKont = 5211;
inline constexpr int kCapDatKont = 5212;
inline constexpr int kCapPorZepoKontSpar = 5213;
inline constexpr int kCapKlicSpar = 5214;
inline constexpr int kCapHodnRef = 5215;
inline constexpr int kCapHodnKont = 5216;
inline constexpr int kCapMnoChyb = 5217;
// The last six ids of the comparison come in pairs, "Zepo" first and "Zdroje" one higher: 5218 and
// 5219, 5220 and 5221, 5222 and 5223. Swapping a pair would compile and head the two sides the
// wrong way round.
inline constexpr int kCapCntZepo = 5218;
inline constexpr int kCapCntZdroje = 5219;
inline constexpr int kCapMnoUctZepo = 5220;
inline constexpr int kCapMnoUctZdroje = 5221;
inline constexpr int kCapCenCelkZepo = 5222;
inline constexpr int kCapCenCelkZdroje = 5223;

// The lists of the documents prepared for the register and their items.
inline constexpr int kCapNZepoDokl = 5166;
inline constexpr int kCapDatZepoZasl = 5156;
inline constexpr int kCapDatEvidDoklUpd = 5165;
inline constexpr int kCapDatEvidDokl = 5148;
inline constexpr int kCapKodEvidDoklZepo = 5149;
// Part of a run that is spread over three groups: kCapDud is 4167, this 4168, kCapIdeProtokolu
// 4169, kCapIdePrijmu 4170 and kCapIdeVydeje 4171.
inline constexpr int kCapIdeEvidDoklZepo = 4168;
inline constexpr int kCapKodZepoDokl = 5150;
inline constexpr int kCapPorZmeny = 5154;
inline constexpr int kCapPopDoklZmeny = 5155;
inline constexpr int kCapKodZepoZasl = 5151;
inline constexpr int kCapPopZepoChyba = 5157;
inline constexpr int kCapSkladVydej = 5158;
// The order is reversed in this pair: "Vydej" is 5153 and "Prijem" 5152, whereas for kCapSklad,
// kCapOrg, kCapIco and kCapZdroj the "Vydej" id is the lower one.
inline constexpr int kCapUctSkupVydej = 5153;
inline constexpr int kCapSkladPrijem = 5159;
inline constexpr int kCapUctSkupPrijem = 5152;
inline constexpr int kCapOrgVydej = 5160;
inline constexpr int kCapIcoVydej = 5161;
inline constexpr int kCapOrgPrijem = 5162;
inline constexpr int kCapIcoPrijem = 5163;
inline constexpr int kCapGZepoDokl = 5167;
inline constexpr int kCapPopDoklPolZmeny = 5170;
inline constexpr int kCapZdrojVydej = 5168;
inline constexpr int kCapZdrojPrijem = 5169;
inline constexpr int kCapCenCelkProdZepo = 5395;
inline constexpr int kCapMnoManZepo = 4422;
inline constexpr int kCapMnoPomZepo = 4433;

// The code columns of the stock's code-list combos.
inline constexpr int kCapKodUctSkup = 4339;
inline constexpr int kCapKodDuvodu = 4316;

// The columns of the stock-document item lists.
inline constexpr int kCapDud = 4167;
inline constexpr int kCapIdePrijmu = 4170;
inline constexpr int kCapIdeVydeje = 4171;
inline constexpr int kCapNazDuvodu = 4476;
inline constexpr int kCapOdberatel = 4623;
inline constexpr int kCapNaEvidInventSkup = 4904;
inline constexpr int kCapIdeEvidPlan = 5514;
// The handover protocols' item columns.
inline constexpr int kCapIdeProtokolu = 4169;
inline constexpr int kCapIdeDudPre = 4914;
// The first of the two parties has the higher id here, 4719 against 4718, so do not derive one
// from the other.
inline constexpr int kCapPredavajici = 4719;
inline constexpr int kCapPrebirajici = 4718;
inline constexpr int kCapPrepravce = 5655;
inline constexpr int kCapCisloJednaci = 5630;
inline constexpr int kCapNazMistaPre = 5653;
inline constexpr int kCapNazMistaUziti = 5652;
// The transfers' item columns: the source side ("z") and the target side ("na").
inline constexpr int kCapNaEvidSklad = 5100;
inline constexpr int kCapZRezortu = 5101;
inline constexpr int kCapNaRezort = 5102;
inline constexpr int kCapIdePrevodu = 5960;
inline constexpr int kCapZEvidSkladu = 5961;
// Both source ids come first, 5962 and 5963, then both target ids, 5964 and 5965; the
// kCapNazProstr pair below alternates instead.
inline constexpr int kCapIdeAnZdrojeZ = 5962;
inline constexpr int kCapNazAnZdrojeZ = 5963;
inline constexpr int kCapIdeAnZdrojeNa = 5964;
inline constexpr int kCapNazAnZdrojeNa = 5965;
inline constexpr int kCapNazProstrZ = 5966;
inline constexpr int kCapNazProstrNa = 5967;
inline constexpr int kCapMnoNa = 5968;
inline constexpr int kCapCenJednNa = 5969;
inline constexpr int kCapCenIndexNa = 5970;
// The material-reserve item lists' columns.
inline constexpr int kCapJeCert = 5991;
inline constexpr int kCapSmlouvaDokl = 5993;
inline constexpr int kCapDatVyh = 5994;
inline constexpr int kCapOsobaVyh = 5995;
inline constexpr int kCapFunkceVyh = 5996;
inline constexpr int kCapDatSchv = 5997;
inline constexpr int kCapOsobaSchv = 5998;
inline constexpr int kCapFunkceSchv = 5999;
inline constexpr int kCapOsobaNaskl = 6001;
inline constexpr int kCapOsobaVyskl = 6003;

// The caption of the register comparison's progress window.
inline constexpr int kStrZepoCheckProgress = 3274;
// The check protocols' wizard and its page.
inline constexpr int kStrZepoCheckProt = 3275;
inline constexpr int kStrZepoCheckProtPar = 3276;
// The completeness check for the authority: its wizard per node designation and the page's subtitle.
inline constexpr int kStrTpkvCheck = 3261;
// One subtitle serves the three wizard ids 3261, 3287 and 3293, so a change to its text shows
// under each of them.
inline constexpr int kStrTpkvCheckPar = 3263;
inline constexpr int kStrTpkvCheckQmt = 3287;
inline constexpr int kStrTpkvCheckZuka = 3293;

// The columns of the stock events' list.
inline constexpr int kCapTypSituace = 4915;
inline constexpr int kCapNazReseniSituace = 4916;
inline constexpr int kCapIdeReseniSituace = 4917;
// The issue forms' document identifier and sale total.
inline constexpr int kCapIdeEvidDokl = 5971;
inline constexpr int kCapCenCelkProd = 5972;
// The logistics documents' lists: their items, their documents' columns and their authorised persons.
inline constexpr int kCapIdePoz = 5286;
inline constexpr int kCapUplny = 5290;
inline constexpr int kCapDatPoz = 5291;
// Five ids begin with kCapCisloJednaci: the plain one for handover protocols, these two for
// logistics documents, and those ending in "Invent" and "Pvst". Choose by the list the column
// stands in.
inline constexpr int kCapCisloJednaciZuka = 5292;
inline constexpr int kCapCisloJednaciOss = 5293;
inline constexpr int kCapJsouPrilohy = 5294;
inline constexpr int kCapDatZacZuka = 5299;
inline constexpr int kCapDatKonZuka = 5300;
inline constexpr int kCapOsobaPob = 5301;
inline constexpr int kCapOsobaPov = 5302;
inline constexpr int kCapIdeOsobyPov = 5303;
// The ids run against the digits in the names: kCapOjPov2 is 5304 and kCapOjPov1 is 5305.
inline constexpr int kCapOjPov2 = 5304;
inline constexpr int kCapOjPov1 = 5305;
inline constexpr int kCapSpojeniPov = 5306;
inline constexpr int kCapPlochaPolZuka = 5307;
inline constexpr int kCapPlochaZdrojeZuka = 5308;
inline constexpr int kCapPlochaSkladuZuka = 5309;
inline constexpr int kCapKodSkladuZdr = 5310;
inline constexpr int kCapDatNaskl = 5311;
inline constexpr int kCapDatVyskl = 5312;
inline constexpr int kCapIdeNaskl = 5313;
inline constexpr int kCapIdeVyskl = 5314;
inline constexpr int kCapNasklPrikaz = 5315;
inline constexpr int kCapVysklPrikaz = 5316;
// The plan forms' node and price index.
inline constexpr int kCapGidUzluPlan = 5518;
inline constexpr int kCapCenIndexPlan = 5536;
// The movement, summary and turnover lists' columns.
inline constexpr int kCapMnoPrijem = 5735;
inline constexpr int kCapMnoVydej = 5736;
inline constexpr int kCapMnoStavPoh = 5737;
inline constexpr int kCapCenPrijem = 5738;
inline constexpr int kCapCenVydej = 5739;
inline constexpr int kCapCenStavPoh = 5740;
inline constexpr int kCapVydanoProOrg = 5741;
inline constexpr int kCapKodEvidDokl = 5742;
inline constexpr int kCapZNaEvidInventSkup = 5743;
inline constexpr int kCapDatumOd = 5744;
inline constexpr int kCapDatumDo = 5745;
inline constexpr int kCapMnoZasMJ = 5746;
inline constexpr int kCapCenZas = 5747;
inline constexpr int kCapMnoZasMan = 5748;
inline constexpr int kCapMnoZasPom = 5749;
inline constexpr int kCapMnoPrijemPo = 5751;
inline constexpr int kCapMnoVydejPo = 5752;
inline constexpr int kCapMnoStavAkt = 5753;
inline constexpr int kCapCenPrijemPo = 5754;
inline constexpr int kCapCenVydejPo = 5755;
inline constexpr int kCapCenStavAkt = 5756;

// The lists of the transfer-file registers.
inline constexpr int kCapIdeNst = 5438;
inline constexpr int kCapNazNst = 5439;
inline constexpr int kCapNazUzluNst = 5440;
inline constexpr int kCapPoznNst = 5441;
inline constexpr int kCapJeProAkt = 5442;
inline constexpr int kCapJeVAkt = 5443;
inline constexpr int kCapUrceniNst = 5444;
inline constexpr int kCapNazSoubNst = 5445;
inline constexpr int kCapDelkaSoubNst = 5446;
inline constexpr int kCapDatModSoubNst = 5447;
inline constexpr int kCapDatUlozSoubNst = 5448;
// These two are kept apart from kCapIdeNst and kCapNazNst, 5438 and 5439; the "Upd" ending is all
// that tells the names apart.
inline constexpr int kCapIdeNstUpd = 5515;
inline constexpr int kCapNazNstUpd = 5516;
// The handover protocol's places.
inline constexpr int kCapNazMista = 4502;
inline constexpr int kCapNazMista2 = 5654;
// The document lists' item count and persons.
inline constexpr int kCapMnoPol = 5472;
// In this group each "Funkce" id is one above the "Osoba" id of the same ending, for example 5474
// and 5475. kCapOsobaPrepr and kCapOsobaOpks have no such partner here.
inline constexpr int kCapOsobaPrij = 5474;
inline constexpr int kCapFunkcePrij = 5475;
inline constexpr int kCapOsobaPred = 5477;
inline constexpr int kCapFunkcePred = 5478;
inline constexpr int kCapOsobaVyd = 5480;
inline constexpr int kCapFunkceVyd = 5481;
inline constexpr int kCapOsobaPrev = 5483;
inline constexpr int kCapFunkcePrev = 5484;
// Three captions for places: the plain one is 4895, while the "Z" and "Do" ones are the neighbours
// 5485 and 5486.
inline constexpr int kCapZkrMista = 4895;
inline constexpr int kCapZkrMistaZ = 5485;
inline constexpr int kCapZkrMistaDo = 5486;
inline constexpr int kCapOsobaOchr = 5488;
inline constexpr int kCapFunkceOchr = 5489;
inline constexpr int kCapOsobaOrg = 5491;
inline constexpr int kCapFunkceOrg = 5492;
inline constexpr int kCapOsobaDodav = 5493;
inline constexpr int kCapFunkceDodav = 5494;
inline constexpr int kCapOsobaOdber = 5495;
inline constexpr int kCapFunkceOdber = 5496;
inline constexpr int kCapIdeOsobyPrepr = 5656;
inline constexpr int kCapOsobaPrepr = 5657;
inline constexpr int kCapOsobaOpks = 5658;
// The stock states with their movements and movement sums.
inline constexpr int kCapNazEvidSkladuShr = 5538;
// The "Shr" ending keeps these ids apart from like-named columns elsewhere: kCapMnoUctShr is 5539
// but kCapMnoUct is 4441, and kCapCenJednPresnShr is 5574 but kCapCenJednPresn is 5390.
inline constexpr int kCapMnoUctShr = 5539;
inline constexpr int kCapSmerPohybu = 5537;
inline constexpr int kCapMnoPohybu = 5541;
inline constexpr int kCapSmlouvaShr = 5543;
inline constexpr int kCapIdeDokladuShr = 5544;
inline constexpr int kCapNazOrg2Shr = 5546;
inline constexpr int kCapPoznDokladuShr = 5547;
inline constexpr int kCapObmenaOdShr = 5551;
inline constexpr int kCapObmenaDoShr = 5552;
inline constexpr int kCapPrijemMnoShr = 5558;
inline constexpr int kCapPrijemCenaShr = 5559;
inline constexpr int kCapVydejMnoShr = 5560;
inline constexpr int kCapVydejCenaShr = 5561;
// The "Na" pair comes before the "Z" pair, 5564 and 5565 ahead of 5566 and 5567, the opposite of
// the transfers' item columns, where "Z" has the lower ids.
inline constexpr int kCapPrevodMnoNaShr = 5564;
inline constexpr int kCapPrevodCenaNaShr = 5565;
inline constexpr int kCapPrevodMnoZShr = 5566;
inline constexpr int kCapPrevodCenaZShr = 5567;
inline constexpr int kCapUzivRozlisShr = 5572;
inline constexpr int kCapIdeAnZdrojeShr = 5573;
inline constexpr int kCapCenJednPresnShr = 5574;
inline constexpr int kCapCenUctCelkShr = 5575;
inline constexpr int kCapExpirDoShr = 5576;
inline constexpr int kCapObmenaDoPoznShr = 5581;
inline constexpr int kCapCenPohybuShr = 5582;
inline constexpr int kCapIdeEvidUdalShr = 5583;
inline constexpr int kCapTypPohybu = 4912;
// The inventories' columns.
inline constexpr int kCapNazEvidInvent = 4478;
inline constexpr int kCapDatEvidInvent = 4068;
inline constexpr int kCapCisloJednaciInvent = 4061;
inline constexpr int kCapPrilohaCislo = 5225;
inline constexpr int kCapVytiskCislo = 5224;
inline constexpr int kCapPocPolStr = 4654;
// The pages that add a receipt, issue or transfer to a handover protocol: title, subtitle and the
// message of a done addition.
inline constexpr int kStrVyhledatPrijem = 3007;
inline constexpr int kStrPrijemPridan = 3008;
inline constexpr int kStrVyhledejtePrijem = 3009;
inline constexpr int kStrVyhledatVydej = 3010;
inline constexpr int kStrVydejPridan = 3011;
inline constexpr int kStrVyhledejteVydej = 3012;
inline constexpr int kStrVyhledatPrevod = 3269;
inline constexpr int kStrPrevodPridan = 3270;
inline constexpr int kStrVyhledejtePrevod = 3271;
// The logistics document, turnover and inventory overviews (numbers of their own: the stock
// document lists hold the ones next to them).
inline constexpr int kCapUplne = 5497;
inline constexpr int kCapDatNprik = 5498;
inline constexpr int kCapIdeNprik = 5499;
inline constexpr int kCapDatVprik = 5500;
inline constexpr int kCapIdeVprik = 5501;
inline constexpr int kCapDatPvst = 5502;
inline constexpr int kCapIdePvst = 5503;
inline constexpr int kCapCisloJednaciPvst = 5504;
inline constexpr int kCapUcelPvst = 5505;
inline constexpr int kCapManazerZuka = 5506;
inline constexpr int kCapDatDoklZuka = 5507;
inline constexpr int kCapIdeDoklZuka = 5508;
inline constexpr int kCapPlochaNaskl = 5510;
inline constexpr int kCapPlochaVyskl = 5511;
inline constexpr int kCapStavRozdil = 5512;
// The receipt and issue plan lists.
inline constexpr int kCapTypPlanu = 5517;
inline constexpr int kCapDatPlanu = 5519;
inline constexpr int kCapJeZaslPlan = 5522;
inline constexpr int kCapJeBortekPlan = 5521;
inline constexpr int kCapJeAutZaslPlan = 5649;
inline constexpr int kCapNazOrgOchrPlan = 5528;
inline constexpr int kCapNazOrgDoklPlan = 5529;
// Distinct from kCapOsobaVyh, 5995, of the material-reserve lists, just as kCapOsobaSchvPlan,
// 5453, is distinct from kCapOsobaSchv, 5998.
inline constexpr int kCapOsobaVyhPlan = 5450;
inline constexpr int kCapOsobaSchvPlan = 5453;
inline constexpr int kCapIdePozPlan = 5524;
inline constexpr int kCapIdeRozhPlan = 5523;
inline constexpr int kCapDatRozhPlan = 5520;
inline constexpr int kCapNazNstPlan = 5525;
inline constexpr int kCapNazOrgZdrPlan = 5526;
inline constexpr int kCapNazOrgStruktZdrPlan = 5527;
// Messages come in pairs, the copied one first and the not-copied one next: 2711 and 2712, then
// 2713 and 2714. Swapping them would report the opposite result.
inline constexpr int kStrPlanPriCopied = 2711;
inline constexpr int kStrPlanPriNotCopied = 2712;
inline constexpr int kStrPlanVydCopied = 2713;
inline constexpr int kStrPlanVydNotCopied = 2714;
inline constexpr int kStrPrijemkyZPlanu = 3316;
inline constexpr int kStrVydejkyZPlanu = 3317;
inline constexpr int kStrPrevodkyZPlanu = 3318;
inline constexpr int kStrHodnotyProPrevody = 3319;
inline constexpr int kStrDoplnteNasledujici = 3320;
inline constexpr int kStrOdstraneniNulovych = 3257;
inline constexpr int kStrNuloveOdstraneny = 3258;
inline constexpr int kStrZadaniDatumu = 3259;
inline constexpr int kStrSlouceniSkupiny = 3330;
inline constexpr int kStrZadaniSkupiny = 3331;
inline constexpr int kStrSlouceniSkupinyProgress = 3332;
// The planned-means list.
inline constexpr int kCapGidZepo = 5530;
inline constexpr int kCapTypMat = 5531;
inline constexpr int kCapDatVlozeni = 5532;
inline constexpr int kCapSkp1Zepo = 5533;
inline constexpr int kCapSkp2Zepo = 5534;
inline constexpr int kCapSpecZepo = 5535;
inline constexpr int kStrPlanProstrProgress = 3315;
// The custodians' catalogue workbooks and the last-change audit: their wizards and pages.
inline constexpr int kStrZepoProstrXls = 3277;
// Here and for the next wizard the "Par" id is one above the wizard's own, but kStrTpkvCheck,
// 3261, and kStrTpkvCheckPar, 3263, are two apart, so pass both ids explicitly.
inline constexpr int kStrZepoProstrXlsPar = 3278;
inline constexpr int kStrUpdateCheck = 3281;
inline constexpr int kStrUpdateCheckPar = 3282;
// The bulk inventory's wizard.
inline constexpr int kStrHromInventura = 3078;
inline constexpr int kStrHromInventuraPar = 3079;
inline constexpr int kStrHromInventuraSel = 3080;
// Stands far from the other three ids of this wizard, which run from 3078 to 3080.
inline constexpr int kStrHromInventuraPage = 6330;
// The decision system's decisions and daily quantity changes.
inline constexpr int kCapRecBortek = 6380;
inline constexpr int kCapKodPlanVytv = 6382;
inline constexpr int kCapPopPlanChyba = 6386;
inline constexpr int kCapDatPlanVytv = 6396;
inline constexpr int kCapZaznamBortek = 6401;
// Three ids end in "Chyba" and begin with kCapPop: this one, kCapPopPlanChyba, 6386, just above,
// and kCapPopZepoChyba, 5157, for the prepared documents.
inline constexpr int kCapPopBortekChyba = 6403;
inline constexpr int kCapMnoNyni = 6405;
inline constexpr int kCapGAnZdrojeBortek = 6407;
