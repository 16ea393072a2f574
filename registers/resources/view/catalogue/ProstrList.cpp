/*
 * Lists the means catalogue in one of several overview kinds, and the kind decides both the query
 * and the columns. AcceptRecord sets up the joins, the detail table and the order, while
 * DefineColumns picks the columns that read from those joins, so a column added in one needs its
 * lookup in the other. A names row stands for a group of items and has no key, so opening it
 * starts another list filtered by its name and unit instead of a form. The Word export lends the
 * list's own recordset to CTrQelWrdProstr.
 */
#include "registers/resources/view/catalogue/ProstrList.h"

#include "codelists/RsCzCpa.h"
#include "codelists/RsMJ.h"
#include "codelists/RsNd.h"
#include "codelists/RsNomen.h"
#include "codelists/RsObr.h"
#include "codelists/RsRezorty.h"
#include "codelists/RsSkp.h"
#include "framework/data/ZyrDataApp.h"
#include "framework/data/ZyrSqlText.h"
#include "framework/ui/ZyrUiStrings.h"
#include "framework/ui/docview/ZyrDocument.h"
#include "framework/ui/lists/ZyrListViewCol.h"
#include "product/core/RsTypy.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/core/ids/QelCommandIds.h"
#include "product/core/ids/QelTemplateIds.h"
#include "product/entity/QelEntityCaptionIds.h"
#include "product/entity/QelEntityCaptions.h"
#include "product/entity/QelParamCreate.h"
#include "registers/resources/RsProstrObr.h"
#include "registers/resources/RsProstrPar.h"
#include "registers/resources/RsProstrSoupr.h"
#include "registers/resources/view/ResourcesCaptionIds.h"
#include "registers/resources/view/ResourcesControlIds.h"
#include "registers/resources/view/ResourcesTemplateIds.h"
#include "registers/resources/view/catalogue/TrQelWrdProstr.h"
#include "registers/resources/view/catalogue/WrdProstrPage.h"
#include "registers/resources/view/means/ResourcesLookups.h"
#include "registers/services/view/ServicesCaptionIds.h"

