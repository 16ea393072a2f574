#pragma once

// The control ids of the stock's forms, pages and dialogs that no other module's views use; those
// that several modules share are in product/core/QelControlIds.h. Each id is named once and used by name
// everywhere else.
inline constexpr int kCisloJednaci = 6073;
inline constexpr int kCisloJednaci2 = 6075;
inline constexpr int kCisloJednaci3 = 6079;
inline constexpr int kIdeAnZdroje2 = 6446;
inline constexpr int kIdeDud = 6465;
inline constexpr int kIdeEvidDokl = 6467;
inline constexpr int kIdeDudList = 6469;
inline constexpr int kIdeEvidSkladu2 = 6473;
// The new identifier of a copied document.
inline constexpr int kNovyIdeEvidDokl = 8816;
// The source document's fields beside those of the document made from it.
inline constexpr int kDatEvidDokl = 6102;
inline constexpr int kDatEvidDoklZdroj = 6104;
inline constexpr int kIdeDudZdroj = 6470;
inline constexpr int kIdeRezortuZdroj = 6537;
inline constexpr int kKodDuvoduZdroj = 6897;
inline constexpr int kJeArchiv = 6589;
inline constexpr int kKodDuvodu = 6894;
inline constexpr int kNazDuvodu = 7197;
// The second inventory group of the document search, and the name of a record store on its form.
inline constexpr int kNazEvidInventSkup2 = 7202;
inline constexpr int kKodUctSkup = 7237;
inline constexpr int kNazMista = 7260;
inline constexpr int kNazOrgOss = 7289;
inline constexpr int kNazOrg2 = 7291;
inline constexpr int kNazOrgStruktPob = 7299;
inline constexpr int kSymZdroje = 8005;
inline constexpr int kZkrMista = 8162;
inline constexpr int kNazEvidUdal = 8613;

// The buttons of the record-store and inventory-group forms, each sending its own id.
inline constexpr int kPrijmy = 8549;
inline constexpr int kVydeje = 8551;
inline constexpr int kUcetniPolozky = 8552;
inline constexpr int kUcetniStav = 8553;
inline constexpr int kSloucitSkupinu = 8554;
inline constexpr int kPrevody = 8793;
// The stock event form's button of the receipts and issues of all nodes.
inline constexpr int kPrijmyVydejeUzly = 8550;

