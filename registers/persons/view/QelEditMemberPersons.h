#pragma once

#include "app/entity/QelEditMember.h"
#include "framework/ui/ZyrEditMultiFields.h"
#include "framework/ui/ZyrRadio.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"
#include "registers/persons/view/PersonsTemplateIds.h"

// The members that pick a person, an organisation unit, a function, a solver or a plan version.
// Person, unit and function fields form a chain on a form: each field's lookup, code-list check
// and search condition show only what fits the fields linked before it.

class CNazFunkceOsobyEd;

namespace QelEditSpecs {
inline constexpr const char* kResponsible = "Odpovědná osoba zpracovatele";
inline constexpr const char* kFunkce = "Název funkce";

inline constexpr E Prijmeni{"Prijmeni", 4721, "Příjmení", 7699, kTplOsobyList, kSA};
inline constexpr E OsobyPosk{
    .captionId = 4635, .caption = "Osoba odpovědná za poskytovatele smlouvy", .targetId = 7694};
inline constexpr E OsobyPrij{.captionId = 4636, .caption = "Osoba odpovědná za příjemce smlouvy", .targetId = 7695};
inline constexpr E OsobySluz{.captionId = 4637, .caption = "Osoba odpovědná za dodavatele služby", .targetId = 7696};
inline constexpr E OsobyZas{.captionId = 4641, .caption = kResponsible};
inline constexpr E PrijmeniFunkce{.templateId = kTplOsobyFunkceOrgList};
inline constexpr E PrijmeniFunkceMob{.targetId = 7700};
inline constexpr E NazOsoby{"NazOsoby", 0, nullptr, 0, kTplOsobyList, kSA};
inline constexpr E NazOsobyPov{.targetId = 8878, .templateId = 0};
inline constexpr E NazOsoby1{.column = "NazOsoby1", .targetId = 7689, .templateId = 0};
inline constexpr E NazOsoby2{.column = "NazOsoby2", .targetId = 7690, .templateId = 0};
inline constexpr E NazOsoby3{.column = "NazOsoby3", .targetId = 7691, .templateId = 0};
inline constexpr E NazOsoby4{.column = "NazOsoby4", .targetId = 7692, .templateId = 0};
inline constexpr E NazOsoby6{.column = "NazOsoby6", .targetId = 9145, .templateId = 0};
inline constexpr E NazOsobyPlan{
    .templateId = kTplOsobyList, .lookupTable = "Osoby", .lookupColumn = "Prijmeni", .queryColumn = "Prijmeni"};
inline constexpr E NazOsoby1Plan{.column = "NazOsoby1", .targetId = 7689};
inline constexpr E NazOsoby3Plan{.column = "NazOsoby3", .targetId = 7691};
inline constexpr E NazOsoby4Plan{.column = "NazOsoby4", .targetId = 7692};
inline constexpr E NazOrgStrukt{"NazOrgStrukt", 4525,    "Název org.jedn.", 7688, kTplOrgStruktList, kS,
                                nullptr,        nullptr, "WbsOrgStrukt"};
inline constexpr E NazOrgStruktMob{.targetId = 7687};
inline constexpr E NazOrgStruktPosk{.targetId = 9087};
inline constexpr E NazOrgStruktPrij{.targetId = 9091};
inline constexpr E NazOrgStruktZdrPlan{.column = "NazOrgStruktZdr",
                                       .targetId = 9076,
                                       .lookupTable = "OrgStrukt",
                                       .lookupColumn = "NazOrgStrukt",
                                       .queryColumn = "NazOrgStrukt"};
inline constexpr E NazFunkce{"NazFunkce", 4482, kFunkce, 7659, kTplFunkceList};
inline constexpr E NazFunkceOsoby{"NazFunkce", 4482, kFunkce, 7659, kTplFunkceOsobyList};
inline constexpr E NazFunkceOsobyMob{.targetId = 7660};
inline constexpr E NazRes{"NazRes", 4549, "Název řešitele"};
inline constexpr E IdeVerKp{"IdeVerKp", 4211, "Verze KP"};
inline constexpr E IdeVerKpIns{.captionId = 4212, .caption = "Verze dokumentu"};
} // namespace QelEditSpecs

// A person's surname wherever a form shows a person. Its condition follows the linked edit, the
// organisation name the form holds and the organisation combo: with that combo empty it finds
// no person, so that the lookup waits until an organisation is chosen. A person typed in gets
// the organisation the form names; emptying the surname detaches the organisation.
class CPrijmeniEd : public CQelLinkedOf<CQelRelinkingEditOf<QelEditSpecs::Prijmeni>>
{
public:
    using CQelLinkedOf::CQelLinkedOf;
    QString GetQueryCondition() override;
    bool OnChanged() override;
    bool CommitValue() override;

    CZyrEdit* m_pOrgNameEdit = nullptr;
    const QString* m_pOrgNameValue = nullptr;
    CZyrComboBox* m_pOrgNameCombo = nullptr;
    bool m_bUnlinkOrgOnChange = false;
};

using CPrijmeniZdrEd = CQelTakeAsIsOf<CPrijmeniEd>;
using COsobyPoskEd = CQelEditOf<QelEditSpecs::OsobyPosk, CPrijmeniEd>;
using COsobyPrijEd = CQelEditOf<QelEditSpecs::OsobyPrij, CPrijmeniEd>;
using COsobySluzEd = CQelEditOf<QelEditSpecs::OsobySluz, CPrijmeniEd>;
using COsobyZasEd = CQelEditOf<QelEditSpecs::OsobyZas, CPrijmeniEd>;
using COsobyPotrEd = COsobyZasEd;