namespace {

constexpr int kCapZruseno = 4302;
constexpr int kCapJeTpkv = 4276;
constexpr int kCapJeSukl = 5601;

const QString kWordText = QStringLiteral("Vytvořit dokument katalog");
// These texts are at once column names in the query, the columns that DefineColumns adds and the
// keys by which CanOpenDetail and NamesRowFilter find them, so they must stay the same in all
// those places.
const QString kName = QStringLiteral("Prostr.NazProstr");
const QString kUnit = QStringLiteral("MJ.IdeMJ");

constexpr CZyrColumnDecl kLeading[] = {
    {.column = "Typy.NazTypu", .captionId = kCapNazTypu, .width = 200},
    {.column = "Prostr.NazProstr", .captionId = kCapNazProstr, .width = 300},
    {.column = "MJ.IdeMJ", .captionId = kCapIdeMJ, .width = 50},
};

// TypyPar is the alias AcceptRecord gives the parameter's type, as Typy is already the item's.
// varHodnPar is computed from HodnParNum and HodnParText, which DefineColumns adds as key columns.
constexpr CZyrColumnDecl kParameters[] = {
    {.column = "TypyPar.NazTypu", .captionId = kCapParametr, .width = 200},
    {.column = "varHodnPar", .captionId = kCapHodnota, .align = kColumnRight, .width = 80, .computed = true},
    {.column = "ProstrPar.Pozn", .captionId = kCapPoznamka, .width = 200},
};

// ProstrNiz is the element and Prostr the set, so the two JeTpkv columns show the flag of one and
// of the other. The kState group, which also holds Prostr.JeTpkv, is not added for sets.
constexpr CZyrColumnDecl kSets[] = {
    {.column = "ProstrNiz.NazProstr", .captionId = kCapNazPrvku, .width = 300},
    {.column = "ProstrSoupr.Mno", .captionId = kCapMnozstvi, .align = kColumnRight, .width = 80},
    {.column = "MJSoupr.IdeMJ", .captionId = kCapMJSoupr, .width = 65},
    {.column = "ProstrNiz.JeTpkv", .captionId = kCapJePrvekTpkv, .align = kColumnCentre, .width = 85},
    {.column = "Prostr.JeTpkv", .captionId = kCapJeTpkv, .align = kColumnCentre, .width = 55},
};

// The state of the item: cancelled, of the client authority, with a picture.
constexpr CZyrColumnDecl kState[] = {
    {.column = "Prostr.JeZruseno", .captionId = kCapZruseno, .align = kColumnCentre, .width = 55},
    {.column = "Prostr.JeTpkv", .captionId = kCapJeTpkv, .align = kColumnCentre, .width = 55},
    {.column = "varJeObr", .captionId = kCapJeObr, .align = kColumnCentre, .width = 50, .computed = true},
};

constexpr CZyrColumnDecl kNd[] = {
    {.column = "IdeNd", .captionId = kCapIdeNd, .width = 100},
    {.column = "NazNd", .captionId = kCapNazNd, .width = 300},
    {.column = "NazRezortu", .captionId = kCapOdpovednostNd, .width = 150},
};

constexpr CZyrColumnDecl kCzCpa[] = {
    {.column = "IdeCzCpa", .captionId = kCapIdeCzCpa, .width = 100},
    {.column = "NazCzCpa", .captionId = kCapNazCzCpa, .width = 300},
};

// The codes and the further units with their coefficients.
constexpr CZyrColumnDecl kCodesAndUnits[] = {
    {.column = "KodSkp", .captionId = kCapKodSkp, .width = 100},
    {.column = "Prostr.Jkpov", .captionId = kCapJkpov, .width = 100},
    {.column = "IdeNomen", .captionId = kCapIdeNomen, .width = 100},
    {.column = "NazNomen", .captionId = kCapNazNomen, .width = 150},
    {.column = "MJMan.IdeMJ", .captionId = kCapMJMan, .width = 50},
    {.column = "Prostr.KoefMJMan", .captionId = kCapKoefMJMan, .align = kColumnRight, .width = 63},
    {.column = "Prostr.JeZaokrMJMan", .captionId = kCapJeZaokrMJMan, .align = kColumnCentre, .width = 80},
    {.column = "MJPom.IdeMJ", .captionId = kCapMJPom, .width = 50},
    {.column = "Prostr.KoefMJPom", .captionId = kCapKoefMJPom, .align = kColumnRight, .width = 60},
    {.column = "Prostr.JeZaokrMJPom", .captionId = kCapJeZaokrMJPom, .align = kColumnCentre, .width = 80},
};

constexpr CZyrColumnDecl kUser[] = {
    {.column = "Prostr.UzivKod", .captionId = kCapUzivKod, .width = 80},
    {.column = "Prostr.UzivRozlis", .captionId = kCapUzivRozlis, .width = 150},
    {.column = "Prostr.JeZajTech", .captionId = kCapJeZajTech, .align = kColumnCentre, .width = 80},
};

constexpr CZyrColumnDecl kAudit[] = {
    {.column = "Prostr.w_datupd", .captionId = CBaseList::kCapDatUpd, .width = 120},
    {.column = "Prostr.w_osoupd", .captionId = CBaseList::kCapOsoUpd, .width = 120},
};

// Needs the pictures kind as well as the extra columns flag, as ObrDalsi and ProstrObr are joined
// only for that kind.
constexpr CZyrColumnDecl kFurtherPictures[] = {
    {.column = "ObrDalsi.NazObr", .captionId = kCapNazObrDalsi, .width = 500},
    {.column = "ObrDalsi.IdeObr", .captionId = kCapIdeObrDalsi, .width = 100},
    {.column = "ProstrObr.PorProstrObr", .captionId = kCapPorProstrObr, .width = 100},
    {.column = "ProstrObr.nObr", .captionId = kCapObrDalsi, .width = 450},
};

// Each node keeps its own catalogue; a fresh one has none until its user fills it.
const QString kEmptyCatalogueText =
    QStringLiteral("Nebyl nalezen žádný věcný prostředek v katalogu uzlu!\n\nVyplňte katalog \"Katalog věcných "
                   "prostředků\" (Datová základna uzlu - Katalogy - Katalog věcných prostředků).");

} // namespace

// The kind comes from the opening context unless the protected constructor replaces it.
CProstrList::CProstrList() : m_nOverviewKind(GetContext().OverviewKind)
{
    SetNewTemplateId(kTplProstrFormAdd);
    SetDetailTemplateId(kTplProstrForm);
    SetSearchTemplateId(kQryDzProstr);
    SetReportTemplateId(kRptProstrReport);
    SetWordExport(true);
    SetWordText(kWordText);
}

// The kind is fixed after the base took the caller's context.
CProstrList::CProstrList(long overviewKind) : CProstrList()
{
    // A delegating constructor cannot initialise members itself, so the kind is assigned once the
    // other constructor has finished.
    m_nOverviewKind = overviewKind;
}

void CProstrList::OnInitialUpdate()
{
    // The base call comes first, as the test below relies on the row count that the list has after
    // it.
    CEntityList<CRsProstr>::OnInitialUpdate();
    // Only a picker of the whole catalogue: an empty answer to a typed text is no empty catalogue.
    const CZyrDocument* document = GetDocument();
    if (IsPicker() && m_nOverviewKind == kOverviewBasic && GetRowCount() == 0 && document &&
        document->GetRequest().m_strFilter.isEmpty())
        ZyrShowMessage(EZyrMessage::Plain, kEmptyCatalogueText);
}

