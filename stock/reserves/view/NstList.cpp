/*
 * Lists the archive and the update transfer files, each with its own columns, templates and sort.
 * NstJoinList is the shared part: both AcceptRecord methods call it to join the stored file and
 * the node, whose "Soub." and "Uzle." columns the tables below show.
 */
#include "stock/reserves/view/NstList.h"

#include "framework/data/system/RsUzle.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "product/core/RsSoub.h"
#include "stock/view/StockCaptionIds.h"
#include "stock/view/StockTemplateIds.h"

namespace {

// The text varTyp is marked as computed because no database column holds it. The w_datupd of Soub
// and of Nst are two different times, so these columns carry their table's name.
constexpr CZyrColumnDecl kArchiveColumns[] = {
    {.column = "IdeNst", .captionId = kCapIdeNst, .align = kColumnLeft, .width = 100},
    {.column = "varTyp", .captionId = kCapUrceniNst, .align = kColumnLeft, .width = 80, .computed = true},
    {.column = "NazNst", .captionId = kCapNazNst, .align = kColumnLeft, .width = 200},
    {.column = "JeProAkt", .captionId = kCapJeProAkt, .align = kColumnCentre, .width = 80},
    {.column = "JeVAkt", .captionId = kCapJeVAkt, .align = kColumnCentre, .width = 80},
    {.column = "PoznNst", .captionId = kCapPoznNst, .align = kColumnLeft, .width = 250},
    {.column = "Uzle.NazUzlu", .captionId = kCapNazUzluNst, .align = kColumnLeft, .width = 200},
    {.column = "Soub.NazSoub", .captionId = kCapNazSoubNst, .align = kColumnLeft, .width = 200},
    {.column = "Soub.DelkaSoub", .captionId = kCapDelkaSoubNst, .align = kColumnRight, .width = 90},
    {.column = "Soub.DatModSoub", .captionId = kCapDatModSoubNst, .align = kColumnLeft, .width = 130},
    {.column = "Soub.w_datupd", .captionId = kCapDatUlozSoubNst, .align = kColumnLeft, .width = 130},
    {.column = "Nst.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
    {.column = "Nst.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .align = kColumnLeft, .width = 120},
};

// Leaves out the direction, the update mark and the original file name that the archive list
// shows.
constexpr CZyrColumnDecl kUpdateColumns[] = {
    {.column = "IdeNst", .captionId = kCapIdeNstUpd, .align = kColumnLeft, .width = 100},
    {.column = "NazNst", .captionId = kCapNazNstUpd, .align = kColumnLeft, .width = 200},
    {.column = "JeVAkt", .captionId = kCapJeVAkt, .align = kColumnCentre, .width = 80},
    {.column = "PoznNst", .captionId = kCapPoznNst, .align = kColumnLeft, .width = 250},
    {.column = "Uzle.NazUzlu", .captionId = kCapNazUzluNst, .align = kColumnLeft, .width = 200},
    {.column = "Soub.DelkaSoub", .captionId = kCapDelkaSoubNst, .align = kColumnRight, .width = 90},
    {.column = "Soub.w_datupd", .captionId = kCapDatUlozSoubNst, .align = kColumnLeft, .width = 130},
    {.column = "Nst.w_datupd", .captionId = CBaseList::kCapDatUpd, .align = kColumnLeft, .width = 120},
    {.column = "Nst.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .align = kColumnLeft, .width = 120},
};

} // namespace

bool NstJoinList(CRsNst& files, const QString& sort)
{
    // Comes before the node join, so that the recordset is set up when its lookups are searched
    // and extended.
    files.InitializeWithStoredFile();
    // The node is named by its GUID; a list read again keeps the one join.
    CRsUzle* nodes = files.FindLookupOfClass<CRsUzle>();
    // Without this test a second reading would add the node table again. The lookup is bound to
    // the address of m_strGidUzlu, a member of the same recordset, so both have the same lifetime.
    if (!nodes)
        nodes = files.AddTextLookup(&files.m_strGidUzlu, QStringLiteral("GidUzlu"),
                                    std::make_unique<CRsUzle>(files.GetDatabase()));
    // Runs for a found lookup as well as for a new one, so each reading starts with the node
    // initialised and in use.
    nodes->Initialize();
    nodes->SetUsed();
    files.SetSort(sort);
    return true;
}

CNstList::CNstList()
{
    // Only this list sets a template for new records; the update list below offers none.
    SetNewTemplateId(kTplNstFormAdd);
    SetDetailTemplateId(kTplNstForm);
    SetReportTemplateId(kRptNstReport);
}

bool CNstList::AcceptRecord(CRsNstArchiv& files)
{
    // Ascending by identifier.
    return NstJoinList(files, QStringLiteral("IdeNst"));
}

void CNstList::DefineColumns()
{
    CEntityList::DefineColumns();
    AddColumns(kArchiveColumns);
    // The column table shows the direction only as computed text, so the kind behind the row is
    // added separately as a key column.
    AddKeyColumn(QStringLiteral("Nst.TypNst"));
}

CNstUpdList::CNstUpdList()
{
    SetDetailTemplateId(kTplNstUpdForm);
    SetReportTemplateId(kRptNstUpdReport);
}

bool CNstUpdList::AcceptRecord(CRsNstUpdate& files)
{
    // The order "newest first" rests on the identifier, not on a time column: the highest IdeNst
    // comes first.
    return NstJoinList(files, QStringLiteral("IdeNst DESC"));
}

void CNstUpdList::DefineColumns()
{
    // The base columns come first and the list's own follow, as in CNstList.
    CEntityList::DefineColumns();
    AddColumns(kUpdateColumns);
}