// The surname of a person with a function: the function field linked to it narrows it too, and
// the person's code list joins the person's functions so that the function's condition holds.
class CPrijmeniFunkceEd : public CQelEditOf<QelEditSpecs::PrijmeniFunkce, CPrijmeniEd>
{
public:
    using CQelEditOf::CQelEditOf;
    QString GetQueryCondition() override;
    void PrepareLookupSet(CZyrRecordset* pSet) override;

    CNazFunkceOsobyEd* m_pFunctionPartner = nullptr;
};

using CPrijmeniFunkceMobEd = CQelEditOf<QelEditSpecs::PrijmeniFunkceMob, CPrijmeniFunkceEd>;

// A person's display name, narrowed by the linked edit.
using CNazOsobyEd = CQelLinkedOf<CQelRelinkingEditOf<QelEditSpecs::NazOsoby>>;

using CNazOsobyPovEd = CQelEditOf<QelEditSpecs::NazOsobyPov, CNazOsobyEd>;
using CNazOsoby1Ed = CQelEditOf<QelEditSpecs::NazOsoby1, CNazOsobyEd>;
using CNazOsoby2Ed = CQelEditOf<QelEditSpecs::NazOsoby2, CNazOsobyEd>;
using CNazOsoby3Ed = CQelEditOf<QelEditSpecs::NazOsoby3, CNazOsobyEd>;
using CNazOsoby4Ed = CQelEditOf<QelEditSpecs::NazOsoby4, CNazOsobyEd>;
using CNazOsoby6Ed = CQelEditOf<QelEditSpecs::NazOsoby6, CNazOsobyEd>;

// The persons of a plan, whose tables carry aliases: the surname on Osoby, the linked condition
// in parentheses.
class CNazOsobyPlanEd : public CQelEditOf<QelEditSpecs::NazOsobyPlan>
{
public:
    using CQelEditOf::CQelEditOf;
    QString GetQueryCondition() override;

    CZyrBoundEdit* m_pConditionEdit = nullptr;
};

using CNazOsoby1PlanEd = CQelEditOf<QelEditSpecs::NazOsoby1Plan, CNazOsobyPlanEd>;
using CNazOsoby3PlanEd = CQelEditOf<QelEditSpecs::NazOsoby3Plan, CNazOsobyPlanEd>;
using CNazOsoby4PlanEd = CQelEditOf<QelEditSpecs::NazOsoby4Plan, CNazOsobyPlanEd>;

// An organisation unit: below the top of its structure unless the form turns that off, within
// the linked edit's condition and the organisation the form names.
class CNazOrgStruktEd : public CQelEditOf<QelEditSpecs::NazOrgStrukt>
{
public:
    using CQelEditOf::CQelEditOf;
    QString GetQueryCondition() override;

    CZyrBoundEdit* m_pConditionEdit = nullptr;
    const QString* m_pOrgNameValue = nullptr;
    bool m_bSuperior = true;
};

using CNazOrgStruktMobEd = CQelEditOf<QelEditSpecs::NazOrgStruktMob, CNazOrgStruktEd>;
using CNazOrgStruktPoskEd = CQelEditOf<QelEditSpecs::NazOrgStruktPosk, CNazOrgStruktEd>;
using CNazOrgStruktPrijEd = CQelEditOf<QelEditSpecs::NazOrgStruktPrij, CNazOrgStruktEd>;
using CNazOrgStruktZdrEd = CQelTakeAsIsOf<CNazOrgStruktEd>;
using CNazOrgStruktZdrPlanEd = CQelEditOf<QelEditSpecs::NazOrgStruktZdrPlan, CNazOrgStruktEd>;

// A function within the unit of the linked edit.
using CNazFunkceEd = CQelLinkedOf<CQelEditOf<QelEditSpecs::NazFunkce>>;
using CNazFunkceZdrEd = CQelTakeAsIsOf<CNazFunkceEd>;

// A function of a person: within the unit of the linked edit and narrowed by the person field
// linked to it, which it asks without being asked back; the function's code list joins the
// persons holding it (once) so that the person's condition holds.
class CNazFunkceOsobyEd : public CQelLinkedOf<CQelEditOf<QelEditSpecs::NazFunkceOsoby>>
{
public:
    using CQelLinkedOf::CQelLinkedOf;
    QString GetQueryCondition() override;
    void PrepareLookupSet(CZyrRecordset* pSet) override;

    CPrijmeniFunkceEd* m_pPersonPartner = nullptr;
};

using CNazFunkceOsobyMobEd = CQelEditOf<QelEditSpecs::NazFunkceOsobyMob, CNazFunkceOsobyEd>;

using CNazResEd = CQelEditOf<QelEditSpecs::NazRes>;
using CIdeVerKpEd = CQelEditOf<QelEditSpecs::IdeVerKp>;
using CIdeVerKpInsEd = CQelEditOf<QelEditSpecs::IdeVerKpIns, CIdeVerKpEd>;

// A person shown as one text: titles, first name and surname.
class COsobyEd : public CZyrEditMultiFields
{
public:
    explicit COsobyEd(QWidget* parent = nullptr) : CZyrEditMultiFields(QStringLiteral("Osoba"), parent) {}
    void OnFieldsReset() override;
};

// A contact person shown as one text: the name, then the mobile and the telephone the person's
// record carries as details.
class CKontaktEd : public CZyrEditMultiFields
{
public:
    explicit CKontaktEd(QWidget* parent = nullptr) : CZyrEditMultiFields(QStringLiteral("Kontakt"), parent) {}
    void OnFieldsReset() override;
};

// A person's sex: a person of sex 0 has no number of children.
class CPohlaviBt : public CZyrRadio
{
public:
    explicit CPohlaviBt(QWidget* parent = nullptr);
    void DoRadioExchange(CDataExchange* pDX, long* pValue, CZyrRecordset* pSet) override;
};
