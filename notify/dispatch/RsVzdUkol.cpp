/*
 * Maps table VzdUkol, the remote tasks, with sent and received tasks told apart by a kind fixed at
 * construction. That kind narrows the base filter, is stamped on rows before the unique key is
 * checked and separates the numbering of identifiers. The display texts all pass through SetTexts,
 * which is fed either from the members and the event lookup or from the columns a list row
 * fetched.
 */
#include "notify/dispatch/RsVzdUkol.h"

#include "framework/platform/values/PseudoNull.h"
#include "framework/util/TextHelpers.h"
#include "measures/RsAnPrj.h"
#include "measures/RsUdal.h"
#include "notify/NodeKeys.h"
#include "notify/dispatch/KodReseni.h"
#include "product/core/KodEnums.h"
#include "registers/resources/RsAnHranyPoz.h"

#include <QScopedValueRollback>

CRsVzdUkol::CRsVzdUkol(CZyrDatabase* pDatabase) : CRsVzdUkol(pDatabase, kPseudoNullLong) {}

// The pseudo-null kind gives a recordset over both kinds of task. Both lookups are attached in
// either case.
CRsVzdUkol::CRsVzdUkol(CZyrDatabase* pDatabase, long kind) : CZyrDynCreate(pDatabase), m_nKind(kind)
{
    SetDefaultSQL(QStringLiteral("VzdUkol"));
    AddKeyColumn(QStringLiteral("nVzdUkol"), &m_nVzdUkol);
    AddGuidColumn(QStringLiteral("gVzdUkol"), &m_gVzdUkol);
    AddColumn(QStringLiteral("nAnHranyPoz"), &m_nAnHranyPoz);
    AddColumn(QStringLiteral("gAnZdrojeMob"), &m_gAnZdrojeMob);
    AddColumn(QStringLiteral("IdeVzdUkol"), &m_strIdeVzdUkol);
    AddColumn(QStringLiteral("IdeZaslUkol"), &m_strIdeZaslUkol);
    AddColumn(QStringLiteral("KodVzdUkol"), &m_nKodVzdUkol);
    AddColumn(QStringLiteral("KodZasl"), &m_nKodZasl);
    AddColumn(QStringLiteral("KodStavu"), &m_nKodStavu);
    AddColumn(QStringLiteral("KodMobSpoje"), &m_strKodMobSpoje);
    AddColumn(QStringLiteral("KodMobEmail"), &m_strKodMobEmail);
    AddColumn(QStringLiteral("DatZasl"), &m_dtDatZasl);
    AddColumn(QStringLiteral("DatObdrz"), &m_dtDatObdrz);
    AddColumn(QStringLiteral("DatAktual"), &m_dtDatAktual);
    AddColumn(QStringLiteral("DatZac"), &m_dtDatZac);
    AddColumn(QStringLiteral("CasAkt"), &m_nCasAkt);
    AddColumn(QStringLiteral("TextUkol"), &m_strTextUkol);
    AddColumn(QStringLiteral("nUdal"), &m_nUdal);
    AddVariable(QStringLiteral("varNazKodZasl"), &m_varNazKodZasl, QStringLiteral("VzdUkol.KodZasl"));
    AddVariable(QStringLiteral("varNazKodStavu"), &m_varNazKodStavu, QStringLiteral("VzdUkol.KodStavu"));
    AddVariable(QStringLiteral("varCasAkt"), &m_varCasAkt, QStringLiteral("VzdUkol.CasAkt"));
    AddVariable(QStringLiteral("varNazKodReseni"), &m_varNazKodReseni, QStringLiteral("AnPrj.KodReseni"));
    m_pAnHranyPoz =
        AddLookup(&m_nAnHranyPoz, QStringLiteral("nAnHranyPoz"), std::make_unique<CRsAnHranyPoz>(pDatabase));
    m_pUdal = AddLookup(&m_nUdal, QStringLiteral("nUdal"), std::make_unique<CRsUdal>(pDatabase));
}

CRsVzdUkol::~CRsVzdUkol() = default;

QString CRsVzdUkol::GetBaseFilter() const
{
    // For a fixed kind the filter gains a KodVzdUkol term; while m_nKind is the pseudo-null, as
    // during numbering in BeforeSave, it is the plain base filter.
    return NotifyKindFilter(CRsBase::GetBaseFilter(), GetSourceName(), QStringLiteral("KodVzdUkol"), m_nKind);
}

QString CRsVzdUkol::GetDeleteQuestion() const
{
    return QStringLiteral("Přejete si opravdu vzdálený úkol odstranit ?");
}

QString CRsVzdUkol::GetDeleteErrorText() const
{
    return QStringLiteral("Došlo k chybě při pokusu o smazání vzdáleného úkolu !\n\n");
}

void CRsVzdUkol::ClearLookupText()
{
    // An emptied identifier makes BeforeSave give the task a new number, since it numbers only
    // rows that have none.
    m_strIdeVzdUkol.clear();
}

