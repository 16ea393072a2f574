#pragma once

#include "registers/organisations/view/search/WizQDzOrg.h"

// The persons search page: a picked unit opens the persons of the units, otherwise the overview
// chosen decides the list.
class CWizQDzOsoby : public CWizQPage
{
public:
    CWizQDzOsoby();
    void CompleteFinish(CQelParamCreate& param, int& templateId) override;

    // The organisation, unit and person pickers of the pages that search by the persons they
    // name: a picked unit or person also brings its organisation and that organisation's node.
    static std::vector<SWizQPicker> OrgPickers();
    // Changing the organisation lets the unit and the person go, changing the surname the picked
    // person.
    static std::vector<std::pair<int, int>> OrgDependents();
    // A picked person exactly by the identifier, else the typed surname as a contained text.
    static void AppendPersonTerm(const CWizQPage& page, QString& filter);
};

// Enters the register's search pages into the search sheet.
void QelRegisterPersonsSearchPages();
