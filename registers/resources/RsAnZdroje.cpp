/*
 * Maps a resource, such as a person, an organisation, a means or a service, with quantities and
 * prices held as decimal texts. A save goes from BeforeSave through AssignIdentifier to
 * RecalculatePrices, which settles unit prices, then totals, then the computed differences; each
 * step uses what the one before wrote. The kind filter is shared state: while set, it narrows the
 * base filter, fixes the kind of a saved row and stands in for a missing kind in the unique key.
 * Delete and transfer name many referring tables by text, because their classes belong to other
 * modules.
 */
#include "registers/resources/RsAnZdroje.h"

#include "codelists/RsMJ.h"
#include "codelists/RsUcelUziti.h"
#include "framework/data/database/ZyrDatabase.h"
#include "framework/data/recordset/ZyrUniqFilter.h"
#include "framework/data/system/RsBaseTransfer.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/util/NumberText.h"
#include "product/core/QelDbBase.h"
#include "product/core/QelHigherTables.h"
#include "product/core/QelParam.h"
#include "product/core/RsDoc.h"
#include "registers/contracts/RsSmlouvy.h"
#include "registers/organisations/RsFunkce.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/organisations/RsSpoje.h"
#include "registers/persons/RsOsoby.h"
#include "registers/resources/ResourceDelete.h"
#include "registers/resources/RsAnZdrojePar.h"
#include "registers/resources/RsAnZdrojeStru.h"
#include "registers/resources/RsProstr.h"
#include "registers/resources/RsSkupiny.h"
#include "registers/services/RsSluzby.h"
#include "registers/sites/RsEvidSklady.h"
#include "registers/sites/RsPracov.h"
#include "registers/sites/RsSklady.h"

#include <QScopedValueRollback>

namespace {

// Quantities keep 5 decimals, totals those of the unit price, precise prices 9.
constexpr int kQuantityPrecision = 19;
constexpr int kQuantityScale = 5;
constexpr int kPricePrecision = 19;
constexpr int kPriceScale = 4;
constexpr int kPrecisePricePrecision = 28;
constexpr int kPrecisePriceScale = 9;
// Client-side arithmetic: quantities 5 decimals, values 2, precise prices 9.
constexpr int kQuantityDecimals = 5;
constexpr int kValueDecimals = 2;
constexpr int kPreciseDecimals = 9;

const QString kResourceColumn = QStringLiteral("nAnZdroje");

// Rounds first and then looks for any digit other than 0, so the answer depends on the decimals:
// with two, "0.004" becomes 0.00 and is zero, while "0.006" becomes 0.01 and is not. An empty text
// is not zero; callers test for it separately.
bool IsZero(const QString& text, int decimals)
{
    return !text.isEmpty() && RoundNumberText(text, decimals).remove(u'0').remove(u'.').remove(u'-').isEmpty();
}

} // namespace

CRsAnZdroje::CRsAnZdroje(CZyrDatabase* pDatabase) : CRsAnZdroje(pDatabase, true) {}

