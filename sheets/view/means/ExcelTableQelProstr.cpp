#include "sheets/view/means/ExcelTableQelProstr.h"

#include "codelists/RsCzCpa.h"
#include "codelists/RsMJ.h"
#include "codelists/RsNd.h"
#include "codelists/RsNomen.h"
#include "codelists/RsSkp.h"
#include "framework/office/ZyrMsExcelColumn.h"
#include "product/core/RsTypy.h"

namespace {

// The coefficients of the handling and auxiliary units are kept to four decimals.
constexpr int kCoefficientDecimals = 4;

const QString kKindsOfMeansRoot = QStringLiteral("5C37F183-C02A-4585-89A5-9CF98C552ABB");

} // namespace

const CExcelTableQelProstr::Columns& CExcelTableQelProstr::GetColumns() const
{
    static const Columns columns{
        // An empty kind keeps the item's kind.
        Column::Field("Typy.NazTypu", "Typ prostředku", 200),
        Column::Field("NazProstr", "Název prostředku", 300).Mandatory().Renamed(&CRsProstr::m_strNazProstr),
        Column::ImportOnly("NazProstrNew", "Nový název prostředku", 100),
        Column::Field("MJ.IdeMJ", "MJ", 50).Mandatory().Text({&CRsProstr::m_pMJ, &CRsMJ::m_strIdeMJ}),
        Column::Field("UzivKod", "Uživ.kód", 80).Text(&CRsProstr::m_strUzivKod),
        Column::Field("UzivRozlis", "Uživ.rozliš.", 150).Text(&CRsProstr::m_strUzivRozlis),
        Column::Field("KodSkp", "SKP", 100).Text({&CRsProstr::m_pSkp, &CRsSkp::m_strKodSkp}),
        Column::Field("Jkpov", "JKPOV", 100).Text(&CRsProstr::m_strJkpov),
        Column::Field("IdeNd", "Kód CND", 100).Text({&CRsProstr::m_pNd, &CRsNd::m_strIdeNd}),
        Column::Field("IdeCzCpa", "Kód CZ-CPA", 100).Text({&CRsProstr::m_pCzCpa, &CRsCzCpa::m_strIdeCzCpa}),
        Column::Field("IdeNomen", "Ident. nomen.", 100).Text({&CRsProstr::m_pNomen, &CRsNomen::m_strIdeNomen}),
        // An empty handling or auxiliary unit leaves the item without it.
        Column::Field("MJMan.IdeMJ", "MJ Man", 100),
        Column::Field("KoefMJMan", "Koef.Man", 100).Decimal(&CRsProstr::m_strKoefMJMan, kCoefficientDecimals),
        Column::Field("JeZaokrMJMan", "Celá Man.?", 80).Text(&CRsProstr::m_strJeZaokrMJMan),
        Column::Field("MJPom.IdeMJ", "MJ Pom", 100),
        Column::Field("KoefMJPom", "Koef.Pom", 100).Decimal(&CRsProstr::m_strKoefMJPom, kCoefficientDecimals),
        Column::Field("JeZaokrMJPom", "Celá Pom.?", 80).Text(&CRsProstr::m_strJeZaokrMJPom),
    };
    return columns;
}

std::unique_ptr<CRsProstr> CExcelTableQelProstr::CreateSet()
{
    auto set = NewSet();
    // A workbook filled by hand may repeat a user code; the name stays unique in the node.
    set->SkipUzivKodUniqueKey();
    // The kinds are the program's own list.
    UseCodeListReadOnly(*set->m_pTypy);
    for (CZyrRecordset* code : std::initializer_list<CZyrRecordset*>{
             set->m_pMJ, set->m_pMJMan, set->m_pMJPom, set->m_pSkp, set->m_pNd, set->m_pCzCpa, set->m_pNomen})
        UseFoundOrMade(*code);
    set->RemoveUnusedLookups();
    return set;
}

QString CExcelTableQelProstr::GetExportOrderBy()
{
    return QStringLiteral("Typy.NazTypu, NazProstr");
}

std::optional<CExcelTableQelProstr::SRowMatch> CExcelTableQelProstr::GetRowMatch()
{
    // A row writes its means alone: its kind is only read, its units and codes are other tables.
    return NodeTextMatch("NazProstr", Cell("NazProstr"));
}

void CExcelTableQelProstr::Store(CRsProstr& set)
{
    ReadCells(set);
    if (IsCellFilled(Cell("Typy.NazTypu")))
        SetLongOrNull(set.m_nTypuProstr, FindTypeKeyByName(kKindsOfMeansRoot, Cell("Typy.NazTypu")), set);
    for (const auto& [lookup, field] :
         {std::pair{&*set.m_pMJMan, "MJMan.IdeMJ"}, std::pair{&*set.m_pMJPom, "MJPom.IdeMJ"}}) {
        if (!IsCellFilled(Cell(field))) {
            lookup->m_strIdeMJ.clear();
            continue;
        }
        lookup->ClearLookupText();
        SetFieldCheckedText(lookup->m_strIdeMJ, Cell(field), *lookup);
    }
}
