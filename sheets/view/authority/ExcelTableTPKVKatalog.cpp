#include "sheets/view/authority/ExcelTableTPKVKatalog.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/system/RsUzle.h"
#include "framework/office/ZyrMsExcelColumn.h"
#include "framework/office/ZyrMsExcelExchange.h"
#include "framework/platform/db/SqlCodes.h"
#include "framework/platform/values/PseudoNull.h"
#include "registers/codes/RsCzCpa.h"
#include "registers/codes/RsMJ.h"
#include "registers/codes/RsNd.h"
#include "registers/codes/RsSkp.h"
#include "registers/resources/RsProstr.h"
#include "sheets/view/base/ExcelExchange.h"
#include "stock/reserves/RsZepoProstr.h"
#include "stock/reserves/RsZepoProstrSpar.h"

namespace {

enum ECatalogueColumn : size_t
{
    kCatKodCzCpa,
    kCatSkp1,
    kCatJkpov,
    kCatNazev,
    kCatNazevNovy,
    kCatMj,
    kCatKodCpkw,
    kCatKodCnd,
    kCatManMj,
    kCatPomMj,
    kCatKoefManMj,
    kCatKoefPomMj,
};

const QString kCatalogueName = QStringLiteral("NazProstr");
const QString kCatalogueUnitCode = QStringLiteral("IdeMJ");

QString CatalogueCell(const CZyrMsExcelColumn* column)
{
    return column && column->IsFound() ? column->GetValue() : QString();
}

// A lookup's code from a filled cell: the lookup is emptied and saving links the row of that code.
template <typename Lookup>
void SetCatalogueCode(long& reference, Lookup& lookup, QString& code, const CZyrMsExcelColumn* cell,
                      const QString& column)
{
    if (CatalogueCell(cell).isEmpty())
        return;
    reference = kPseudoNullLong;
    lookup.ClearLookupText();
    CExcelTableTPKV::SetCheckedText(code, cell, lookup, column);
}

// The pairing rows as the export reads them: the new name, which only an import fills, stays empty.
class CRsZepoProstrSparExport : public CRsZepoProstrSpar
{
public:
    explicit CRsZepoProstrSparExport(CZyrDatabase* pDatabase) : CRsZepoProstrSpar(pDatabase)
    {
        AddVariable(QStringLiteral("Nazev_novy"), &m_varNazevNovy);
    }

    QString m_varNazevNovy;
};

} // namespace

void CExcelTableTPKVKatalog::DefineColumns()
{
    if (GetExchange()->IsExport()) {
        // The reference means of the pairing rows, under the captions of the import.
        const auto reference = [this](const char* field, const char* caption, int width) {
            AddColumn(SheetColumn(field, caption, width));
        };
        reference("ZepoProstr.IdeCzCpa", "KOD_CZCPA", 100);
        reference("ZepoProstr.KodSkp", "SKP_1", 100);
        reference("ZepoProstr.Jkpov", "JKPOV", 100);
        reference("ZepoProstr.NazProstr", "NAZEV", 200);
        // Never fetched: a text column of the recordset's own, empty on every row.
        auto newName = ComputedColumn("Nazev_novy", "NAZEV_NOVY", 100);
        newName->m_nSqlType = SqlType::VarChar;
        AddColumn(std::move(newName));
        reference("ZepoProstr.IdeMJ", "MJ", 50);
        reference("ZepoProstr.IdeUcelUziti", "KOD_CPKW", 100);
        reference("ZepoProstr.IdeNd", "KOD_CND", 100);
        reference("ZepoProstr.IdeMJMan", "MAN_MJ", 60);
        reference("ZepoProstr.IdeMJPom", "POM_MJ", 60);
        reference("ZepoProstr.KoefMJMan", "KOEF_MAN_MJ", 80);
        reference("ZepoProstr.KoefMJPom", "KOEF_POM_MJ", 80);
        return;
    }
    AddColumn(std::make_unique<CZyrMsExcelColumn>(QStringLiteral("IdeCzCpa"), QStringLiteral("KOD_CZCPA"), 100,
                                                  kZyrAlignLeft, true));
    AddColumn(TpkvColumn("Skp1", "SKP_1"));
    AddColumn(TpkvColumn("Jkpov", "JKPOV"));
    AddColumn(TpkvColumn("Nazev", "NAZEV"));
    AddColumn(TpkvColumn("Nazev_novy", "NAZEV_NOVY", false));
    AddColumn(TpkvColumn("Mj", "MJ"));
    AddColumn(TpkvColumn("KodCpkw", "KOD_CPKW", false));
    AddColumn(TpkvColumn("KodCnd", "KOD_CND"));
    AddColumn(TpkvColumn("ManMj", "MAN_MJ", false));
    AddColumn(TpkvColumn("PomMj", "POM_MJ", false));
    AddColumn(TpkvColumn("KoefManMj", "KOEF_MAN_MJ", false));
    AddColumn(TpkvColumn("KoefPomMj", "KOEF_POM_MJ", false));
}

