#include "sheets/view/authority/ExcelTableTPKVPlanProstr.h"

#include "framework/office/ZyrMsExcelColumn.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "sheets/view/base/ExcelExchange.h"
#include "stock/plans/RsEvidPlanProstr.h"
#include "stock/view/StockTemplateIds.h"

namespace {

constexpr int kPlanWidth = 90;

} // namespace

CExcelTableTPKVPlanProstr::CExcelTableTPKVPlanProstr(CExcelExchange* exchange, int tableNumber)
    : CExcelTableTPKV(exchange, tableNumber)
{
    m_bAppendOnly = true;
    m_bAskOnError = true;
}

void CExcelTableTPKVPlanProstr::DefineColumns()
{
    for (const auto& [field, caption] : std::initializer_list<std::pair<const char*, const char*>>{
             {"TypMat", "Typ mat."},
             {"GidZepo", "GUID z ZEPO"},
             {"Skp1Zepo", "SKP1 ZEPO"},
             {"Skp2Zepo", "SKP2 ZEPO"},
             {"CenIndex", "C.index"},
             {"SpecZepo", "ID spec. ZEPO"},
             {"NazProstr", "Název prostředku"},
             {"IdeMJ", "MJ"},
             {"NazEvidInventSkup", "Inventurní skupina"},
             {"Podpol", "Podpol."},
             {"Partie", "Partie"},
             {"Sarze", "Šarže"},
             {"IdeNd", "Kód CND"},
             {"IdeNomen", "Nomenklatura"},
             {"IdeCzCpa", "CZ-CPA"},
             {"KodSkp", "SKP"},
             {"Jkpov", "JKPOV"},
             {"IdeMJMan", "MJ Man"},
             {"IdeMJPom", "MJ Pom"},
             {"KoefMJMan", "Koef.Man"},
             {"KoefMJPom", "Koef.Pom"},
             {"IdeUcelUziti", "Kód PKW"},
         })
        AddColumn(SheetColumn(field, caption, kPlanWidth));
}

std::unique_ptr<CZyrRecordset> CExcelTableTPKVPlanProstr::CreateRecordset()
{
    auto set = NewRecordset<CRsEvidPlanProstr>();
    // The export hands out the heads only.
    set->SetEmptyFilter();
    return set;
}

void CExcelTableTPKVPlanProstr::StoreRow()
{
    auto& set = static_cast<CRsEvidPlanProstr&>(*m_pRecordset);
    GetCellLong(set.m_nTypMat, At(kPlanTypMat), set);
    GetCellLong(set.m_nCenIndex, At(kPlanCenIndex), set);
    GetCellLong(set.m_nSpecZepo, At(kPlanSpecZepo), set);
    for (const auto& [field, column] : std::initializer_list<std::pair<QString*, size_t>>{
             {&set.m_strGidZepo, kPlanGidZepo},
             {&set.m_strSkp1Zepo, kPlanSkp1Zepo},
             {&set.m_strSkp2Zepo, kPlanSkp2Zepo},
             {&set.m_strNazProstr, kPlanNazProstr},
             {&set.m_strIdeMJ, kPlanIdeMJ},
             {&set.m_strNazEvidInventSkup, kPlanNazEvidInventSkup},
             {&set.m_strPodpol, kPlanPodpol},
             {&set.m_strPartie, kPlanPartie},
             {&set.m_strSarze, kPlanSarze},
             {&set.m_strIdeNd, kPlanIdeNd},
             {&set.m_strIdeNomen, kPlanIdeNomen},
             {&set.m_strIdeCzCpa, kPlanIdeCzCpa},
             {&set.m_strKodSkp, kPlanKodSkp},
             {&set.m_strJkpov, kPlanJkpov},
             {&set.m_strIdeMJMan, kPlanIdeMJMan},
             {&set.m_strIdeMJPom, kPlanIdeMJPom},
         })
        GetCellText(*field, At(column));
    SetDecimal(set.m_strKoefMJMan, At(kPlanKoefMJMan), 4, set);
    SetDecimal(set.m_strKoefMJPom, At(kPlanKoefMJPom), 4, set);
    GetCellText(set.m_strIdeUcelUziti, At(kPlanIdeUcelUziti));
}

void CExcelTableTPKVPlanProstr::AfterImport()
{
    if (!ZyrAskYes(QStringLiteral("Při importu xls došlo ke změně prostředků pro plán příjmů.\n\n"
                                  "Přejete si zobrazit prostředky pro plán příjmů?")))
        return;
    OpenOwnNodeListAfterCommit(kTplEvidPlanProstrList);
}
