#include "stock/operations/TrEvidDoklZpr.h"

#include "codelists/RsMJ.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrParamGlobal.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/util/NumberText.h"
#include "framework/util/TextHelpers.h"
#include "framework/util/ZyrNumber.h"
#include "product/core/QelParam.h"
#include "registers/contracts/RsSmlouvy.h"
#include "registers/contracts/RsSmlouvyProstr.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/RsOrgStrukt.h"
#include "registers/resources/RsAnZdroje.h"
#include "registers/resources/RsProstr.h"
#include "registers/sites/RsSklady.h"
#include "stock/documents/RsEvidDokl.h"
#include "stock/operations/RsEvidDoklPol.h"
#include "stock/operations/RsEvidDoklPolVaz.h"

#include <algorithm>
#include <initializer_list>

namespace {

using D = CRsEvidDokl;

// String resources 3005 and 3006.
const QString kTextUnposted = QStringLiteral("Doklad byl odstraněn ze stavu !");
const QString kTextPosted = QStringLiteral("Doklad byl zpracován na stav !");
const QString kTextNoItems = QStringLiteral("Pro doklad nebyly nalezeny položky!");
const QString kTextDamaged =
    QStringLiteral("Doklad je poškozen. Existují položky dokladu, které nemohly změnit stav !");

// +1 adds the items to their accounting items, -1 takes them away (a transfer's source; its target
// the opposite way), 0 moves nothing. A kind without a direction is refused before anything changes.
int Direction(long kind, bool posted)
{
    int sign = 0;
    switch (kind) {
    case D::kReceipt:
    case D::kRequest:
    case D::kReceiptOrder:
    case D::kReceiptIntoStore:
    case D::kDispatchOrder:
        sign = 1;
        break;
    case D::kIssue:
    case D::kTransfer:
    case D::kDispatchFromStore:
        sign = -1;
        break;
    case D::kEntryPermit:
        return 0;
    default:
        ZyrThrowDbError(QStringLiteral("Doklad tohoto druhu nelze zpracovat na stav !"));
    }
    return posted ? -sign : sign;
}

QString OrZero(const QString& text)
{
    return text.isEmpty() ? QStringLiteral("0") : text;
}

int MostDecimals(std::initializer_list<QString> texts)
{
    int decimals = 0;
    for (const QString& text : texts)
        decimals = std::max(decimals, CountDecimals(text));
    return decimals;
}

// The quantity moved by the item's: a result keeps the significant decimals of both, so that
// taking the item off again gives the old value back.
QString Moved(const QString& old, const QString& quantity, int sign)
{
    const QString from = OrZero(old);
    const QString by = OrZero(quantity);
    const int decimals = MostDecimals({from, by});
    return sign > 0 ? AddNumberText(from, by, decimals) : SubtractNumberText(from, by, decimals);
}

// The three stock quantities moved, and the prices written back as they stand: posting computes
// no value, it leaves the totals to the accounting.
void MoveStock(CRsAnZdroje& resource, const QString& quantity, int sign)
{
    for (QString* column : {&resource.m_strMnoStav, &resource.m_strMnoDokl, &resource.m_strMnoUct})
        *column = Moved(*column, quantity, sign);
    const QString zero = QStringLiteral("0.00");
    if (resource.m_strCenJedn.isEmpty())
        resource.m_strCenJedn = zero;
    if (resource.m_strCenJednPresn.isEmpty())
        resource.m_strCenJednPresn = resource.m_strCenJedn;
    for (QString* total : {&resource.m_strCenUctCelk, &resource.m_strCenDoklCelk}) {
        if (total->isEmpty())
            *total = zero;
    }
    resource.m_strCenZepoCelk.clear();
}

// The reserve state of the logistics orders: what was ordered in less what was ordered out.
void SetOrderedState(CRsAnZdroje& resource, const QString& quantity)
{
    const QString in = OrZero(resource.m_strMnoDod);
    const QString out = OrZero(resource.m_strMnoDodPoz);
    resource.m_strMnoStavPoz = SubtractNumberText(in, out, MostDecimals({in, out, quantity}));
}

bool IsNegative(const CRsAnZdroje& resource)
{
    return resource.m_strMnoUct.size() > 1 && resource.m_strMnoUct.startsWith(QLatin1Char('-'));
}

QString OwnNodeTerm()
{
    CZyrParamGlobal* param = ZyrAppParamGlobal();
    return SqlKeyTerm(QStringLiteral("nUzlu"), QLatin1StringView(" = "), param ? param->GetOwnNode() : 0);
}

// A request gives an accounting item without an owner the organisation and unit that the
// document names, when the own node has them. False when a lookup does not open.
bool FillOwner(CZyrDatabase* database, const CRsEvidDokl& document, CRsAnZdroje& resource)
{
    if (resource.m_nOrg != kPseudoNullLong || document.m_strNazOrg1.isEmpty())
        return true;
    CRsOrg organisations(database);
    organisations.Initialize();
    organisations.SetFilter(QLatin1Char('(') + OwnNodeTerm() + QStringLiteral(" AND NazOrg = ") +
                            SqlTextLiteral(document.m_strNazOrg1) + QLatin1Char(')'));
    if (!organisations.Open())
        return false;
    if (organisations.IsEOF())
        return true;
    resource.m_nOrg = organisations.m_nOrg;
    if (resource.m_nOrgStrukt != kPseudoNullLong || document.m_strNazOrgStrukt1.isEmpty())
        return true;
    CRsOrgStrukt units(database);
    units.Initialize();
    units.SetFilter(QLatin1Char('(') + OwnNodeTerm() + QStringLiteral(" AND ") +
                    SqlKeyTerm(QStringLiteral("nOrg"), QLatin1StringView(" = "), resource.m_nOrg) +
                    QStringLiteral(" AND NazOrgStrukt = ") + SqlTextLiteral(document.m_strNazOrgStrukt1) +
                    QLatin1Char(')'));
    if (!units.Open())
        return false;
    if (!units.IsEOF())
        resource.m_nOrgStrukt = units.m_nOrgStrukt;
    return true;
}

// A receipt into a store or a dispatch from it moves the item's area between the accounting item
// and its warehouse's free area.
void MoveArea(CRsAnZdroje& resource, CRsSklady* warehouse, long itemArea, const QString& identifier, int sign)
{
    if (itemArea == kPseudoNullLong)
        ZyrThrowDbError(QStringLiteral("Pro zdroj prostředku '") + identifier +
                        QStringLiteral("' nebyla zadána velikost plochy skladu!"));
    const auto orZero = [](long value) { return value == kPseudoNullLong ? 0 : value; };
    resource.m_nPlocha = orZero(resource.m_nPlocha) + sign * itemArea;
    if (warehouse && !warehouse->IsEOF()) {
        warehouse->Edit();
        warehouse->m_nPlochaVolna = orZero(warehouse->m_nPlochaVolna) - sign * itemArea;
    }
}

// The text of a price as the contract check compares and shows it: at the scale of its column,
// a text column at the decimals it was typed with, without trailing zeros.
QString PriceText(const QString& price, int scale)
{
    CZyrNumber number(std::max(scale, CountDecimals(price)));
    number.SetText(price);
    return number.Format(true);
}

} // namespace

