/*
 * Matches sheet rows to municipalities of the node in two steps. GetRowMatch first resolves the
 * key of the NazOrp cell and then looks for NazObce within that parent, so equal names under
 * different parents stay apart. CreateSet keeps the m_pOrp lookup that this parent needs.
 */
#include "sheets/view/places/ExcelTableCSUObce.h"

#include "codelists/RsOrp.h"
#include "framework/office/ZyrMsExcelColumn.h"

const CExcelTableCSUObce::Columns& CExcelTableCSUObce::GetColumns() const
{
    static const Columns columns{
        Column::Field("IdeObce", "Kód obce", 85).Text(&CRsObce::m_strIdeObce),
        Column::Field("NazObce", "Název obce", 200).Mandatory().Text(&CRsObce::m_strNazObce),
        Column::Field("NazOrp", "Název obce s r.p.", 200).Mandatory().Text({&CRsObce::m_pOrp, &CRsOrp::m_strNazOrp}),
    };
    return columns;
}

std::unique_ptr<CRsObce> CExcelTableCSUObce::CreateSet()
{
    auto set = NewSet();
    UseFoundOrMade(*set->m_pOrp);
    set->m_pOrp->RemoveUnusedLookups();
    set->RemoveUnusedLookups();
    return set;
}

QString CExcelTableCSUObce::GetExportOrderBy()
{
    return QStringLiteral("NazObce, NazOrp");
}

std::vector<CZyrRecordset*> CExcelTableCSUObce::GetMemoLookups()
{
    return {Set().m_pOrp};
}

std::optional<CExcelTableCSUObce::SRowMatch> CExcelTableCSUObce::GetRowMatch()
{
    // A row writes its municipality alone: the municipality with extended powers is another table.
    return RowMatch([this] {
        // toLong gives 0 for text that is no number, so such a parent key is searched for as 0.
        const long orp = FindOrpKeyText(Cell("NazOrp")).toLong();
        return NodeTextMatchInParent("nOrp", orp, "NazObce", Cell("NazObce"));
    });
}
