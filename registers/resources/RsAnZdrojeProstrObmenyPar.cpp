/*
 * Reads means resources together with their exchange parameter texts and, in the derived class,
 * adds up what the stock document items of each resource moved in a period. For a row the base
 * class works first, then m_exchange is read by the resource key, and SkipRow judges the row by
 * those texts. The derived class turns the skipping off, filters a second recordset to the row's
 * resource and adds its items into text sums. The period and the reason switch have to be set
 * before rows are read.
 */
#include "registers/resources/RsAnZdrojeProstrObmenyPar.h"

#include "framework/util/NumberText.h"
#include "registers/resources/ClassifyReasonForMovements.h"

namespace {

constexpr long kRowset = 10;
constexpr int kQuantityDecimals = 5;
constexpr int kValueDecimals = 2;
constexpr int kPreciseDecimals = 9;
const QString kNoSum = QStringLiteral("0.0");

// KodEvidDokl of receipts, issues and transfers; Znam of the incoming side.
constexpr long kReceipt = 0;
constexpr long kIssue = 1;
constexpr long kTransfer = 3;
constexpr long kIncoming = 1;

// An unknown value arrives here as an empty text and leaves the sum as it was.
void Add(QString& sum, const QString& amount)
{
    if (!amount.isEmpty())
        sum = AddNumberText(sum, amount, kQuantityDecimals);
}

void Subtract(QString& sum, const QString& amount)
{
    if (!amount.isEmpty())
        sum = SubtractNumberText(sum, amount, kQuantityDecimals);
}

} // namespace

CRsAnZdrojeProstrObmenyPar::CRsAnZdrojeProstrObmenyPar(CZyrDatabase* pDatabase)
    : CZyrDynCreate(pDatabase), m_exchange(GetDatabase())
{
    m_exchange.AddVariables(*this);
}

CRsAnZdrojeProstrObmenyPar::~CRsAnZdrojeProstrObmenyPar() = default;

bool CRsAnZdrojeProstrObmenyPar::SkipRow()
{
    // The end of the data must not count as a row to skip, as no exchange texts are read there.
    return m_bExchangeOnly && !IsEOF() && HasNoExchangeTexts();
}

void CRsAnZdrojeProstrObmenyPar::OnBeforeOpen()
{
    CRsAnZdrojeProstr::OnBeforeOpen();
    m_exchange.Clear();
}

void CRsAnZdrojeProstrObmenyPar::OnRowChanged()
{
    CRsAnZdrojeProstr::OnRowChanged();
    if (IsEOF())
        return;
    // Column 0 is taken as the resource key, the same value by which the derived class filters
    // nAnZdroje, so the key has to stay first in the select.
    m_exchange.Read(TextToLong(GetFieldText(0, true, true)));
}