CTrEvidDoklZpr::CTrEvidDoklZpr(long nEvidDokl, QObject* parent) : CZyrTransaction(parent), m_nEvidDokl(nEvidDokl) {}

bool CTrEvidDoklZpr::Exec()
{
    CZyrDatabase* database = GetDatabase();
    CRsEvidDokl document(database);
    document.Initialize();
    document.SetKeyFilter(m_nEvidDokl);
    if (!document.Open())
        return false;
    if (document.IsEOF())
        ZyrThrowDbError(QStringLiteral("Doklad nebyl nalezen !"));
    const bool posted = document.m_strJeStavAkt == QLatin1String("A");
    const long kind = document.m_nKodEvidDokl;
    const int sign = Direction(kind, posted);
    const bool transfer = kind == D::kTransfer;
    const bool store = kind == D::kReceiptIntoStore || kind == D::kDispatchFromStore;
    const bool stock = kind == D::kReceipt || kind == D::kIssue || transfer;

    CRsEvidDoklPol items(database);
    items.Initialize();
    items.m_pAnZdroje->SetUsed();
    items.m_pAnZdroje->SetLookupPolicy(EZyrLookupPolicy::FindOrInsertAndUpdate);
    items.m_pAnZdroje->KeepPricesOnSave();
    CRsEvidDoklPol* target = nullptr;
    CRsEvidDoklPolVaz* link = nullptr;
    if (transfer) {
        link = items.AddDetailEx(QStringLiteral("nEvidDoklPol"), QStringLiteral("nEvidDoklPolOd"),
                                 CRsEvidDoklPol::kLinkDetail, std::make_unique<CRsEvidDoklPolVaz>(database));
        link->Initialize();
        target = link->m_pEvidDoklPolDo;
        target->SetUsed();
        target->SetLookupPolicy(EZyrLookupPolicy::FindOrInsertAndUpdate);
        target->m_pAnZdroje->SetUsed();
        target->m_pAnZdroje->SetLookupPolicy(EZyrLookupPolicy::FindOrInsertAndUpdate);
        target->m_pAnZdroje->KeepPricesOnSave();
    }
    CRsSmlouvyProstr contractMeans(database);
    contractMeans.Initialize();
    contractMeans.m_pSmlouvy->SetUsed();
    CRsAnZdroje resources(database);
    resources.Initialize();
    resources.m_pProstr->SetUsed();
    resources.m_pProstr->m_pMJ->SetUsed();

    QString filter = SqlKeyTerm(QStringLiteral("nEvidDokl"), QLatin1StringView(" = "), m_nEvidDokl);
    if (transfer)
        filter += QStringLiteral(" AND EvidDoklPol.Znam = 0");
    items.SetFilter(filter);
    if (!items.Open())
        return false;

    int processed = 0;
    QStringList negative;
    bool damaged = false;
    for (; sign != 0 && !items.IsEOF(); items.MoveNextRow()) {
        CRsAnZdroje& resource = *items.m_pAnZdroje;
        CRsAnZdroje* targetResource = target ? target->m_pAnZdroje.get() : nullptr;
        // An item that names no accounting item, or a transfer's whose incoming side names none,
        // cannot move a state: it is left out and the others go on.
        if (items.m_nAnZdroje == kPseudoNullLong ||
            (transfer && (link->IsEOF() || target->m_nAnZdroje == kPseudoNullLong))) {
            damaged = true;
            continue;
        }
        const QString identifier = resource.m_strIdeAnZdroje;
        std::unique_ptr<CRsSklady> warehouse;
        if (store) {
            warehouse = std::make_unique<CRsSklady>(database);
            warehouse->Initialize();
            warehouse->SetKeyFilter(resource.m_nSkladu);
            if (!warehouse->Open())
                return false;
            if (!posted && (warehouse->IsEOF() || warehouse->m_strNazSkladu.isEmpty()))
                ZyrThrowDbError(QStringLiteral("Zdroj prostředku '") + identifier +
                                QStringLiteral("' nemá přiřazen sklad!\nPřiřaďte sklad volbou 'O zdroji více'."));
        }
        if ((kind == D::kReceipt || kind == D::kIssue) && document.m_strJeStavAkt == QLatin1String("N"))
            CheckContract(document.m_nSmlouvy, resource.m_nSmlouvy, items.m_nAnZdroje, kind, identifier, contractMeans,
                          resources, items.m_strCenJednProd);

        items.Edit();
        ++processed;
        const QString& quantity = items.m_strMno;
        switch (kind) {
        case D::kRequest:
            resource.m_strMnoDodSml = Moved(resource.m_strMnoDodSml, quantity, sign);
            if (sign > 0 && !FillOwner(database, document, resource))
                return false;
            break;
        case D::kReceiptOrder:
            resource.m_strMnoDod = Moved(resource.m_strMnoDod, quantity, sign);
            SetOrderedState(resource, quantity);
            break;
        case D::kDispatchOrder:
            resource.m_strMnoDodPoz = Moved(resource.m_strMnoDodPoz, quantity, sign);
            SetOrderedState(resource, quantity);
            break;
        case D::kReceiptIntoStore:
        case D::kDispatchFromStore:
            MoveArea(resource, warehouse.get(), items.m_nPlocha, identifier, sign);
            for (QString* column : {&resource.m_strMnoStav, &resource.m_strMnoDokl, &resource.m_strMnoUct})
                *column = Moved(*column, quantity, sign);
            break;
        default:
            MoveStock(resource, quantity, sign);
            if (targetResource)
                MoveStock(*targetResource, quantity, -sign);
            break;
        }
        if (!stock) {
            for (QString* column : {&resource.m_strMnoStav, &resource.m_strMnoStavPoz}) {
                if (column->isEmpty())
                    *column = QStringLiteral("0");
            }
            if (resource.m_nPlocha == kPseudoNullLong)
                resource.m_nPlocha = 0;
        }
        for (const CRsAnZdroje* moved : {&resource, targetResource}) {
            if (moved && IsNegative(*moved))
                negative << moved->m_strIdeAnZdroje;
        }
        if (!items.Update())
            ZyrThrowDbError(QStringLiteral("Položku dokladu na zdroji '") + identifier +
                            QStringLiteral("' se nepodařilo uložit !"));
        if (warehouse && warehouse->IsEditing() && !warehouse->Update())
            ZyrThrowDbError(QStringLiteral("Sklad zdroje '") + identifier + QStringLiteral("' se nepodařilo uložit !"));
    }
    items.Close();

    document.Edit();
    document.m_strJeStavAkt = posted ? QStringLiteral("N") : QStringLiteral("A");
    if (!document.Update())
        ZyrThrowDbError(QStringLiteral("Doklad se nepodařilo uložit !"));
    document.Close();

    QString result = processed > 0 || kind == D::kRequest || kind == D::kEntryPermit
                         ? (posted ? kTextUnposted : kTextPosted)
                         : kTextNoItems;
    if (!negative.isEmpty())
        result += QStringLiteral("\n\nByly vytvořeny účetní položky se záporným stavem!\n\n Jde o tyto ident. zdr. "
                                 "věcných prostředků:\n") +
                  negative.join(QStringLiteral(", ")) +
                  QStringLiteral("\n\nTento stav může být pouze dočasný. Proveďte neodkladnou nápravu!");
    if (damaged)
        result += QStringLiteral("\n\n") + kTextDamaged;
    SetResultText(result);
    return true;
}

