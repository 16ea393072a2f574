#include "sheets/view/risk/ExcelTableQelOhrozPric.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/office/ZyrMsExcelColumn.h"
#include "registers/organisations/RsOrg.h"
#include "registers/processors/RsZpr.h"
#include "risk/consequences/RsPriciny.h"
#include "risk/threats/RsOhrozPric.h"
#include "risk/threats/RsOhrozeni.h"
#include "sheets/view/base/ExcelExchange.h"

namespace {

enum EOhrozPricColumn : size_t
{
    kOhrozPricOhrozeni,
    kOhrozPricPriciny,
    kOhrozPricOrg,
    kOhrozPricZpr,
    kOhrozPricPravd,
    kOhrozPricJePrevOpa,
    kOhrozPricIdeAnPrj,
    kOhrozPricNazAnPrj,
};

} // namespace

void CExcelTableQelOhrozPric::DefineColumns()
{
    AddColumn(SheetColumn("NazOhrozeni", "Název ohrožení", 300, true));
    AddColumn(SheetColumn("NazPriciny", "Název příčiny", 300, true));
    AddColumn(SheetColumn("Org.NazOrg", "Název organizace zpracovatele", 100, true));
    AddColumn(SheetColumn("Zpr.NazZpr", "Název zpracovatele", 100, true));
    AddColumn(SheetColumn("PravdPriciny", "Pravd. příčiny", 150, false, kZyrAlignRight));
    AddColumn(SheetColumn("JePrevOpa", "Přijím. op.", 55, false, kZyrAlignCenter));
    AddColumn(SheetColumn("IdeAnPrj", "Ident. opatření", 80));
    AddColumn(SheetColumn("NazAnPrj", "Název preventivního o opatření", 150));
}

std::unique_ptr<CZyrRecordset> CExcelTableQelOhrozPric::CreateRecordset()
{
    auto set = std::make_unique<CRsOhrozPric>(GetExchange()->GetDatabase());
    set->Initialize();
    set->m_pPriciny->SetUsed();
    set->m_pPriciny->Initialize();
    UseMeasure(set->m_pAnPrj);
    UseThreat(*set->m_pOhrozeni);
    set->RemoveUnusedLookups();
    return set;
}

QString CExcelTableQelOhrozPric::GetExportOrderBy()
{
    return QStringLiteral("NazOhrozeni, NazPriciny, Org.NazOrg, Zpr.NazZpr");
}

QString CExcelTableQelOhrozPric::GetRecordCondition()
{
    const QString source = m_pRecordset->GetSourceName();
    return SqlAnd(SqlAnd(NodeCondition(), source + QStringLiteral(".nOhrozeni = ") +
                                              KeyOfOhrozeniByName(At(kOhrozPricZpr), At(kOhrozPricOhrozeni))),
                  source + QStringLiteral(".nPriciny = ") + KeyOfPricinyByName(At(kOhrozPricPriciny)));
}

void CExcelTableQelOhrozPric::StoreRow()
{
    auto& set = static_cast<CRsOhrozPric&>(*m_pRecordset);
    GetCellText(set.m_pOhrozeni->m_strNazOhrozeni, At(kOhrozPricOhrozeni));
    GetCellText(set.m_pPriciny->m_strNazPriciny, At(kOhrozPricPriciny));
    GetCellText(set.m_pOhrozeni->m_pZpr->m_pOrg->m_strNazOrg, At(kOhrozPricOrg));
    GetCellText(set.m_pOhrozeni->m_pZpr->m_strNazZpr, At(kOhrozPricZpr));
    GetCellDecimal(set.m_strPravdPriciny, At(kOhrozPricPravd), set);
    SetFlagField(set.m_strJePrevOpa, At(kOhrozPricJePrevOpa));
    StoreMeasure(set.m_pAnPrj, At(kOhrozPricIdeAnPrj), At(kOhrozPricNazAnPrj), At(kOhrozPricZpr),
                 "Pokud je při vkládání příčin ohrožení vyplněn identifikátor opatření, musí být vyplněn také "
                 "název opatření !");
}
