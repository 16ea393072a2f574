/*
 * Reads line sections whose line and two end points are records of their own. CreateSet sets up
 * these three lookups and drops the unused ones, and the columns write straight into the section
 * or through a lookup into its fields. GetMemoLookups names the same three, so a lookup added to
 * one belongs in the other as well.
 */
#include "sheets/view/places/ExcelTableZelUseky.h"

#include "registers/railway/infra/RsInfraDopravny.h"
#include "registers/railway/infra/RsInfraTrate.h"

const CExcelTableZelUseky::Columns& CExcelTableZelUseky::GetColumns() const
{
    using Section = CRsInfraUseky;
    // A pair in Text leads through the lookup to its field. The station names go to the tariff
    // name m_strNazTarifni; m_strNazDopravny of an end point is not written from this sheet.
    static const Columns columns{
        // The register's administration must be named, though the node keeps none.
        Column::Computed("Str", "STR", 100).Mandatory(),
        Column::Computed("Trat", "TRAT", 100)
            .Mandatory()
            .Text({&Section::m_pInfraTrate, &CRsInfraTrate::m_strIdeTrate}),
        Column::Computed("IdeUseku", "IDE_USEKU", 100).Mandatory().Text(&Section::m_strIdeUseku),
        Column::Computed("Por", "POR", 100).Mandatory().Long(&Section::m_nPorUseku),
        Column::Computed("Delka", "DELKA", 100).Mandatory().Long(&Section::m_nDelkaUseku),
        Column::Computed("NazStanOd", "NAZ_STAN_OD", 100)
            .Mandatory()
            .Text({&Section::m_pDopravnyZ, &CRsInfraDopravny::m_strNazTarifni}),
        Column::Computed("IdeStanOd", "IDE_STAN_OD", 100)
            .Mandatory()
            .Text({&Section::m_pDopravnyZ, &CRsInfraDopravny::m_strIdeDopravny}),
        Column::Computed("NazStanDo", "NAZ_STAN_DO", 100)
            .Mandatory()
            .Text({&Section::m_pDopravnyDo, &CRsInfraDopravny::m_strNazTarifni}),
        Column::Computed("IdeStanDo", "IDE_STAN_DO", 100)
            .Mandatory()
            .Text({&Section::m_pDopravnyDo, &CRsInfraDopravny::m_strIdeDopravny}),
    };
    return columns;
}

std::unique_ptr<CRsInfraUseky> CExcelTableZelUseky::CreateSet()
{
    auto set = NewSet();
    UseFoundOrMade(*set->m_pInfraTrate);
    UseFoundOrMade(*set->m_pDopravnyZ);
    UseFoundOrMade(*set->m_pDopravnyDo);
    // The end points bring lookups of their own that no column here reads, so they are cleared
    // before those of the section.
    set->m_pDopravnyZ->RemoveUnusedLookups();
    set->m_pDopravnyDo->RemoveUnusedLookups();
    set->RemoveUnusedLookups();
    return set;
}

QString CExcelTableZelUseky::GetExportOrderBy()
{
    return QStringLiteral("IdeTrate");
}

std::optional<CExcelTableZelUseky::SRowMatch> CExcelTableZelUseky::GetRowMatch()
{
    // A row writes its section alone: its line and stations are other tables.
    return NodeTextMatch("IdeUseku", Cell("IdeUseku"));
}

std::vector<CZyrRecordset*> CExcelTableZelUseky::GetMemoLookups()
{
    // Both ends are stations of one table: a station one end adds is the other end's to find.
    return {Set().m_pInfraTrate, Set().m_pDopravnyZ, Set().m_pDopravnyDo};
}