CRsAnZdroje::CRsAnZdroje(CZyrDatabase* pDatabase, bool attachLookups) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("AnZdroje"));
    // A resource named on another row is found, or added when missing, never written from it.
    SetLookupPolicy(EZyrLookupPolicy::FindOrInsert);
    // A precision of 19 with 5 decimals leaves 14 digits before the decimal point.
    const auto quantity = [this](const char* name, QString* member) {
        AddNumericColumn(QString::fromLatin1(name), member, kQuantityPrecision, kQuantityScale);
    };
    // Totals use this form too. The column takes 4 decimals, but RecalculateTotals rounds prices
    // and totals to 2 before they are saved.
    const auto price = [this](const char* name, QString* member) {
        AddNumericColumn(QString::fromLatin1(name), member, kPricePrecision, kPriceScale);
    };
    // The 9 decimals let a unit price derived from a total give that total again when multiplied:
    // 100 / 3 is kept as 33.333333333, and three times that rounds to 100.00.
    const auto precisePrice = [this](const char* name, QString* member) {
        AddNumericColumn(QString::fromLatin1(name), member, kPrecisePricePrecision, kPrecisePriceScale);
    };
    // A flag is a text of one character, not a number.
    const auto flag = [this](const char* name, QString* member) { AddColumn(QString::fromLatin1(name), member, 1); };

    AddKeyColumn(QStringLiteral("nAnZdroje"), &m_nAnZdroje);
    AddGuidColumn(QStringLiteral("gAnZdroje"), &m_gAnZdroje);
    AddColumn(QStringLiteral("IdeAnZdroje"), &m_strIdeAnZdroje);
    // Names the column that identifies a resource to the user; AssignIdentifier fills it when it
    // is left empty.
    SetIdentifierColumn(QStringLiteral("IdeAnZdroje"));
    AddColumn(QStringLiteral("IdeAnZdrojePoz"), &m_strIdeAnZdrojePoz);
    AddColumn(QStringLiteral("nProstr"), &m_nProstr);
    AddColumn(QStringLiteral("nOrg"), &m_nOrg);
    AddColumn(QStringLiteral("nOrgStrukt"), &m_nOrgStrukt);
    AddColumn(QStringLiteral("nFunkce"), &m_nFunkce);
    AddColumn(QStringLiteral("nOsoby"), &m_nOsoby);
    AddColumn(QStringLiteral("nSluzby"), &m_nSluzby);
    quantity("MnoStav", &m_strMnoStav);
    flag("JeRid", &m_strJeRid);
    flag("JeVyk", &m_strJeVyk);
    flag("JeZasUkol", &m_strJeZasUkol);
    flag("JeMobil", &m_strJeMobil);
    flag("JeEmail", &m_strJeEmail);
    flag("JeMobilVyr", &m_strJeMobilVyr);
    flag("JeEmailVyr", &m_strJeEmailVyr);
    flag("JeVzdAkt", &m_strJeVzdAkt);
    flag("JeObr", &m_strJeObr);
    AddColumn(QStringLiteral("nPracov"), &m_nPracov);
    AddColumn(QStringLiteral("nSkladu"), &m_nSkladu);
    AddColumn(QStringLiteral("nOrgZpr"), &m_nOrgZpr);
    AddColumn(QStringLiteral("KodTypu"), &m_nKodTypu);
    AddColumn(QStringLiteral("NazAnZdroje"), &m_strNazAnZdroje);
    AddColumn(QStringLiteral("ObchNazAnZdroje"), &m_strObchNazAnZdroje);
    quantity("MnoStavPoz", &m_strMnoStavPoz);
    quantity("MnoDod", &m_strMnoDod);
    quantity("MnoDodPoz", &m_strMnoDodPoz);
    quantity("MnoDodSml", &m_strMnoDodSml);
    AddColumn(QStringLiteral("Plocha"), &m_nPlocha);
    AddColumn(QStringLiteral("nSkupiny"), &m_nSkupiny);
    AddColumn(QStringLiteral("nSmlouvy"), &m_nSmlouvy);
    AddColumn(QStringLiteral("PorSkupiny"), &m_nPorSkupiny);
    AddColumn(QStringLiteral("Podpol"), &m_strPodpol);
    AddColumn(QStringLiteral("Partie"), &m_strPartie);
    AddColumn(QStringLiteral("Sarze"), &m_strSarze);
    AddColumn(QStringLiteral("Umisteni"), &m_strUmisteni);
    AddColumn(QStringLiteral("nEvidSkladu"), &m_nEvidSkladu);
    AddColumn(QStringLiteral("nEvidInventSkup"), &m_nEvidInventSkup);
    quantity("MnoUct", &m_strMnoUct);
    quantity("MnoPoc", &m_strMnoPoc);
    AddColumn(QStringLiteral("CenIndex"), &m_nCenIndex);
    price("CenJedn", &m_strCenJedn);
    price("CenUctCelk", &m_strCenUctCelk);
    price("CenStavCelk", &m_strCenStavCelk);
    quantity("MnoDokl", &m_strMnoDokl);
    price("CenDoklCelk", &m_strCenDoklCelk);
    precisePrice("CenJednPresn", &m_strCenJednPresn);
    precisePrice("CenJednZepo", &m_strCenJednZepo);
    quantity("MnoZepo", &m_strMnoZepo);
    price("CenZepoCelk", &m_strCenZepoCelk);
    // The sums and differences that the overviews select show as the columns they come from.
    for (const char* quantity : {"SumMnoStav", "SumMnoStavPoz", "SumMnoDod", "SumMnoDodPoz", "SumMnoDodSml",
                                 "SumMnoDodNez", "SumMnoUct", "SumMnoRoz", "SumMnoRozdil", "MnoDodNez", "MnoRozZepo"})
        SetFieldDecimals(QString::fromLatin1(quantity), kQuantityScale);
    for (const char* total : {"SumCenStavCelk", "SumCenUctCelk", "SumCenRoz", "CenRozZepo"})
        SetFieldDecimals(QString::fromLatin1(total), kShownAsAmount);
    AddColumn(QStringLiteral("nDocPopAnZdroje"), &m_nDocPopAnZdroje);
    AddColumn(QStringLiteral("nUcelUziti"), &m_nUcelUziti);
    AddColumn(QStringLiteral("KodMobSpoje"), &m_strKodMobSpoje);
    AddColumn(QStringLiteral("KodMobEmail"), &m_strKodMobEmail);
    AddColumn(QStringLiteral("KodMobEmailVyr"), &m_strKodMobEmailVyr);
    AddColumn(QStringLiteral("PoznAnZdroje"), &m_strPoznAnZdroje);
    AddColumn(QStringLiteral("PocetOsobHome"), &m_nPocetOsobHome);
    AddColumn(QStringLiteral("PocetOsobSluzba"), &m_nPocetOsobSluzba);
    AddColumn(QStringLiteral("PocetDnuVypadek"), &m_nPocetDnuVypadek);

    AddVariable(QStringLiteral("varNazChar"), &m_varNazChar);
    AddVariable(QStringLiteral("varMnoRoz"), &m_varMnoRoz);
    AddVariable(QStringLiteral("varCenRoz"), &m_varCenRoz);
    AddVariable(QStringLiteral("varMnoRozZepo"), &m_varMnoRozZepo);
    AddVariable(QStringLiteral("varCenRozZepo"), &m_varCenRozZepo);
    AddVariable(QStringLiteral("varMnoStavPom"), &m_varMnoStavPom);
    AddVariable(QStringLiteral("varMnoStavMan"), &m_varMnoStavMan);
    AddVariable(QStringLiteral("varMnoStavPozPom"), &m_varMnoStavPozPom);
    AddVariable(QStringLiteral("varMnoStavPozMan"), &m_varMnoStavPozMan);
    AddVariable(QStringLiteral("varOpravneni"), &m_varOpravneni);
    // These texts are only declared here. ClearComputedFields and CalculateFields leave them
    // alone, so whoever fills them must also clear them.
    for (const auto& [name, member] : std::initializer_list<std::pair<const char*, QString*>>{
             {"varOsobyFull", &m_varOsobyFull},
             {"varOsobyFullPrijmeni", &m_varOsobyFullPrijmeni},
             {"varOsobyFullPrijmeniTitulyZa", &m_varOsobyFullPrijmeniTitulyZa},
             {"varOsobyAdresyFull", &m_varOsobyAdresyFull},
             {"varPracovAdresyFull", &m_varPracovAdresyFull},
             {"varOrgStruktAdresyFull", &m_varOrgStruktAdresyFull},
             {"varOrgAdresyFull", &m_varOrgAdresyFull},
             {"varOsobySpojeFull", &m_varOsobySpojeFull},
             {"varOsobySpojeFullLine", &m_varOsobySpojeFullLine},
             {"varPracovSpojeFull", &m_varPracovSpojeFull},
             {"varPracovSpojeFullLine", &m_varPracovSpojeFullLine},
             {"varOrgStruktSpojeFull", &m_varOrgStruktSpojeFull},
             {"varOrgStruktSpojeFullLine", &m_varOrgStruktSpojeFullLine},
             {"varOrgSpojeFull", &m_varOrgSpojeFull},
             {"varOrgSpojeFullLine", &m_varOrgSpojeFullLine},
             {"varOsobyFullIdeAdrSpoj", &m_varOsobyFullIdeAdrSpoj},
             {"varHodnost", &m_varHodnost},
             {"varCvo", &m_varCvo},
             {"varOrgStruktNazIde", &m_varOrgStruktNazIde},
             {"varNazOrgStruktTree", &m_varNazOrgStruktTree},
             {"varHodnPar", &m_varHodnPar},
             {"varNazSmluvniUrovne", &m_varNazSmluvniUrovne}})
        AddVariable(QString::fromLatin1(name), member);
    // Without lookups the pointers below stay unset, which is why methods such as CalculateFields
    // and InitForDelete test them before use.
    if (!attachLookups)
        return;
    m_pProstr = AddLookup(&m_nProstr, QStringLiteral("nProstr"), std::make_unique<CRsProstr>(pDatabase));
    DeclareSortIndex(kItemSortIndex);
    m_pOrg = AddLookup(&m_nOrg, QStringLiteral("nOrg"), std::make_unique<CRsOrg>(pDatabase));
    m_pOrgStrukt = AddLookup(&m_nOrgStrukt, QStringLiteral("nOrgStrukt"), std::make_unique<CRsOrgStrukt>(pDatabase));
    DeclareSortIndex(kNoItemSortIndex);
    m_pFunkce = AddLookup(&m_nFunkce, QStringLiteral("nFunkce"), std::make_unique<CRsFunkce>(pDatabase));
    m_pOsoby = AddLookup(&m_nOsoby, QStringLiteral("nOsoby"), std::make_unique<CRsOsoby>(pDatabase));
    m_pSluzby = AddLookup(&m_nSluzby, QStringLiteral("nSluzby"), std::make_unique<CRsSluzby>(pDatabase));
    m_pPracov = AddLookup(&m_nPracov, QStringLiteral("nPracov"), std::make_unique<CRsPracov>(pDatabase));
    m_pSklady = AddLookup(&m_nSkladu, QStringLiteral("nSkladu"), std::make_unique<CRsSklady>(pDatabase));
    m_pOrgZpr = AddLookup(&m_nOrgZpr, QStringLiteral("nOrgZpr"), std::make_unique<CRsOrg>(pDatabase));
    // The organisations table is joined twice, through nOrg and nOrgZpr, so the second join needs
    // a name of its own to keep their columns apart.
    m_pOrgZpr->SetSourceName(QStringLiteral("OrgZpr"));
    m_pSkupiny = AddLookup(&m_nSkupiny, QStringLiteral("nSkupiny"), std::make_unique<CRsSkupiny>(pDatabase));
    m_pSmlouvy = AddLookup(&m_nSmlouvy, QStringLiteral("nSmlouvy"), std::make_unique<CRsSmlouvy>(pDatabase));
    // With the store's building, whose organisation the vehicles overview shows as the keeper.
    m_pEvidSklady =
        AddLookup(&m_nEvidSkladu, QStringLiteral("nEvidSkladu"), std::make_unique<CRsEvidSkladyBudovy>(pDatabase));
    // Attached by class name, because the class belongs to a module whose header is not included
    // here.
    m_pEvidInventSkup = QelAddLookupOfClass(*this, &m_nEvidInventSkup, QStringLiteral("nEvidInventSkup"),
                                            QStringLiteral("CRsEvidInventSkup"));
    m_pDocPopAnZdroje =
        AddLookup(&m_nDocPopAnZdroje, QStringLiteral("nDocPopAnZdroje"), std::make_unique<CRsDoc>(pDatabase));
    m_pUcelUziti = AddLookup(&m_nUcelUziti, QStringLiteral("nUcelUziti"), std::make_unique<CRsUcelUziti>(pDatabase));
}