void CTrEvidDoklZpr::CheckContract(long documentContract, long resourceContract, long resourceKey, long kind,
                                   const QString& identifier, CRsSmlouvyProstr& contractMeans, CRsAnZdroje& resources,
                                   const QString& sellingPrice)
{
    const CQelParam* param = QelGetParam();
    const int designation = param ? param->GetNodeDesignation() : 0;
    const bool qmt = designation == 2 || designation == 3;
    long contract = documentContract;
    if (contract == kPseudoNullLong) {
        contract = resourceContract;
        if (contract == kPseudoNullLong)
            return;
    } else if (resourceContract != kPseudoNullLong && resourceContract != documentContract && !qmt) {
        ZyrThrowDbError(QStringLiteral("Na položce dokladu na zdroji '") + identifier +
                        QStringLiteral("' je jiné číslo smlouvy než číslo smlouvy uvedené na hlavičce dokladu!"));
    }
    const QString contractTerm = SqlKeyTerm(QStringLiteral("nSmlouvy"), QLatin1StringView(" = "), contract);

    contractMeans.SetFilter(contractTerm);
    if (!contractMeans.Open())
        return;
    if (contractMeans.IsEOF()) {
        contractMeans.Close();
        return;
    }
    const QString contractName = contractMeans.m_pSmlouvy->m_strIdeSmlouvy;
    contractMeans.Close();

    resources.SetKeyFilter(resourceKey);
    if (!resources.Open())
        return;
    if (resources.IsEOF())
        ZyrThrowDbError(QStringLiteral("Pro kontrolu smluv se nepodařilo najít zdroj '") + identifier +
                        QStringLiteral("'!"));
    const CRsProstr& means = *resources.m_pProstr;
    const QString name = means.m_strNazProstr;
    if (name.isEmpty())
        ZyrThrowDbError(QStringLiteral("Pro kontrolu smluv se nepodařilo název prostředku pro zdroj '") + identifier +
                        QStringLiteral("'!"));

    contractMeans.SetFilter(QLatin1Char('(') + contractTerm + QStringLiteral(" AND NazProstrSml = ") +
                            SqlTextLiteral(name) + QLatin1Char(')'));
    if (!contractMeans.Open()) {
        resources.Close();
        return;
    }
    const QString inContract = QStringLiteral("Ve smlouvě '") + contractName + QStringLiteral("' má prostředek '") +
                               name + QStringLiteral("' ");
    const QString butResource = QStringLiteral("', ale zdroj '") + identifier + QStringLiteral("' má ");
    if (contractMeans.IsEOF())
        ZyrThrowDbError(QStringLiteral("Ve smlouvě '") + contractName + QStringLiteral("' nebyl nalezen prostředek '") +
                        name + QStringLiteral("' pro zdroj '") + identifier + QStringLiteral("'!"));
    const QString unit = means.m_pMJ ? means.m_pMJ->m_strIdeMJ : QString();
    if (!contractMeans.m_strIdeMJSml.isEmpty() && contractMeans.m_strIdeMJSml != unit)
        ZyrThrowDbError(inContract + QStringLiteral("měrnou jednotku '") + ZyrQuotedValue(contractMeans.m_strIdeMJSml) +
                        butResource + QStringLiteral("měrnou jednotku '") + unit + QStringLiteral("'!"));
    if (contractMeans.m_nCenIndexSml != kPseudoNullLong && kind == D::kReceipt &&
        contractMeans.m_nCenIndexSml != resources.m_nCenIndex)
        ZyrThrowDbError(inContract + QStringLiteral("cenový index '") + QString::number(contractMeans.m_nCenIndexSml) +
                        butResource + QStringLiteral("cenový index '") + QString::number(resources.m_nCenIndex) +
                        QStringLiteral("'!"));
    if (!contractMeans.m_strCenJednNakSml.isEmpty() && kind == D::kReceipt) {
        const QString contractPrice = PriceText(contractMeans.m_strCenJednNakSml,
                                                contractMeans.GetFieldScaleByName(QStringLiteral("CenJednNakSml")));
        const QString stockPrice =
            PriceText(resources.m_strCenJedn, resources.GetFieldScaleByName(QStringLiteral("CenJedn")));
        if (contractPrice != stockPrice)
            ZyrThrowDbError(inContract + QStringLiteral("nákupní smluvní cenu '") + contractPrice + butResource +
                            QStringLiteral("skladovou cenu '") + stockPrice + QStringLiteral("'!"));
    }
    if (!contractMeans.m_strCenJednProdSml.isEmpty() && !sellingPrice.isEmpty() && kind == D::kIssue && qmt) {
        const int scale = contractMeans.GetFieldScaleByName(QStringLiteral("CenJednProdSml"));
        const QString contractPrice = PriceText(contractMeans.m_strCenJednProdSml, scale);
        const QString itemPrice = PriceText(sellingPrice, scale);
        if (contractPrice != itemPrice)
            ZyrThrowDbError(inContract + QStringLiteral("prodejní smluvní cenu '") + contractPrice + butResource +
                            QStringLiteral("prodejní cenu '") + itemPrice + QStringLiteral("'!"));
    }
    contractMeans.Close();
    resources.Close();
}
