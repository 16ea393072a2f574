#pragma once

#include "query/view/registers/WizQDzOrg.h"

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
    // The organisation and unit edits and their pickers are those of the structure page.
    static constexpr int kNazOrg = CWizQDzOrgStrukt::kNazOrg;
    static constexpr int kPickOrg = CWizQDzOrgStrukt::kPickOrg;
    static constexpr int kNazOrgStrukt = CWizQDzOrgStrukt::kNazOrgStrukt;
    static constexpr int kPickOrgStrukt = CWizQDzOrgStrukt::kPickOrgStrukt;
    static constexpr int kPrijmeni = 7836;
    static constexpr int kPickOsoby = 7699;
    static constexpr int kIdeOsoby = 6520;

    CWizQKpObj();
    void BuildQueryCondition(CQelParamCreate* pParam, bool bWithNode) override;

    // The organisation, unit and person pickers: a picked unit or person also brings its
    // organisation and that organisation's node.
    static std::vector<SWizQPicker> OrgPickers();
    // Changing the organisation lets the unit and the person go, changing the surname the picked
    // person.
    static std::vector<std::pair<int, int>> OrgDependents();
    // A picked person exactly by the identifier, else the typed surname as a contained text.
    static void AppendPersonTerm(const CWizQPage& page, QString& filter);
};