// The register copy's reference forms.
inline constexpr int kIdeMJZepo = 6486;
inline constexpr int kIdeMJManZepo = 6489;
inline constexpr int kIdeMJPomZepo = 6490;
inline constexpr int kIdeNdZepo = 6501;
inline constexpr int kIdeUcelUzitiZepo = 6560;
inline constexpr int kKodSkpZepo = 6929;
inline constexpr int kJkpovZepo = 6835;
inline constexpr int kKoefMJManZepo = 6950;
inline constexpr int kKoefMJPomZepo = 6951;
inline constexpr int kIdeCzCpaZepo = 8705;
// The check protocols' page: the groups of differences, their buttons and the folder.
inline constexpr int kChybyEvidSklady = 6437;
inline constexpr int kChybyKatalog = 6433;
inline constexpr int kChybyUctStavy = 8813;
inline constexpr int kVybratVse = 6036;
inline constexpr int kZrusitVse = 6037;
inline constexpr int kSlozkaProtokolu = 8814;
// The completeness check's page: a check box per kind and the TPKV-only box; all or none are chosen by
// kVybratVse and kZrusitVse.
inline constexpr int kTpkvCheckProstr = 6433;
inline constexpr int kTpkvCheckZdroje = 6434;
inline constexpr int kTpkvCheckUctPolozky = 6435;
inline constexpr int kTpkvCheckBudovy = 6436;
inline constexpr int kTpkvCheckEvidSklady = 6437;
inline constexpr int kTpkvCheckInventSkup = 6438;
inline constexpr int kTpkvCheckOnlyTpkv = 6439;
inline constexpr int kTpkvCheckDoklady = 6440;
inline constexpr int kTpkvCheckNd = 6441;
inline constexpr int kTpkvCheckUcelUziti = 6442;
inline constexpr int kTpkvCheckArchivace = 6443;
inline constexpr int kUcetniPolozkyZepo = 8810;
inline constexpr int kNazProstrZepo = 8811;
inline constexpr int kJeRucne = 8815;
// The reference column of the material form.
inline constexpr int kReferencniKatalog = 6389;
// The reference means form's catalogue buttons, on the numbers of the record-store form's account
// state and merge buttons.
inline constexpr int kKatalogProstrOchr = 8553;
inline constexpr int kKatalogProstrZepo = 8554;
// The fields and buttons of the stock card of a record store.
inline constexpr int kCenIndex = 6059;
inline constexpr int kCenJedn = 6061;
inline constexpr int kCenJednPresn = 6063;
inline constexpr int kCenRoz = 6064;
inline constexpr int kCenStavCelk = 6066;
inline constexpr int kCenUctCelk = 6068;
inline constexpr int kCenRozZepo = 6071;
inline constexpr int kCenZepoCelk = 6072;
inline constexpr int kMnoRoz = 7088;
inline constexpr int kMnoRozZepo = 7090;
inline constexpr int kMnoZepo = 7109;
inline constexpr int kDalsiMno = 6204;
// The group boxes of the card's store and group, and of its quantities and prices.
inline constexpr int kEvidenceKarty = 6500;
inline constexpr int kStavKarty = 6502;
// The header, item entry area and buttons of the issue forms.
inline constexpr int kUlice1 = 8071;
inline constexpr int kMisto1 = 7020;
inline constexpr int kPSC1 = 7857;
inline constexpr int kIco1 = 6436;
inline constexpr int kDic1 = 6303;
inline constexpr int kNazOsoby1 = 7339;
inline constexpr int kNazFunkce1 = 7208;
inline constexpr int kUlice2 = 8072;
inline constexpr int kMisto2 = 7021;
inline constexpr int kPSC2 = 7858;
inline constexpr int kIco2 = 6438;
inline constexpr int kDic2 = 6305;
inline constexpr int kNazOsoby2 = 7341;
inline constexpr int kNazFunkce2 = 7210;
inline constexpr int kNazOsoby3 = 7343;
inline constexpr int kNazFunkce3 = 7212;
inline constexpr int kDat3 = 8997;
inline constexpr int kNazOsoby4 = 7345;
inline constexpr int kNazFunkce4 = 8998;
inline constexpr int kDat4 = 8999;
inline constexpr int kJeStavAktDokl = 6782;
inline constexpr int kEvidDoklPolPlace = 6343;
inline constexpr int kCenCelkPol = 6056;
// The sale unit price of an item shares its number with the card's price difference.
inline constexpr int kCenJednProd = 6064;
inline constexpr int kCenCelkProd = 6057;
inline constexpr int kMnoManPol = 8836;
inline constexpr int kMnoPomPol = 8837;
inline constexpr int kPickNazOrg2 = 7676;
inline constexpr int kUctPolVice = 6295;
inline constexpr int kNovaPolozkaDokl = 6341;
inline constexpr int kWordDokl = 8546;
inline constexpr int kPrijemkaZVydejky = 8547;
inline constexpr int kWordProdejka = 8548;
inline constexpr int kPromitnoutNaStav = 6297;
inline constexpr int kOdstranitZeStavu = 9138;
inline constexpr int kOdeslatData = 9022;
// The receipt forms' own buttons; the certificate's share their numbers with the register copy's
// accounting items and means name.
inline constexpr int kWordPrijemka = 8545;
inline constexpr int kInsertCertifikat = 8810;
inline constexpr int kShowCertifikat = 8811;
inline constexpr int kRemoveCertifikat = 8812;
inline constexpr int kVydejkaZPrijemky = 8838;
// The receipt and issue plan forms.
inline constexpr int kIdeEvidPlan = 9040;
inline constexpr int kTypEvidPlan = 6485;
inline constexpr int kDatEvidPlan = 9041;
inline constexpr int kJeZasl = 6783;
inline constexpr int kJeBortek = 6784;
inline constexpr int kJeAutZasl = 6785;
inline constexpr int kIdePoz = 9047;
inline constexpr int kIdeRozh = 9045;
inline constexpr int kDatRozh = 9043;
inline constexpr int kNazOrgZdrPlan = 7333;
inline constexpr int kNazOrgStruktZdrPlan = 9054;
inline constexpr int kNazOrgOchrPlan = 9049;
inline constexpr int kNazOrgDoklPlan = 9051;
inline constexpr int kMnoPlan = 7035;
inline constexpr int kGrpPlan = 9063;
inline constexpr int kGrpPlanProstr = 9060;
inline constexpr int kGrpPlanZdroj = 9061;
inline constexpr int kGrpPlanDoklad = 9062;
inline constexpr int kPickZepoPlan = 7709;
inline constexpr int kPickMJPlan = 7706;
inline constexpr int kPickEvidSkladuPlan = 7638;
inline constexpr int kPickEvidUdalPlan = 9084;

