/*
 * Describes the lists of stock documents as data and builds their query from it. Each
 * SEvidDoklListKind ties together the columns, the hidden keys, the GROUP BY text, the templates
 * and the function that switches on the joined tables; the list classes at the end only choose a
 * kind. AcceptEvidDoklList sets up grouping, joins, filter and sort on the recordset, while
 * AddEvidDoklListSums and AddEvidDoklListKeys add the aggregate and the hidden columns to the
 * view. The parts of a kind depend on each other: a plain column needs its place in the grouping
 * and its table among the lookups.
 */
#include "stock/documents/view/EvidDoklList.h"

#include "codelists/RsDruhZasob.h"
#include "codelists/RsRezorty.h"
#include "codelists/view/CodeListsCaptionIds.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "measures/RsUdal.h"
#include "measures/view/MeasuresCaptionIds.h"
#include "product/core/QelParam.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "registers/contracts/RsSmlouvy.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/view/ResourcesCaptionIds.h"
#include "registers/sites/RsEvidSklady.h"
#include "registers/sites/view/SitesCaptionIds.h"
#include "registers/warehouses/RsEvidInventSkup.h"
#include "stock/operations/RsEvidDoklPol.h"
#include "stock/view/StockCaptionIds.h"
#include "stock/view/StockTemplateIds.h"

