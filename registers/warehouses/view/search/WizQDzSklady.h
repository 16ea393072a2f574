#pragma once

#include "query/view/pages/WizQPage.h"

// The controls of the warehouse and workplace pages.
namespace WizQSkladyIds {
inline constexpr int kCiziUzle = 6753;
inline constexpr int kNazSkladu = 7374;
inline constexpr int kKodSkladu = 7417;
inline constexpr int kZdroje = 6822;
inline constexpr int kMobRez = 6691;
inline constexpr int kNebLatky = 6704;
inline constexpr int kPohotZas = 6725;
inline constexpr int kHumanPomoc = 6676;
inline constexpr int kTypProstr = 7415;
inline constexpr int kNazProstr = 7355;
inline constexpr int kPickProstr = 7705;
inline constexpr int kNazPracov = 7351;
inline constexpr int kKrizRiz = 6686;
inline constexpr int kObnova = 6713;
} // namespace WizQSkladyIds

// The warehouses, also by the means kept in them; a step of the map-drawing wizard too.
class CWizQDzSklady : public CWizQPage
{
public:
    CWizQDzSklady();
    void BuildQueryCondition(CQelParamCreate* pParam, bool bWithNode) override;
    int ChooseTemplate() const override;
    void PrepareListRecordset(CZyrRecordset* pSet) override;
};

// The workplaces; a step of the map-drawing wizard too.
class CWizQDzPracov : public CWizQPage
{
public:
    CWizQDzPracov();
    void PrepareListRecordset(CZyrRecordset* pSet) override;
};
