#pragma once

#include "query/view/pages/WizQPage.h"

// The controls of the buildings and storage pages.
namespace WizQBudovyIds {
inline constexpr int kNazBudovy = 7156;
inline constexpr int kPickBudovy = 7643;
inline constexpr int kNazOrgMaj = 7301;
inline constexpr int kPickOrgMaj = 7678;
inline constexpr int kIdeBudovy = 6452;
inline constexpr int kPopisBudovy = 7602;
inline constexpr int kZkrBudovy = 8160;
inline constexpr int kUlice = 8070;
inline constexpr int kPsc = 7856;
inline constexpr int kMisto = 7019;
inline constexpr int kVsechnySklady = 7956;
inline constexpr int kKapZdrav = 6681;
inline constexpr int kKapUbyt = 6679;
inline constexpr int kKapStrav = 6678;
inline constexpr int kOsoby = 6680;
inline constexpr int kNazOrg = 7286;
inline constexpr int kPickOrg = 7673;
inline constexpr int kNazNebLatky = 7268;
inline constexpr int kKodUN = 6942;
inline constexpr int kIdeTridy = 6552;
} // namespace WizQBudovyIds

// The buildings and sites by the processor's organisation, the building, its owner, address,
// capacities and region; a step of the map-drawing wizard too.
class CWizQKpBudovy : public CWizQPage
{
public:
    CWizQKpBudovy();
    int ChooseTemplate() const override;
    void PrepareListRecordset(CZyrRecordset* pSet) override;
};

// The storage of hazardous substances by organisation and substance.
class CWizQKpUlozeniNL : public CWizQPage
{
public:
    CWizQKpUlozeniNL();
};