void CRsAnZdroje::JoinMeansAndStoreLookups()
{
    // The recordset is initialised before its lookups are touched, and each lookup is initialised
    // before it is marked as used. An unattached lookup is skipped, so the call also works on a
    // resource made without lookups.
    Initialize();
    for (CZyrRecordset* lookup : {static_cast<CZyrRecordset*>(m_pEvidSklady), static_cast<CZyrRecordset*>(m_pProstr)}) {
        if (!lookup)
            continue;
        lookup->Initialize();
        lookup->SetUsed();
    }
}

void CRsAnZdroje::Delete()
{
    // Which delete runs depends on the database of the row: the plain one asks nothing, the other
    // one uses the question and error text below.
    DeleteResourceRow(*this);
}

QString CRsAnZdroje::GetDeleteQuestion() const
{
    // The list tells the user which uses of the resource go with it. It should be kept in step
    // with the dependants declared in InitForDelete.
    return QStringLiteral("Přejete si opravdu zdroj odstranit,\n"
                          "i když to může znamenat odstranění záznamů:\n\n"
                          "- v požadavcích na zdroje v úkolech opatření\n"
                          "- v požadavcích na zdroje v úkolech řešení\n"
                          "- v položkách evidenčních dokladů\n"
                          "- v evidenčních dokladech\n"
                          "\na dalších s nimi případně souvisejících záznamů nevratným způsobem ?");
}