namespace {

// The item sums; the count counts item rows, so that a document without items shows 0.
const QString kCount = QStringLiteral("count(EvidDoklPol.nEvidDoklPol)");
// Over no item rows an SQL sum is NULL and not 0, unlike the count above.
const QString kQuantity = QStringLiteral("sum(EvidDoklPol.Mno)");
// Each row is rounded before the sum, so the total equals the sum of the rounded item values. Two
// rows of price 0.333 and quantity 2 give 0.67 + 0.67 = 1.34, where rounding the total would give
// 1.33.
const QString kValue = QStringLiteral("sum(round(CenJednPresn * Mno, 2))");
// Adds up the sale totals as the rows hold them, with no multiplication or rounding here. Only a
// kind with saleTotal shows it.
const QString kSale = QStringLiteral("sum(CenCelkProd)");

// Columns selected without being shown, added by AddEvidDoklListKeys. Since they are selected next
// to sums, each must also stand in the GROUP BY text of every kind that uses the table.
constexpr const char* kKeys[] = {"EvidDokl.KodEvidDokl", "EvidDokl.KodDuvodu", "EvidDokl.nSoub"};
constexpr const char* kQmtReceiptKeys[] = {"EvidDokl.KodEvidDokl", "EvidDokl.KodDuvodu", "EvidDokl.nSoub",
                                           "EvidDokl.nSoub2"};
// The protocol columns have no varKodDuvodu, and its keys leave out both codes; kPreGroups
// accordingly groups by nSoub alone of these keys.
constexpr const char* kProtocolKeys[] = {"EvidDokl.nSoub"};

// Columns that several tables below share. A change here reaches every list that names them.
constexpr CZyrColumnDecl kDatUpd = {.column = "EvidDokl.w_datupd", .captionId = CBaseList::kCapDatUpd, .width = 120};
constexpr CZyrColumnDecl kOsoUpd = {.column = "EvidDokl.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .width = 120};
constexpr CZyrColumnDecl kNaStavu = {
    .column = "JeStavAkt", .captionId = kCapNaStavu, .align = kColumnCentre, .width = 60};
// A computed column is not part of the GROUP BY texts, so it must not be turned into a plain one
// without adding it there.
constexpr CZyrColumnDecl kJeSoub = {
    .column = "varJeSoub", .captionId = kCapJePdf, .align = kColumnCentre, .width = 60, .computed = true};
constexpr CZyrColumnDecl kDatum = {.column = "DatEvidDokl", .captionId = kCapDatum, .width = 80};
constexpr CZyrColumnDecl kVarKodDuvodu = {
    .column = "varKodDuvodu", .captionId = kCapKodDuvodu, .width = 90, .computed = true};

// A kind's columns come in two parts, head and tail. The heads of receipts, issues and transfers
// all show IdeEvidDokl as the document's number and differ in its caption.
constexpr CZyrColumnDecl kPriHead[] = {
    kNaStavu, kJeSoub, kDatum, {.column = "IdeEvidDokl", .captionId = kCapIdePrijmu, .width = 80}};
constexpr CZyrColumnDecl kVydHead[] = {
    kNaStavu, kJeSoub, kDatum, {.column = "IdeEvidDokl", .captionId = kCapIdeVydeje, .width = 80}};
// Has one column more than kPriHead, varJeSoub2 for the second file; kQmtReceiptKeys brings the
// matching key nSoub2.
constexpr CZyrColumnDecl kPriQmtHead[] = {
    kNaStavu,
    kJeSoub,
    {.column = "varJeSoub2", .captionId = kCapJeCert, .align = kColumnCentre, .width = 60, .computed = true},
    kDatum,
    {.column = "IdeEvidDokl", .captionId = kCapIdePrijmu, .width = 80}};
constexpr CZyrColumnDecl kPodHead[] = {
    kNaStavu, kJeSoub, kDatum, {.column = "IdeEvidDokl", .captionId = kCapIdePrevodu, .width = 90}};
// Leaves out kNaStavu, although kPreGroups still groups by JeStavAkt, and shows IdeDud and
// CisloJednaci already in the head.
constexpr CZyrColumnDecl kPreHead[] = {kJeSoub,
                                       kDatum,
                                       {.column = "IdeEvidDokl", .captionId = kCapIdeProtokolu, .width = 100},
                                       {.column = "IdeDud", .captionId = kCapIdeDudPre, .width = 120},
                                       {.column = "CisloJednaci", .captionId = kCapCisloJednaci, .width = 100}};

// A column added here needs its name in kPriVydGroups too, unless it is computed, because the
// query also selects sums. The inventory group's name is qualified by its table, as the receipts
// and issues also join m_pEvidInventSkupPln.
constexpr CZyrColumnDecl kPriTail[] = {
    {.column = "EvidInventSkup.NazEvidInventSkup", .captionId = kCapNaEvidInventSkup, .width = 100},
    {.column = "IdeEvidSkladu", .captionId = kCapEvidSklad, .width = 110},
    {.column = "IdeRezortu", .captionId = kCapRezort, .width = 50},
    {.column = "IdeEvidUdal", .captionId = kCapIdeEvidUdal, .width = 120},
    {.column = "NazOrg1", .captionId = kCapNazOrgOchr, .width = 150},
    {.column = "NazOrg2", .captionId = kCapDodavatel, .width = 150},
    {.column = "Pozn", .captionId = kCapPoznamka, .width = 200},
    {.column = "IdeDud", .captionId = kCapDud, .width = 80},
    kVarKodDuvodu,
    {.column = "NazDuvodu", .captionId = kCapNazDuvodu, .width = 400},
    {.column = "NazOsoby1", .captionId = kCapOsobaPrij, .width = 120},
    {.column = "NazFunkce1", .captionId = kCapFunkcePrij, .width = 120},
    {.column = "NazOsoby2", .captionId = kCapOsobaPred, .width = 120},
    {.column = "NazFunkce2", .captionId = kCapFunkcePred, .width = 120},
    {.column = "Dat3", .captionId = kCapDatVyh, .width = 80},
    {.column = "NazOsoby3", .captionId = kCapOsobaVyh, .width = 120},
    {.column = "Dat4", .captionId = kCapDatSchv, .width = 80},
    {.column = "NazOsoby4", .captionId = kCapOsobaSchv, .width = 120},
    {.column = "ZkrMista", .captionId = kCapZkrMista, .width = 120},
    kDatUpd,
    kOsoUpd};

// The same columns in the same order as kPriTail, only with the captions of an issue: NazOrg2 is
// here the customer and not the supplier. As the columns agree, both kinds can share
// kPriVydGroups; a column added to one table alone would still group the other list.
constexpr CZyrColumnDecl kVydTail[] = {
    {.column = "EvidInventSkup.NazEvidInventSkup", .captionId = kCapZEvidInventSkup, .width = 100},
    {.column = "IdeEvidSkladu", .captionId = kCapEvidSklad, .width = 110},
    {.column = "IdeRezortu", .captionId = kCapRezort, .width = 50},
    {.column = "IdeEvidUdal", .captionId = kCapIdeEvidUdal, .width = 120},
    {.column = "NazOrg1", .captionId = kCapNazOrgOchr, .width = 150},
    {.column = "NazOrg2", .captionId = kCapOdberatel, .width = 150},
    {.column = "Pozn", .captionId = kCapPoznamka, .width = 200},
    {.column = "IdeDud", .captionId = kCapDud, .width = 80},
    kVarKodDuvodu,
    {.column = "NazDuvodu", .captionId = kCapNazDuvodu, .width = 400},
    {.column = "NazOsoby1", .captionId = kCapOsobaVyd, .width = 120},
    {.column = "NazFunkce1", .captionId = kCapFunkceVyd, .width = 120},
    {.column = "NazOsoby2", .captionId = kCapOsobaPrev, .width = 120},
    {.column = "NazFunkce2", .captionId = kCapFunkcePrev, .width = 120},
    {.column = "Dat3", .captionId = kCapDatVyh, .width = 80},
    {.column = "NazOsoby3", .captionId = kCapOsobaVyh, .width = 120},
    {.column = "Dat4", .captionId = kCapDatSchv, .width = 80},
    {.column = "NazOsoby4", .captionId = kCapOsobaSchv, .width = 120},
    {.column = "ZkrMista", .captionId = kCapZkrMista, .width = 120},
    kDatUpd,
    kOsoUpd};

// The material-reserve documents: the document's contract, the persons who prepared and approved it.
constexpr CZyrColumnDecl kPriQmtTail[] = {
    {.column = "IdeEvidSkladu", .captionId = kCapEvidSklad, .width = 110},
    {.column = "IdeRezortu", .captionId = kCapRezort, .width = 50},
    {.column = "IdeEvidUdal", .captionId = kCapIdeEvidUdal, .width = 120},
    {.column = "NazOrg1", .captionId = kCapNazOrgOchr, .width = 150},
    {.column = "NazOrg2", .captionId = kCapDodavatel, .width = 150},
    {.column = "Pozn", .captionId = kCapPoznamka, .width = 200},
    {.column = "Smlouvy.IdeSmlouvy", .captionId = kCapSmlouvaDokl, .width = 130},
    {.column = "IdeDud", .captionId = kCapDud, .width = 80},
    kVarKodDuvodu,
    {.column = "NazDuvodu", .captionId = kCapNazDuvodu, .width = 400},
    {.column = "Dat3", .captionId = kCapDatVyh, .width = 80},
    {.column = "NazOsoby3", .captionId = kCapOsobaVyh, .width = 120},
    {.column = "NazFunkce3", .captionId = kCapFunkceVyh, .width = 120},
    {.column = "Dat4", .captionId = kCapDatSchv, .width = 80},
    {.column = "NazOsoby4", .captionId = kCapOsobaSchv, .width = 120},
    {.column = "NazFunkce4", .captionId = kCapFunkceSchv, .width = 120},
    {.column = "NazOsoby1", .captionId = kCapOsobaNaskl, .width = 120},
    {.column = "EvidInventSkup.NazEvidInventSkup", .captionId = kCapNaEvidInventSkup, .width = 100},
    kDatUpd,
    kOsoUpd};

// Differs from kPriQmtTail in three captions only: those of NazOrg2, NazOsoby1 and the inventory
// group. Both tables rely on kQmtGroups and on the contract table that UseQmtLookups switches on.
constexpr CZyrColumnDecl kVydQmtTail[] = {
    {.column = "IdeEvidSkladu", .captionId = kCapEvidSklad, .width = 110},
    {.column = "IdeRezortu", .captionId = kCapRezort, .width = 50},
    {.column = "IdeEvidUdal", .captionId = kCapIdeEvidUdal, .width = 120},
    {.column = "NazOrg1", .captionId = kCapNazOrgOchr, .width = 150},
    {.column = "NazOrg2", .captionId = kCapOdberatel, .width = 150},
    {.column = "Pozn", .captionId = kCapPoznamka, .width = 200},
    {.column = "Smlouvy.IdeSmlouvy", .captionId = kCapSmlouvaDokl, .width = 130},
    {.column = "IdeDud", .captionId = kCapDud, .width = 80},
    kVarKodDuvodu,
    {.column = "NazDuvodu", .captionId = kCapNazDuvodu, .width = 400},
    {.column = "Dat3", .captionId = kCapDatVyh, .width = 80},
    {.column = "NazOsoby3", .captionId = kCapOsobaVyh, .width = 120},
    {.column = "NazFunkce3", .captionId = kCapFunkceVyh, .width = 120},
    {.column = "Dat4", .captionId = kCapDatSchv, .width = 80},
    {.column = "NazOsoby4", .captionId = kCapOsobaSchv, .width = 120},
    {.column = "NazFunkce4", .captionId = kCapFunkceSchv, .width = 120},
    {.column = "NazOsoby1", .captionId = kCapOsobaVyskl, .width = 120},
    {.column = "EvidInventSkup.NazEvidInventSkup", .captionId = kCapZEvidInventSkup, .width = 100},
    kDatUpd,
    kOsoUpd};

// A transfer's first store, rezort and group are its "from" side, the second ones its "to" side.
constexpr CZyrColumnDecl kPodTail[] = {
    {.column = "EvidInventSkup.NazEvidInventSkup", .captionId = kCapZEvidInventSkup, .width = 100},
    {.column = "EvidInventSkup2.NazEvidInventSkup", .captionId = kCapNaEvidInventSkup, .width = 100},
    {.column = "EvidSklady.IdeEvidSkladu", .captionId = kCapZEvidSkladu, .width = 110},
    {.column = "Rezorty.IdeRezortu", .captionId = kCapZRezortu, .width = 50},
    {.column = "EvidSklady2.IdeEvidSkladu", .captionId = kCapNaEvidSklad, .width = 110},
    {.column = "Rezorty2.IdeRezortu", .captionId = kCapNaRezort, .width = 50},
    {.column = "IdeEvidUdal", .captionId = kCapIdeEvidUdal, .width = 90},
    {.column = "JeOchr1", .captionId = kCapOchrPred, .align = kColumnCentre, .width = 80},
    {.column = "JeOchr2", .captionId = kCapOchrPreb, .align = kColumnCentre, .width = 80},
    {.column = "NazOrg1", .captionId = kCapNazOrgOchr, .width = 150},
    {.column = "NazOrg2", .captionId = kCapNazOrg, .width = 150},
    {.column = "Pozn", .captionId = kCapPoznamka, .width = 200},
    {.column = "IdeDud", .captionId = kCapDud, .width = 80},
    kVarKodDuvodu,
    {.column = "NazDuvodu", .captionId = kCapNazDuvodu, .width = 400},
    {.column = "NazOsoby1", .captionId = kCapOsobaOchr, .width = 120},
    {.column = "NazFunkce1", .captionId = kCapFunkceOchr, .width = 120},
    {.column = "NazOsoby2", .captionId = kCapOsobaOrg, .width = 120},
    {.column = "NazFunkce2", .captionId = kCapFunkceOrg, .width = 120},
    {.column = "Dat3", .captionId = kCapDatVyh, .width = 80},
    {.column = "NazOsoby3", .captionId = kCapOsobaVyh, .width = 120},
    {.column = "Dat4", .captionId = kCapDatSchv, .width = 80},
    {.column = "NazOsoby4", .captionId = kCapOsobaSchv, .width = 120},
    {.column = "ZkrMista", .captionId = kCapZkrMistaZ, .width = 120},
    {.column = "ZkrMista2", .captionId = kCapZkrMistaDo, .width = 120},
    kDatUpd,
    kOsoUpd};

// Store and inventory group need no table name here, because the protocols join just one of each
// through UseStore. Party 6 and person 6 belong to this list alone.
constexpr CZyrColumnDecl kPreTail[] = {{.column = "IdeEvidSkladu", .captionId = kCapEvidSklad, .width = 110},
                                       {.column = "NazEvidInventSkup", .captionId = kCapEvidInventSkup, .width = 110},
                                       {.column = "IdeEvidUdal", .captionId = kCapIdeEvidUdal, .width = 120},
                                       {.column = "NazOrg1", .captionId = kCapPredavajici, .width = 200},
                                       {.column = "NazOrg2", .captionId = kCapPrebirajici, .width = 200},
                                       {.column = "NazOrg6", .captionId = kCapPrepravce, .width = 200},
                                       {.column = "NazOsoby1", .captionId = kCapOsobaDodav, .width = 120},
                                       {.column = "NazFunkce1", .captionId = kCapFunkceDodav, .width = 120},
                                       {.column = "NazOsoby2", .captionId = kCapOsobaOdber, .width = 120},
                                       {.column = "NazFunkce2", .captionId = kCapFunkceOdber, .width = 120},
                                       {.column = "NazOsoby6", .captionId = kCapOsobaPrepr, .width = 120},
                                       {.column = "IdeOsoby6", .captionId = kCapIdeOsobyPrepr, .width = 150},
                                       {.column = "NazOsoby7", .captionId = kCapOsobaOpks, .width = 120},
                                       {.column = "NazDuvodu", .captionId = kCapNazDuvodu, .width = 200},
                                       {.column = "NazMista", .captionId = kCapNazMistaPre, .width = 200},
                                       {.column = "NazMista2", .captionId = kCapNazMistaUziti, .width = 200},
                                       kDatUpd,
                                       kOsoUpd};

// Every selected column that is not a sum groups; the document's own columns hang on its key.
constexpr const char kPriVydGroups[] =
    "EvidDokl.nEvidDokl, JeStavAkt, DatEvidDokl, IdeEvidDokl, EvidInventSkup.NazEvidInventSkup, IdeEvidUdal, "
    "IdeEvidSkladu, IdeRezortu, NazOrg1, NazOrg2, EvidDokl.Pozn, IdeDud, NazDuvodu, Dat3, NazOsoby1, NazFunkce1, "
    "Dat4, NazOsoby2, NazFunkce2, NazOsoby3, NazOsoby4, ZkrMista, EvidDokl.w_datupd, EvidDokl.w_osoupd, "
    "EvidDokl.KodEvidDokl, EvidDokl.KodDuvodu, EvidDokl.nSoub";
constexpr const char kQmtGroups[] =
    "EvidDokl.nEvidDokl, JeStavAkt, DatEvidDokl, IdeEvidDokl, IdeEvidSkladu, IdeRezortu, IdeEvidUdal, NazOrg1, "
    "NazOrg2, EvidDokl.Pozn, Smlouvy.IdeSmlouvy, EvidInventSkup.NazEvidInventSkup, IdeDud, NazDuvodu, Dat3, "
    "NazOsoby3, NazFunkce3, Dat4, NazOsoby4, NazFunkce4, NazOsoby1, EvidDokl.w_datupd, EvidDokl.w_osoupd, "
    "EvidDokl.KodEvidDokl, EvidDokl.KodDuvodu, EvidDokl.nSoub, EvidDokl.nSoub2";
// Store, rezort and inventory group occur twice in a transfer, so their names carry the table,
// with the suffix 2 for the second side. A bare IdeEvidSkladu would be ambiguous.
constexpr const char kPodGroups[] =
    "EvidDokl.nEvidDokl, JeStavAkt, DatEvidDokl, IdeEvidDokl, EvidInventSkup.NazEvidInventSkup, "
    "EvidInventSkup2.NazEvidInventSkup, IdeEvidUdal, EvidSklady.IdeEvidSkladu, Rezorty.IdeRezortu, "
    "EvidSklady2.IdeEvidSkladu, Rezorty2.IdeRezortu, JeOchr1, JeOchr2, NazOrg1, NazOrg2, EvidDokl.Pozn, IdeDud, "
    "NazDuvodu, Dat3, NazOsoby1, NazFunkce1, Dat4, NazOsoby2, NazFunkce2, NazOsoby3, NazOsoby4, ZkrMista, "
    "ZkrMista2, EvidDokl.w_datupd, EvidDokl.w_osoupd, EvidDokl.KodEvidDokl, EvidDokl.KodDuvodu, EvidDokl.nSoub";
// Has no EvidDokl.Pozn and neither of the two code columns, since kPreHead, kPreTail and
// kProtocolKeys do not select them.
constexpr const char kPreGroups[] =
    "EvidDokl.nEvidDokl, JeStavAkt, DatEvidDokl, IdeEvidDokl, NazEvidInventSkup, IdeEvidUdal, IdeEvidSkladu, "
    "IdeDud, CisloJednaci, NazOrg1, NazOrg2, NazMista, NazOsoby1, NazFunkce1, NazOsoby2, NazFunkce2, NazDuvodu, "
    "NazMista2, IdeOsoby6, NazOsoby6, NazOsoby7, NazOrg6, EvidDokl.w_datupd, EvidDokl.w_osoupd, EvidDokl.nSoub";

// Switches on the joins common to all kinds: the store with its rezort and its DruhZasob, the
// inventory group and the Udal table. The other Use functions call it first and add their own,
// while the protocols use it alone. Dropping a line here breaks any column or grouping that names
// the table.
void UseStore(CRsEvidDokl& documents)
{
    documents.m_pEvidSklady->SetUsed();
    documents.m_pEvidSklady->m_pRezorty->SetUsed();
    documents.m_pEvidSklady->m_pDruhZasob->SetUsed();
    documents.m_pEvidInventSkup->SetUsed();
    documents.m_pUdal->SetUsed();
}

// Shared by the receipts and the issues outside QMT.
void UsePriVydLookups(CRsEvidDokl& documents)
{
    UseStore(documents);
    documents.m_pEvidInventSkupPln->SetUsed();
}

// Shared by QMT receipts and issues; it adds the contract whose IdeSmlouvy both tails show.
void UseQmtLookups(CRsEvidDokl& documents)
{
    UseStore(documents);
    documents.m_pSmlouvy->SetUsed();
}

// Adds the "to" side of a transfer, a second store with its own rezort and a second inventory
// group, next to the "from" side of UseStore.
void UsePodLookups(CRsEvidDokl& documents)
{
    UseStore(documents);
    documents.m_pEvidSklady2->SetUsed();
    documents.m_pEvidSklady2->m_pRezorty->SetUsed();
    // The rezort table is joined once through each store, so the second one needs a name of its
    // own. It must stay the Rezorty2 that kPodTail and kPodGroups spell out.
    documents.m_pEvidSklady2->m_pRezorty->SetSourceName(QStringLiteral("Rezorty2"));
    documents.m_pEvidInventSkup2->SetUsed();
}

// The kinds live as long as the program, as do the tables they refer to, so a list may keep hold
// of its kind. The getter and the setter must name the same memory slot.
const SEvidDoklListKind kPri = {.head = kPriHead,
                                .tail = kPriTail,
                                .hidden = kKeys,
                                .groupBy = kPriVydGroups,
                                .newTemplate = kTplEvidDoklPriFormAdd,
                                .detailTemplate = kTplEvidDoklPriForm,
                                .search = kQryEvidDoklPrijmy,
                                .report = kRptEvidDoklPriReport,
                                .useLookups = &UsePriVydLookups,
                                .getter = &CQelParam::GetMemoryDoklPri,
                                .setter = &CQelParam::SetMemoryDoklPri};
// Uses the same memory slot as kPri, so a receipt remembered from one list is also the one the
// other list finds.
const SEvidDoklListKind kPriQmt = {.head = kPriQmtHead,
                                   .tail = kPriQmtTail,
                                   .hidden = kQmtReceiptKeys,
                                   .groupBy = kQmtGroups,
                                   .newTemplate = kTplEvidDoklPriQmtFormAdd,
                                   .detailTemplate = kTplEvidDoklPriQmtForm,
                                   .search = kQryEvidDoklPrijmyQmt,
                                   .report = kRptEvidDoklPriQmtReport,
                                   .useLookups = &UseQmtLookups,
                                   .getter = &CQelParam::GetMemoryDoklPri,
                                   .setter = &CQelParam::SetMemoryDoklPri};
// Shares grouping and lookups with kPri and has its own columns, templates and memory slot.
const SEvidDoklListKind kVyd = {.head = kVydHead,
                                .tail = kVydTail,
                                .hidden = kKeys,
                                .groupBy = kPriVydGroups,
                                .newTemplate = kTplEvidDoklVydFormAdd,
                                .detailTemplate = kTplEvidDoklVydForm,
                                .search = kQryEvidDoklVydeje,
                                .report = kRptEvidDoklVydReport,
                                .useLookups = &UsePriVydLookups,
                                .getter = &CQelParam::GetMemoryDoklVyd,
                                .setter = &CQelParam::SetMemoryDoklVyd};
// A material-reserve issue groups by its certificate file without showing it.
const SEvidDoklListKind kVydQmt = {.head = kVydHead,
                                   .tail = kVydQmtTail,
                                   .hidden = kKeys,
                                   .groupBy = kQmtGroups,
                                   .newTemplate = kTplEvidDoklVydQmtFormAdd,
                                   .detailTemplate = kTplEvidDoklVydQmtForm,
                                   .search = kQryEvidDoklVydejeQmt,
                                   .report = kRptEvidDoklVydQmtReport,
                                   .saleTotal = true,
                                   .useLookups = &UseQmtLookups,
                                   .getter = &CQelParam::GetMemoryDoklVyd,
                                   .setter = &CQelParam::SetMemoryDoklVyd};
// The one kind with outgoingOnly, which makes AcceptEvidDoklList keep only item rows with Znam 0.
const SEvidDoklListKind kPod = {.head = kPodHead,
                                .tail = kPodTail,
                                .hidden = kKeys,
                                .groupBy = kPodGroups,
                                .newTemplate = kTplEvidDoklPodFormAdd,
                                .detailTemplate = kTplEvidDoklPodForm,
                                .search = kQryEvidDoklPrevody,
                                .report = kRptEvidDoklPodReport,
                                .outgoingOnly = true,
                                .useLookups = &UsePodLookups,
                                .getter = &CQelParam::GetMemoryDoklPod,
                                .setter = &CQelParam::SetMemoryDoklPod};
// A protocol is no stock movement: it is kept in no memory slot and groups by its posting flag
// without showing it.
const SEvidDoklListKind kPre = {.head = kPreHead,
                                .tail = kPreTail,
                                .hidden = kProtocolKeys,
                                .groupBy = kPreGroups,
                                .newTemplate = kTplEvidDoklPreFormAdd,
                                .detailTemplate = kTplEvidDoklPreForm,
                                .search = kQryEvidDoklProtokoly,
                                .report = kRptEvidDoklPreReport,
                                .useLookups = &UseStore};

} // namespace

// Prepares the recordset for one list: one row per document, with its items joined so that the
// sums can run over them. A document with three items thus gives one row with a count of 3. No
// step here reports a failure, so the result is always true.
bool AcceptEvidDoklList(CRsEvidDokl& documents, const SEvidDoklListKind& kind, bool allNodes)
{
    documents.Initialize();
    QString groupBy = QLatin1String(kind.groupBy);
    // A list of all nodes shows the node's name, which then groups too.
    if (allNodes)
        groupBy += QStringLiteral(", NazUzlu");
    // The name is appended with a leading comma because the GROUP BY texts end without one: for
    // receipts the text then ends in "EvidDokl.nSoub, NazUzlu".
    documents.SetGroupBy(groupBy);
    // The kind switches on its own joins; a table that its columns or its grouping name but its
    // function leaves out would be missing from the query.
    kind.useLookups(documents);
    // The items hang on the document by nEvidDokl. The unique_ptr hands their recordset over to
    // documents, and the pointer that comes back is only used for the setup below.
    auto* items = documents.AddDetail(QStringLiteral("nEvidDokl"), QStringLiteral("EvidDokl_nEvidDokl_Mf"),
                                      std::make_unique<CRsEvidDoklPol>(documents.GetDatabase()));
    items->Initialize();
    items->m_pAnZdroje->Initialize();
    // The value sum needs the price CenJednPresn, which the form also reads from the item's
    // account item, so that table has to take part in the query.
    items->m_pAnZdroje->SetUsed();
    // In WHERE, so that a transfer without an outgoing row is not listed at all.
    if (kind.outgoingOnly)
        documents.AddFilter(QStringLiteral("EvidDoklPol.Znam = 0"));
    // Newest documents first, and within a day the higher number first. Both columns stand in
    // every GROUP BY text above, as a grouped query needs for its sort.
    documents.SetSort(QStringLiteral("DatEvidDokl DESC, IdeEvidDokl DESC"));
    return true;
}

// Adds the aggregates as expression columns, each with an alias of its own. With outgoingOnly they
// cover the filtered rows only: of two rows with quantity 5, one with Znam 0 and one with Znam 1,
// a transfer shows a count of 1 and a quantity of 5, not 2 and 10.
void AddEvidDoklListSums(CZyrListView& list, const SEvidDoklListKind& kind)
{
    list.AddExpressionColumn(kCount, QStringLiteral("MnoPolExpr"), kCapMnoPol, kColumnCentre, 80);
    list.AddExpressionColumn(kQuantity, QStringLiteral("MnoExpr"), kCapMno, kColumnRight, 80);
    list.AddExpressionColumn(kValue, QStringLiteral("CenCelkExpr"), kCapCenCelk, kColumnRight, 100);
    if (kind.saleTotal)
        list.AddExpressionColumn(kSale, QStringLiteral("CenCelkProdExpr"), kCapCenCelkProdZepo, kColumnRight, 120);
}

// Adds the keys that are selected but not shown, then marks the sums for the printed totals. The
// sums are addressed by their expression text and not by their alias, so both functions must use
// the same constants.
void AddEvidDoklListKeys(CZyrListView& list, const SEvidDoklListKind& kind)
{
    for (const char* hidden : kind.hidden)
        list.AddKeyColumn(QLatin1String(hidden));
    // The printed list totals the sums in its closing band.
    for (const QString& sum : {kCount, kQuantity, kValue})
        list.SetColumnAttribute(sum, 4);
    // The sale column exists only under the same condition in AddEvidDoklListSums, so the two
    // tests must stay alike.
    if (kind.saleTotal)
        list.SetColumnAttribute(kSale, 4);
}

// The list classes differ only in the kind they hand to CEvidDoklList. A new list needs a kind
// above and a constructor here.
CEvidDoklPriList::CEvidDoklPriList() : CEvidDoklList(kPri) {}

CEvidDoklPriQmtList::CEvidDoklPriQmtList() : CEvidDoklList(kPriQmt) {}

CEvidDoklVydList::CEvidDoklVydList() : CEvidDoklList(kVyd) {}

CEvidDoklVydQmtList::CEvidDoklVydQmtList() : CEvidDoklList(kVydQmt) {}

CEvidDoklPodList::CEvidDoklPodList() : CEvidDoklList(kPod) {}

CEvidDoklPreList::CEvidDoklPreList() : CEvidDoklList(kPre) {}
