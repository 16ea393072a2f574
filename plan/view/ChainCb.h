#pragma once

#include "app/entity/QelComboBoxMember.h"
#include "framework/data/RsUzle.h"
#include "framework/data/ZyrUser.h"
#include "plan/RsKpZpr.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/view/OrgCb.h"
#include "registers/processors/RsRes.h"
#include "registers/processors/RsZpr.h"

namespace QelComboSpecs {
inline constexpr C NazOrgZpr{"NazOrg", 4533,    "Název organizace zpracovatele",
                             nullptr,  nullptr, C::kExact | C::kRefillOnSelect};
inline constexpr C NazOrgZprRight{"NazOrg", 4533, "Název organizace zpracovatele", nullptr, nullptr, C::kExact};
inline constexpr C NazOrgRes{"NazOrg", 4523, "Název organizace řešitele", nullptr, nullptr, C::kRefillOnSelect};
inline constexpr C NazRes{"NazRes", 4550, "Název řešitele", nullptr, nullptr, C::kRefillOnSelect, "PorRes, NazRes"};
inline constexpr C NazZpr{"NazZpr", 4612, "Název zpracovatele", nullptr, nullptr, 0, "PorZpr, NazZpr"};
inline constexpr C NazKp{"NazKp", 4493, "Název dokumentu", nullptr, nullptr, C::kRefillOnSelect};
inline constexpr C IdeVerKp{"IdeVerKp", 4212, "Verze dokumentu"};
inline constexpr C NazUzlu{
    "NazUzlu", 4598, "Název uzlu", nullptr, nullptr, C::kRefillOnSelect, "Uzle.PorUzlu, Uzle.nUzlu", "Uzle.nUzlu"};
} // namespace QelComboSpecs

// Only the rows of the edited record's node, without the shared ones: a processor or solver
// belongs to the node of its record.
QString QelRecordNodeFilter(CZyrRecordset* pList, CZyrRecordset* pForm);

// The rows of the organisation's node (left out when it has none) and of its name.
QString QelOrgFilter(const QString& source, const CRsOrg* org);

// Refuses, with the message, a text other than the one allowed to a user whose right binds the
// user to one record: the allowed text is the list's first (the rights-limited lists hold one).
bool QelCheckRightBoundText(const CZyrComboBox& combo, int right, const char* message);

// The right that binds a user to one processor or solver, and the message that refuses another.
struct SQelRightCheck
{
    int right;
    const char* message;
};

// A rights-limited member: its commit also refuses what the user's right does not allow.
template <class Base, const SQelRightCheck& R> class CQelRightOf : public Base
{
public:
    using Base::Base;
    bool Validate() override { return Base::Validate() && QelCheckRightBoundText(*this, R.right, R.message); }
};

// A member whose list holds the rows of a record-node filter.
template <class Base> class CQelRecordNodeOf : public Base
{
public:
    using Base::Base;
    QString GetListFilter() const override
    {
        return QelRecordNodeFilter(this->GetListRecordset(), this->GetFormRecordset());
    }
};

// A processor or solver of the Owner record's organisation, or of the organisation chosen in
// m_pOrgCombo.
template <const SQelComboSpec& S, class Owner, class ListSet, class Base>
class CQelOrgListOf : public CQelComboOf<S, ListSet, Base>
{
public:
    using CQelComboOf<S, ListSet, Base>::CQelComboOf;
    QString GetListFilter() const override
    {
        const auto* owner = dynamic_cast<Owner*>(this->GetFormRecordset());
        if (!owner)
            return QString();
        return m_pOrgCombo ? m_pOrgCombo->GetQueryCondition() : QelOrgFilter(owner->GetSourceName(), owner->m_pOrg);
    }

    CZyrComboBox* m_pOrgCombo = nullptr;
};

namespace QelComboSpecs {
inline constexpr SQelRightCheck ZprRight{CZyrUser::kProcessor,
                                         "Přístupová práva neumožňují zapsat jiného zpracovatele než ve výběru!"};
inline constexpr SQelRightCheck OrgZprRight{
    CZyrUser::kProcessor, "Přístupová práva neumožňují zapsat jinou organizaci zpracovatele než ve výběru!"};
inline constexpr SQelRightCheck ResRight{CZyrUser::kSolver,
                                         "Přístupová práva neumožňují zapsat jiného řešitele než ve výběru!"};
inline constexpr SQelRightCheck OrgResRight{
    CZyrUser::kSolver, "Přístupová práva neumožňují zapsat jinou organizaci řešitele než ve výběru!"};
} // namespace QelComboSpecs

