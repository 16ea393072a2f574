#pragma once

#include "app/core/QelTemplateIds.h"
#include "app/entity/QelEditMember.h"
#include "registers/resources/view/ResourcesTemplateIds.h"
#include "registers/sites/view/SitesTemplateIds.h"
#include "registers/warehouses/view/WarehousesTemplateIds.h"

class CZyrComboBoxWithN;

// The members that pick a warehouse, a record store, a workplace, a building, a resource of one
// kind, a stock accounting item or a means of the catalogue. Resources of every kind share table
// AnZdroje and are told apart by KodTypu, so a member for one kind never offers another.

namespace QelEditSpecs {
inline constexpr const char* kProstrName = "Název prostředku";

inline constexpr E IdeAnZdroje{"IdeAnZdroje", 4216, "Ident.zdr."};
inline constexpr E NazAnZdroje{"NazAnZdroje", 4607, "Název zdroje"};
inline constexpr E NazSkladu{"NazSkladu", 4559, "Název skladu", 7711, kTplSkladyList};
inline constexpr E NazEvidSkladu{"NazEvidSkladu", 4480, "Název evid. skladu"};
inline constexpr E NazPracov{.column = "NazPracov",
                             .captionId = 4538,
                             .caption = "Název pracoviště",
                             .targetId = 7703,
                             .templateId = kTplPracovList,
                             .lookupColumn = "Pracov.NazPracov",
                             .queryColumn = "Pracov.NazPracov"};
inline constexpr E NazBudovy{.column = "NazBudovy",
                             .captionId = 4461,
                             .caption = "Název budovy (areálu)",
                             .targetId = 7643,
                             .templateId = kTplBudovyList,
                             .queryColumn = "NazBudovy"};
inline constexpr E IdeAnZdrojeSily{.targetId = 7635, .templateId = kTplZdrojeSilyList};
inline constexpr E NazAnZdrojeSily{.targetId = 7640, .templateId = kTplZdrojeSilyList};
inline constexpr E IdeAnZdrojeProstr{.targetId = 7633, .templateId = kTplZdrojeProstrList};
inline constexpr E NazAnZdrojeProstr{.targetId = 7637, .templateId = kTplZdrojeProstrList};
inline constexpr E AnZdrojeProstrPlan{.templateId = kTplEvidUctList, .lookupTable = "AnZdroje"};
inline constexpr E IdeAnZdrojeProstrZuka{.templateId = kTplZdrojeProstrListZuka, .queryColumn = "IdeAnZdroje"};
inline constexpr E IdeEvidUct{.templateId = kTplEvidUctList, .queryColumn = "IdeAnZdroje"};
inline constexpr E NazEvidUct{.templateId = kTplEvidUctList, .queryColumn = "NazAnZdroje"};
inline constexpr E NazEvidUct2{.templateId = 0};
inline constexpr E IdeEvidUct2{.targetId = 7634, .queryColumn = "AnZdroje.nAnZdroje DESC"};
inline constexpr E NazAnZdrojeMob{
    .captionId = 4608, .caption = "Název mob. zdroje", .targetId = 7639, .templateId = kTplZdrojeMobilList};
inline constexpr E NazAnZdrojeSkup{"NazAnZdrojeSkup", 4460, "Název skupiny mobilních zdrojů", 7642,
                                   kTplZdrojeSkupMobilList};
inline constexpr E NazProstr{"NazProstr", 4544, kProstrName, 7705, kTplProstrList, kS};
inline constexpr E NazProstrMob{.targetId = 7706};
inline constexpr E NazProstrPlan{"NazProstr", 4544, kProstrName, 7705, kTplProstrList, kS, "Prostr"};
inline constexpr E NazProstrSml{.column = "NazProstrSml",
                                .captionId = 4544,
                                .caption = kProstrName,
                                .targetId = 7705,
                                .templateId = kTplProstrList,
                                .queryColumn = "NazProstr"};
inline constexpr E CenCelkPlan{"CenCelk", 4050, "Cena celkem"};
inline constexpr char kKodTypu[] = "KodTypu";
inline constexpr char kKodTypuSkup[] = "KodTypuSkup";
} // namespace QelEditSpecs

using CIdeAnZdrojeEd = CQelEditOf<QelEditSpecs::IdeAnZdroje>;
using CNazAnZdrojeEd = CQelEditOf<QelEditSpecs::NazAnZdroje>;