QString CProstrList::GetSettingsVersion()
{
    // The kind is padded to three digits, so 9 gives "009" and 20 gives "020", and each kind has a
    // version text of its own.
    return QStringLiteral("%1").arg(m_nOverviewKind, 3, 10, QLatin1Char('0'));
}

bool CProstrList::AcceptRecord(CRsProstr& items)
{
    // The steps have an order: initialise, mark the lookups in use, then remove the unused ones. A
    // new lookup must be marked before the removal.
    items.Initialize();
    ResourcesUseLookup(items.m_pTypy);
    ResourcesUseLookup(items.m_pNd);
    ResourcesUseLookup(items.m_pNd->m_pRezorty);
    ResourcesUseLookup(items.m_pCzCpa);
    ResourcesUseLookup(items.m_pNomen);
    ResourcesUseLookup(items.m_pMJ);
    ResourcesUseLookup(items.m_pSkp);
    // The unit table is joined once for each role, so the further units need aliases to keep their
    // IdeMJ apart from that of the main unit.
    ResourcesUseLookup(items.m_pMJPom, QStringLiteral("MJPom"));
    ResourcesUseLookup(items.m_pMJMan, QStringLiteral("MJMan"));
    items.RemoveUnusedLookups();
    // The order of the basic kind; the other kinds replace it in their case below.
    items.SetOrderBy(QStringLiteral("Prostr.nUzlu, Typy.NazTypu, Prostr.NazProstr"));
    items.ReadSortThrough(*items.m_pTypy, {QStringLiteral("NazTypu")}, CRsProstr::kTypeSortIndex);
    CZyrDatabase* database = items.GetDatabase();
    switch (m_nOverviewKind) {
    case kOverviewParameters: {
        // The join on nProstr gives an item with three parameters three rows, which the parameter
        // name at the end of the order sorts.
        auto* parameters = items.AddDetail(QStringLiteral("nProstr"), QStringLiteral("Prostr_nProstr_Mf"),
                                           std::make_unique<CRsProstrPar>(database));
        parameters->Initialize();
        ResourcesUseLookup(parameters->m_pTypyPar, QStringLiteral("TypyPar"));
        parameters->RemoveUnusedLookups();
        items.SetOrderBy(QStringLiteral("Prostr.nUzlu, Typy.NazTypu, Prostr.NazProstr, TypyPar.NazTypu"));
        break;
    }
    case kOverviewSets: {
        // The two column names differ: nProstr of the set is matched with nProstrVys of the
        // element row, whose own nProstr points to the element. Matching nProstr with nProstr
        // would list an element under itself.
        auto* elements =
            items.AddDetailEx(QStringLiteral("nProstr"), QStringLiteral("nProstrVys"),
                              QStringLiteral("Prostr_nProstr_Mf"), std::make_unique<CRsProstrSoupr>(database));
        elements->Initialize();
        // The element is again an item of Prostr with a unit of its own, hence the aliases beside
        // the set's Prostr and MJ.
        ResourcesUseLookup(elements->m_pProstr, QStringLiteral("ProstrNiz"));
        ResourcesUseLookup(elements->m_pProstr->m_pMJ, QStringLiteral("MJSoupr"));
        elements->m_pProstr->RemoveUnusedLookups();
        elements->RemoveUnusedLookups();
        items.SetOrderBy(QStringLiteral("Prostr.nUzlu, Prostr.NazProstr, ProstrNiz.NazProstr"));
        break;
    }
    case kOverviewPictures: {
        auto* pictures = items.AddDetail(QStringLiteral("nProstr"), QStringLiteral("ProstrObr_nProstr_Mf"),
                                         std::make_unique<CRsProstrObr>(database));
        pictures->Initialize();
        ResourcesUseLookup(pictures->m_pObr, QStringLiteral("ObrDalsi"));
        pictures->RemoveUnusedLookups();
        items.SetOrderBy(QStringLiteral("Prostr.nUzlu, Prostr.NazProstr, ProstrObr.PorProstrObr"));
        break;
    }
    case kOverviewNames:
        // Rows of names are no records: no key is selected and none orders them, as a distinct
        // select must order by its own columns.
        items.SetSelectPrefix(QStringLiteral("DISTINCT"));
        // CTrQelWrdProstr reads this flag to recognise a grouped list, whose rows it must first
        // resolve to an item.
        items.SetSelectListOnly(true);
        items.DisableKeyOrder();
        items.SetOrderBy(QStringLiteral("Prostr.NazProstr, MJ.IdeMJ"));
        break;
    default:
        break;
    }
    return true;
}

