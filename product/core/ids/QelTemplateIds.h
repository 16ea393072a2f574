#pragma once

// Template ids of higher modules that a lower layer opens by number: each is named here once, and the owning module's
// rows and the lower layer use this one name. The ids that only their own module and the layers above it name are
// the module's (<module>/view/<Module>TemplateIds.h).

// The organisations register's forms, which the shell application maps to their crisis-management variant.
inline constexpr int kTplOrgExtForm = 1230;
inline constexpr int kTplOrgExtFormAdd = 1231;
inline constexpr int kTplOrgExtKdForm = 1232;
inline constexpr int kTplOrgExtKdFormAdd = 1233;

// The maps module's map window, which the entity machinery's toolbar icons draw.
inline constexpr int kTplQelZyrMapView = 1108;

// The resources register's views of means resources, which the entity forms switch to the variant of the node's role.
inline constexpr int kTplZdrojeProstrForm = 1513;
inline constexpr int kTplZdrojeProstrPzForm = 1827;
inline constexpr int kTplZdrojeProstrQmtForm = 1681;
inline constexpr int kTplZdrojeProstrZukaForm = 1785;
inline constexpr int kTplZdrojeProstrFormAdd = 1514;
inline constexpr int kTplZdrojeProstrPzFormAdd = 1828;
inline constexpr int kTplZdrojeProstrQmtFormAdd = 1682;
inline constexpr int kTplZdrojeProstrZukaFormAdd = 1786;
inline constexpr int kTplZdrojeProstrList = 1515;
inline constexpr int kTplZdrojeProstrListQmt = 1683;
inline constexpr int kTplZdrojeProstrListZuka = 1787;

// The stock module's views that the entity forms switch to the variant of the node's role, and the ZUKA receipt's
// new form, which no role varies; the sites register's field controls open the accounting items too.
inline constexpr int kTplEvidDoklPolPriList = 1054;
inline constexpr int kTplEvidDoklPolPriQmtList = 1665;
inline constexpr int kTplEvidZukaNasklPolList = 1705;
inline constexpr int kTplEvidDoklPolVydList = 1056;
inline constexpr int kTplEvidDoklPolVydQmtList = 1669;
inline constexpr int kTplEvidZukaVysklPolList = 1707;
inline constexpr int kTplEvidDoklPriForm = 1060;
inline constexpr int kTplEvidDoklPriQmtForm = 1667;
inline constexpr int kTplEvidZukaNasklForm = 1699;
inline constexpr int kTplEvidDoklVydForm = 1062;
inline constexpr int kTplEvidDoklVydQmtForm = 1671;
inline constexpr int kTplEvidZukaVysklForm = 1703;
inline constexpr int kTplEvidDoklPriList = 1768;
inline constexpr int kTplEvidDoklPriQmtList = 1769;
inline constexpr int kTplEvidZukaNasklList = 1697;
inline constexpr int kTplEvidDoklVydList = 1770;
inline constexpr int kTplEvidDoklVydQmtList = 1771;
inline constexpr int kTplEvidZukaVysklList = 1701;
inline constexpr int kTplEvidSkladyForm = 1071;
inline constexpr int kTplEvidSkladyQmtForm = 1684;
inline constexpr int kTplEvidUctForm = 1073;
inline constexpr int kTplEvidUctQmtForm = 1660;
inline constexpr int kTplEvidUctList = 1075;
inline constexpr int kTplEvidUctQmtList = 1662;
// The stock module's lists that the search page of means resources opens by its overview.
inline constexpr int kTplEvidDoklPolOrgDList = 1546;
inline constexpr int kTplEvidStavPohShrList = 1812;
inline constexpr int kTplEvidStavSPohShrList = 1816;
inline constexpr int kTplEvidZukaNasklFormAdd = 1700;
// The ZUKA items of the state organisational units' requests, which the ZUKA means form opens for its item.
inline constexpr int kTplEvidZukaPozPolList = 1717;

// The measures module's list of measures, which the code list of measure groups opens for a group's members.
inline constexpr int kTplOpatreniList = 1217;
// The measures module's tree of a processor's measures, which the threat form opens on a threat's measure.
inline constexpr int kTplOpaKpTreeZpr = 1216;

// The notify module's lists of mobile resources, which the sites register's field controls open.
inline constexpr int kTplZdrojeMobilList = 1511;
inline constexpr int kTplZdrojeSkupMobilList = 1527;

// The risk module's list of risk places and the maps module's map-object form, which the sites and warehouses
// registers and the risk places open for a record's map object.
inline constexpr int kTplRizMistaList = 1311;
inline constexpr int kTplShpForm = 1318;

// The views that the forms and lists of emergency events and the task form open: the solver's plan-document chapters
// (plan), the evidence form of the event record (stock), the drawing form and list (maps), the lists of tasks sent to
// force sources and of fulfilments received and the situation-report form (notify).
inline constexpr int kTplKpObjTreeRes = 1119;
inline constexpr int kTplEvidUdalForm = 1433;
inline constexpr int kTplMapZakrForm = 1134;
inline constexpr int kTplMapZakrList = 1136;
inline constexpr int kTplVzdUkolZasList = 1594;
inline constexpr int kTplVzdUkolPriList = 1600;
inline constexpr int kTplHlasSitForm = 1731;

// The notify module's message list and positions of mobile resources, which the map window's menu opens.
inline constexpr int kTplZyrEventList = 1109;
inline constexpr int kTplShpZdrojeList = 1334;

// The services and railway lists, which the code lists open.
inline constexpr int kTplSluzbyList = 1356;
inline constexpr int kTplVlakyVozyList = 1489;

// The registers' views that the organisations' forms open for an organisation or a unit: its persons (persons), its
// workplaces and buildings (sites), its contracts (contracts) and its resources of forces and services (resources).
inline constexpr int kTplNazOrgOsobyList = 1260;
inline constexpr int kTplPracovList = 1283;
inline constexpr int kTplPracovForm = 1281;
inline constexpr int kTplBudovyList = 1019;
inline constexpr int kTplBudovyForm = 1016;
inline constexpr int kTplSmlouvyList = 1368;
inline constexpr int kTplZdrojeSilyList = 1522;
inline constexpr int kTplZdrojeSluzbyList = 1531;

// The resources register's means catalogue form and list, which the sites, contracts and services registers open;
// its lists of forces and services resources above are opened by the sites too.
inline constexpr int kTplProstrList = 1297;
inline constexpr int kTplProstrForm = 1294;

// The warehouses register's warehouse form and list, which the sites and resources registers open.
inline constexpr int kTplSkladyForm = 1337;
inline constexpr int kTplSkladyList = 1339;
// The forms of a position and of a mobile resource, opened from the map window.
inline constexpr int kTplShpZdrojeForm = 1332;
inline constexpr int kTplZdrojeMobilForm = 1508;
