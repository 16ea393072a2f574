/*
 * Maps a threat row to members and derives its daily probability from the yearly frequency. The
 * constructor binds the columns and then joins the coefficients, processor and person through the
 * key members. The computation reads the frequency from m_strMnoRok, so that text has to be
 * current before the call. A derived class adds the join to the type.
 */
#include "risk/RsOhrozeni.h"

#include "app/core/RsTypy.h"
#include "framework/util/ZyrNumber.h"
#include "registers/persons/RsOsoby.h"
#include "registers/processors/RsZpr.h"
#include "risk/RiskNumbers.h"
#include "risk/RsKoefDopad.h"
#include "risk/RsOhrozDusl.h"

#include <algorithm>

namespace {

// The scale the database reports for the column; the declared one before the table is read.
int ColumnScale(const CZyrRecordset& set, const QString& column, int declared)
{
    // A reported 0 counts as no scale, so it gives the declared one just as a closed set does.
    const int reported = set.IsOpen() ? set.GetFieldScaleByName(column) : 0;
    return reported > 0 ? reported : declared;
}

} // namespace

CRsOhrozeni::CRsOhrozeni(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("Ohrozeni"));
    AddKeyColumn(QStringLiteral("nOhrozeni"), &m_nOhrozeni);
    AddGuidColumn(QStringLiteral("gOhrozeni"), &m_gOhrozeni);
    AddColumn(QStringLiteral("nTypuOhrozeni"), &m_nTypuOhrozeni);
    AddNumericColumn(QStringLiteral("MnoRok"), &m_strMnoRok, kRiskPrecision, kFrequencyScale);
    AddNumericColumn(QStringLiteral("PravdOhrozeni"), &m_strPravdOhrozeni, kRiskPrecision, kProbabilityScale);
    AddColumn(QStringLiteral("nOsoby"), &m_nOsoby);
    AddColumn(QStringLiteral("nMnoRok"), &m_nMnoRok);
    AddColumn(QStringLiteral("nKoefDopadNas"), &m_nKoefDopadNas);
    AddColumn(QStringLiteral("nKoefDopadDel"), &m_nKoefDopadDel);
    AddColumn(QStringLiteral("nZpr"), &m_nZpr);
    m_pKoefDopadNas = AddImpactCoefficient(*this, &m_nKoefDopadNas, false);
    m_pKoefDopadDel = AddImpactCoefficient(*this, &m_nKoefDopadDel, true);
    m_pZpr = AddLookup(&m_nZpr, QStringLiteral("nZpr"), std::make_unique<CRsZpr>(pDatabase));
    m_pOsoby = AddLookup(&m_nOsoby, QStringLiteral("nOsoby"), std::make_unique<CRsOsoby>(pDatabase));
}

// A frequency of 36.5243 gives 0.1; 1000 would give about 2.738 and is capped at 1.
void CRsOhrozeni::ComputePravdOhrozeni()
{
    QString probability;
    if (!m_strMnoRok.isEmpty()) {
        CZyrNumber frequency(ColumnScale(*this, QStringLiteral("MnoRok"), kFrequencyScale));
        frequency.SetText(m_strMnoRok);
        CZyrNumber daily(ColumnScale(*this, QStringLiteral("PravdOhrozeni"), kProbabilityScale));
        daily.SetValue(std::min(1.0, frequency.GetValue() / kDaysPerYear));
        probability = daily.GetText();
    }
    m_strPravdOhrozeni = probability;
    // The null flag follows the text, so clearing the frequency also makes the stored probability
    // null.
    SetFieldNull(&m_strPravdOhrozeni, probability.isEmpty());
}

// Returns the first matching sub-record, which stays owned by the threat; callers must allow for
// null.
CRsOhrozDusl* CRsOhrozeni::GetFormConsequence() const
{
    for (const auto& subRecord : GetSubRecords()) {
        if (auto* consequence = dynamic_cast<CRsOhrozDusl*>(subRecord.get()))
            return consequence;
    }
    return nullptr;
}

CRsOhrozeniTypy::CRsOhrozeniTypy(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    // The key member comes from the base class, whose constructor has already bound its column.
    m_pTypy = AddLookup(&m_nTypuOhrozeni, QStringLiteral("nTypuOhrozeni"), std::make_unique<CRsTypy>(pDatabase));
}
