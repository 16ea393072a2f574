#include "framework/util/ZyrRegistrant.h"

#include <set>
#include <stdexcept>
#include <string>

namespace {

const CZyrRegistrant*& Innermost()
{
    static const CZyrRegistrant* innermost = nullptr;
    return innermost;
}

// An entry point is its function in its file.
bool FirstRun(const std::source_location& entryPoint)
{
    static std::set<std::string> run;
    return run.insert(std::string(entryPoint.file_name()) + ':' + entryPoint.function_name()).second;
}

QString NameOf(const QString& registrant)
{
    return registrant.isEmpty() ? QStringLiteral("neznámý registrující") : registrant;
}

} // namespace

CZyrRegistrant::CZyrRegistrant(QString name, std::source_location entryPoint)
    : m_strName(std::move(name)), m_pOuter(Innermost()), m_bRepeated(!FirstRun(entryPoint))
{
    Innermost() = this;
}

CZyrRegistrant::~CZyrRegistrant()
{
    Innermost() = m_pOuter;
}

QString CZyrRegistrant::Current()
{
    return Innermost() ? Innermost()->m_strName : QString();
}

void CZyrRegistrants::Claim(const QString& id)
{
    const auto found = m_registrants.constFind(id);
    if (found != m_registrants.constEnd())
        Refuse(id, *found);
    m_registrants.insert(id, CZyrRegistrant::Current());
}

void CZyrRegistrants::Refuse(const QString& id, const QString& firstRegistrant) const
{
    throw std::runtime_error(QStringLiteral("Dvojí registrace %1 %2: %3 a %4.")
                                 .arg(m_strKind, id, NameOf(firstRegistrant), NameOf(CZyrRegistrant::Current()))
                                 .toStdString());
}
