#pragma once

#include "framework/ui/controls/ZyrComboBox.h"
#include "product/entity/fields/QelComboBoxMember.h"
#include "registers/processors/RsRes.h"

class CRsOrg;

// Only the rows of the edited record's node, without the shared ones: a processor or solver
// belongs to the node of its record.
QString QelRecordNodeFilter(CZyrRecordset* pList, CZyrRecordset* pForm);

// The rows of the organisation's node (left out when it has none) and of its name.
QString QelOrgFilter(const QString& source, const CRsOrg* org);

// Refuses, with the message, a text other than the one allowed to a user whose right binds the
// user to one record: the allowed text is the list's first (the rights-limited lists hold one).
bool QelCheckRightBoundText(const CZyrComboBox& combo, int right, const char* message);

// The record that the combo's bound lookup belongs to; null when none.
CZyrRecordset* QelComboOwner(const CZyrComboBox& combo);

// The column of the row emptied to NULL.
void QelEmptyText(CZyrRecordset& set, QString& member);

// The values that a chosen solver's organisation invalidates in the record it belongs to are
// emptied.
void QelAfterOrgResChosen(CZyrComboBox& combo);

namespace QelComboSpecs {
// What the chain members' own classes read from their spec's flags.
inline constexpr unsigned kRightBound = C::kClassFlags;      // the list holds what the user's right allows
inline constexpr unsigned kRecordNode = C::kClassFlags << 1; // the list holds the record's node's rows
} // namespace QelComboSpecs

// The member's rights check, when its spec limits it to what the user's right allows.
bool QelRightAllows(const CQelComboMember& combo, int right, const char* message);

// The rows of the Owner record's organisation, or of the organisation chosen in orgCombo.
template <class Owner> QString QelOrgListFilter(CZyrRecordset* pForm, const CZyrComboBox* orgCombo)
{
    const auto* owner = dynamic_cast<Owner*>(pForm);
    if (!owner)
        return QString();
    return orgCombo ? orgCombo->GetQueryCondition() : QelOrgFilter(owner->GetSourceName(), owner->m_pOrg);
}

// The organisation of a solver, among the rows of the record's node.
class CNazOrgResCb : public CQelComboMember
{
public:
    using CQelComboMember::CQelComboMember;
    QString GetListFilter() const override;
    bool Validate() override;
};

// A solver of the solver record's organisation, or of the organisation chosen in m_pOrgCombo.
class CNazResCb : public CQelComboMember, public CQelOrgLink
{
public:
    using CQelComboMember::CQelComboMember;
    QString GetListFilter() const override;
    bool Validate() override;
};

namespace QelComboSpecs {
extern const C NazOrgRes;
extern const C NazOrgResRight;
extern const C NazRes;
extern const C NazResRight;
} // namespace QelComboSpecs
