#include "registers/persons/view/addressbook/SpojeDopravnyList.h"

#include "framework/ui/lists/ZyrListViewCol.h"
#include "product/core/RsTypyBranch.h"
#include "product/core/ids/QelCaptionIds.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"
#include "registers/persons/view/PersonsCaptionIds.h"

namespace {

// The traffic point's captions, registered with the railway's texts.
constexpr int kCapIdeDopravny = 4162;
constexpr int kCapNazDopravny = 4467;
constexpr int kCapNazTarifni = 4567;
constexpr int kCapKodOpr = 4328;
constexpr int kCapJeTarifMisto = 4286;
constexpr int kCapKodKvalif = 4322;
constexpr int kCapJeVyhybna = 4290;
constexpr int kCapJeZastavka = 4296;
constexpr int kCapJeOdbocka = 4245;
constexpr int kCapJeNakladiste = 4240;
constexpr int kCapJeHradlo = 4231;
constexpr int kCapJeHlaska = 4229;
constexpr int kCapJeOdbVlecky = 4246;
constexpr int kCapJeBodVlecky = 4227;

constexpr CZyrColumnDecl kColumns[] = {
    {.column = "NazTypu", .captionId = kCapNazTypuSpoje, .align = kColumnLeft, .width = 80},
    {.column = "KodSpoje", .captionId = kCapKodSpoje, .align = kColumnLeft, .width = 150},
    {.column = "JePrednosta", .captionId = kCapJePrednosta, .align = kColumnCentre, .width = 90},
    {.column = "JeVypravci", .captionId = kCapJeVypravci, .align = kColumnCentre, .width = 95},
    {.column = "PopisSpoje", .captionId = kCapPopisSpoje, .align = kColumnLeft, .width = 150},
    {.column = "PorCisSpoje", .captionId = kCapPor, .align = kColumnCentre, .width = 50},
    {.column = "Spoje.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
    {.column = "Spoje.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .align = kColumnLeft, .width = 120},
};

constexpr CZyrColumnDecl kPointColumns[] = {
    {.column = "IdeDopravny", .captionId = kCapIdeDopravny, .align = kColumnLeft, .width = 60},
    {.column = "NazDopravny", .captionId = kCapNazDopravny, .align = kColumnLeft, .width = 150},
    {.column = "NazTarifni", .captionId = kCapNazTarifni, .align = kColumnLeft, .width = 150},
    {.column = "KodOpr", .captionId = kCapKodOpr, .align = kColumnLeft, .width = 100},
    {.column = "JeTarifMisto", .captionId = kCapJeTarifMisto, .align = kColumnCentre, .width = 80},
    {.column = "KodKvalif", .captionId = kCapKodKvalif, .align = kColumnLeft, .width = 65},
    {.column = "JeVyhybna", .captionId = kCapJeVyhybna, .align = kColumnCentre, .width = 70},
    {.column = "JeZastavka", .captionId = kCapJeZastavka, .align = kColumnCentre, .width = 70},
    {.column = "JeOdbocka", .captionId = kCapJeOdbocka, .align = kColumnCentre, .width = 70},
    {.column = "JeNakladiste", .captionId = kCapJeNakladiste, .align = kColumnCentre, .width = 70},
    {.column = "JeHradlo", .captionId = kCapJeHradlo, .align = kColumnCentre, .width = 70},
    {.column = "JeHlaska", .captionId = kCapJeHlaska, .align = kColumnCentre, .width = 70},
    {.column = "JeOdbVlecky", .captionId = kCapJeOdbVlecky, .align = kColumnCentre, .width = 80},
    {.column = "JeBodVlecky", .captionId = kCapJeBodVlecky, .align = kColumnCentre, .width = 80},
};

} // namespace

CSpojeDopravnyList::CSpojeDopravnyList()
{
    SetNewTemplateId(kTplSpojeOrgFormAdd);
}

CSpojeDopravnyList::CSpojeDopravnyList(CZyrRecordset* pSet) : CEntityList(pSet) {}

bool CSpojeDopravnyList::AcceptRecord(CRsSpoje& contacts)
{
    contacts.Initialize();
    contacts.m_pTypySpoje->SetUsed();
    // The point's table belongs to the railway module, absent from some editions.
    if (GetExtraColumnsFlag() && contacts.m_pInfraDopravny) {
        contacts.m_pInfraDopravny->SetUsed();
        contacts.m_pInfraDopravny->Initialize();
    }
    return true;
}

void CSpojeDopravnyList::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kColumns);
    if (GetExtraColumnsFlag())
        AddColumns(kPointColumns);
}
