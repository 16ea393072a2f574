#pragma once

#include "product/entity/fields/QelEditMember.h"

class CZyrComboBoxWithN;

// The members that pick a warehouse, a record store, a workplace, a building, a resource of one
// kind, a stock accounting item or a means of the catalogue. Resources of every kind share table
// AnZdroje and are told apart by KodTypu, so a member for one kind never offers another.

namespace QelEditSpecs {
extern const E IdeAnZdroje;
extern const E NazAnZdroje;
extern const E NazSkladu;
extern const E IdeSkladu;
extern const E NazEvidSkladu;
extern const E NazPracov;
extern const E NazPracovVys;
extern const E NazBudovy;
extern const E IdeBudovy;
extern const E IdePracov;
extern const E IdeAnZdrojeSily;
extern const E NazAnZdrojeSily;
extern const E NazAnZdrojeMob;
extern const E NazAnZdrojeSkup;
extern const E IdeAnZdrojeProstr;
extern const E NazAnZdrojeProstr;
extern const E IdeAnZdrojeProstrPlan;
extern const E NazAnZdrojeProstrPlan;
extern const E IdeAnZdrojeProstrZuka;
extern const E IdeEvidUct;
extern const E NazEvidUct;
extern const E NazEvidUct2;
extern const E IdeEvidUct2;
extern const E NazProstr;
extern const E NazProstrMob;
extern const E NazProstrPlan;
extern const E NazProstrSml;
extern const E CenCelkPlan;
} // namespace QelEditSpecs

// A warehouse or record store within the linked edit's condition, of the organisation whose
// name the form holds and narrowed by the linked combo.
class CQelStoreEd : public CQelLinkedEdit
{
public:
    using CQelLinkedEdit::CQelLinkedEdit;
    QString GetQueryCondition() override;

    const QString* m_pOrgNameValue = nullptr;
    CZyrComboBox* m_pCombo = nullptr;
};

// A workplace narrowed by the linked combo.
class CNazPracovEd : public CQelEditMember
{
public:
    using CQelEditMember::CQelEditMember;
    QString GetQueryCondition() override;

    CZyrComboBox* m_pCombo = nullptr;
};

// The managing workplace of the workplace whose hierarchy link looks it up: any other workplace of the node.
class CNazPracovVysEd : public CQelEditMember
{
public:
    using CQelEditMember::CQelEditMember;
    void PrepareLookupSet(CZyrRecordset* pSet) override;
    QString GetQueryCondition() override;

private:
    // The term that leaves out the workplace itself, its table named source; empty for a workplace never saved.
    QString OtherWorkplaces(const QString& source) const;
};

// A building whose name holds the typed text anywhere, within the linked edit's condition.
class CNazBudovyEd : public CQelEditMember
{
public:
    using CQelEditMember::CQelEditMember;
    QString GetQueryCondition() override;
    bool FollowCondition(CZyrBoundEdit* condition) override;

    CZyrBoundEdit* m_pConditionEdit = nullptr;
};

// A means resource, within the linked edit's condition in parentheses.
class CQelMeansEd : public CQelEditMember
{
public:
    using CQelEditMember::CQelEditMember;
    QString GetQueryCondition() override;
    bool FollowCondition(CZyrBoundEdit* condition) override;

    CZyrBoundEdit* m_pConditionEdit = nullptr;
};

// A logistics means of the organisation and unit the form names; with the allow-empty flag a
// means without organisation or unit is offered as well, with the accounted-only flag (a dispatch
// from store) only a means whose accounting quantity is not zero.
class CIdeAnZdrojeProstrZukaEd : public CQelMeansEd
{
public:
    using CQelMeansEd::CQelMeansEd;
    QString GetQueryCondition() override;

    // The key of the means resource whose identifier the field holds; the pseudo-NULL long when
    // there is none.
    long FindMeansKey();

    QWidget* m_pOrgField = nullptr;
    QWidget* m_pOrgStruktField = nullptr;
    bool m_bAllowEmpty = false;
    bool m_bAccountedOnly = false;
};

// A stock accounting item, narrowed by the store, the inventory group and the item attributes
// the form shows.
class CQelAccountingEd : public CQelMeansEd
{
public:
    using CQelMeansEd::CQelMeansEd;
    QString GetQueryCondition() override;

    CZyrComboBox* m_pStoreCombo = nullptr;
    CZyrComboBox* m_pGroupCombo = nullptr;
    CZyrBoundEdit* m_pSubItemEdit = nullptr;
    CZyrBoundEdit* m_pConsignmentEdit = nullptr;
    CZyrBoundEdit* m_pBatchEdit = nullptr;
    CZyrBoundEdit* m_pLocationEdit = nullptr;
    CZyrBoundEdit* m_pNomenEdit = nullptr;
};

// The target item of a transferred accounting item: the item of the same means, price index and
// unit price in the store and inventory group the form names. Until all of them are known no
// item is offered.
class CIdeEvidUct2Ed : public CQelAccountingEd
{
public:
    using CQelAccountingEd::CQelAccountingEd;
    QString GetQueryCondition() override;

    CZyrBoundEdit* m_pItemIdentEdit = nullptr;
};

// A means of the catalogue that is not cancelled, of the type chosen in the linked combo; a
// cancelled means typed in is refused.
class CNazProstrEd : public CQelEditMember
{
public:
    using CQelEditMember::CQelEditMember;
    QString GetQueryCondition() override;
    bool CommitValue() override;

    CZyrComboBoxWithN* m_pTypeCombo = nullptr;
};

// A means of a plan, whose tables carry aliases: the type is compared by its name.
class CNazProstrPlanEd : public CQelEditMember
{
public:
    using CQelEditMember::CQelEditMember;
    QString GetQueryCondition() override;

    CZyrComboBox* m_pTypeCombo = nullptr;
};

// The means of a contract: bound to SmlouvyProstr, it looks up the means catalogue.
class CNazProstrSmlEd : public CQelEditMember
{
public:
    using CQelEditMember::CQelEditMember;
    QString GetQueryCondition() override;
};

// The total price of a stock plan item: it sets the exact unit price from the quantity.
class CCenCelkPlanEd : public CQelCurrencyMember
{
public:
    using CQelCurrencyMember::CQelCurrencyMember;
    bool CommitValue() override;
};