CRsAnZdrojeProstrObmenyParPohyby::CRsAnZdrojeProstrObmenyParPohyby(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    m_bExchangeOnly = false;
    // Pairs each quantity with its value, so that one loop registers the quantity with 5 decimals
    // and the value as money.
    const struct
    {
        const char* quantity;
        QString* quantityMember;
        const char* value;
        QString* valueMember;
    } sums[] = {
        {"varPOH_PrijemMno", &m_varPOH_PrijemMno, "varPOH_PrijemCena", &m_varPOH_PrijemCena},
        {"varPOH_PrijemMnoNevn", &m_varPOH_PrijemMnoNevn, "varPOH_PrijemCenaNevn", &m_varPOH_PrijemCenaNevn},
        {"varPOH_VydejMno", &m_varPOH_VydejMno, "varPOH_VydejCena", &m_varPOH_VydejCena},
        {"varPOH_VydejMnoNevn", &m_varPOH_VydejMnoNevn, "varPOH_VydejCenaNevn", &m_varPOH_VydejCenaNevn},
        {"varPOH_PrevodMno", &m_varPOH_PrevodMno, "varPOH_PrevodCena", &m_varPOH_PrevodCena},
        {"varPOH_PrevodMnoNa", &m_varPOH_PrevodMnoNa, "varPOH_PrevodCenaNa", &m_varPOH_PrevodCenaNa},
        {"varPOH_PrevodMnoZ", &m_varPOH_PrevodMnoZ, "varPOH_PrevodCenaZ", &m_varPOH_PrevodCenaZ},
        {"varPOH_PrevodMnoNaNevn", &m_varPOH_PrevodMnoNaNevn, "varPOH_PrevodCenaNaNevn", &m_varPOH_PrevodCenaNaNevn},
        {"varPOH_PrevodMnoZNevn", &m_varPOH_PrevodMnoZNevn, "varPOH_PrevodCenaZNevn", &m_varPOH_PrevodCenaZNevn},
    };
    for (const auto& sum : sums) {
        AddVariableEx(QString::fromLatin1(sum.quantity), sum.quantityMember, kQuantityDecimals);
        AddMoneyVariable(QString::fromLatin1(sum.value), sum.valueMember);
    }
    CZyrDatabase* database = GetDatabase();
    const CZyrRecordsetClass* items = database ? database->FindRecordsetClass(QStringLiteral("EvidDoklPol")) : nullptr;
    // Without the stock table m_pItems stays null and OnRowChanged leaves the sums at 0.0.
    if (!items)
        return;
    m_pItems = items->CreateObject(database);
    m_pItems->Initialize();
    // The document is marked as used before the unused lookups are removed; the date filter and
    // the EvidDokl columns depend on its join.
    if (CZyrRecordset* document = m_pItems->FindLookup(QStringLiteral("nEvidDokl")))
        document->SetUsed();
    m_pItems->RemoveUnusedLookups();
    // OnRowChanged reads an item by these five names, so a column needed there has to be added
    // here too.
    m_pItems->SetMultiFetch(kRowset, QStringLiteral("EvidDoklPol.Mno, EvidDoklPol.Znam, EvidDokl.KodEvidDokl, "
                                                    "EvidDokl.KodDuvodu, EvidDokl.JeStavAkt"));
}

CRsAnZdrojeProstrObmenyParPohyby::~CRsAnZdrojeProstrObmenyParPohyby() = default;

// Lists the same 18 members as the table in the constructor. A sum left out here would not be
// reset and would carry over from one resource to the next.
std::vector<QString*> CRsAnZdrojeProstrObmenyParPohyby::Sums()
{
    return {&m_varPOH_PrijemMno,      &m_varPOH_PrijemCena,     &m_varPOH_PrijemMnoNevn,   &m_varPOH_PrijemCenaNevn,
            &m_varPOH_VydejMno,       &m_varPOH_VydejCena,      &m_varPOH_VydejMnoNevn,    &m_varPOH_VydejCenaNevn,
            &m_varPOH_PrevodMno,      &m_varPOH_PrevodCena,     &m_varPOH_PrevodMnoNa,     &m_varPOH_PrevodCenaNa,
            &m_varPOH_PrevodMnoZ,     &m_varPOH_PrevodCenaZ,    &m_varPOH_PrevodMnoNaNevn, &m_varPOH_PrevodCenaNaNevn,
            &m_varPOH_PrevodMnoZNevn, &m_varPOH_PrevodCenaZNevn};
}

void CRsAnZdrojeProstrObmenyParPohyby::OnBeforeOpen()
{
    CRsAnZdrojeProstrObmenyPar::OnBeforeOpen();
    // OnRowChanged only adds and subtracts, so the sums have to be back at zero before a
    // resource's items are counted.
    for (QString* sum : Sums())
        *sum = kNoSum;
}

