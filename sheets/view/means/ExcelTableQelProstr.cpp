#include "sheets/view/means/ExcelTableQelProstr.h"

#include "framework/office/ZyrMsExcelColumn.h"
#include "product/core/RsTypy.h"
#include "registers/codes/RsCzCpa.h"
#include "registers/codes/RsMJ.h"
#include "registers/codes/RsNd.h"
#include "registers/codes/RsNomen.h"
#include "registers/codes/RsSkp.h"
#include "registers/resources/RsProstr.h"
#include "sheets/view/base/ExcelExchange.h"

namespace {

enum EProstrColumn : size_t
{
    kProstrTyp,
    kProstrNaz,
    kProstrNazNew,
    kProstrMJ,
    kProstrUzivKod,
    kProstrUzivRozlis,
    kProstrSkp,
    kProstrJkpov,
    kProstrNd,
    kProstrCzCpa,
    kProstrNomen,
    kProstrMJMan,
    kProstrKoefMJMan,
    kProstrJeZaokrMJMan,
    kProstrMJPom,
    kProstrKoefMJPom,
    kProstrJeZaokrMJPom,
};

// The coefficients of the handling and auxiliary units are kept to four decimals.
constexpr int kCoefficientDecimals = 4;

const QString kKindsOfMeansRoot = QStringLiteral("5C37F183-C02A-4585-89A5-9CF98C552ABB");

} // namespace

void CExcelTableQelProstr::DefineColumns()
{
    AddColumn(SheetColumn("Typy.NazTypu", "Typ prostředku", 200));
    AddColumn(SheetColumn("NazProstr", "Název prostředku", 300, true));
    AddColumn(RenameColumn("NazProstrNew", "Nový název prostředku", 100));
    AddColumn(SheetColumn("MJ.IdeMJ", "MJ", 50, true));
    AddColumn(SheetColumn("UzivKod", "Uživ.kód", 80));
    AddColumn(SheetColumn("UzivRozlis", "Uživ.rozliš.", 150));
    AddColumn(SheetColumn("KodSkp", "SKP", 100));
    AddColumn(SheetColumn("Jkpov", "JKPOV", 100));
    AddColumn(SheetColumn("IdeNd", "Kód CND", 100));
    AddColumn(SheetColumn("IdeCzCpa", "Kód CZ-CPA", 100));
    AddColumn(SheetColumn("IdeNomen", "Ident. nomen.", 100));
    AddColumn(SheetColumn("MJMan.IdeMJ", "MJ Man", 100));
    AddColumn(SheetColumn("KoefMJMan", "Koef.Man", 100));
    AddColumn(SheetColumn("JeZaokrMJMan", "Celá Man.?", 80));
    AddColumn(SheetColumn("MJPom.IdeMJ", "MJ Pom", 100));
    AddColumn(SheetColumn("KoefMJPom", "Koef.Pom", 100));
    AddColumn(SheetColumn("JeZaokrMJPom", "Celá Pom.?", 80));
}

std::unique_ptr<CZyrRecordset> CExcelTableQelProstr::CreateRecordset()
{
    auto set = std::make_unique<CRsProstr>(GetExchange()->GetDatabase());
    set->Initialize();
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

QString CExcelTableQelProstr::GetRecordCondition()
{
    return NodeTextCondition("NazProstr", At(kProstrNaz));
}

void CExcelTableQelProstr::StoreRow()
{
    auto& set = static_cast<CRsProstr&>(*m_pRecordset);
    SetFieldRenamed(set.m_strNazProstr, At(kProstrNaz), At(kProstrNazNew));
    // An empty kind keeps the item's kind.
    if (IsCellFilled(At(kProstrTyp)))
        SetLongOrNull(set.m_nTypuProstr, FindTypeKeyByName(kKindsOfMeansRoot, At(kProstrTyp)), set);
    GetCellText(set.m_pMJ->m_strIdeMJ, At(kProstrMJ));
    GetCellText(set.m_strUzivKod, At(kProstrUzivKod));
    GetCellText(set.m_strUzivRozlis, At(kProstrUzivRozlis));
    GetCellText(set.m_strJkpov, At(kProstrJkpov));
    GetCellText(set.m_pSkp->m_strKodSkp, At(kProstrSkp));
    GetCellText(set.m_pNd->m_strIdeNd, At(kProstrNd));
    GetCellText(set.m_pCzCpa->m_strIdeCzCpa, At(kProstrCzCpa));
    GetCellText(set.m_pNomen->m_strIdeNomen, At(kProstrNomen));
    GetCellDecimal(set.m_strKoefMJMan, At(kProstrKoefMJMan), kCoefficientDecimals, set);
    GetCellDecimal(set.m_strKoefMJPom, At(kProstrKoefMJPom), kCoefficientDecimals, set);
    // An empty handling or auxiliary unit leaves the item without it.
    for (const auto& [lookup, column] : {std::pair{static_cast<CRsMJ*>(set.m_pMJMan), kProstrMJMan},
                                         std::pair{static_cast<CRsMJ*>(set.m_pMJPom), kProstrMJPom}}) {
        if (!IsCellFilled(At(column))) {
            lookup->m_strIdeMJ.clear();
            continue;
        }
        lookup->ClearLookupText();
        SetFieldCheckedText(lookup->m_strIdeMJ, At(column), *lookup);
    }
    GetCellText(set.m_strJeZaokrMJMan, At(kProstrJeZaokrMJMan));
    GetCellText(set.m_strJeZaokrMJPom, At(kProstrJeZaokrMJPom));
}
