#pragma once

// The product's commands that a layer below the module carrying them out sends: the document manager routes them to
// a command object or to a search page rather than to a template. The ids that only their own module and the shell
// name are the module's (<module>/view/<Module>CommandIds.h, the shell's in app/ShellCommandIds.h). An id is named
// after what it carries out.
inline constexpr int kCmdInsertPlanDocument = 1409;
inline constexpr int kCmdInsertEvent = 1410;
inline constexpr int kCmdShowDataInMap = 1415;
// The recount of the persons in a building (the building form) or in the buildings, threats and
// places of a node (the node form), routed by the button's own id.
inline constexpr int kCmdRecountBuildingPersons = 6400;
inline constexpr int kCmdTransfer = 1419;
inline constexpr int kCmdWordDocument = 1422;
inline constexpr int kCmdTpkvCheck = 1569;
inline constexpr int kCmdInsertSituationReport = 1819;

// The search ids: each opens the search page of an entity, named after the page (kQryKpBudovy is the
// page CWizQKpBudovy); one page serves several ids where a suffix tells the preset apart.
inline constexpr int kQryKpBudovy = 1025;
inline constexpr int kQryDzCinnosti = 1031;
inline constexpr int kQryDzDusledky = 1047;
inline constexpr int kQryInfraDopravny = 1082;
inline constexpr int kQryInfraMosty = 1088;
inline constexpr int kQryInfraTunely = 1097;
inline constexpr int kQryInfraUseky = 1102;
inline constexpr int kQryKpObj = 1115;
inline constexpr int kQryMapPodkl = 1128;
inline constexpr int kQryMapZakrSkup = 1147;
inline constexpr int kQryDzMJ = 1152;
inline constexpr int kQryDzNd = 1158;
inline constexpr int kQryDzNeblatky = 1164;
inline constexpr int kQryObce = 1168;
inline constexpr int kQryDzObr = 1173;
inline constexpr int kQryKpOhrozeni = 1178;
inline constexpr int kQryKpOpa = 1187;
inline constexpr int kQryKpOpaProstr = 1189;
inline constexpr int kQryKpOpaSily = 1190;
inline constexpr int kQryKpOpaSlozky = 1193;
inline constexpr int kQryKpOpaUkoly = 1197;
inline constexpr int kQryDzOrg = 1238;
inline constexpr int kQryDzOrgStrukt = 1251;
inline constexpr int kQryDzOsoby = 1263;
inline constexpr int kQryKpPotreby = 1279;
inline constexpr int kQryDzPracov = 1284;
inline constexpr int kQryDzPriciny = 1291;
inline constexpr int kQryDzProstr = 1298;
inline constexpr int kQryDzRizMista = 1312;
inline constexpr int kQryMapShpBody = 1316;
inline constexpr int kQryMapShpPlochy = 1321;
inline constexpr int kQryShpSkup = 1327;
inline constexpr int kQryMapShpUseky = 1330;
inline constexpr int kQryDzSklady = 1340;
inline constexpr int kQrySkupiny = 1348;
inline constexpr int kQryDzSluzby = 1357;
inline constexpr int kQryKpSluzbyStav = 1363;
inline constexpr int kQryDzSmlouvy = 1369;
inline constexpr int kQryMuRes = 1430;
inline constexpr int kQryMuResProstr = 1435;
inline constexpr int kQryMuResSily = 1436;
inline constexpr int kQryMuResSlozky = 1463;
inline constexpr int kQryMuResUkoly = 1464;
inline constexpr int kQryKpUlozeniNL = 1470;
inline constexpr int kQryVlaky = 1479;
inline constexpr int kQryKpZasoby = 1506;
inline constexpr int kQryDzZdrojeProstr = 1518;
inline constexpr int kQryDzZdrojeSily = 1523;
inline constexpr int kQryDzZdrojeSluzby = 1532;
inline constexpr int kQryEvidDoklObratyQmt = 1676;
inline constexpr int kQryEvidZukaPoz = 1719;
inline constexpr int kQryEvidZukaPozPol = 1720;
inline constexpr int kQryEvidZukaObraty = 1721;
inline constexpr int kQryHlasPar = 1737;
inline constexpr int kQryHlasSit = 1740;
inline constexpr int kQryInfraTrate = 1755;
inline constexpr int kQryInfraVlecky = 1756;
inline constexpr int kQryMuResSimul = 1757;
inline constexpr int kQryMuResSkut = 1758;
inline constexpr int kQryDzZdrojeProstrUct = 1759;
inline constexpr int kQryEvidDoklPrevody = 1760;
inline constexpr int kQryEvidDoklProtokoly = 1761;
inline constexpr int kQryEvidDoklPrijmy = 1762;
inline constexpr int kQryEvidDoklPrijmyQmt = 1763;
inline constexpr int kQryEvidDoklVydeje = 1764;
inline constexpr int kQryEvidDoklVydejeQmt = 1765;
inline constexpr int kQryDzZdrojeProstrObraty = 1814;
inline constexpr int kQryDzZdrojeProstrPohyby = 1818;
inline constexpr int kQryDzCzCpa = 1838;
// The received-items and dispatched-items searches, apart from the person update and the
// measure-card import that hold 1824 and 1825.
inline constexpr int kQryEvidZukaNaskl = 1839;
inline constexpr int kQryEvidZukaVyskl = 1840;

// Commands of the lists of several modules, which the shell's list frames carry on their toolbars.
inline constexpr int kCmdShowPdf = 3564;
// The export of the chosen rows as transfer files: report templates, logistics orders and permits.
inline constexpr int kCmdSendSelected = 1821;
inline constexpr int kCmdShowInMap = 7000;

// Sent to the main window with a chapter's key: its item in the main tree shows the chapter's
// label again, after a form opened from that chapter saved what the label is made of.
inline constexpr int kCmdRefreshChapterLabel = 20480;
