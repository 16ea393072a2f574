/*
 * Converts between typed measurements and twips by means of one table of units. The current unit,
 * an index shared by the whole program, supplies the factor for numbers typed without a unit and
 * the form in which twips are printed.
 */
#include "framework/ui/richtext/ZyrMeasureUnit.h"

#include "framework/ui/ZyrUiStrings.h"

#include <QRegularExpression>
#include <cmath>

namespace {

const CZyrMeasureUnit kUnits[] = {
    {1440, kStrUnitInchMark, false}, {568, kStrUnitCm, true},   {20, kStrUnitPt, true},
    {240, kStrUnitPi, true},         {1440, kStrUnitIn, false}, {1440, kStrUnitInch, false},
    {1440, kStrUnitInches, false},
};
int g_nCurrent = 1;

} // namespace

QString CZyrMeasureUnit::GetAbbrev() const
{
    return ZyrUiString(m_nAbbrevId);
}

const CZyrMeasureUnit* CZyrMeasureUnit::Table()
{
    return kUnits;
}

int CZyrMeasureUnit::Count()
{
    return int(std::size(kUnits));
}

int CZyrMeasureUnit::GetCurrent()
{
    return g_nCurrent;
}

// An index outside the table is ignored, so the other functions use g_nCurrent unchecked.
void CZyrMeasureUnit::SetCurrent(int nIndex)
{
    if (nIndex >= 0 && nIndex < Count())
        g_nCurrent = nIndex;
}

// With centimetres current, "2,5" and "2.5 cm" both give 2.5 * 568 = 1420. The caller's twips
// change only on success.
bool ZyrParseMeasurement(const QString& text, int& twips)
{
    // A decimal point or, as Czech users write it, a comma.
    static const QRegularExpression pattern(QStringLiteral("^\\s*([-+]?(?:\\d+[.,]?\\d*|[.,]\\d+))\\s*(\\S*)\\s*$"));
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch())
        return false;
    bool ok = false;
    const double value = QString(match.captured(1)).replace(u',', u'.').toDouble(&ok);
    if (!ok)
        return false;
    const QString unit = match.captured(2);
    int perUnit = kUnits[g_nCurrent].m_nTwipsPerUnit;
    if (!unit.isEmpty()) {
        // Zero marks an unknown unit, as no table entry has that factor.
        perUnit = 0;
        for (const CZyrMeasureUnit& entry : kUnits) {
            if (unit.compare(entry.GetAbbrev(), Qt::CaseInsensitive) == 0)
                perUnit = entry.m_nTwipsPerUnit;
        }
        if (perUnit == 0)
            return false;
    }
    // Checked while still a double, because converting an out-of-range value to int is undefined.
    const double result = std::round(value * perUnit);
    if (std::abs(result) > 2147483647.0)
        return false;
    twips = int(result);
    return true;
}

QString ZyrPrintTwips(int twips, int nDecimals)
{
    const CZyrMeasureUnit& unit = kUnits[g_nCurrent];
    // Rounding makes the text inexact: 100 twips print as 0.18 cm, which parses back as 102.
    QString text = QString::number(double(twips) / unit.m_nTwipsPerUnit, 'f', nDecimals);
    // Trailing zeros of the decimals say nothing.
    if (text.contains(u'.')) {
        // Only reached with a decimal point, so a whole "10" keeps its zero.
        while (text.endsWith(u'0'))
            text.chop(1);
        if (text.endsWith(u'.'))
            text.chop(1);
    }
    return text + (unit.m_bSpaceAbbrev ? QStringLiteral(" ") : QString()) + unit.GetAbbrev();
}
