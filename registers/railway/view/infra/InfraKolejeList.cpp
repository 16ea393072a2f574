/*
 * Lists railway tracks with a basic or an extended set of columns, chosen by GetExtraColumnsFlag.
 * AcceptRecord joins the tables that the extended set reads, and DefineColumns adds its columns
 * under the same flag. The flag must therefore have the same value in both.
 */
#include "registers/railway/view/infra/InfraKolejeList.h"

#include "framework/ui/lists/ZyrListViewCol.h"
#include "product/core/ids/QelCaptionIds.h"
#include "registers/railway/infra/RsInfraDopravny.h"
#include "registers/railway/infra/RsInfraTrate.h"
#include "registers/railway/infra/RsInfraUseky.h"
#include "registers/railway/infra/RsInfraVlecky.h"
#include "registers/railway/view/RailwayCaptionIds.h"
#include "registers/railway/view/infra/InfraDopravnyColumns.h"

namespace {

// The note and the two audit columns carry the table name because InfraDopravny has columns of the
// same names; once it is joined, the bare names would be ambiguous.
constexpr CZyrColumnDecl kColumns[] = {
    {.column = "PorKoleje", .captionId = kCapPorKoleje, .align = kColumnCentre, .width = 70},
    {.column = "ZacKoleje", .captionId = kCapZacKoleje, .align = kColumnRight, .width = 80},
    {.column = "KonKoleje", .captionId = kCapKonKoleje, .align = kColumnRight, .width = 80},
    {.column = "DelkaStavebni", .captionId = kCapDelkaStavebni, .align = kColumnRight, .width = 105},
    {.column = "DelkaUzitna", .captionId = kCapDelkaUzitna, .align = kColumnRight, .width = 90},
    {.column = "DelkaLoznePrace", .captionId = kCapDelkaLoznePrace, .align = kColumnRight, .width = 135},
    {.column = "InfraKoleje.Pozn", .captionId = kCapPoznamka, .align = kColumnLeft, .width = 150},
    {.column = "NapSoustava", .captionId = kCapNapSoustava, .align = kColumnLeft, .width = 120},
    {.column = "KodKoleje", .captionId = kCapKodKoleje, .align = kColumnCentre, .width = 70},
    {.column = "InfraKoleje.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
    {.column = "InfraKoleje.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .align = kColumnLeft, .width = 120},
};

// IdeTrate and IdeVlecky come from the line and the siding of the section, so these columns need
// all the joins made in AcceptRecord.
constexpr CZyrColumnDecl kSectionColumns[] = {
    {.column = "IdeUseku", .captionId = kCapIdeUseku, .align = kColumnLeft, .width = 70},
    {.column = "DelkaUseku", .captionId = kCapDelkaUseku, .align = kColumnRight, .width = 60},
    {.column = "KodGvd", .captionId = kCapKodGvd, .align = kColumnLeft, .width = 40},
    {.column = "MnoKoleji", .captionId = kCapMnoKoleji, .align = kColumnRight, .width = 70},
    {.column = "IdeTrate", .captionId = kCapIdeTrate, .align = kColumnLeft, .width = 70},
    {.column = "IdeVlecky", .captionId = kCapIdeVlecky, .align = kColumnLeft, .width = 70},
    {.column = "PorUseku", .captionId = kCapPorUseku, .align = kColumnCentre, .width = 50},
};

} // namespace

// Takes a recordset that the caller has already attached, as the traffic point's form does with
// its tracks.
CInfraKolejeList::CInfraKolejeList(CZyrRecordset* pSet) : CEntityList(pSet) {}

bool CInfraKolejeList::AcceptRecord(CRsInfraKoleje& tracks)
{
    tracks.Initialize();
    // The basic set needs no joined table, so the query stays on the tracks alone.
    if (!GetExtraColumnsFlag())
        return true;
    tracks.m_pInfraDopravny->SetUsed();
    // The line and siding hang on the section and not on the track, so the section is set up
    // first.
    CRsInfraUseky& section = *tracks.m_pInfraUseky;
    section.SetUsed();
    section.Initialize();
    section.m_pInfraTrate->SetUsed();
    section.m_pInfraVlecky->SetUsed();
    return true;
}

void CInfraKolejeList::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kColumns);
    // Without the flag the joins are absent, and the columns below would name tables that are not
    // in the query.
    if (!GetExtraColumnsFlag())
        return;
    AddColumns(kDopravnyNameColumns);
    AddColumns(kDopravnyKvalifColumn);
    AddColumns(kDopravnyKindColumns);
    AddColumns(kSectionColumns);
}