QString CRsAnZdroje::GetDeleteErrorText() const
{
    return QStringLiteral("Došlo k chybě při pokusu o smazání zdroje !\n\n");
}

void CRsAnZdroje::InitForDelete()
{
    CRsBase::InitForDelete();
    if (m_pDocPopAnZdroje)
        m_pDocPopAnZdroje->SetUsed();
    const QString key = QStringLiteral("nAnZdroje");
    // Parameters belong to this module and are declared by class; the tables below are declared by
    // name.
    AddDeleteDependant<CRsAnZdrojePar>(key, QStringLiteral("AnZdrojePar_nAnZdroje"));
    // The tables of the group items, positions, structure and plans belong to other modules; a
    // table not registered in this program has no rows to go.
    const auto dependant = [this](const char* table, const char* column, const char* relation,
                                  EZyrDependant how = EZyrDependant::Delete) {
        AddDeleteDependantOfTable(QString::fromLatin1(table), QString::fromLatin1(column),
                                  QString::fromLatin1(relation), how);
    };
    dependant("AnZdrojeSkupPol", "nAnZdroje", "AnZdrojeSkupPol_nAnZdroje");
    dependant("ShpZdroje", "nAnZdroje", "ShpZdroje_nAnZdroje");
    // The structure table refers to a resource twice: nAnZdroje names it as a member, nAnZdrojeVys
    // as the one above. Both relations are declared, since a row may name the resource in either
    // place.
    dependant("AnZdrojeStru", "nAnZdroje", "AnZdrojeAnZdrojeStru_nAnZdroje");
    dependant("AnZdrojeStru", "nAnZdrojeVys", "AnZdrojeAnZdrojeStru_nAnZdrojeVys", EZyrDependant::Cascade);
    // The rows declared so far are parts of the resource itself and go in either case. Those below
    // are uses of it in tasks, plans and stock documents, and are declared only when dependants
    // are to be deleted too.
    if (!IsDeleteDependants())
        return;
    dependant("AnHranyPoz", "nAnZdroje", "AnZdrojeAnHranyPoz_nAnZdroje");
    dependant("AnZdrojePrj", "nAnZdroje", "AnZdrojeAnZdrojePrj_nAnZdroje");
    dependant("AnVystUdal", "nAnZdroje", "AnZdrojeAnVystUdal_nAnZdroje");
    dependant("AnVystZdroje", "nAnZdroje", "AnZdrojeAnVystZdroje_nAnZdroje");
    dependant("EvidDoklPol", "nAnZdroje", "AnZdrojeEvidDoklPol_nAnZdroje", EZyrDependant::Cascade);
}

