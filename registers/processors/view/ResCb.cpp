/*
 * Supplies the combo boxes that choose a solver's organisation and the solver, with the helpers
 * they share. List filters narrow the rows by the edited record's node or by the organisation, and
 * validation adds a check for users whose right is bound to one record. Accepting a different
 * organisation empties the solver's name. The specs at the end tie each class to its column, list
 * and flags.
 */
#include "registers/processors/view/ResCb.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/ZyrUser.h"
#include "framework/data/system/RsBase.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "product/core/ids/QelCaptionIds.h"
#include "registers/organisations/RsOrg.h"

QString QelOrgFilter(const QString& source, const CRsOrg* org)
{
    // With source Res, node 7 and name Obec the result is "Res.nUzlu = 7 AND NazOrg = 'Obec'";
    // without a node only the name condition stays. The organisation must not be null.
    QString filter;
    if (org->m_nUzlu != kPseudoNullLong)
        filter = source + QStringLiteral(".nUzlu = ") + QString::number(org->m_nUzlu) + QStringLiteral(" AND ");
    return filter + QStringLiteral("NazOrg = ") + SqlTextLiteral(org->m_strNazOrg);
}

QString QelRecordNodeFilter(CZyrRecordset* pList, CZyrRecordset* pForm)
{
    // The node is a member of CRsBase, so both recordsets must derive from it. Otherwise, or when
    // the record has no node, the empty text adds no condition.
    const auto* record = dynamic_cast<CRsBase*>(pForm);
    if (!dynamic_cast<CRsBase*>(pList) || !record || record->m_nUzlu == kPseudoNullLong)
        return QString();
    return pList->GetSourceName() + QStringLiteral(".nUzlu = ") + QString::number(record->m_nUzlu);
}

bool QelCheckRightBoundText(const CZyrComboBox& combo, int right, const char* message)
{
    const CZyrUser* user = ZyrGetUser();
    // A right record of -1 means the right is not bound to one record, so any text passes.
    if (!user || !user->HasRight(right) || user->GetRightRecord(right) == -1)
        return true;
    const QString text = combo.GetSelectedText();
    QString allowed;
    // Empty items are skipped, so a blank first row does not count as the allowed text. If the
    // list has no other rows, every text except an empty one is refused.
    for (int i = 0; i < combo.count() && allowed.isEmpty(); ++i)
        allowed = combo.itemText(i);
    if (text.isEmpty() || text == allowed)
        return true;
    ZyrWarn(QString::fromUtf8(message));
    return false;
}

CZyrRecordset* QelComboOwner(const CZyrComboBox& combo)
{
    return combo.GetBoundRecordset() ? combo.GetBoundRecordset()->GetMaster() : nullptr;
}

void QelEmptyText(CZyrRecordset& set, QString& member)
{
    // The null flag is set through the member's address, so the member must belong to this very
    // set.
    member.clear();
    set.SetFieldNull(&member, true);
}

bool QelRightAllows(const CQelComboMember& combo, int right, const char* message)
{
    return !(combo.Spec().flags & QelComboSpecs::kRightBound) || QelCheckRightBoundText(combo, right, message);
}

void QelAfterOrgResChosen(CZyrComboBox& combo)
{
    // The organisation the record shows already (its value exchanged into the combo) keeps its solver.
    if (const auto* org = dynamic_cast<const CRsOrg*>(combo.GetBoundRecordset());
        org && org->m_strNazOrg == combo.GetSelectedText())
        return;
    if (auto* solver = dynamic_cast<CRsRes*>(QelComboOwner(combo)))
        QelEmptyText(*solver, solver->m_strNazRes);
}

QString CNazOrgResCb::GetListFilter() const
{
    return QelRecordNodeFilter(GetListRecordset(), GetFormRecordset());
}

bool CNazOrgResCb::Validate()
{
    // The order matters: the solver's name is emptied only after both checks pass, so a refused
    // organisation leaves it as it was.
    if (!CQelComboMember::Validate() ||
        !QelRightAllows(*this, CZyrUser::kSolver,
                        "Přístupová práva neumožňují zapsat jinou organizaci řešitele než ve výběru!"))
        return false;
    QelAfterOrgResChosen(*this);
    return true;
}

QString CNazResCb::GetListFilter() const
{
    return QelOrgListFilter<CRsRes>(GetFormRecordset(), m_pOrgCombo);
}

bool CNazResCb::Validate()
{
    return CQelComboMember::Validate() &&
           QelRightAllows(*this, CZyrUser::kSolver,
                          "Přístupová práva neumožňují zapsat jiného řešitele než ve výběru!");
}

namespace QelComboSpecs {
namespace {
// A solver's organisation and a solver: the plain and the rights-limited list.
constexpr C OrgRes(unsigned flags, CQelListFactory list)
{
    return C{.column = "NazOrg",
             .captionId = kCapNazOrgRes,
             .flags = flags,
             .listSet = list,
             .create = QelComboOf<CNazOrgResCb>};
}
constexpr C Res(unsigned flags, CQelListFactory list)
{
    return C{.column = "NazRes",
             .captionId = kCapNazRes,
             .flags = flags,
             .listSort = "PorRes, NazRes",
             .listSet = list,
             .create = QelComboOf<CNazResCb>};
}
} // namespace

constexpr C NazOrgRes = OrgRes(C::kRefillOnSelect, QelListOf<CRsRes>);
// The flag and the rights-limited list belong together, because the check compares the text with
// the list's first filled row.
constexpr C NazOrgResRight = OrgRes(C::kRefillOnSelect | kRightBound, QelListOf<CRsResRight>);
constexpr C NazRes = Res(C::kRefillOnSelect, QelListOf<CRsRes>);
constexpr C NazResRight = Res(C::kRefillOnSelect | kRightBound, QelListOf<CRsResRight>);
} // namespace QelComboSpecs
