/*
 * Narrows combo lists by the record open in the form and passes a choice on to dependent controls.
 * The filter functions build SQL conditions from the form's recordset; an empty string means that
 * no condition could be built. The node combo works out from the user's rights whether an empty
 * choice is allowed. The OSS combos carry an organisation over to its unit and to the party
 * address of a stock document.
 */
#include "app/entity/ChainCb.h"

#include "app/QelShellApp.h"
#include "app/entity/StockCb.h"
#include "framework/data/RsUzle.h"
#include "framework/data/ZyrCore.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrParamGlobal.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/platform/PseudoNull.h"
#include "framework/ui/ZyrMessageBox.h"
#include "framework/ui/ZyrUser.h"
#include "plan/RsKpZpr.h"
#include "registers/RsAdresy.h"
#include "registers/RsOrg.h"
#include "registers/RsRes.h"
#include "registers/RsZpr.h"
#include "stock/RsEvidDokl.h"

namespace {

QString Equals(const QString& column, const QString& text)
{
    return column + QStringLiteral(" = ") + SqlTextLiteral(text);
}

// The documents of the plan's processor; with the plan's name only its versions.
QString PlanFilter(CZyrRecordset* pForm, bool sameName)
{
    // Null or a recordset of another class fails the cast and leads to the empty filter.
    const auto* plan = dynamic_cast<CRsKp*>(pForm);
    if (!plan)
        return QString();
    // With node 3 this gives "<source>.nUzlu = 3 AND NazOrg = ... AND NazZpr = ..."; with the
    // pseudo-null node it starts at NazOrg.
    QString filter = QelOrgFilter(plan->GetSourceName(), plan->m_pZpr->m_pOrg) + QStringLiteral(" AND ") +
                     Equals(QStringLiteral("NazZpr"), plan->m_pZpr->m_strNazZpr);
    if (sameName)
        filter += QStringLiteral(" AND ") + Equals(QStringLiteral("NazKp"), plan->m_strNazKp);
    return filter;
}

} // namespace

QString QelOrgFilter(const QString& source, const CRsOrg* org)
{
    QString filter;
    // The pseudo-null marks a missing node and must not reach the SQL as a number. The name
    // condition follows in either case, so callers can append " AND " without a check.
    if (org->m_nUzlu != kPseudoNullLong)
        filter = source + QStringLiteral(".nUzlu = ") + QString::number(org->m_nUzlu) + QStringLiteral(" AND ");
    return filter + Equals(QStringLiteral("NazOrg"), org->m_strNazOrg);
}

QString QelRecordNodeFilter(CZyrRecordset* pList, CZyrRecordset* pForm)
{
    const auto* record = dynamic_cast<CRsBase*>(pForm);
    if (!dynamic_cast<CRsBase*>(pList) || !record || record->m_nUzlu == kPseudoNullLong)
        return QString();
    return pList->GetSourceName() + QStringLiteral(".nUzlu = ") + QString::number(record->m_nUzlu);
}

bool QelCheckRightBoundText(const CZyrComboBox& combo, int right, const char* message)
{
    const CZyrUser* user = ZyrGetUser();
    // The check applies only to a user who holds the right with a record attached; -1 passes just
    // like a missing right.
    if (!user || !user->HasRight(right) || user->GetRightRecord(right) == -1)
        return true;
    const QString text = combo.GetSelectedText();
    QString allowed;
    // Takes the first item with a text, skipping leading empty ones: with the items "", "A", "B"
    // only "A" or an empty choice passes.
    for (int i = 0; i < combo.count() && allowed.isEmpty(); ++i)
        allowed = combo.itemText(i);
    if (text.isEmpty() || text == allowed)
        return true;
    ZyrMessageBox(QString::fromUtf8(message), MB_OK | MB_ICONWARNING);
    return false;
}

QString CNazKpCb::GetListFilter() const
{
    return PlanFilter(GetFormRecordset(), false);
}