void CRsVzdUkol::ApplyKind()
{
    if (m_nKind != kPseudoNullLong)
        m_nKodVzdUkol = m_nKind;
}

void CRsVzdUkol::BeforeWrite()
{
    // The unique key is checked before the save rules run: it must already see the row's kind.
    ApplyKind();
}

bool CRsVzdUkol::BeforeSave()
{
    if (!CRsBase::BeforeSave())
        return false;
    // The numbering below reads m_nKodVzdUkol, so the kind has to be in place by now.
    ApplyKind();
    if (m_strIdeVzdUkol.isEmpty() && m_nKodVzdUkol != kPseudoNullLong) {
        // Each kind is numbered on its own within the node: the condition stands for the base filter, whose kind
        // term is off for the call.
        const QScopedValueRollback noKind(m_nKind, kPseudoNullLong);
        // Task 00012 of one kind does not affect the other: for node 7 and kind 1 only rows
        // matching "nUzlu = 7 AND KodVzdUkol = 1" are considered. The kind comes from the row
        // because m_nKind is the pseudo-null here.
        m_strIdeVzdUkol =
            AutoIdentifierWithin(QStringLiteral("nUzlu = ") + QString::number(m_nUzlu) +
                                     QStringLiteral(" AND KodVzdUkol = ") + QString::number(m_nKodVzdUkol),
                                 QStringLiteral("IdeVzdUkol"), 5);
    }
    return true;
}

void CRsVzdUkol::DefineUniqueKey()
{
    // The kind is part of the key, so a sent and a received task of one node may carry the same
    // identifier.
    AddNodeKindIdentifierKey(*this, &m_nUzlu, &m_nKodVzdUkol, QStringLiteral("KodVzdUkol"), &m_strIdeVzdUkol,
                             QStringLiteral("IdeVzdUkol"));
}

// Fills the four display texts from raw codes, with the pseudo-null standing for a code that is
// missing.
void CRsVzdUkol::SetTexts(long kodZasl, long kodStavu, long casAkt, long kodReseni)
{
    // Needed because the branches below only assign: a missing code would otherwise leave the text
    // of the previous row.
    ClearComputedFields();
    if (kodZasl != kPseudoNullLong)
        m_varNazKodZasl = CKodZasl().CodeListTextAt(kodZasl);
    // A task not yet taken up shows no state.
    if (kodStavu != kPseudoNullLong && kodStavu > 0)
        m_varNazKodStavu = CKodStavu().CodeListTextAt(kodStavu);
    // Passed on without a test, so a pseudo-null duration reaches FormatDuration as it is.
    m_varCasAkt = FormatDuration(casAkt);
    if (kodReseni != kPseudoNullLong)
        m_varNazKodReseni = CKodReseni().CodeListTextAt(kodReseni);
}

void CRsVzdUkol::OnRowChanged()
{
    CRsBase::OnRowChanged();
    ClearComputedFields();
    if (IsEOF())
        return;
    // A record reads its members and lookups; a list row fetches only some columns, by name.
    CalculateFields();
    // The KodZasl column serves as the mark of a list row. If it was not fetched, the texts just
    // computed from the members stand.
    if (GetFetchColumnIndex(QStringLiteral("VzdUkol.KodZasl")) == 0)
        return;
    const auto fetched = [this](const char* column) {
        const QString name = QLatin1String(column);
        // A column that was not fetched and one that is empty both end as the pseudo-null, so
        // SetTexts has one missing case to handle.
        const QString text = GetFetchColumnIndex(name) == 0 ? QString() : GetFieldTextByName(name);
        return text.isEmpty() ? kPseudoNullLong : TextToLong(text);
    };
    // Replaces all four texts at once: once KodZasl is fetched, a column left out of the list
    // shows as missing and not as the member's value.
    SetTexts(fetched("VzdUkol.KodZasl"), fetched("VzdUkol.KodStavu"), fetched("VzdUkol.CasAkt"),
             fetched("AnPrj.KodReseni"));
}

void CRsVzdUkol::ClearComputedFields()
{
    m_varNazKodZasl.clear();
    m_varNazKodStavu.clear();
    m_varCasAkt.clear();
    m_varNazKodReseni.clear();
}

void CRsVzdUkol::CalculateFields()
{
    // The solution kind belongs to the measure of the event. Without an event, or with an event
    // that has no measure, it is the pseudo-null and its text stays empty.
    const long kodReseni = m_pUdal && m_pUdal->m_pAnPrj ? m_pUdal->m_pAnPrj->m_nKodReseni : kPseudoNullLong;
    SetTexts(m_nKodZasl, m_nKodStavu, m_nCasAkt, kodReseni);
}

// The sent and received classes add only their fixed kind; filtering, stamping and numbering by it
// are inherited.
CRsVzdUkolZas::CRsVzdUkolZas(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase, kSent) {}

CRsVzdUkolPri::CRsVzdUkolPri(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase, kReceived) {}