// The values that a chosen processor's organisation, processor or solver's organisation
// invalidate in the record it belongs to (the owner of the combo's bound lookup) are emptied.
void QelAfterOrgZprChosen(CZyrComboBox& combo);
void QelAfterZprChosen(CZyrComboBox& combo);
void QelAfterOrgResChosen(CZyrComboBox& combo);

// A member whose accepted value empties what depends on it: the fill runs once the base (and
// its rights check) accepted the value.
template <class Base, void (*Fill)(CZyrComboBox&)> class CQelFillOf : public Base
{
public:
    using Base::Base;
    bool Validate() override
    {
        if (!Base::Validate())
            return false;
        Fill(*this);
        return true;
    }
};

// The organisation of a plan processor, chosen by its name.
using CNazOrgZprCb = CQelFillOf<CQelComboOf<QelComboSpecs::NazOrgZpr, CRsZpr>, QelAfterOrgZprChosen>;
using CNazOrgZprRightCb =
    CQelFillOf<CQelRightOf<CQelComboOf<QelComboSpecs::NazOrgZprRight, CRsZprRight>, QelComboSpecs::OrgZprRight>,
               QelAfterOrgZprChosen>;
using CNazOrgZprFilterByRsUzelCb = CQelRecordNodeOf<CNazOrgZprCb>;
using CNazOrgZprFilterByRsUzelRightCb = CQelRecordNodeOf<CNazOrgZprRightCb>;

// The processors' organisations of every node: inventories are taken over between nodes.
class CNazOrgInventCb : public CNazOrgZprCb
{
public:
    using CNazOrgZprCb::CNazOrgZprCb;
    QString GetListFilter() const override { return QString(); }
};

using CNazOrgResCb = CQelFillOf<CQelRecordNodeOf<CQelComboOf<QelComboSpecs::NazOrgRes, CRsRes>>, QelAfterOrgResChosen>;
using CNazOrgResRightCb = CQelFillOf<
    CQelRightOf<CQelRecordNodeOf<CQelComboOf<QelComboSpecs::NazOrgRes, CRsResRight>>, QelComboSpecs::OrgResRight>,
    QelAfterOrgResChosen>;
using CNazResCb = CQelOrgListOf<QelComboSpecs::NazRes, CRsRes, CRsRes, CQelComboBox>;
using CNazResRightCb =
    CQelRightOf<CQelOrgListOf<QelComboSpecs::NazRes, CRsRes, CRsResRight, CQelComboBox>, QelComboSpecs::ResRight>;
using CNazZprCb = CQelFillOf<CQelOrgListOf<QelComboSpecs::NazZpr, CRsZpr, CRsZpr, CZyrComboBox>, QelAfterZprChosen>;
using CNazZprRightCb = CQelFillOf<
    CQelRightOf<CQelOrgListOf<QelComboSpecs::NazZpr, CRsZpr, CRsZprRight, CZyrComboBox>, QelComboSpecs::ZprRight>,
    QelAfterZprChosen>;

// The plan documents of the plan record's processor; choosing one shows its latest version
// beside the record's own.
class CNazKpCb : public CQelComboOf<QelComboSpecs::NazKp, CRsKpZpr, CZyrComboBox>
{
public:
    using CQelComboOf::CQelComboOf;
    QString GetListFilter() const override;
    bool Validate() override;
};

// The versions of the plan record's document; choosing one switches the record to the document
// of that version.
class CIdeVerKpCb : public CQelComboOf<QelComboSpecs::IdeVerKp, CRsKpZpr, CZyrComboBox>
{
public:
    using CQelComboOf::CQelComboOf;
    QString GetListFilter() const override;
    bool Validate() override;
};

// A node by its name; whether it may be left empty follows the user's node-role rights. A node
// chosen for an organisation empties the names that belonged to the former node.
class CNazUzluCb : public CQelComboOf<QelComboSpecs::NazUzlu, CRsUzle, CZyrComboBoxWithN, CRsUzle>
{
public:
    using CQelComboOf::CQelComboOf;
    void SetAllowEmpty(bool allowEmpty) override;
    bool Validate() override;
};
