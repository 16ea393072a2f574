/*
 * Adds each row of the sheet as a new planned means and offers to show the list of them
 * afterwards. One column list serves both directions, while the set is opened with an empty
 * filter, so an export yields a blank form to be filled in and imported. Store copies the bound
 * cells and converts the two coefficients itself, and AfterImport asks the user once the rows are
 * done.
 */
#include "sheets/view/authority/ExcelTableTPKVPlanProstr.h"

#include "framework/office/ZyrMsExcelColumn.h"
#include "framework/ui/dialogs/ZyrMessageBox.h"
#include "sheets/view/base/ExcelExchange.h"
#include "stock/view/StockTemplateIds.h"

namespace {

constexpr int kPlanWidth = 90;

} // namespace

CExcelTableTPKVPlanProstr::CExcelTableTPKVPlanProstr(CExcelExchange* exchange, int tableNumber)
    : CExcelTpkvSheetOf(exchange, tableNumber)
{
    // Rows are added without being matched to planned means already there, so the same line read
    // twice is two additions.
    m_bAppendOnly = true;
    m_bAskOnError = true;
}

const CExcelTableTPKVPlanProstr::Columns& CExcelTableTPKVPlanProstr::GetColumns() const
{
    // The captions are written by the export and looked for by the import; changing one affects
    // forms that users have already filled in. KoefMJMan and KoefMJPom have no bound member,
    // because Store handles them as decimals.
    static const Columns columns{
        Column::Field("TypMat", "Typ mat.", kPlanWidth).Long(&CRsEvidPlanProstr::m_nTypMat),
        Column::Field("GidZepo", "GUID z ZEPO", kPlanWidth).Text(&CRsEvidPlanProstr::m_strGidZepo),
        Column::Field("Skp1Zepo", "SKP1 ZEPO", kPlanWidth).Text(&CRsEvidPlanProstr::m_strSkp1Zepo),
        Column::Field("Skp2Zepo", "SKP2 ZEPO", kPlanWidth).Text(&CRsEvidPlanProstr::m_strSkp2Zepo),
        Column::Field("CenIndex", "C.index", kPlanWidth).Long(&CRsEvidPlanProstr::m_nCenIndex),
        Column::Field("SpecZepo", "ID spec. ZEPO", kPlanWidth).Long(&CRsEvidPlanProstr::m_nSpecZepo),
        Column::Field("NazProstr", "Název prostředku", kPlanWidth).Text(&CRsEvidPlanProstr::m_strNazProstr),
        Column::Field("IdeMJ", "MJ", kPlanWidth).Text(&CRsEvidPlanProstr::m_strIdeMJ),
        Column::Field("NazEvidInventSkup", "Inventurní skupina", kPlanWidth)
            .Text(&CRsEvidPlanProstr::m_strNazEvidInventSkup),
        Column::Field("Podpol", "Podpol.", kPlanWidth).Text(&CRsEvidPlanProstr::m_strPodpol),
        Column::Field("Partie", "Partie", kPlanWidth).Text(&CRsEvidPlanProstr::m_strPartie),
        Column::Field("Sarze", "Šarže", kPlanWidth).Text(&CRsEvidPlanProstr::m_strSarze),
        Column::Field("IdeNd", "Kód CND", kPlanWidth).Text(&CRsEvidPlanProstr::m_strIdeNd),
        Column::Field("IdeNomen", "Nomenklatura", kPlanWidth).Text(&CRsEvidPlanProstr::m_strIdeNomen),
        Column::Field("IdeCzCpa", "CZ-CPA", kPlanWidth).Text(&CRsEvidPlanProstr::m_strIdeCzCpa),
        Column::Field("KodSkp", "SKP", kPlanWidth).Text(&CRsEvidPlanProstr::m_strKodSkp),
        Column::Field("Jkpov", "JKPOV", kPlanWidth).Text(&CRsEvidPlanProstr::m_strJkpov),
        Column::Field("IdeMJMan", "MJ Man", kPlanWidth).Text(&CRsEvidPlanProstr::m_strIdeMJMan),
        Column::Field("IdeMJPom", "MJ Pom", kPlanWidth).Text(&CRsEvidPlanProstr::m_strIdeMJPom),
        Column::Field("KoefMJMan", "Koef.Man", kPlanWidth),
        Column::Field("KoefMJPom", "Koef.Pom", kPlanWidth),
        Column::Field("IdeUcelUziti", "Kód PKW", kPlanWidth).Text(&CRsEvidPlanProstr::m_strIdeUcelUziti),
    };
    return columns;
}

std::unique_ptr<CRsEvidPlanProstr> CExcelTableTPKVPlanProstr::CreateSet()
{
    // An import loses nothing by a set that opens without rows, since it only adds.
    auto set = NewSet();
    // The export hands out the heads only.
    set->SetEmptyFilter();
    return set;
}

void CExcelTableTPKVPlanProstr::Store(CRsEvidPlanProstr& set)
{
    ReadCells(set);
    // ReadCells has no member to put the coefficients in, so they are converted here, after it,
    // into the text members of the set.
    SetDecimal(set.m_strKoefMJMan, Cell("KoefMJMan"), 4, set);
    SetDecimal(set.m_strKoefMJPom, Cell("KoefMJPom"), 4, set);
}

void CExcelTableTPKVPlanProstr::AfterImport()
{
    // The answer decides only about the list; a refusal leaves the imported rows as they are.
    if (!ZyrAskYes(QStringLiteral("Při importu xls došlo ke změně prostředků pro plán příjmů.\n\n"
                                  "Přejete si zobrazit prostředky pro plán příjmů?")))
        return;
    // The import is not committed yet at this point, so the opening is only requested. A list
    // opened at once could miss the new rows or show rows that are rolled back later.
    OpenOwnNodeListAfterCommit(kTplEvidPlanProstrList);
}
