#include "sheets/view/authority/ExcelTableTPKVZdrojeQmt.h"

#include "framework/office/ZyrMsExcelColumn.h"
#include "registers/organisations/RsOrg.h"
#include "registers/resources/RsAnZdroje.h"

namespace {

// The custodian's columns before the stock list's and after it.
enum EQmtColumn : size_t
{
    kQmtIdeAnZdroje,
    kQmtPodpol,
    kQmtPartie,
    kQmtSarze,
    kQmtNazSkladu = 22,
    kQmtNazOrg,
    kQmtWbs,
    kQmtTreeName,
    kQmtOrgZpr,
};

} // namespace

CExcelTableTPKVZdrojeQmt::CExcelTableTPKVZdrojeQmt(CExcelExchange* exchange, int tableNumber)
    : CExcelTableTPKVZdroje(exchange, tableNumber)
{
    m_bAppendOnly = false;
}

void CExcelTableTPKVZdrojeQmt::DefineColumns()
{
    AddColumn(SheetColumn("IdeAnZdroje", "Ident.zdr.", 65, true));
    AddColumn(SheetColumn("Podpol", "Podpol.", 100));
    AddColumn(SheetColumn("Partie", "Partie", 100));
    AddColumn(SheetColumn("Sarze", "Šarže", 100));
    AddStockColumns();
    AddColumn(SheetColumn("NazSkladu", "Název skladu", 200));
    AddColumn(SheetColumn("Org.NazOrg", "Název organizace", 300));
    AddColumn(std::make_unique<CZyrMsExcelColumnHierar>(QStringLiteral("WbsOrgStrukt"),
                                                        QStringLiteral("Hierarchický kód"), 100, kZyrAlignLeft, false));
    AddColumn(ComputedColumn("varNazOrgStruktTree", "Název org.jedn.", 250));
    AddColumn(SheetColumn("OrgZpr.NazOrg", "Organizace zpracovatele", 200));
}

std::unique_ptr<CZyrRecordset> CExcelTableTPKVZdrojeQmt::CreateRecordset()
{
    auto set = NewResourceRecordset(true);
    auto& resources = static_cast<CRsAnZdroje&>(*set);
    UseStockLookups(resources);
    UseOrgByName(*resources.m_pOrgZpr);
    // The custodian's identifiers tell its resources apart; two may share a name.
    resources.SkipNazAnZdrojeUniqueKey();
    resources.RemoveUnusedLookups();
    return set;
}

void CExcelTableTPKVZdrojeQmt::AddColumnsToFetch()
{
    FetchWithUnitName();
}

void CExcelTableTPKVZdrojeQmt::StoreRow()
{
    auto& set = static_cast<CRsAnZdroje&>(*m_pRecordset);
    const QString ident = CellText(At(kQmtIdeAnZdroje));
    set.m_strIdeAnZdroje = CheckLength(ident, set, QStringLiteral("IdeAnZdroje"));
    set.m_strNazAnZdroje =
        CheckLength(CellText(Stock(kNazev)) + QStringLiteral(" - ") + ident, set, QStringLiteral("NazAnZdroje"));
    StoreMeans(set);
    // A sub-item, batch or charge column the workbook lacks keeps the resource's value.
    const auto copy = [&](QString& field, size_t column, const char* name) {
        if (At(column)->IsFound())
            SetCheckedText(field, At(column), set, QString::fromLatin1(name));
    };
    copy(set.m_strPodpol, kQmtPodpol, "Podpol");
    copy(set.m_strPartie, kQmtPartie, "Partie");
    copy(set.m_strSarze, kQmtSarze, "Sarze");
    set.m_nCenIndex = CZyrRecordset::TextToLong(CellText(Stock(kIndexMat)));
    SetDecimal(set.m_strCenJednPresn, Stock(kCenaMj), 9, set);
    for (QString* quantity : {&set.m_strMnoStav, &set.m_strMnoDokl, &set.m_strMnoUct, &set.m_strMnoZepo})
        SetDecimal(*quantity, Stock(kMnozstvi), 5, set);
    SetOrganisation(set, At(kQmtNazOrg), true);
    SetUnit(set, At(kQmtNazOrg), At(kQmtWbs), At(kQmtTreeName), true);
    CRsOrg& processor = *set.m_pOrgZpr;
    ResetLookup(set.m_nOrgZpr, processor);
    SetCheckedText(processor.m_strNazOrg, At(kQmtOrgZpr), processor, QStringLiteral("NazOrg"));
    SetWarehouse(set, At(kQmtNazSkladu));
    StoreRecordStore(set);
}