std::unique_ptr<CZyrRecordset> CExcelTableTPKVKatalog::CreateRecordset()
{
    if (GetExchange()->IsExport()) {
        // The pairing rows with their custodian node, its means and the reference means.
        auto pairs = NewRecordset<CRsZepoProstrSparExport>();
        auto& pairing = static_cast<CRsZepoProstrSpar&>(*pairs);
        for (CZyrRecordset* joined : std::initializer_list<CZyrRecordset*>{
                 pairing.AddTextLookup(&pairing.m_gUzluSpar, QStringLiteral("gUzluSpar"),
                                       std::make_unique<CRsUzle>(pairing.GetDatabase())),
                 pairing.AddTextLookup(&pairing.m_gProstr, QStringLiteral("gProstr"),
                                       std::make_unique<CRsProstr>(pairing.GetDatabase())),
                 pairing.m_pZepoProstr}) {
            joined->Initialize();
            joined->SetUsed();
            joined->RemoveUnusedLookups();
        }
        return pairs;
    }
    auto set = NewRecordset<CRsProstr>();
    auto& means = static_cast<CRsProstr&>(*set);
    // Only the name is unique: the authority's catalogue carries no user codes.
    means.SkipUzivKodUniqueKey();
    for (CZyrRecordset* code : std::initializer_list<CZyrRecordset*>{means.m_pMJ, means.m_pMJMan, means.m_pMJPom,
                                                                     means.m_pSkp, means.m_pNd, means.m_pCzCpa})
        UseFoundOrMade(*code);
    means.RemoveUnusedLookups();
    return set;
}

void CExcelTableTPKVKatalog::BeforeImport()
{
    auto set = CreateRecordset();
    MarkTpkvCancelled(*set, static_cast<CRsProstr&>(*set).m_strJeZruseno);
}

QString CExcelTableTPKVKatalog::GetRecordCondition()
{
    return FindCondition(kCatalogueName, At(kCatNazev));
}

QString CExcelTableTPKVKatalog::GetAlternativeRecordCondition()
{
    return CatalogueCell(At(kCatNazevNovy)).isEmpty() ? QString() : FindCondition(kCatalogueName, At(kCatNazevNovy));
}

void CExcelTableTPKVKatalog::StoreRow()
{
    auto& set = static_cast<CRsProstr&>(*m_pRecordset);
    SetCheckedText(set.m_strNazProstr, CatalogueCell(At(kCatNazevNovy)).isEmpty() ? At(kCatNazev) : At(kCatNazevNovy),
                   set, kCatalogueName);
    SetCheckedText(set.m_strJkpov, At(kCatJkpov), set, QStringLiteral("Jkpov"));
    SetDecimal(set.m_strKoefMJMan, At(kCatKoefManMj), 4, set);
    SetDecimal(set.m_strKoefMJPom, At(kCatKoefPomMj), 4, set);
    set.m_strJeZruseno = QStringLiteral("N");
    set.m_strJeTpkv = QStringLiteral("A");
    SetCatalogueCode(set.m_nMJ, *set.m_pMJ, set.m_pMJ->m_strIdeMJ, At(kCatMj), kCatalogueUnitCode);
    // An empty handling or auxiliary unit leaves the means without it.
    for (const auto& [reference, lookup, column] :
         {std::tuple{&set.m_nMJMan, static_cast<CRsMJ*>(set.m_pMJMan), kCatManMj},
          std::tuple{&set.m_nMJPom, static_cast<CRsMJ*>(set.m_pMJPom), kCatPomMj}}) {
        if (CatalogueCell(At(column)).isEmpty()) {
            *reference = kPseudoNullLong;
            lookup->m_strIdeMJ.clear();
        }
        SetCatalogueCode(*reference, *lookup, lookup->m_strIdeMJ, At(column), kCatalogueUnitCode);
    }
    SetCatalogueCode(set.m_nNd, *set.m_pNd, set.m_pNd->m_strIdeNd, At(kCatKodCnd), QStringLiteral("IdeNd"));
    if (!CatalogueCell(At(kCatKodCnd)).isEmpty())
        set.MapCatalogueNumberToType(set.m_pNd->m_strIdeNd);
    SetCatalogueCode(set.m_nSkp, *set.m_pSkp, set.m_pSkp->m_strKodSkp, At(kCatSkp1), QStringLiteral("KodSkp"));
    SetCatalogueCode(set.m_nCzCpa, *set.m_pCzCpa, set.m_pCzCpa->m_strIdeCzCpa, At(kCatKodCzCpa),
                     QStringLiteral("IdeCzCpa"));
}

void CExcelTableTPKVKatalog::AfterImport()
{
    DeleteTpkvCancelled(*CreateRecordset());
}

QString CExcelTableTPKVKatalog::GetExportFilter()
{
    const QString base = CExcelTableTPKV::GetExportFilter();
    if (m_gExportCustodian.isEmpty())
        return base;
    return SqlAnd(base, QStringLiteral("ZepoProstrSpar.gUzluSpar = ") + SqlTextLiteral(m_gExportCustodian) +
                            QStringLiteral(" AND ZepoProstr.NazProstr IS NOT NULL"));
}

QString CExcelTableTPKVKatalog::GetExportOrderBy()
{
    return QStringLiteral("Uzle.NazUzlu, ZepoProstrSpar.NazProstr");
}