// A warehouse or record store within the linked edit's condition, of the organisation whose
// name the form holds and narrowed by the linked combo.
template <const SQelEditSpec& S> class CQelStoreEditOf : public CQelLinkedOf<CQelEditOf<S>>
{
public:
    using CQelLinkedOf<CQelEditOf<S>>::CQelLinkedOf;
    QString GetQueryCondition() override
    {
        return QelJoinConditions(
            {CQelLinkedOf<CQelEditOf<S>>::GetQueryCondition(),
             m_pOrgNameValue ? QelStartsWith(QStringLiteral("NazOrg"), *m_pOrgNameValue) : QString(),
             QelComboCondition(m_pCombo)});
    }

    const QString* m_pOrgNameValue = nullptr;
    CZyrComboBox* m_pCombo = nullptr;
};

using CNazSkladuEd = CQelStoreEditOf<QelEditSpecs::NazSkladu>;
using CNazEvidSkladuEd = CQelStoreEditOf<QelEditSpecs::NazEvidSkladu>;

// A workplace narrowed by the linked combo.
class CNazPracovEd : public CQelEditOf<QelEditSpecs::NazPracov>
{
public:
    using CQelEditOf::CQelEditOf;
    QString GetQueryCondition() override;

    CZyrComboBox* m_pCombo = nullptr;
};

// A building whose name holds the typed text anywhere, within the linked edit's condition.
class CNazBudovyEd : public CQelEditOf<QelEditSpecs::NazBudovy>
{
public:
    using CQelEditOf::CQelEditOf;
    QString GetQueryCondition() override;

    CZyrBoundEdit* m_pConditionEdit = nullptr;
};

// A resource of one kind: the kind column takes the kind's code.
template <class Base, const char* KindColumn, int Kind> class CQelResourceKindOf : public Base
{
public:
    using Base::Base;
    QString GetQueryCondition() override
    {
        return QelJoinConditions({Base::GetQueryCondition(),
                                  QString::fromLatin1(KindColumn) + QStringLiteral(" = ") + QString::number(Kind)});
    }
};

using CIdeAnZdrojeSilyEd =
    CQelResourceKindOf<CQelEditOf<QelEditSpecs::IdeAnZdrojeSily, CIdeAnZdrojeEd>, QelEditSpecs::kKodTypu, 0>;
using CNazAnZdrojeSilyEd =
    CQelResourceKindOf<CQelEditOf<QelEditSpecs::NazAnZdrojeSily, CNazAnZdrojeEd>, QelEditSpecs::kKodTypu, 0>;
using CNazAnZdrojeMobEd =
    CQelResourceKindOf<CQelEditOf<QelEditSpecs::NazAnZdrojeMob, CNazAnZdrojeEd>, QelEditSpecs::kKodTypu, 4>;
using CNazAnZdrojeSkupEd = CQelResourceKindOf<CQelEditOf<QelEditSpecs::NazAnZdrojeSkup>, QelEditSpecs::kKodTypuSkup, 4>;

// A means resource, within the linked edit's condition in parentheses.
template <const SQelEditSpec& S, class Base> class CQelMeansEditOf : public CQelEditOf<S, Base>
{
public:
    using CQelEditOf<S, Base>::CQelEditOf;
    QString GetQueryCondition() override
    {
        return QelJoinConditions({CQelEditOf<S, Base>::GetQueryCondition(), QStringLiteral("KodTypu = 1"),
                                  QelParenthesised(QelLinkCondition(m_pConditionEdit))});
    }

    CZyrBoundEdit* m_pConditionEdit = nullptr;
};

using CIdeAnZdrojeProstrEd = CQelMeansEditOf<QelEditSpecs::IdeAnZdrojeProstr, CIdeAnZdrojeEd>;
using CNazAnZdrojeProstrEd = CQelMeansEditOf<QelEditSpecs::NazAnZdrojeProstr, CNazAnZdrojeEd>;
using CIdeAnZdrojeProstrPlanEd = CQelEditOf<QelEditSpecs::AnZdrojeProstrPlan, CIdeAnZdrojeProstrEd>;
using CNazAnZdrojeProstrPlanEd = CQelEditOf<QelEditSpecs::AnZdrojeProstrPlan, CNazAnZdrojeProstrEd>;

// A logistics means of the organisation and unit the form names; with the allow-empty flag a
// means without organisation or unit is offered as well.
class CIdeAnZdrojeProstrZukaEd : public CQelEditOf<QelEditSpecs::IdeAnZdrojeProstrZuka, CIdeAnZdrojeProstrEd>
{
public:
    using CQelEditOf::CQelEditOf;
    QString GetQueryCondition() override;

    // The key of the means resource whose identifier the field holds; the pseudo-NULL long when
    // there is none.
    long FindMeansKey();

