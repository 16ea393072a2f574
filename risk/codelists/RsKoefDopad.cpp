/*
 * Maps impact coefficients and limits a recordset to one kind when its class asks for it. The kind
 * is fixed at construction and then drives both the base filter and the default of a new row.
 * AddImpactCoefficient picks the kind class and gives the join its own source name, which the
 * filter then uses. The kind's text is a variable refreshed on each row change.
 */
#include "risk/codelists/RsKoefDopad.h"

#include "product/core/KodEnums.h"
#include "risk/codelists/RiskNumbers.h"
#include "risk/codelists/RsKoefSkup.h"

CRsKoefDopad::CRsKoefDopad(CZyrDatabase* pDatabase) : CRsKoefDopad(pDatabase, kPseudoNullLong) {}

CRsKoefDopad::CRsKoefDopad(CZyrDatabase* pDatabase, long kind) : CZyrDynCreate(pDatabase), m_nKind(kind)
{
    SetDefaultSQL(QStringLiteral("KoefDopad"));
    AddKeyColumn(QStringLiteral("nKoefDopad"), &m_nKoefDopad);
    AddGuidColumn(QStringLiteral("gKoefDopad"), &m_gKoefDopad);
    AddColumn(QStringLiteral("NazKoefDopad"), &m_strNazKoefDopad);
    DeclareUniqueRule(QStringLiteral("nUzlu"), QStringLiteral("NazKoefDopad"));
    AddColumn(QStringLiteral("KodKoefDopad"), &m_nKodKoefDopad);
    AddNumericColumn(QStringLiteral("KoefDopad"), &m_strKoefDopad, kRiskPrecision, kFactorScale);
    AddColumn(QStringLiteral("nKoefSkup"), &m_nKoefSkup);
    AddVariable(QStringLiteral("varNazKodKoefDopad"), &m_varNazKodKoefDopad, QStringLiteral("KodKoefDopad"));
    m_pKoefSkup = AddLookup(&m_nKoefSkup, QStringLiteral("nKoefSkup"), std::make_unique<CRsKoefSkup>(pDatabase));
}

// The source name is read at each call, so a name set after construction counts: the dividing join
// yields KoefDopadDel.KodKoefDopad = 1.
QString CRsKoefDopad::GetBaseFilter() const
{
    if (m_nKind == kPseudoNullLong)
        return CRsBase::GetBaseFilter();
    return GetSourceName() + QStringLiteral(".KodKoefDopad = ") + QString::number(m_nKind);
}

void CRsKoefDopad::SetDefaultValues()
{
    CRsBase::SetDefaultValues();
    // 0 counts as not set here: a dividing recordset turns it into 1, a multiplying one keeps 0 as
    // its kind, and the plain one makes the field null.
    if (m_nKodKoefDopad == kPseudoNullLong || m_nKodKoefDopad == 0) {
        m_nKodKoefDopad = m_nKind;
        SetFieldNull(&m_nKodKoefDopad, m_nKind == kPseudoNullLong);
    }
    if (m_strKoefDopad.isEmpty()) {
        m_strKoefDopad = QStringLiteral("1");
        SetFieldNull(&m_strKoefDopad, false);
    }
}

void CRsKoefDopad::OnBeforeOpen()
{
    CRsBase::OnBeforeOpen();
    m_varNazKodKoefDopad.clear();
}

void CRsKoefDopad::OnRowChanged()
{
    CRsBase::OnRowChanged();
    // Cleared before the end test, so neither the end of the rows nor a row without kind shows the
    // previous row's text.
    m_varNazKodKoefDopad.clear();
    if (IsEOF())
        return;
    // The field is read as text because 0 is a valid kind and only an empty text tells that there
    // is none.
    const QString kind = GetFieldTextByName(QStringLiteral("KodKoefDopad"), true);
    if (!kind.isEmpty())
        m_varNazKodKoefDopad = CKodKoefDopad().CodeListTextAt(TextToLong(kind));
}

CRsKoefDopadNasobici::CRsKoefDopadNasobici(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase, kNasobici) {}

CRsKoefDopadDelici::CRsKoefDopadDelici(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase, kDelici) {}

// The set takes ownership of the new lookup, and the returned pointer only refers to it.
CRsKoefDopad* AddImpactCoefficient(CZyrRecordset& set, long* pKey, bool dividing)
{
    CRsKoefDopad* lookup = nullptr;
    if (dividing)
        lookup = set.AddLookup(pKey, QStringLiteral("nKoefDopadDel"),
                               std::make_unique<CRsKoefDopadDelici>(set.GetDatabase()));
    else
        lookup = set.AddLookup(pKey, QStringLiteral("nKoefDopadNas"),
                               std::make_unique<CRsKoefDopadNasobici>(set.GetDatabase()));
    // Both kinds read the same table, so one statement can join them together only under different
    // names.
    lookup->SetSourceName(dividing ? QStringLiteral("KoefDopadDel") : QStringLiteral("KoefDopadNas"));
    return lookup;
}
