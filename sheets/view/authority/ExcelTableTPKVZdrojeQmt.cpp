/*
 * Maps a custodian's stock list onto resources that carry their own identifiers. GetColumns wraps
 * the shared stock-list columns in the custodian's own, AddColumnsToFetch asks for the unit name
 * and the precise price, and Store moves a row's cells into the resource. CreateSet has to prepare
 * the lookups that Store fills later, among them the processor's organisation.
 */
#include "sheets/view/authority/ExcelTableTPKVZdrojeQmt.h"

#include "framework/office/ZyrMsExcelColumn.h"
#include "registers/organisations/RsOrg.h"
#include "registers/resources/RsAnZdroje.h"

CExcelTableTPKVZdrojeQmt::CExcelTableTPKVZdrojeQmt(CExcelExchange* exchange, int tableNumber)
    : CExcelTableTPKVZdroje(exchange, tableNumber)
{
    // The mandatory identifier of a row may name an existing resource, so this list edits as well
    // as adds.
    m_bAppendOnly = false;
}

const CExcelTableTPKVZdrojeQmt::Columns& CExcelTableTPKVZdrojeQmt::GetColumns() const
{
    // The custodian's columns before the stock list's and after it.
    static const Columns columns = Joined({
        {
            Column::Field("IdeAnZdroje", "Ident.zdr.", 65).Mandatory(),
            Column::Field("Podpol", "Podpol.", 100),
            Column::Field("Partie", "Partie", 100),
            Column::Field("Sarze", "Šarže", 100),
        },
        StockListColumns<CRsAnZdrojeProstr>(),
        {
            Column::Field("NazSkladu", "Název skladu", 200),
            Column::Field("Org.NazOrg", "Název organizace", 300),
            Column::UnitCode().Mandatory(false),
            Column::Computed("varNazOrgStruktTree", "Název org.jedn.", 250),
            Column::Field("OrgZpr.NazOrg", "Organizace zpracovatele", 200),
        },
    });
    return columns;
}

std::unique_ptr<CRsAnZdrojeProstr> CExcelTableTPKVZdrojeQmt::CreateSet()
{
    auto set = NewResourceRecordset(true);
    UseStockLookups(*set);
    UseOrgByName(*set->m_pOrgZpr);
    // The custodian's identifiers tell its resources apart; two may share a name.
    set->SkipNazAnZdrojeUniqueKey();
    // Comes after the Use calls, because it drops the lookups not marked as used by then. Store
    // writes through m_pOrgZpr, which therefore has to be marked before.
    set->RemoveUnusedLookups();
    return set;
}

void CExcelTableTPKVZdrojeQmt::AddColumnsToFetch()
{
    FetchWithUnitName();
    FetchStockList(QStringLiteral("AnZdroje.CenJednPresn"));
}

void CExcelTableTPKVZdrojeQmt::Store(CRsAnZdrojeProstr& set)
{
    const QString ident = ValueOf(Cell("IdeAnZdroje"));
    set.m_strIdeAnZdroje = CheckLength(ident, set, QStringLiteral("IdeAnZdroje"));
    // The identifier is part of the name: "Deka" with the identifier 123 becomes "Deka - 123". The
    // length check covers the joined text, not the name alone.
    set.m_strNazAnZdroje =
        CheckLength(ValueOf(Cell("Nazev")) + QStringLiteral(" - ") + ident, set, QStringLiteral("NazAnZdroje"));
    StoreMeans(set);
    // A sub-item, batch or charge column the workbook lacks keeps the resource's value.
    for (const auto& [field, column] : {std::pair{&set.m_strPodpol, "Podpol"}, std::pair{&set.m_strPartie, "Partie"},
                                        std::pair{&set.m_strSarze, "Sarze"}}) {
        if (IsPresent(Cell(column)))
            SetTrimmedText(*field, Cell(column), set);
    }
    set.m_nCenIndex = CZyrRecordset::TextToLong(ValueOf(Cell("IndexMat")));
    SetDecimal(set.m_strCenJednPresn, Cell("CenaMj"), 9, set);
    // The sheet has one quantity column, and its value goes into four quantities of the resource
    // alike.
    for (QString* quantity : {&set.m_strMnoStav, &set.m_strMnoDokl, &set.m_strMnoUct, &set.m_strMnoZepo})
        SetDecimal(*quantity, Cell("Mnozstvi"), 5, set);
    SetOrganisation(set, Cell("Org.NazOrg"), true);
    SetUnit(set, Cell("Org.NazOrg"), Cell("WbsOrgStrukt"), Cell("varNazOrgStruktTree"), true);
    CRsOrg& processor = *set.m_pOrgZpr;
    // The reset comes before the name, so that the processor is given by the row's name alone and
    // not by a key left from before.
    ResetLookup(set.m_nOrgZpr, processor);
    SetTrimmedText(processor.m_strNazOrg, Cell("OrgZpr.NazOrg"), processor);
    SetWarehouse(set, Cell("NazSkladu"));
    StoreRecordStore(set);
}