// The forms of the transfer-file registers; the buttons send their ids as commands. The import and the two update
// marks share their numbers with the issue form's third and fourth signatures.
inline constexpr int kIdeNst = 8978;
inline constexpr int kNazNst = 8980;
inline constexpr int kPoznNst = 8982;
inline constexpr int kJeProAkt = 8985;
inline constexpr int kJeVAkt = 8987;
inline constexpr int kUrceniNst = 8988;
inline constexpr int kDelkaSoub = 8990;
inline constexpr int kDatModSoub = 8992;
inline constexpr int kDatUlozSoub = 8994;
inline constexpr int kCmdExportNst = 8996;
inline constexpr int kCmdImportNst = 8997;
inline constexpr int kCmdZaraditNst = 8998;
inline constexpr int kCmdVyraditNst = 8999;
// The handover protocol's own controls: the carrier, the places, the item's documentation and the
// two texts printed after the items and after the signatures. Its fill commands share their
// numbers with other forms' buttons.
inline constexpr int kPolozkyZVydejky = 8550;
inline constexpr int kPolozkyZPrijemky = 8548;
inline constexpr int kPolozkyZPrevodky = 8549;
inline constexpr int kWordProtokol = 8544;
inline constexpr int kNazOrg6 = 9141;
inline constexpr int kNazOsoby6 = 9143;
inline constexpr int kIdeOsoby6 = 9163;
inline constexpr int kNazMista2 = 7262;
inline constexpr int kPickNazOrg6 = 7678;
inline constexpr int kPickNazMista2 = 7644;
inline constexpr int kDokumentacePol = 6310;
inline constexpr int kTextZaPolozkami = 6338;
inline constexpr int kTextZaPodpisy = 6337;
// The transfer's own controls: the custodian boxes, the target account item and the reverse
// transfer.
inline constexpr int kJeOchr1 = 6433;
inline constexpr int kJeOchr2 = 6434;
inline constexpr int kNazAnZdroje2 = 7150;
inline constexpr int kUctPolVice2 = 6296;
inline constexpr int kZdrojVice2 = 6293;
inline constexpr int kZkrMista2 = 8164;
inline constexpr int kZpetnaPrevodka = 8818;
// The inventory forms: their own fields, the buttons not named above (each sending its own id, some sharing their
// numbers with other forms' buttons) and the group boxes of the store, crisis-situation and OSS buttons. The date
// shares its number with the source document's.
inline constexpr int kNazEvidInvent = 7198;
inline constexpr int kDatEvidInvent = 6104;
inline constexpr int kPrilohaCislo = 7585;
inline constexpr int kVytiskCislo = 7583;
inline constexpr int kPocPolStr = 7581;
inline constexpr int kInventurniSeznam = 8547;
inline constexpr int kInventuraKrizSit = 8548;
inline constexpr int kPrehledPkw = 8554;
inline constexpr int kInventuraZepo = 8556;
inline constexpr int kGrpInventSklady = 9064;
inline constexpr int kGrpInventUdal = 9065;
inline constexpr int kGrpInventOss = 9066;
inline constexpr int kInventSkupCilova = 9178;
inline constexpr int kInventSkupSlucovana = 9179;
// The planned-means form.
inline constexpr int kGrpPrenosZepo = 9074;
inline constexpr int kGrpKlicZepo = 9073;
inline constexpr int kTypMat = 9068;
inline constexpr int kGidZepo = 9065;
inline constexpr int kDatInsPlanProstr = 9062;
inline constexpr int kSkp1Zepo = 9069;
inline constexpr int kSkp2Zepo = 9071;
inline constexpr int kSpecZepo = 6061;
inline constexpr int kSarze = 6564;
inline constexpr int kNazOrgInvent = 7300;
inline constexpr int kPrilohaCisloInvent = 7842;
inline constexpr int kInventHromList = 6585;
