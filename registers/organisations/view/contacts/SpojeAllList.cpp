#include "registers/organisations/view/contacts/SpojeAllList.h"

#include "framework/ui/lists/ZyrListViewCol.h"
#include "product/core/RsTypyBranch.h"
#include "product/core/ids/QelCaptionIds.h"
#include "registers/organisations/RsOrg.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"

namespace {

constexpr CZyrColumnDecl kColumns[] = {
    {.column = "Prijmeni", .captionId = kCapPrijmeni, .width = 120},
    {.column = "Jmeno", .captionId = kCapJmeno, .width = 100},
    {.column = "NazOrg", .captionId = kCapNazOrg, .width = 150},
};

} // namespace

CSpojeAllList::CSpojeAllList()
{
    SetReportTemplateId(kRptSpojeAllReport);
}

bool CSpojeAllList::AcceptRecord(CRsSpoje& contacts)
{
    // The contact list's own scope to the context organisation is not wanted here: its hook is not called.
    contacts.Initialize();
    // The persons are a table of a module above this one.
    CZyrRecordset* person = contacts.m_pOsoby;
    for (CZyrRecordset* lookup : std::initializer_list<CZyrRecordset*>{
             contacts.m_pTypySpoje.get(), person, person ? person->FindLookup(QStringLiteral("nOrg")) : nullptr}) {
        if (!lookup)
            continue;
        lookup->SetUsed();
        lookup->Initialize();
    }
    return true;
}

void CSpojeAllList::DefineColumns()
{
    AddColumns(kColumns);
    // The contact list's columns, which begin with those of the list base, follow.
    CSpojeList::DefineColumns();
}
