#pragma once

#include "registers/persons/view/search/WizQDzOsoby.h"

// The text controls of the chapter page.
namespace WizQKpObjIds {
inline constexpr int kNazKp = 7239;
inline constexpr int kIdeVerKp = 6564;
inline constexpr int kNazKpObj = 7245;
inline constexpr int kNazFunkce = 7206;
inline constexpr int kNazAnPrj = 7141;
inline constexpr int kIdeAnPrj = 6442;
inline constexpr int kNazOrgZpr = 7334;
} // namespace WizQKpObjIds

// The chapters search page: chapters of documents that have a processor, by the document, the
// chapter, its measure and the organisations, units, functions and persons it names.
class CWizQKpObj : public CWizQPage
{
public:
    // The organisation, unit and person edits and their pickers are those of the persons page.
    static constexpr int kNazOrg = CWizQDzOsoby::kNazOrg;
    static constexpr int kPickOrg = CWizQDzOsoby::kPickOrg;
    static constexpr int kNazOrgStrukt = CWizQDzOsoby::kNazOrgStrukt;
    static constexpr int kPickOrgStrukt = CWizQDzOsoby::kPickOrgStrukt;
    static constexpr int kPrijmeni = CWizQDzOsoby::kPrijmeni;
    static constexpr int kPickOsoby = CWizQDzOsoby::kPickOsoby;
    static constexpr int kIdeOsoby = CWizQDzOsoby::kIdeOsoby;

    CWizQKpObj();
    void BuildQueryCondition(CQelParamCreate* pParam, bool bWithNode) override;
};