    QWidget* m_pOrgField = nullptr;
    QWidget* m_pOrgStruktField = nullptr;
    bool m_bAllowEmpty = false;
};

// A stock accounting item, narrowed by the store, the inventory group and the item attributes
// the form shows.
template <const SQelEditSpec& S, class Base> class CQelAccountingEditOf : public CQelEditOf<S, Base>
{
public:
    using CQelEditOf<S, Base>::CQelEditOf;
    QString GetQueryCondition() override
    {
        const auto typed = [](const CZyrBoundEdit* edit) { return edit ? edit->GetText() : QString(); };
        const QString store = QelComboText(m_pStoreCombo);
        const QString group = QelComboText(m_pGroupCombo);
        return QelJoinConditions({CQelEditOf<S, Base>::GetQueryCondition(),
                                  store.isEmpty() ? store : QelEquals(QStringLiteral("IdeEvidSkladu"), store),
                                  group.isEmpty() ? group : QelEquals(QStringLiteral("NazEvidInventSkup"), group),
                                  QelStartsWith(QStringLiteral("Podpol"), typed(m_pSubItemEdit)),
                                  QelStartsWith(QStringLiteral("Partie"), typed(m_pConsignmentEdit)),
                                  QelStartsWith(QStringLiteral("Sarze"), typed(m_pBatchEdit)),
                                  QelStartsWith(QStringLiteral("Umisteni"), typed(m_pLocationEdit)),
                                  QelStartsWith(QStringLiteral("IdeNomen"), typed(m_pNomenEdit))});
    }

    CZyrComboBox* m_pStoreCombo = nullptr;
    CZyrComboBox* m_pGroupCombo = nullptr;
    CZyrBoundEdit* m_pSubItemEdit = nullptr;
    CZyrBoundEdit* m_pConsignmentEdit = nullptr;
    CZyrBoundEdit* m_pBatchEdit = nullptr;
    CZyrBoundEdit* m_pLocationEdit = nullptr;
    CZyrBoundEdit* m_pNomenEdit = nullptr;
};

using CIdeEvidUctEd = CQelAccountingEditOf<QelEditSpecs::IdeEvidUct, CIdeAnZdrojeProstrEd>;
using CNazEvidUctEd = CQelAccountingEditOf<QelEditSpecs::NazEvidUct, CNazAnZdrojeProstrEd>;
using CNazEvidUct2Ed = CQelEditOf<QelEditSpecs::NazEvidUct2, CNazEvidUctEd>;

// The target item of a transferred accounting item: the item of the same means, price index and
// unit price in the store and inventory group the form names. Until all of them are known no
// item is offered.
class CIdeEvidUct2Ed : public CQelEditOf<QelEditSpecs::IdeEvidUct2, CIdeEvidUctEd>
{
public:
    using CQelEditOf::CQelEditOf;
    QString GetQueryCondition() override;

    CZyrBoundEdit* m_pItemIdentEdit = nullptr;
};

// A means of the catalogue that is not cancelled, of the type chosen in the linked combo; a
// cancelled means typed in is refused.
class CNazProstrEd : public CQelEditOf<QelEditSpecs::NazProstr>
{
public:
    using CQelEditOf::CQelEditOf;
    QString GetQueryCondition() override;
    bool CommitValue() override;

    CZyrComboBoxWithN* m_pTypeCombo = nullptr;
};

using CNazProstrMobEd = CQelEditOf<QelEditSpecs::NazProstrMob, CNazProstrEd>;

// The means of a request item: a means name committed fills the item from this node's stock item
// of that means, or else from the means catalogue.
class CNazPozProstrEd : public CNazProstrEd
{
public:
    using CNazProstrEd::CNazProstrEd;
    bool CanCommit() override;
};

// A means of a plan, whose tables carry aliases: the type is compared by its name.
class CNazProstrPlanEd : public CQelEditOf<QelEditSpecs::NazProstrPlan>
{
public:
    using CQelEditOf::CQelEditOf;
    QString GetQueryCondition() override;

    CZyrComboBox* m_pTypeCombo = nullptr;
};

// The means of a contract: bound to SmlouvyProstr, it looks up the means catalogue.
class CNazProstrSmlEd : public CQelEditOf<QelEditSpecs::NazProstrSml>
{
public:
    using CQelEditOf::CQelEditOf;
    QString GetQueryCondition() override;
};

// The total price of a stock plan item: it sets the exact unit price from the quantity.
class CCenCelkPlanEd : public CQelEditOf<QelEditSpecs::CenCelkPlan, CZyrEditCurrency>
{
public:
    using CQelEditOf::CQelEditOf;
    bool CommitValue() override;
};
