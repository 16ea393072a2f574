#include "app/entity/QelComboBoxMember.h"

#include "app/entity/StockCb.h"
#include "framework/data/ZyrSqlText.h"
#include "registers/RsOrg.h"
#include "registers/RsOrgStrukt.h"

namespace {

// The key of the first row of the recordset under the filter and the condition that the name
// column equals the text; the pseudo-NULL long when there is none or the open fails.
long FirstKeyByName(CZyrRecordset& set, const QString& filter, const QString& nameColumn, const QString& text)
{
    const QString name = QStringLiteral("(") + nameColumn + QStringLiteral(" = ") + SqlTextLiteral(text) + u')';
    set.SetMultiFetchRows(5);
    set.m_strFilter = filter.isEmpty() ? name : filter + QStringLiteral(" AND ") + name;
    if (!set.Open())
        return kPseudoNullLong;
    const long key = set.IsEOF() ? kPseudoNullLong : CZyrRecordset::TextToLong(set.GetFieldText(0));
    set.Close();
    return key;
}

CZyrDatabase* ListDatabase(const CZyrComboBox& combo)
{
    return combo.GetListRecordset() ? combo.GetListRecordset()->GetDatabase() : nullptr;
}

} // namespace

QString QelKeyedSelect(const QString& key, const QString& shown, const QString& sort)
{
    QStringList columns = {key, shown};
    for (const QString& part : sort.split(u',', Qt::SkipEmptyParts)) {
        const QString column = part.trimmed();
        if (!columns.contains(column))
            columns << column;
    }
    return columns.join(u',');
}

CZyrRecordset* QelKeyLookup(const CZyrRecordset* pRecord, const long* pKey)
{
    if (!pRecord || !pKey)
        return nullptr;
    for (const auto& lookup : pRecord->GetLookups()) {
        if (lookup->GetFkMember() == pKey)
            return lookup.get();
    }
    return nullptr;
}

long CNazOrgCb::FindKeyByText()
{
    CRsOrg orgs(ListDatabase(*this));
    return FirstKeyByName(orgs, GetListFilter(), GetSourceQualifier() + QStringLiteral(".NazOrg"), GetSelectedText());
}

CNazOrgStruktCb::CNazOrgStruktCb(const QString& column, QWidget* parent) : CQelComboOf(column, parent) {}

bool CNazOrgStruktCb::PrepareListSet(CZyrRecordset* pSet)
{
    if (!CQelComboOf::PrepareListSet(pSet))
        return false;
    auto* units = dynamic_cast<CRsOrgStrukt*>(pSet);
    if (!units)
        return false;
    units->Initialize();
    units->m_pOrg->SetUsed();
    units->m_pOrgStruktVys->SetUsed();
    return true;
}

QString CNazOrgStruktCb::GetListFilter() const
{
    QString filter = CQelComboOf::GetListFilter();
    const QString hasParent =
        QStringLiteral("(") + GetSourceQualifier() + QStringLiteral(".nOrgStruktVys IS NOT NULL) ");
    filter = filter.isEmpty() ? hasParent : filter + QStringLiteral(" AND ") + hasParent;
    if (m_bTopLevelOnly)
        filter += QStringLiteral(" AND (OrgStruktVys.nOrgStruktVys IS NULL)");
    if (m_bBranchesOnly)
        filter += QStringLiteral(" AND (OrgStrukt.JePobocka = 'A')");
    return filter;
}

long CNazOrgStruktCb::FindKeyByText()
{
    CRsOrgStrukt units(ListDatabase(*this));
    PrepareListSet(&units);
    return FirstKeyByName(units, GetListFilter(), GetSourceQualifier() + QStringLiteral(".NazOrgStrukt"),
                          GetSelectedText());
}

CNazOrgStruktPobCb::CNazOrgStruktPobCb(const QString& column, QWidget* parent)
    : CNazOrgStruktCb(column.isEmpty() ? QStringLiteral("NazOrgStrukt2") : column, parent)
{
    QelAddFieldCaption(kCaption, "Pobočka");
    SetBranchesOnly(true);
}

bool CNazOrgStruktPobCb::Validate()
{
    return CNazOrgStruktCb::Validate() && QelFillPartyFromUnit(*this, 2);
}