void CProstrList::DefineColumns()
{
    CEntityList::DefineColumns();
    // Only the two selected columns are added: a further one would widen the distinct select and
    // could split a name into several rows.
    if (m_nOverviewKind == kOverviewNames) {
        AddColumn(kName, kCapNazProstr, kColumnLeft, 300);
        AddColumn(kUnit, kCapIdeMJ, kColumnLeft, 50);
        return;
    }
    AddColumns(kLeading);
    if (m_nOverviewKind == kOverviewSets) {
        AddColumns(kSets);
    } else {
        if (m_nOverviewKind == kOverviewParameters)
            AddColumns(kParameters);
        // A QMT node reads an item by its codes first.
        if (GetNodeRole().m_bQmtNode) {
            // Both branches add the same four groups, one in the reverse order of the other, so a
            // group added to one belongs in the other too.
            AddColumns(kCodesAndUnits);
            AddColumns(kCzCpa);
            AddColumns(kNd);
            AddColumns(kState);
        } else {
            AddColumns(kState);
            AddColumns(kNd);
            AddColumns(kCzCpa);
            AddColumns(kCodesAndUnits);
        }
        AddColumns(kUser);
        if (GetNodeRole().m_bTpkvNode)
            AddColumn(QStringLiteral("Prostr.JeSukl"), kCapJeSukl, kColumnCentre, 80);
        AddColumns(kAudit);
        if (m_nOverviewKind == kOverviewParameters) {
            // The value text is computed from these two, so the query has to carry them beside
            // varHodnPar.
            AddKeyColumn(QStringLiteral("HodnParNum"), 4447, kColumnRight, 80);
            AddKeyColumn(QStringLiteral("HodnParText"), 4537, kColumnRight, 80);
        }
    }
    if (GetExtraColumnsFlag()) {
        AddColumn(QStringLiteral("Prostr.nDocPopProstr"), kCapPopis, kColumnLeft, 450);
        AddColumn(QStringLiteral("Prostr.nObr"), 4622, kColumnLeft, 450);
        if (m_nOverviewKind == kOverviewPictures)
            AddColumns(kFurtherPictures);
    } else {
        // The picture key stays in the row as a key column when the wide picture column is not
        // shown.
        AddKeyColumn(QStringLiteral("Prostr.nObr"));
    }
}

bool CProstrList::CanOpenDetail()
{
    if (m_nOverviewKind != kOverviewNames)
        return CEntityList::CanOpenDetail();
    // A names row has no key: it opens when one row is chosen and both its columns can be read.
    return GetSelectedCount() <= 1 && GetCurrentRow() >= 0 && FindColumn(kName) > 0 && FindColumn(kUnit) > 0 &&
           !IsColumnHidden(kName) && !IsColumnHidden(kUnit);
}

QString CProstrList::NamesRowFilter() const
{
    // Each part stands in brackets, as the list's own filter may hold an OR. A row "Stan" with
    // unit "ks" in a list filtered by X gives (name term) AND (X) AND (unit term); without a
    // filter the middle part drops out.
    QString filter = QLatin1Char('(') + SqlTextTerm(kName, GetSelectedColumnValue(kName)) + QLatin1Char(')');
    if (m_pSet && !m_pSet->GetFilter().isEmpty())
        filter += QStringLiteral(" AND (") + m_pSet->GetFilter() + QLatin1Char(')');
    return filter + QStringLiteral(" AND (") + SqlTextTerm(kUnit, GetSelectedColumnValue(kUnit)) + QLatin1Char(')');
}

void CProstrList::OpenDetail()
{
    if (m_nOverviewKind != kOverviewNames) {
        CEntityList::OpenDetail();
        return;
    }
    // NamesRowFilter reads the chosen row, so a call without a usable row must end here.
    if (!CanOpenDetail())
        return;
    CQelParamCreate request;
    request.m_pCallerFrame = GetParentFrame();
    request.m_strFilter = NamesRowFilter();
    OpenDocument(kTplProstrList, &request);
}

void CProstrList::ExportToWord()
{
    CTrQelWrdProstr word(this);
    // Identification is on from the start; the user can still change it in the option sheet.
    word.GetPage().SetOn(kWrdZakladniIdentifikace, true);
    // The recordset is only lent: the export runs its SQL in a recordset of its own, so the rows
    // on screen are not moved.
    word.SetMeansList(m_pSet);
    if (GetNodeRole().m_bQmtNode)
        word.SetQmtNode();
    if (GetNodeRole().m_bZukaNode)
        word.SetZukaNode();
    word.Execute();
}
