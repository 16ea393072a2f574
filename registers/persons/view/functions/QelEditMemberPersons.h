#pragma once

#include "framework/ui/controls/ZyrEditMultiFields.h"
#include "framework/ui/controls/ZyrRadio.h"
#include "product/entity/fields/QelEditMember.h"
// The unit, function and contact-person members that the person fields chain with.
#include "registers/organisations/view/contacts/KontaktEd.h"
#include "registers/organisations/view/structure/FunkceEd.h"
#include "registers/organisations/view/structure/OrgStruktEd.h"

// The members that pick a person, a function of a person, a solver or a plan version.
// Person, unit and function fields form a chain on a form: each field's lookup, code-list check
// and search condition show only what fits the fields linked before it.

class CNazFunkceOsobyEd;

namespace QelEditSpecs {
extern const E Prijmeni;
extern const E PrijmeniZdr;
extern const E OsobyPosk;
extern const E OsobyPrij;
extern const E OsobySluz;
extern const E OsobyZas;
extern const E PrijmeniFunkce;
extern const E PrijmeniFunkceMob;
extern const E NazOsoby;
extern const E NazOsobyPov;
extern const E NazOsoby1;
extern const E NazOsoby2;
extern const E NazOsoby3;
extern const E NazOsoby4;
extern const E NazOsoby6;
extern const E NazOsobyPlan;
extern const E NazOsoby1Plan;
extern const E NazOsoby3Plan;
extern const E NazOsoby4Plan;
extern const E NazFunkceOsoby;
extern const E NazFunkceOsobyMob;
extern const E NazRes;
extern const E IdeVerKp;
extern const E IdeVerKpIns;
} // namespace QelEditSpecs

// A person's surname wherever a form shows a person. Its condition follows the linked edit, the
// organisation name the form holds and the organisation combo: with that combo empty it finds
// no person, so that the lookup waits until an organisation is chosen. A person typed in gets
// the organisation the form names; emptying the surname detaches the organisation.
class CPrijmeniEd : public CQelLinkedEdit
{
public:
    using CQelLinkedEdit::CQelLinkedEdit;
    QString GetQueryCondition() override;
    bool OnChanged() override;
    bool CommitValue() override;

    CZyrEdit* m_pOrgNameEdit = nullptr;
    const QString* m_pOrgNameValue = nullptr;
    CZyrComboBox* m_pOrgNameCombo = nullptr;
    bool m_bUnlinkOrgOnChange = false;
};

// The surname of a person with a function: the function field linked to it narrows it too, and
// the person's code list joins the person's functions so that the function's condition holds.
class CPrijmeniFunkceEd : public CPrijmeniEd
{
public:
    using CPrijmeniEd::CPrijmeniEd;
    QString GetQueryCondition() override;
    void PrepareLookupSet(CZyrRecordset* pSet) override;

    CNazFunkceOsobyEd* m_pFunctionPartner = nullptr;
};

// The persons of a plan, whose tables carry aliases: the surname on Osoby, the linked condition
// in parentheses.
class CNazOsobyPlanEd : public CQelEditMember
{
public:
    using CQelEditMember::CQelEditMember;
    QString GetQueryCondition() override;
    bool FollowCondition(CZyrBoundEdit* condition) override;

    CZyrBoundEdit* m_pConditionEdit = nullptr;
};

// A function of a person: within the unit of the linked edit and narrowed by the person field
// linked to it, which it asks without being asked back; the function's code list joins the
// persons holding it (once) so that the person's condition holds.
class CNazFunkceOsobyEd : public CQelLinkedEdit
{
public:
    using CQelLinkedEdit::CQelLinkedEdit;
    QString GetQueryCondition() override;
    void PrepareLookupSet(CZyrRecordset* pSet) override;

    CPrijmeniFunkceEd* m_pPersonPartner = nullptr;
};

// A person shown as one text: titles, first name and surname.
class COsobyEd : public CZyrEditMultiFields
{
public:
    explicit COsobyEd(QWidget* parent = nullptr) : CZyrEditMultiFields(QStringLiteral("Osoba"), parent) {}
    void OnFieldsReset() override;
    // The person at the head of a form on a part of his record, shown only: he is edited in the person form.
    static QWidget* ReadOnlyField(const CZyrControlDecl& declaration);
};

// A person's sex: a person of sex 0 has no number of children.
class CPohlaviBt : public CZyrRadio
{
public:
    explicit CPohlaviBt(QWidget* parent = nullptr);
    void DoRadioExchange(CDataExchange* pDX, long* pValue, CZyrRecordset* pSet) override;
};
