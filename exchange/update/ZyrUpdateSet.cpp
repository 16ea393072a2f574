#include "exchange/update/ZyrUpdateSet.h"

#include <sstream>
#include <tuple>
#include <utility>

namespace {

// The text up to the first "." and what follows it.
QString TakeVersionPart(QString& rest)
{
    const qsizetype dot = rest.indexOf(u'.');
    if (dot < 0)
        return std::exchange(rest, QString());
    const QString part = rest.left(dot);
    rest = rest.mid(dot + 1);
    return part;
}

// A decimal integer read from the start of the part as a stream reads it: blanks and a sign
// allowed, no digits give 0.
long long PartValue(const QString& part)
{
    std::istringstream stream(part.toStdString());
    long long value = 0;
    stream >> value;
    return stream.fail() ? 0 : value;
}

auto DateKey(const std::tm& t)
{
    return std::make_tuple(t.tm_year, t.tm_mon, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
}

} // namespace

bool CompareVersions(const QString& a, const QString& b)
{
    if (a.isEmpty())
        return false;
    if (b.isEmpty())
        return true;
    if (a == b)
        return false;
    QString restA = a;
    QString restB = b;
    while (true) {
        const long long partA = PartValue(TakeVersionPart(restA));
        const long long partB = PartValue(TakeVersionPart(restB));
        if (partA != partB)
            return partA > partB;
        if (restA.isEmpty())
            return false;
        if (restB.isEmpty())
            return true;
    }
}

QString GetApplicationVersion()
{
    return QStringLiteral(ZYR_PROGRAM_VERSION);
}

bool CZyrUpdateSet::IsNewerThan(const CZyrUpdateSet& applied) const
{
    if (m_strType == kTypeWorkbook)
        return CompareVersions(m_strVersion, applied.m_strVersion);
    if (m_strType == kTypeNst || m_strType == kTypeData)
        return DateKey(applied.m_tmDate) < DateKey(m_tmDate);
    if (m_strType == kTypeProgram)
        return CompareVersions(m_strVersion, GetApplicationVersion());
    return false;
}
