#include "registers/persons/view/functions/FunkceOsobyList.h"

#include "framework/ui/lists/ZyrListViewCol.h"
#include "product/core/ids/QelCaptionIds.h"
#include "registers/organisations/view/structure/FunkceList.h"
#include "registers/persons/RsOsoby.h"
#include "registers/persons/RsOsobyFunkce.h"

namespace {

constexpr CZyrColumnDecl kColumns[] = {
    {.column = "NazFunkce", .captionId = kCapNazFunkce, .align = kColumnLeft, .width = 200},
    {.column = "Prijmeni", .captionId = kCapPrijmeni, .align = kColumnLeft, .width = 120},
    {.column = "Jmeno", .captionId = kCapJmeno, .align = kColumnLeft, .width = 100},
    {.column = "IdeOsoby", .captionId = kCapIdeOsoby, .align = kColumnLeft, .width = 80},
    {.column = "NazOrgStrukt", .captionId = kCapNazOrgStrukt, .align = kColumnLeft, .width = 200},
    {.column = "NazOrg", .captionId = kCapNazOrg, .align = kColumnLeft, .width = 200},
    {.column = "OsobyFunkce.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
    {.column = "OsobyFunkce.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .align = kColumnLeft, .width = 120},
};

constexpr char kHolders[] = "FunkceOsoby_nFunkce_Mf";

} // namespace

void CFunkceOsobyList::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kColumns);
}

bool CFunkceOsobyList::AcceptRecord(CRsFunkce& functions)
{
    CFunkceList::JoinUnit(functions);
    // A row per holder, with the holder's name beside the function.
    const QString relation = QString::fromLatin1(kHolders);
    if (functions.FindDetail(relation))
        return true;
    auto* holders = functions.AddDetail(QStringLiteral("nFunkce"), relation,
                                        std::make_unique<CRsOsobyFunkce>(functions.GetDatabase()));
    holders->Initialize();
    holders->m_pOsoby->SetUsed();
    holders->m_pOsoby->Initialize();
    return true;
}

void CFunkceOsobyList::PreparePick(CZyrRecordset* pPicked)
{
    const QString person = GetCellText(GetCurrentRow(), FindColumn(QStringLiteral("IdeOsoby")));
    auto* functions = dynamic_cast<CRsFunkce*>(pPicked);
    if (person.isEmpty() || !functions)
        return;
    auto* holders = dynamic_cast<CRsOsobyFunkce*>(functions->FindDetail(QString::fromLatin1(kHolders)));
    if (!holders || !holders->IsOpen())
        return;
    for (; !holders->IsEOF(); holders->MoveNextRow()) {
        if (holders->m_pOsoby->m_strIdeOsoby == person)
            return;
    }
    holders->MoveFirstRow();
}
