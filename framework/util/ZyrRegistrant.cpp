/*
 * Keeps the open scopes as a linked stack: the constructor puts its object on top, the destructor
 * puts the outer one back, and a claim records the name on top.
 */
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

// An entry point is the place in its file that opens its scope.
bool FirstRun(const char* file, int line)
{
    static std::set<std::string> run;
    return run.insert(std::string(file) + ':' + std::to_string(line)).second;
}

QString NameOf(const QString& registrant)
{
    return registrant.isEmpty() ? QStringLiteral("neznámý registrující") : registrant;
}

} // namespace

CZyrRegistrant::CZyrRegistrant(QString name, const char* file, int line)
    : m_strName(std::move(name)), m_pOuter(Innermost()), m_bRepeated(!FirstRun(file, line))
{
    // m_pOuter was read before this line; in the other order the scope would link to itself.
    Innermost() = this;
}

CZyrRegistrant::~CZyrRegistrant()
{
    // This holds while scopes end in the reverse order of their opening, as block locals do.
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
    // A claim outside every scope stores an empty name, which NameOf replaces in a refusal.
    m_registrants.insert(id, CZyrRegistrant::Current());
}

void CZyrRegistrants::Refuse(const QString& id, const QString& firstRegistrant) const
{
    throw std::runtime_error(QStringLiteral("Dvojí registrace %1 %2: %3 a %4.")
                                 .arg(m_strKind, id, NameOf(firstRegistrant), NameOf(CZyrRegistrant::Current()))
                                 .toStdString());
}