// Carries a resource between databases. The tables listed as shared are those it refers to, while
// its parameters are listed as rows of its own, found by nAnZdroje.
class CRsAnZdroje::CTransfer : public CRsBaseTransferOf<CRsAnZdroje>
{
public:
    explicit CTransfer(CRsAnZdroje& recordset)
        : CRsBaseTransferOf(recordset,
                            {.shared = {QStringLiteral("Org"), QStringLiteral("OrgStrukt"), QStringLiteral("Funkce"),
                                        QStringLiteral("Osoby"), QStringLiteral("Prostr"), QStringLiteral("Pracov"),
                                        QStringLiteral("Sklady"), QStringLiteral("Sluzby"), QStringLiteral("Skupiny"),
                                        QStringLiteral("Smlouvy"), QStringLiteral("EvidSklady"),
                                        QStringLiteral("EvidInventSkup"), QStringLiteral("UcelUziti")},
                             .merges = true},
                            {}, {{.rows = &RowsOf<CRsAnZdrojePar>, .column = kResourceColumn}})
    {
    }

protected:
    void FillRelatedPkInMemo(long key, CZyrMemoTables& memo) override
    {
        // The base class notes the resource's ordinary relations first; the code below adds rows
        // that refer to it from other tables.
        CRsBaseTransferOf::FillRelatedPkInMemo(key, memo);
        // The details are set up on demand, so a caller need not do it beforehand, and a second
        // call does not repeat it.
        if (!IsFullDetails())
            InitFullDetails();
        // The stock items, positions and group items belong to modules above this one.
        const auto referring = [&](const char* table) {
            FillReferringPkInMemo({.rows = RowsOfTable(QString::fromLatin1(table)), .column = kResourceColumn}, key,
                                  memo);
        };
        // The two flags are nested: skipping stock items ends the method, so the group data and
        // structure are left out as well. Skipping only the group data still takes EvidDoklPol.
        if (Record().m_bMemoSkipStockItems)
            return;
        referring("EvidDoklPol");
        if (Record().m_bMemoSkipGroupData)
            return;
        referring("AnZdrojeSkupPol");
        referring("ShpZdroje");
        // The structure rows under this resource; those that name it as a member belong to their owner.
        FillReferringPkInMemo({.rows = &RowsOf<CRsAnZdrojeStru, false>, .column = QStringLiteral("nAnZdrojeVys")}, key,
                              memo);
    }
};

