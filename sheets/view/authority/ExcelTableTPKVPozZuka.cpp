/*
 * Exports and imports requests through one list of columns, nearly all of them bound to text and
 * date members of the request itself. The state is the exception: the export shows it as a text
 * made from codes that AddColumnsToFetch requests, and Store turns that text back into its number.
 * On import GetRowMatch looks for the request by its identifier within the own node, and Store
 * then fills the found or new request.
 */
#include "sheets/view/authority/ExcelTableTPKVPozZuka.h"

#include "framework/data/errors/ZyrDbError.h"
#include "framework/office/ZyrMsExcelColumn.h"
#include "framework/platform/values/PseudoNull.h"
#include "product/core/KodEnums.h"

const CExcelTableTPKVPozZuka::Columns& CExcelTableTPKVPozZuka::GetColumns() const
{
    // varKodPoz has no bound member, so ReadCells cannot store it and Store must translate it. The
    // organisations, the branch and the persons are plain texts, so a row changes no register of
    // theirs.
    static const Columns columns{
        Column::Field("DatEvidDokl", "Dat. pož.", 80).Mandatory().Date(&CRsEvidZukaPoz::m_DatEvidDokl),
        Column::Field("IdeEvidDokl", "Ident.pož.", 100).Mandatory().Text(&CRsEvidZukaPoz::m_strIdeEvidDokl),
        // The state is taken from its list by the exact text, and a row without one fails.
        Column::Computed("varKodPoz", "Stav požadavku", 130).Mandatory(),
        Column::Field("CisloJednaci", "Číslo jednací ZUKA", 120).Mandatory().Text(&CRsEvidZukaPoz::m_strCisloJednaci),
        Column::Field("CisloJednaci2", "Číslo jednací OSS", 140).Mandatory().Text(&CRsEvidZukaPoz::m_strCisloJednaci2),
        Column::Field("NazOrg1", "Organizace OSS", 150).Mandatory().Text(&CRsEvidZukaPoz::m_strNazOrg1),
        Column::Field("NazOrgStrukt1", "Org. jedn. OSS", 150).Mandatory().Text(&CRsEvidZukaPoz::m_strNazOrgStrukt1),
        Column::Field("Ulice1", "Ulice Oj Oss", 100).Text(&CRsEvidZukaPoz::m_strUlice1),
        Column::Field("Misto1", "Obec Oj Oss", 120).Text(&CRsEvidZukaPoz::m_strMisto1),
        Column::Field("PSC1", "Psč Oj Oss", 50).Text(&CRsEvidZukaPoz::m_strPSC1),
        Column::Field("Pozn", "Poznámka", 150).Text(&CRsEvidZukaPoz::m_strPozn),
        Column::Field("DatZac", "Datum začátku", 100).Date(&CRsEvidZukaPoz::m_DatZac),
        Column::Field("DatKon", "Datum konce", 100).Date(&CRsEvidZukaPoz::m_DatKon),
        Column::Field("NazOrgStrukt2", "Pobočka", 150).Mandatory().Text(&CRsEvidZukaPoz::m_strNazOrgStrukt2),
        Column::Field("NazOrg2", "Název org. pob.", 150).Text(&CRsEvidZukaPoz::m_strNazOrg2),
        Column::Field("Ulice2", "Ulice pob.", 100).Text(&CRsEvidZukaPoz::m_strUlice2),
        Column::Field("Misto2", "Obec pob.", 120).Text(&CRsEvidZukaPoz::m_strMisto2),
        Column::Field("PSC2", "Psč pob.", 50).Text(&CRsEvidZukaPoz::m_strPSC2),
        Column::Field("NazOsoby2", "Osoba pobočky", 150).Text(&CRsEvidZukaPoz::m_strNazOsoby2),
        Column::Field("IdeOsoby2", "Ident. os. pob.", 50).Text(&CRsEvidZukaPoz::m_strIdeOsoby2),
        Column::Field("NazFunkce2", "Funkce os. pob.", 150).Text(&CRsEvidZukaPoz::m_strNazFunkce2),
        Column::Field("KodSpoje2", "Spojení na os. pob.", 100).Text(&CRsEvidZukaPoz::m_strKodSpoje2),
        Column::Field("NazOsoby3", "Manažer ZUKA", 150).Text(&CRsEvidZukaPoz::m_strNazOsoby3),
        Column::Field("IdeOsoby3", "Ident. manaž.", 50).Text(&CRsEvidZukaPoz::m_strIdeOsoby3),
        Column::Field("NazFunkce3", "Funkce manaž.", 150).Text(&CRsEvidZukaPoz::m_strNazFunkce3),
        Column::Field("KodSpoje3", "Spojení na manaž.", 100).Text(&CRsEvidZukaPoz::m_strKodSpoje3),
    };
    return columns;
}

std::unique_ptr<CRsEvidZukaPoz> CExcelTableTPKVPozZuka::CreateSet()
{
    // The lookups can be left out because the columns are bound to the request's own members and
    // need no joined table.
    return NewSetWithoutLookups();
}

void CExcelTableTPKVPozZuka::AddColumnsToFetch()
{
    // The base class requests the sheet's columns first; the codes below come on top of them, as
    // no column of the sheet shows them directly.
    CExcelTableTPKV::AddColumnsToFetch();
    // The codes of which the recordset makes its state texts.
    for (const char* code : {"EvidDokl.KodUkonu", "EvidDokl.KodPoz", "EvidDokl.KodSkladu", "EvidDokl.KodCdk"})
        m_pRecordset->AddFetchColumn(QString::fromLatin1(code), true);
}

QString CExcelTableTPKVPozZuka::GetExportOrderBy()
{
    // Requests of the same day follow each other by their identifier.
    return QStringLiteral("DatEvidDokl, IdeEvidDokl");
}

std::optional<CExcelTableTPKVPozZuka::SRowMatch> CExcelTableTPKVPozZuka::GetRowMatch()
{
    // The found request stays one of the request kind: the condition replaces the base filter.
    const CZyrMsExcelColumn* ident = Cell("IdeEvidDokl");
    // The length is checked before the search, since an identifier longer than the column could
    // not equal a stored one and the row would pass for a new request.
    CheckTextFits(ident->GetValue(), &Set().m_strIdeEvidDokl);
    // Both conditions have to hold, so a document of another kind or a request of another node
    // with the same identifier is not edited. The AND is appended directly to the base filter,
    // which therefore must not be empty.
    return SRowMatch{.within = m_pRecordset->GetBaseFilter() + QStringLiteral(" AND ") + NodeCondition(),
                     .column = m_pRecordset->GetSourceName() + QStringLiteral(".IdeEvidDokl"),
                     .value = ident->GetValue()};
}

void CExcelTableTPKVPozZuka::Store(CRsEvidZukaPoz& set)
{
    ReadCells(set);
    // The lookup is the reverse of the export's text: it gives the position of the cell's text in
    // the code list, or the pseudo-null number when no entry equals it.
    const long state = CKodPoz().CodeListIndexOf(Cell("varKodPoz")->GetValue());
    // An unknown or empty state ends the row with an error instead of keeping the old state or
    // choosing a default. The other cells are already in the set by then, but the throw comes
    // before the row is saved.
    if (state == kPseudoNullLong)
        ZyrThrowDbError(QStringLiteral("Nebyl zadán správný kód požadavku!"));
    set.m_nKodPoz = state;
}
