#include "framework/util/ZyrGuidSeries.h"

#include <QRandomGenerator>

namespace {

// The version 4 nibble of a random GUID and its variant bits "10".
constexpr quint64 kVersionMask = 0xF000;
constexpr quint64 kVersion = 0x4000;
constexpr quint64 kVariantMask = quint64(3) << 62;
constexpr quint64 kVariant = quint64(2) << 62;

// Writes count hexadecimal digits of the value's lowest bits, upper case, ending before end.
QChar* WriteHex(QChar* end, quint64 value, int count)
{
    static constexpr char kDigits[] = "0123456789ABCDEF";
    for (int i = 0; i < count; ++i, value >>= 4)
        *--end = QLatin1Char(kDigits[value & 0xF]);
    return end;
}

} // namespace

CZyrGuidSeries::CZyrGuidSeries()
    : CZyrGuidSeries(QRandomGenerator::system()->generate64(), QRandomGenerator::system()->generate64())
{
}

CZyrGuidSeries::CZyrGuidSeries(quint64 high, quint64 low)
    : m_nHigh((high & ~kVersionMask) | kVersion), m_nLow((low & ~kVariantMask) | kVariant)
{
}

QString CZyrGuidSeries::Next()
{
    QString text(36, Qt::Uninitialized);
    QChar* end = text.data() + text.size();
    end = WriteHex(end, m_nLow, 12);
    *--end = u'-';
    end = WriteHex(end, m_nLow >> 48, 4);
    *--end = u'-';
    end = WriteHex(end, m_nHigh, 4);
    *--end = u'-';
    end = WriteHex(end, m_nHigh >> 16, 4);
    *--end = u'-';
    WriteHex(end, m_nHigh >> 32, 8);
    // The variant bits stay; a carry out of the 62 bits below them wraps around.
    m_nLow = ((m_nLow + 1) & ~kVariantMask) | kVariant;
    return text;
}