std::unique_ptr<CZyrRecordsetTransfer> CRsAnZdroje::CreateTransfer()
{
    // The transfer works on this recordset by reference and must not outlive it.
    return std::make_unique<CTransfer>(*this);
}

QString CRsAnZdroje::GetBaseFilter() const
{
    const QString base = CRsBase::GetBaseFilter();
    // The pseudo-null means no restriction by kind; 0 would be a real condition.
    if (m_nKindFilter == kPseudoNullLong)
        return base;
    // The column carries the source name, because a joined table may have a KodTypu as well. With
    // filter 2 on source AnZdroje the condition is "AnZdroje.KodTypu = 2".
    const QString kind = GetSourceName() + QStringLiteral(".KodTypu = ") + QString::number(m_nKindFilter);
    return base.isEmpty() ? kind : base + QStringLiteral(" AND ") + kind;
}

void CRsAnZdroje::ClearLookupText()
{
    // Only a found row's texts stop describing what is typed; texts typed for no row are the user's.
    if (!ZyrIsSetKey(m_nAnZdroje))
        return;
    m_strIdeAnZdroje.clear();
    m_strNazAnZdroje.clear();
}

bool CRsAnZdroje::IsLogisticsNode() const
{
    const CQelParam* param = QelGetParam();
    // Without parameters the designation is -1, so the node does not count as a logistics one.
    const int designation = param ? param->GetNodeDesignation(m_nUzlu) : -1;
    return designation == 4 || designation == 5;
}

bool CRsAnZdroje::CanUpdate()
{
    // The base check comes first, so that a refused update leaves the typed item as it was.
    if (!CRsBase::CanUpdate())
        return false;
    // This check also has an effect: it has an item typed on the resource completed, with "set" on
    // a logistics node and "-" elsewhere. It is therefore more than a question and should not be
    // called just to enable a button.
    CRsProstr::CompleteTypedItem(m_pProstr, IsLogisticsNode() ? QStringLiteral("set") : QStringLiteral("-"));
    return true;
}

void CRsAnZdroje::AdjustMaxText(QString& text)
{
    // Keeps the text up to the second hyphen: "12-34-56" becomes "12-34", while "12-34" and "12"
    // stay as they are.
    const qsizetype first = text.indexOf(QLatin1Char('-'));
    const qsizetype second = first < 0 ? -1 : text.indexOf(QLatin1Char('-'), first + 1);
    if (second >= 0)
        text.truncate(second);
}

bool CRsAnZdroje::BeforeSave()
{
    if (!CRsBase::BeforeSave())
        return false;
    // Must run before the copy below, so that a newly assigned number also reaches IdeAnZdrojePoz.
    AssignIdentifier();
    const CQelParam* param = QelGetParam();
    // On a node of designation 5 the second identifier follows the first at every save, so a value
    // typed there does not last. Designation 4, though also a logistics node, keeps its own.
    if (param && param->GetNodeDesignation(m_nUzlu) == 5)
        m_strIdeAnZdrojePoz = m_strIdeAnZdroje;
    // With m_bKeepPrices set, prices and totals are saved exactly as they stand, without rounding,
    // and the computed differences are not refreshed here.
    if (!m_bKeepPrices)
        RecalculatePrices();
    return true;
}

void CRsAnZdroje::AssignIdentifier()
{
    // The filter's kind replaces whatever the row holds, so a row saved through a filtered
    // recordset stays visible in it. It has to be set before numbering, which runs per kind.
    if (m_nKindFilter != kPseudoNullLong)
        m_nKodTypu = m_nKindFilter;
    // A typed identifier is never replaced, and without a kind there is no number series to take
    // one from, so the identifier stays empty.
    if (m_strIdeAnZdroje.isEmpty() && m_nKodTypu != kPseudoNullLong) {
        // The numbering runs per node and kind: the condition stands for the base filter, and the
        // kind filter (which the base filter adds) is off for the call.
        const QScopedValueRollback noKindFilter(m_nKindFilter, kPseudoNullLong);
        // For node 7 and kind 2 the condition reads "nUzlu = 7 AND KodTypu = 2". The rollback
        // object puts the kind filter back when the block ends, also when this call throws.
        m_strIdeAnZdroje = AutoIdentifierWithin(QStringLiteral("nUzlu = ") + QString::number(m_nUzlu) +
                                                    QStringLiteral(" AND KodTypu = ") + QString::number(m_nKodTypu),
                                                QStringLiteral("IdeAnZdroje"), 3);
    }
}

