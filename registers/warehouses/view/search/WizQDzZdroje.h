#pragma once

#include "query/view/pages/WizQPage.h"

// The controls of the resource pages.
namespace WizQZdrojeIds {
inline constexpr int kIdeSkupiny = 6542;
inline constexpr int kIdeAnZdroje = 6444;
inline constexpr int kNazAnZdroje = 7148;
inline constexpr int kNazOrgZpr = 7334;
inline constexpr int kTypSluzby = 7420;
inline constexpr int kTypProstr = 7415;
inline constexpr int kNazProstr = 7355;
inline constexpr int kUzivRozlis = 8096;
inline constexpr int kSkp = 6927;
inline constexpr int kJkpov = 6833;
inline constexpr int kIdeNd = 6499;
inline constexpr int kNazNd = 7266;
inline constexpr int kIdeCzCpa = 8704;
inline constexpr int kNazCzCpa = 8706;
inline constexpr int kIdeUcelUziti = 6558;
inline constexpr int kNazUcelUziti = 7433;
inline constexpr int kRezort = 6536;
inline constexpr int kDruhZasob = 6463;
inline constexpr int kInventSkup = 7200;
inline constexpr int kEvidSklad = 6471;
inline constexpr int kMnozstvi = 6689;
inline constexpr int kZajTech = 8806;
inline constexpr int kParZdroje = 7412;
inline constexpr int kNomen = 8829;
inline constexpr int kPodpol = 6560;
inline constexpr int kPartie = 6562;
inline constexpr int kSarze = 6564;
inline constexpr int kUmisteni = 8086;
} // namespace WizQZdrojeIds

// The resources of forces: by resource, owner, region and person.
class CWizQDzZdrojeSily : public CWizQPage
{
public:
    CWizQDzZdrojeSily();
    void BuildQueryCondition(CQelParamCreate* pParam, bool bWithNode) override;
};

// The resources of services.
class CWizQDzZdrojeSluzby : public CWizQPage
{
public:
    CWizQDzZdrojeSluzby();
};

// The resources of material means: the criteria of the resource, its owner, its means and its
// stock keeping; the overview decides the list, and the stock-state overviews take the period.
class CWizQDzZdrojeProstr : public CWizQPage
{
public:
    static constexpr int kDialog = 8472;
    static constexpr int kDatOd = 8717;
    static constexpr int kDatDo = 8718;
    static constexpr int kBezVnitrnich = 8807;
    static constexpr int kRezorty = 7435;

    CWizQDzZdrojeProstr();
    int ChooseTemplate() const override;
    void CompleteFinish(CQelParamCreate& param, int& templateId) override;
};
