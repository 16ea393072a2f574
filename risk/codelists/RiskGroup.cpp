#include "risk/codelists/RiskGroup.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/system/RsBase.h"

namespace {

// Puts the recordset's base filter back however the numbering ends.
class CBaseFilterRestore
{
public:
    explicit CBaseFilterRestore(CRsBase& group) : m_group(group), m_strSaved(group.GetBaseFilter()) {}
    ~CBaseFilterRestore() { m_group.SetBaseFilter(m_strSaved); }
    CBaseFilterRestore(const CBaseFilterRestore&) = delete;
    CBaseFilterRestore& operator=(const CBaseFilterRestore&) = delete;

private:
    CRsBase& m_group;
    QString m_strSaved;
};

} // namespace

void NumberGroup(CRsBase& group, long& order, const QString& orderColumn)
{
    // A typed order stays, even one that another group of the node has.
    if (order != kPseudoNullLong)
        return;
    CBaseFilterRestore restore(group);
    group.SetBaseFilter(SqlKeyTerm(QStringLiteral("nUzlu"), QLatin1StringView(" = "), group.m_nUzlu));
    order = group.NextNumber(orderColumn, 1);
}