void CRsAnZdroje::RecalculateTotals()
{
    QString price;
    // The precise price wins and CenJedn is only its rounded form. With 2.3456 and a quantity of
    // 100, CenJedn is 2.35 but the total is 234.56, not 235.00, because the precise price is
    // multiplied.
    if (!m_strCenJednPresn.isEmpty()) {
        m_strCenJednPresn = RoundNumberText(m_strCenJednPresn, kPreciseDecimals);
        m_strCenJedn = RoundNumberText(m_strCenJednPresn, kValueDecimals);
        price = m_strCenJednPresn;
    } else if (!m_strCenJedn.isEmpty()) {
        // Without a precise price the rounded one is also the one multiplied, so price and total
        // agree to the cent. The precise price stays empty, which RecalculatePrices relies on to
        // see that it is missing.
        m_strCenJedn = RoundNumberText(m_strCenJedn, kValueDecimals);
        price = m_strCenJedn;
    }
    // No price empties the totals; a missing quantity leaves its total empty.
    m_strCenStavCelk = MultiplyNumberText(m_strMnoStav, price, kValueDecimals);
    // The three totals share one price and differ only in quantity: in stock, on documents and in
    // the accounts.
    m_strCenDoklCelk = MultiplyNumberText(m_strMnoDokl, price, kValueDecimals);
    m_strCenUctCelk = MultiplyNumberText(m_strMnoUct, price, kValueDecimals);
}

void CRsAnZdroje::RecalculatePrices()
{
    // The own price is rounded first, because the register price may be taken from it below.
    RecalculateTotals();
    if (!m_strMnoZepo.isEmpty())
        m_strMnoZepo = RoundNumberText(m_strMnoZepo, kQuantityDecimals);
    // A register total of zero counts as missing.
    if (IsZero(m_strCenZepoCelk, kValueDecimals))
        m_strCenZepoCelk.clear();
    // A register total outranks a register unit price: the unit price is derived from it, and a
    // typed one is overwritten. Only without a total is the calculation turned round.
    if (!m_strCenZepoCelk.isEmpty()) {
        m_strCenZepoCelk = RoundNumberText(m_strCenZepoCelk, kValueDecimals);
        m_strCenJednZepo = RegisterUnitPrice();
    } else {
        // A missing or zero register price falls back to the own precise price; with 4 pieces at
        // 12.5 the register total becomes 50.00. If the own price is missing too, both stay empty.
        if (m_strCenJednZepo.isEmpty() || IsZero(m_strCenJednZepo, kPreciseDecimals))
            m_strCenJednZepo = m_strCenJednPresn;
        m_strCenZepoCelk = MultiplyNumberText(m_strMnoZepo, m_strCenJednZepo, kValueDecimals);
    }
    // Applies only when there is no precise own price. For a register total of 50 and a quantity
    // of 4 the price 12.5 is taken over, and a stock of 10 is then worth 125.00. A typed CenJedn
    // is replaced too, since RecalculateTotals derives it from the precise price.
    if (!m_strCenJednZepo.isEmpty() && m_strCenJednPresn.isEmpty()) {
        // The register price becomes the own one, and the totals follow it in the same save.
        m_strCenJednPresn = m_strCenJednZepo;
        RecalculateTotals();
    }
    // Comes last, because the differences are taken from the totals settled above.
    CalculateFields();
}

bool CRsAnZdroje::HasRegisterTotal() const
{
    // Both tests are needed, since IsZero answers false for an empty text. A total of 0.004 counts
    // as missing, just as in RecalculatePrices.
    return !m_strCenZepoCelk.isEmpty() && !IsZero(m_strCenZepoCelk, kValueDecimals);
}

