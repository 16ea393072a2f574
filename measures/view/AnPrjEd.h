#pragma once

#include "app/core/QelTemplateIds.h"
#include "app/entity/QelEditMember.h"
#include "measures/view/MeasuresTemplateIds.h"

class CZyrRadio;

// The members that pick a measure, a procedure, a step of a measure network or the solution of an
// emergency event.
namespace QelEditSpecs {
inline constexpr const char* kRes = "Název řešení mimořádné události";
inline constexpr E NazAnPrj{"NazAnPrj", 4456, "Postup", 7629, kTplOpatreniList, kS};
inline constexpr E IdeAnPrj{"IdeAnPrj", 4154, "Ident. postupu", 8801, kTplOpatreniList, kS};
inline constexpr E NazAnPrjHlv{"NazAnPrj", 4457, "Opatření"};
inline constexpr E IdeAnPrjHlv{"IdeAnPrj", 4155, "Ident. opatření"};
inline constexpr E NazUdalosti{"NazAnPrj", 4594, kRes};
inline constexpr E IdeUdalosti{"IdeAnPrj", 4208, "Ident. řeš. mim. udál."};
inline constexpr E NazAnPrjSlo{.targetId = 7630, .templateId = kTplAnVystPrjList};
inline constexpr E NazAnPrjSloChar001{.column = "Char001", .queryColumn = "WBSKod"};
inline constexpr E NazAnPrjRes{.captionId = 4594, .caption = kRes};
} // namespace QelEditSpecs

using CNazAnPrjEd = CQelEditOf<QelEditSpecs::NazAnPrj>;

using CIdeAnPrjEd = CQelEditOf<QelEditSpecs::IdeAnPrj>;

using CNazAnPrjHlvEd = CQelEditOf<QelEditSpecs::NazAnPrjHlv>;

using CIdeAnPrjHlvEd = CQelEditOf<QelEditSpecs::IdeAnPrjHlv, CNazAnPrjHlvEd>;

using CNazUdalostiEd = CQelEditOf<QelEditSpecs::NazUdalosti>;

using CIdeUdalostiEd = CQelEditOf<QelEditSpecs::IdeUdalosti>;

// A step below the top of a measure's network. With a measure edit linked, the condition of a
// field bound to a plan chapter names the measure table and adds the head measure's solution
// and the linked measure's identifier and name.
class CNazAnPrjSloEd : public CQelEditOf<QelEditSpecs::NazAnPrjSlo, CNazAnPrjEd>
{
public:
    using CQelEditOf::CQelEditOf;
    QString GetQueryCondition() override;

    CZyrBoundEdit* m_pMeasureIdentEdit = nullptr;
    CZyrBoundEdit* m_pMeasureNameEdit = nullptr;
    long m_nSolutionMode = 0;
};

using CNazAnPrjSloChar001Ed = CQelEditOf<QelEditSpecs::NazAnPrjSloChar001, CNazAnPrjSloEd>;

// The solution of an emergency event: simulated or real events as the linked radio group
// chooses, narrowed by the two linked combos.
class CNazAnPrjResEd : public CQelEditOf<QelEditSpecs::NazAnPrjRes, CNazAnPrjEd>
{
public:
    using CQelEditOf::CQelEditOf;
    QString GetQueryCondition() override;
    int GetLookupTemplateId() const override;

    CZyrComboBox* m_pFirstCombo = nullptr;
    CZyrComboBox* m_pSecondCombo = nullptr;
    CZyrRadio* m_pEventKindCtrl = nullptr;
};
