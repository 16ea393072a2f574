#include "sheets/view/risk/ExcelTableQelOhrozDusl.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/office/ZyrMsExcelColumn.h"
#include "registers/organisations/RsOrg.h"
#include "registers/processors/RsZpr.h"
#include "risk/codelists/RsKoefDopad.h"
#include "risk/consequences/RsDusledky.h"
#include "risk/threats/RsOhrozDusl.h"
#include "risk/threats/RsOhrozeni.h"
#include "sheets/view/base/ExcelExchange.h"

namespace {

enum EOhrozDuslColumn : size_t
{
    kOhrozDuslOhrozeni,
    kOhrozDuslDusledky,
    kOhrozDuslOrg,
    kOhrozDuslZpr,
    kOhrozDuslDopad,
    kOhrozDuslDopadVyp,
    kOhrozDuslKoefNas,
    kOhrozDuslKoefDel,
    kOhrozDuslJeCalcDuslNasl,
    kOhrozDuslJeOpatreni,
    kOhrozDuslIdeAnPrj,
    kOhrozDuslNazAnPrj,
};

} // namespace

void CExcelTableQelOhrozDusl::DefineColumns()
{
    AddColumn(SheetColumn("NazOhrozeni", "Název ohrožení", 300, true));
    AddColumn(SheetColumn("NazDusledku", "Název důsledku", 300, true));
    AddColumn(SheetColumn("Org.NazOrg", "Název organizace zpracovatele", 100, true));
    AddColumn(SheetColumn("Zpr.NazZpr", "Název zpracovatele", 100, true));
    AddColumn(SheetColumn("Dopad", "Dopad zadaný", 150, false, kZyrAlignRight));
    AddColumn(SheetColumn("DopadVyp", "Dopad vypoč.", 150, false, kZyrAlignRight));
    AddColumn(SheetColumn("KoefDopadNas.NazKoefDopad", "Násobící koeficientu dopadu", 150));
    AddColumn(SheetColumn("KoefDopadDel.NazKoefDopad", "Dělící koeficientu dopadu", 150));
    AddColumn(SheetColumn("JeCalcDuslNasl", "Zad. z násl. ohrož.?", 120, false, kZyrAlignCenter));
    AddColumn(SheetColumn("JeOpatreni", "Přijím. op.", 55, false, kZyrAlignCenter));
    AddColumn(SheetColumn("IdeAnPrj", "Ident. opatření", 80));
    AddColumn(SheetColumn("NazAnPrj", "Název likvidačního opatření", 150));
}

std::unique_ptr<CZyrRecordset> CExcelTableQelOhrozDusl::CreateRecordset()
{
    auto set = std::make_unique<CRsOhrozDusl>(GetExchange()->GetDatabase());
    set->Initialize();
    set->m_pDusledky->SetUsed();
    set->m_pDusledky->Initialize();
    set->m_pKoefDopadNas->SetUsed();
    set->m_pKoefDopadNas->Initialize();
    set->m_pKoefDopadDel->SetUsed();
    set->m_pKoefDopadDel->Initialize();
    UseMeasure(set->m_pAnPrj);
    UseThreat(*set->m_pOhrozeni);
    set->RemoveUnusedLookups();
    return set;
}

QString CExcelTableQelOhrozDusl::GetExportOrderBy()
{
    return QStringLiteral("NazOhrozeni, NazDusledku, Org.NazOrg, Zpr.NazZpr");
}

QString CExcelTableQelOhrozDusl::GetRecordCondition()
{
    const QString source = m_pRecordset->GetSourceName();
    return SqlAnd(SqlAnd(NodeCondition(), source + QStringLiteral(".nOhrozeni = ") +
                                              KeyOfOhrozeniByName(At(kOhrozDuslZpr), At(kOhrozDuslOhrozeni))),
                  source + QStringLiteral(".nDusledku = ") + KeyOfDusledkuByName(At(kOhrozDuslDusledky)));
}

void CExcelTableQelOhrozDusl::StoreRow()
{
    auto& set = static_cast<CRsOhrozDusl&>(*m_pRecordset);
    GetCellText(set.m_pOhrozeni->m_strNazOhrozeni, At(kOhrozDuslOhrozeni));
    GetCellText(set.m_pDusledky->m_strNazDusledku, At(kOhrozDuslDusledky));
    GetCellText(set.m_pOhrozeni->m_pZpr->m_pOrg->m_strNazOrg, At(kOhrozDuslOrg));
    GetCellText(set.m_pOhrozeni->m_pZpr->m_strNazZpr, At(kOhrozDuslZpr));
    GetCellDecimal(set.m_strDopad, At(kOhrozDuslDopad), set);
    GetCellDecimal(set.m_strDopadVyp, At(kOhrozDuslDopadVyp), set);
    GetCellText(set.m_pKoefDopadNas->m_strNazKoefDopad, At(kOhrozDuslKoefNas));
    GetCellText(set.m_pKoefDopadDel->m_strNazKoefDopad, At(kOhrozDuslKoefDel));
    SetFlagField(set.m_strJeCalcDuslNasl, At(kOhrozDuslJeCalcDuslNasl));
    SetFlagField(set.m_strJeOpatreni, At(kOhrozDuslJeOpatreni));
    StoreMeasure(set.m_pAnPrj, At(kOhrozDuslIdeAnPrj), At(kOhrozDuslNazAnPrj), At(kOhrozDuslZpr),
                 "Pokud je při vkládání důsledků ohrožení vyplněn identifikátor opatření, musí být vyplněn také "
                 "název opatření !");
}