void CRsAnZdrojeProstrObmenyParPohyby::OnRowChanged()
{
    CRsAnZdrojeProstrObmenyPar::OnRowChanged();
    if (IsEOF() || !m_pItems)
        return;
    QString filter = QStringLiteral("nAnZdroje = ") + QString::number(TextToLong(GetFieldText(0, true, true)));
    if (!m_PeriodFrom.IsNullDate())
        filter += QStringLiteral(" AND DatEvidDokl >= ") + m_PeriodFrom.GetSqlDate();
    if (!m_PeriodTo.IsNullDate())
        filter += QStringLiteral(" AND DatEvidDokl <= ") + m_PeriodTo.GetSqlDate();
    m_pItems->SetFilter(filter);
    // The price comes from the resource's row, not from the item, so one unit price values all its
    // movements in the period.
    const QString price = GetFieldTextByName(QStringLiteral("CenJednPresn"), true);
    m_pItems->OpenOrThrow();
    for (; !m_pItems->IsEOF(); m_pItems->MoveNextRow()) {
        const auto text = [this](const char* name, bool raw = false) {
            return m_pItems->GetFieldTextByName(QString::fromLatin1(name), raw);
        };
        const QString quantity = text("EvidDoklPol.Mno", true);
        const QString direction = text("EvidDoklPol.Znam");
        const QString kind = text("EvidDokl.KodEvidDokl");
        const QString reason = text("EvidDokl.KodDuvodu");
        // A movement without the precise price still moves its quantity; only its value is unknown.
        if (text("EvidDokl.JeStavAkt", true) != QStringLiteral("A") || quantity.isEmpty() || direction.isEmpty() ||
            kind.isEmpty())
            continue;
        // The quantity is rounded before it is multiplied, so the value belongs to the quantity
        // that is summed. For example, 2.123456 becomes 2.12346, and at a price of 10.5 the value
        // is 22.30.
        const QString q = RoundNumberText(quantity, kQuantityDecimals);
        const QString v = price.isEmpty()
                              ? QString()
                              : MultiplyNumberText(RoundNumberText(price, kPreciseDecimals), q, kValueDecimals);
        // A document without a reason code is never excluded, and with m_bExcludeReasons off the
        // Nevn sums equal the full ones.
        const bool excluded = m_bExcludeReasons && !reason.isEmpty() && ClassifyReasonForMovements(TextToLong(reason));
        const auto count = [&](QString& mno, QString& cena, QString& mnoNevn, QString& cenaNevn) {
            Add(mno, q);
            Add(cena, v);
            if (!excluded) {
                Add(mnoNevn, q);
                Add(cenaNevn, v);
            }
        };
        switch (TextToLong(kind)) {
        case kReceipt:
            count(m_varPOH_PrijemMno, m_varPOH_PrijemCena, m_varPOH_PrijemMnoNevn, m_varPOH_PrijemCenaNevn);
            break;
        case kIssue:
            count(m_varPOH_VydejMno, m_varPOH_VydejCena, m_varPOH_VydejMnoNevn, m_varPOH_VydejCenaNevn);
            break;
        case kTransfer:
            // Transfers keep a net sum beside the two one-way sums: 5 in and 2 out give PrevodMno
            // 3, PrevodMnoNa 5 and PrevodMnoZ 2. The net sum has no Nevn counterpart, so excluded
            // reasons still count in it. A direction other than 1 or 0 adds nothing.
            if (TextToLong(direction) == kIncoming) {
                Add(m_varPOH_PrevodMno, q);
                Add(m_varPOH_PrevodCena, v);
                count(m_varPOH_PrevodMnoNa, m_varPOH_PrevodCenaNa, m_varPOH_PrevodMnoNaNevn, m_varPOH_PrevodCenaNaNevn);
            } else if (TextToLong(direction) == 0) {
                Subtract(m_varPOH_PrevodMno, q);
                Subtract(m_varPOH_PrevodCena, v);
                count(m_varPOH_PrevodMnoZ, m_varPOH_PrevodCenaZ, m_varPOH_PrevodMnoZNevn, m_varPOH_PrevodCenaZNevn);
            }
            break;
        default:
            break;
        }
    }
    m_pItems->Close();
}