QString CRsAnZdroje::RegisterUnitPrice() const
{
    // The total is rounded before the division, as in a save, so a price shown beforehand equals
    // the one that will be stored.
    return DivideNumberText(RoundNumberText(m_strCenZepoCelk, kValueDecimals), m_strMnoZepo, kPreciseDecimals);
}

void CRsAnZdroje::ClearComputedFields()
{
    // Covers the texts about character, quantities and prices; the person, address and contact
    // texts are left alone.
    for (QString* text :
         {&m_varNazChar, &m_varMnoRoz, &m_varCenRoz, &m_varMnoRozZepo, &m_varCenRozZepo, &m_varMnoStavPom,
          &m_varMnoStavMan, &m_varMnoStavPozPom, &m_varMnoStavPozMan, &m_varOpravneni})
        text->clear();
}

void CRsAnZdroje::CalculateFields()
{
    ClearComputedFields();
    // The type stays 0 for a resource that is no means, or whose means lookup is not attached. The
    // two factors then stay empty, and so do the converted quantities.
    long type = 0;
    QString auxiliary;
    QString handling;
    if (IsProstr() && m_pProstr) {
        type = m_pProstr->m_nTypuProstr;
        auxiliary = m_pProstr->m_strKoefMJPom;
        handling = m_pProstr->m_strKoefMJMan;
    }
    // A means without a type has the pseudo-null here and gets no character text, unlike the 0 of
    // a resource that is no means.
    if (type != kPseudoNullLong) {
        // The cast gives null for a missing database or one of another class; the resource then
        // counts as a need.
        const auto* database = dynamic_cast<const CQelDbBase*>(GetDatabase());
        m_varNazChar =
            !database || database->IsNeedKind(type) ? QStringLiteral("Kapacitní") : QStringLiteral("Spotřební");
    }
    // Differences are stock minus accounts, so a shortage is negative: 10 in stock against 12 in
    // the accounts gives -2.
    m_varMnoRoz = SubtractNumberText(m_strMnoStav, m_strMnoUct, kQuantityDecimals);
    m_varCenRoz = SubtractNumberText(m_strCenStavCelk, m_strCenUctCelk, kValueDecimals);
    // Here the register is compared with the accounts, not with the stock.
    m_varMnoRozZepo = SubtractNumberText(m_strMnoZepo, m_strMnoUct, kQuantityDecimals);
    m_varCenRozZepo = SubtractNumberText(m_strCenZepoCelk, m_strCenUctCelk, kValueDecimals);
    // Converts the stock to the auxiliary and handling units by the item's factors: 10 pieces with
    // a factor of 2.5 give 25.
    m_varMnoStavPom = MultiplyNumberText(m_strMnoStav, auxiliary, kQuantityDecimals);
    m_varMnoStavMan = MultiplyNumberText(m_strMnoStav, handling, kQuantityDecimals);
    m_varMnoStavPozPom = MultiplyNumberText(m_strMnoStavPoz, auxiliary, kQuantityDecimals);
    m_varMnoStavPozMan = MultiplyNumberText(m_strMnoStavPoz, handling, kQuantityDecimals);
}

void CRsAnZdroje::DefineUniqueKey()
{
    // A new row may not have its kind yet, although AssignIdentifier will set it from the filter
    // on saving. Using the filter's kind here makes the check look among the rows the new one will
    // join.
    long* kind = m_nKodTypu == kPseudoNullLong && m_nKindFilter != kPseudoNullLong ? &m_nKindFilter : &m_nKodTypu;
    const auto nodeAndKind = [this, kind](CZyrUniqFilter& unique) {
        // Node and kind go into both filters, so the same identifier or name may occur again in
        // another node or for another kind.
        unique.AddKey(&m_nUzlu, QStringLiteral("nUzlu"), true);
        unique.AddLong(kind, QStringLiteral("KodTypu"), true);
    };
    CZyrUniqFilter identifier(this);
    nodeAndKind(identifier);
    identifier.AddText(&m_strIdeAnZdroje, QStringLiteral("IdeAnZdroje"));
    AddUniqueFilter(identifier);
    // The identifier always has to be unique, the name only when m_bNameNotUnique is off and the
    // keys are not just being collected.
    if (m_bNameNotUnique || IsCollectingUnique())
        return;
    // A separate filter, so an equal name is a clash even when the identifiers differ.
    CZyrUniqFilter name(this);
    nodeAndKind(name);
    name.AddText(&m_strNazAnZdroje, QStringLiteral("NazAnZdroje"));
    AddUniqueFilter(name);
}
