/*
 * Maps risk bands, converts their thresholds between year and day, and defines what makes a band
 * unique. The conversions work on number objects, while CounterpartThreshold wraps them for typed
 * text. The unique key compares integer parts computed twice, once here from the text and once in
 * SQL, so both sides have to cut decimals alike.
 */
#include "risk/codelists/RsRizHodn.h"

#include "framework/util/ZyrNumber.h"

CRsRizHodn::CRsRizHodn(CZyrDatabase* pDatabase) : CZyrDynCreate(pDatabase)
{
    SetDefaultSQL(QStringLiteral("RizHodn"));
    AddKeyColumn(QStringLiteral("nRizHodn"), &m_nRizHodn);
    AddGuidColumn(QStringLiteral("gRizHodn"), &m_gRizHodn);
    AddNumericColumn(QStringLiteral("UrovRizRokVetsi"), &m_strUrovRizRokVetsi, kRiskPrecision, kYearlyLevelScale);
    AddNumericColumn(QStringLiteral("UrovRizDenVetsi"), &m_strUrovRizDenVetsi, kRiskPrecision, kDailyLevelScale);
    AddColumn(QStringLiteral("IndexRiz"), &m_nIndexRiz);
    AddColumn(QStringLiteral("TextRizOhrozDusl"), &m_strTextRizOhrozDusl);
    AddColumn(QStringLiteral("TextRizOhrozeni"), &m_strTextRizOhrozeni);
    AddColumn(QStringLiteral("TextRizRizMista"), &m_strTextRizRizMista);
}

void CRsRizHodn::RiskYearToDay(const CZyrNumber& source, CZyrNumber& target)
{
    // The empty marker is passed on instead of being divided, which would turn it into an ordinary
    // number.
    target.SetValue(source.IsEmpty() ? kEmptyNumber : source.GetValue() / DaysPerYear());
}

void CRsRizHodn::RiskDayToYear(const CZyrNumber& source, CZyrNumber& target)
{
    target.SetValue(source.IsEmpty() ? kEmptyNumber : source.GetValue() * DaysPerYear());
}

// Yearly 365 gives daily 0.999, and daily 1 gives yearly 365, so converting there and back can
// change a threshold.
QString CRsRizHodn::CounterpartThreshold(const QString& typed, bool yearly)
{
    CZyrNumber source(yearly ? kYearlyLevelScale : kDailyLevelScale);
    source.ParseText(typed);
    CZyrNumber target(yearly ? kDailyLevelScale : kYearlyLevelScale);
    if (yearly)
        RiskYearToDay(source, target);
    else
        RiskDayToYear(source, target);
    return target.GetText();
}

// The decimals must be cut, not rounded, so that 10.7 gives 10. A plain cast rounds in PostgreSQL,
// and in SQL Server the third argument 1 makes ROUND truncate.
QString CRsRizHodn::YearlyIntegerExpression() const
{
    const QString column = QStringLiteral("UrovRizRokVetsi");
    if (IsPostgreSql() || IsOracle())
        return QStringLiteral("TRUNC(") + column + QLatin1Char(')');
    if (IsSqlServer())
        return QStringLiteral("CAST(ROUND(") + column + QStringLiteral(", 0, 1) AS INT)");
    return QStringLiteral("CAST(") + column + QStringLiteral(" AS INTEGER)");
}

void CRsRizHodn::DefineUniqueKey()
{
    // As the C library reads the text: 10.2 and 10.7 are one band; 0 and no threshold are none.
    const long yearly = TextToLong(m_strUrovRizRokVetsi);
    // A threshold such as 0.5 also has the integer part 0 and so counts as none.
    m_nYearlyInteger = yearly == 0 ? kPseudoNullLong : yearly;
    // A refusal names the integer part compared by the threshold's field.
    const QString yearlyInteger = YearlyIntegerExpression();
    // The caption is registered under the same expression text that the key uses below; the two
    // must stay identical.
    SetColumnCaption(yearlyInteger, GetColumnCaption(QStringLiteral("UrovRizRokVetsi")));
    CZyrUniqFilter unique(this);
    unique.AddKey(&m_nUzlu, QStringLiteral("nUzlu"), true);
    unique.AddLong(&m_nYearlyInteger, yearlyInteger);
    AddUniqueFilter(unique);
}
