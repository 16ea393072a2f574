#include "sheets/view/authority/ExcelTableTPKVPozZuka.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/errors/ZyrDbError.h"
#include "framework/office/ZyrMsExcelColumn.h"
#include "framework/platform/values/PseudoNull.h"
#include "product/core/KodEnums.h"
#include "stock/documents/RsEvidDokl.h"

void CExcelTableTPKVPozZuka::DefineColumns()
{
    AddColumn(SheetColumn("DatEvidDokl", "Dat. pož.", 80, true));
    AddColumn(SheetColumn("IdeEvidDokl", "Ident.pož.", 100, true));
    AddColumn(ComputedColumn("varKodPoz", "Stav požadavku", 130, true));
    AddColumn(SheetColumn("CisloJednaci", "Číslo jednací ZUKA", 120, true));
    AddColumn(SheetColumn("CisloJednaci2", "Číslo jednací OSS", 140, true));
    AddColumn(SheetColumn("NazOrg1", "Organizace OSS", 150, true));
    AddColumn(SheetColumn("NazOrgStrukt1", "Org. jedn. OSS", 150, true));
    AddColumn(SheetColumn("Ulice1", "Ulice Oj Oss", 100));
    AddColumn(SheetColumn("Misto1", "Obec Oj Oss", 120));
    AddColumn(SheetColumn("PSC1", "Psč Oj Oss", 50));
    AddColumn(SheetColumn("Pozn", "Poznámka", 150));
    AddColumn(SheetColumn("DatZac", "Datum začátku", 100));
    AddColumn(SheetColumn("DatKon", "Datum konce", 100));
    AddColumn(SheetColumn("NazOrgStrukt2", "Pobočka", 150, true));
    AddColumn(SheetColumn("NazOrg2", "Název org. pob.", 150));
    AddColumn(SheetColumn("Ulice2", "Ulice pob.", 100));
    AddColumn(SheetColumn("Misto2", "Obec pob.", 120));
    AddColumn(SheetColumn("PSC2", "Psč pob.", 50));
    AddColumn(SheetColumn("NazOsoby2", "Osoba pobočky", 150));
    AddColumn(SheetColumn("IdeOsoby2", "Ident. os. pob.", 50));
    AddColumn(SheetColumn("NazFunkce2", "Funkce os. pob.", 150));
    AddColumn(SheetColumn("KodSpoje2", "Spojení na os. pob.", 100));
    AddColumn(SheetColumn("NazOsoby3", "Manažer ZUKA", 150));
    AddColumn(SheetColumn("IdeOsoby3", "Ident. manaž.", 50));
    AddColumn(SheetColumn("NazFunkce3", "Funkce manaž.", 150));
    AddColumn(SheetColumn("KodSpoje3", "Spojení na manaž.", 100));
}

std::unique_ptr<CZyrRecordset> CExcelTableTPKVPozZuka::CreateRecordset()
{
    auto set = std::make_unique<CRsEvidZukaPoz>(GetExchange()->GetDatabase());
    set->InitializeWithoutLookups();
    return set;
}

void CExcelTableTPKVPozZuka::AddColumnsToFetch()
{
    CExcelTableTPKV::AddColumnsToFetch();
    // The codes of which the recordset makes its state texts.
    for (const char* code : {"EvidDokl.KodUkonu", "EvidDokl.KodPoz", "EvidDokl.KodSkladu", "EvidDokl.KodCdk"})
        m_pRecordset->AddFetchColumn(QString::fromLatin1(code), true);
}

QString CExcelTableTPKVPozZuka::GetExportOrderBy()
{
    return QStringLiteral("DatEvidDokl, IdeEvidDokl");
}

QString CExcelTableTPKVPozZuka::GetRecordCondition()
{
    // The found request stays one of the request kind: the condition replaces the base filter.
    const CZyrMsExcelColumn* ident = At(kPozIdeEvidDokl);
    CheckTextFits(ident->GetValue(), &static_cast<CRsEvidZukaPoz&>(*m_pRecordset).m_strIdeEvidDokl);
    return m_pRecordset->GetBaseFilter() + QStringLiteral(" AND ") + NodeCondition() + QStringLiteral(" AND ") +
           SqlTextEquals(m_pRecordset->GetSourceName() + QStringLiteral(".IdeEvidDokl"), ident->GetValue());
}

void CExcelTableTPKVPozZuka::StoreRow()
{
    auto& set = static_cast<CRsEvidZukaPoz&>(*m_pRecordset);
    GetCellDate(set.m_DatEvidDokl, At(kPozDatEvidDokl), set);
    GetCellText(set.m_strIdeEvidDokl, At(kPozIdeEvidDokl));
    const long state = CKodPoz().CodeListIndexOf(At(kPozKodPoz)->GetValue());
    if (state == kPseudoNullLong)
        ZyrThrowDbError(QStringLiteral("Nebyl zadán správný kód požadavku!"));
    set.m_nKodPoz = state;
    for (const auto& [field, column] : std::initializer_list<std::pair<QString*, size_t>>{
             {&set.m_strCisloJednaci, kPozCisloJednaci},
             {&set.m_strCisloJednaci2, kPozCisloJednaci2},
             {&set.m_strNazOrg1, kPozNazOrg1},
             {&set.m_strNazOrgStrukt1, kPozNazOrgStrukt1},
             {&set.m_strUlice1, kPozUlice1},
             {&set.m_strMisto1, kPozMisto1},
             {&set.m_strPSC1, kPozPSC1},
             {&set.m_strPozn, kPozPozn},
             {&set.m_strNazOrgStrukt2, kPozNazOrgStrukt2},
             {&set.m_strNazOrg2, kPozNazOrg2},
             {&set.m_strUlice2, kPozUlice2},
             {&set.m_strMisto2, kPozMisto2},
             {&set.m_strPSC2, kPozPSC2},
             {&set.m_strNazOsoby2, kPozNazOsoby2},
             {&set.m_strIdeOsoby2, kPozIdeOsoby2},
             {&set.m_strNazFunkce2, kPozNazFunkce2},
             {&set.m_strKodSpoje2, kPozKodSpoje2},
             {&set.m_strNazOsoby3, kPozNazOsoby3},
             {&set.m_strIdeOsoby3, kPozIdeOsoby3},
             {&set.m_strNazFunkce3, kPozNazFunkce3},
             {&set.m_strKodSpoje3, kPozKodSpoje3},
         })
        GetCellText(*field, At(column));
    GetCellDate(set.m_DatZac, At(kPozDatZac), set);
    GetCellDate(set.m_DatKon, At(kPozDatKon), set);
}
