/*
 * Holds the application's shared caches and the texts remembered for page controls. Initialize
 * only raises a flag here, and Clear empties the caches only while that flag is up. The remembered
 * texts live in a hash of their own, outside that cycle.
 */
#include "framework/data/ZyrParamGlobal.h"

#include "framework/platform/values/UserLocale.h"
#include "framework/util/ZyrBaseApp.h"

CZyrParamGlobal::CZyrParamGlobal() = default;

CZyrParamGlobal::~CZyrParamGlobal()
{
    // The base's own clearing: a product's override is gone by now.
    CZyrParamGlobal::Clear();
}

QString CZyrParamGlobal::GetCurrencySymbol() const
{
    if (ZyrAppUsesDecimalComma())
        return QStringLiteral("Kč");
    // The user's regional settings are read without switching the process's C locale.
    return CUserLocale().GetCurrencySymbol();
}

long CZyrParamGlobal::GetSeriesValue(long firstKey, long secondKey) const
{
    // A linear search in the order of filling, so an earlier series hides a later one with the
    // same two keys.
    for (const auto& series : m_identifierSeries) {
        if (series->m_nFirstKey == firstKey && series->m_nSecondKey == secondKey)
            return series->m_nValue;
    }
    return 0;
}

bool CZyrParamGlobal::Initialize()
{
    m_bInitialized = true;
    return true;
}

bool CZyrParamGlobal::Clear()
{
    // A second Clear in a row stops here and answers false.
    if (!m_bInitialized)
        return false;
    m_identifierRecordsA.clear();
    m_identifierRecordsB.clear();
    m_identifierRecordsC.clear();
    m_identifierSeries.clear();
    m_bInitialized = false;
    return true;
}

QString CZyrParamGlobal::RememberedKey(long pageKey, long controlId)
{
    // The separator keeps pairs apart: 1 and 23 give "1+23", while 12 and 3 give "12+3".
    return QString::number(pageKey) + QLatin1Char('+') + QString::number(controlId);
}

void CZyrParamGlobal::SetRememberedValue(long pageKey, long controlId, const QString& text)
{
    // Storing again under the same pair replaces the earlier text.
    m_rememberedValues.insert(RememberedKey(pageKey, controlId), text);
}

QString CZyrParamGlobal::GetRememberedValue(long pageKey, long controlId) const
{
    // A pair that was not stored gives an empty text.
    return m_rememberedValues.value(RememberedKey(pageKey, controlId));
}