QString CIdeVerKpCb::GetListFilter() const
{
    return PlanFilter(GetFormRecordset(), true);
}

void CNazUzluCb::SetAllowEmpty(bool allowEmpty)
{
    const CZyrUser* user = ZyrGetUser();
    if (allowEmpty && user && user->HasNodeRight()) {
        CZyrCore* core = ZyrAppCore();
        const auto* context = dynamic_cast<CQelShellContext*>(core ? core->GetParamGlobal() : nullptr);
        // Without a context, -1 matches no designation below, so a user with the node right gets
        // no empty choice.
        const int designation = context ? context->GetNodeDesignation() : -1;
        const auto has = [user](int right) { return user->HasRight(right); };
        allowEmpty = (designation == 0 || designation == 1) && has(CZyrUser::kNodeTpkvDirectorate) &&
                     has(CZyrUser::kNodeEmergencyStocks);
        // The assignment above has already made allowEmpty false for designations 2 to 5.
        // Designation 2 therefore needs both the directorate and the kNodeQmt right to get back to
        // true.
        if ((designation == 2 || designation == 3) && has(CZyrUser::kNodeTpkvDirectorate))
            allowEmpty = has(CZyrUser::kNodeQmt);
        if ((designation == 4 || designation == 5) && has(CZyrUser::kNodeZukaHeadquarters))
            allowEmpty = has(CZyrUser::kNodeZukaBranch) || allowEmpty;
    }
    CQelComboOf::SetAllowEmpty(allowEmpty);
}

CNazOrgOssCb::CNazOrgOssCb(QWidget* parent) : CNazOrgCb(QStringLiteral("NazOrg1"), parent)
{
    QelAddFieldCaption(kCaption, "Organizace OSS");
}

void CNazOrgOssCb::OnSelected()
{
    CNazOrgCb::OnSelected();
    if (!m_pUnitCombo)
        return;
    static const QHash<QString, QString> kUnits = {
        {QStringLiteral("Generální finanční ředitelství"), QStringLiteral("Odbor evidence a vymáhání daní")},
        {QStringLiteral("Ministerstvo vnitra"), QStringLiteral("Odbor správy majetku")},
    };
    const QString unit = kUnits.value(GetSelectedText());
    // An organisation outside the table has no preset unit, so the unit of the previous choice is
    // cleared.
    if (unit.isEmpty()) {
        m_pUnitCombo->ClearValue();
        m_pUnitCombo->setCurrentIndex(-1);
        return;
    }
    m_pUnitCombo->SelectString(unit);
    if (m_pUnitCombo->Validate())
        m_pUnitCombo->FillLinked(false);
}

bool CNazOrgOssCb::Validate()
{
    if (!CNazOrgCb::Validate())
        return false;
    // Without a stock document there is no party address to fill, and the base's result stands.
    CRsEvidDokl* document = QelStockDocumentOf(*this);
    if (!document)
        return true;
    CRsOrgAdresy org(GetListRecordset() ? GetListRecordset()->GetDatabase() : nullptr);
    org.Initialize();
    // Must come before Open, so that the address is joined to the organisation's row.
    org.m_pAdresy->SetUsed();
    org.m_strFilter = QStringLiteral("Org.nOrg = ") + QString::number(FindKeyByText());
    if (!org.Open())
        return false;
    // When no row has the key, the document keeps its address and the validation still passes.
    if (!org.IsEOF())
        document->SetPartyAddress(1, org.m_pAdresy);
    org.Close();
    return true;
}

CNazOrgOjOssCb::CNazOrgOjOssCb(QWidget* parent) : CNazOrgStruktCb(QStringLiteral("NazOrgStrukt1"), parent)
{
    QelAddFieldCaption(kCaption, "Org. jedn. OSS");
}

bool CNazOrgOjOssCb::Validate()
{
    // The party is filled only after the base has accepted the unit, and a failed fill fails the
    // validation too.
    return CNazOrgStruktCb::Validate() && QelFillPartyFromUnit(*this, 1);
}
