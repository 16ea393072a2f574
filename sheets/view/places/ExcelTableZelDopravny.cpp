#include "sheets/view/places/ExcelTableZelDopravny.h"

#include "framework/office/ZyrMsExcelColumn.h"
#include "mapengine/objects/RsShp.h"
#include "registers/railway/infra/RsInfraDopravny.h"

#include <array>
#include <utility>

namespace {

// The seats of the regional directorates by the register's codes.
constexpr std::array<std::pair<const char*, const char*>, 8> kDirectorates{{
    {"Br", "Brno"},
    {"Pe", "Pardubice"},
    {"Ul", "Ústí nad Labem"},
    {"Os", "Ostrava"},
    {"Ph", "Praha"},
    {"Pl", "Plzeň"},
    {"Ol", "Olomouc"},
    {"Hk", "Hradec Králové"},
}};

// A known code gives its seat; an unknown one is kept as typed only where no directorate is
// stored yet, and an empty cell changes nothing.
void SetDirectorate(QString& field, const QString& code)
{
    if (code.isEmpty())
        return;
    for (const auto& [known, seat] : kDirectorates) {
        if (code == QLatin1StringView(known)) {
            field = QString::fromUtf8(seat);
            return;
        }
    }
    if (field.isEmpty())
        field = code;
}

} // namespace

const CExcelTableZelDopravny::Columns& CExcelTableZelDopravny::GetColumns() const
{
    using Point = CRsInfraDopravny;
    static const Columns columns{
        Column::Computed("EvidCis", "EVID_CIS", 100).Mandatory().Text(&Point::m_strIdeDopravny),
        Column::Computed("NazDopr", "NAZ_DOPR", 100).Mandatory().Text(&Point::m_strNazDopravny),
        Column::Computed("NazTar", "NAZ_TAR", 100).Mandatory().Text(&Point::m_strNazTarifni),
        Column::Computed("Tar", "TAR", 100),
        Column::Computed("Prisl", "PRISL", 100).Mandatory(),
        // The map point's texts are cleared before they are read.
        Column::Computed("IdeMap", "IDE_MAP", 100),
        Column::Computed("NazMap", "NAZ_MAP", 100),
    };
    return columns;
}

std::unique_ptr<CRsInfraDopravny> CExcelTableZelDopravny::CreateSet()
{
    auto set = NewSet();
    UseFoundOrMade(*set->m_pShp);
    set->m_pShp->RemoveUnusedLookups();
    set->RemoveUnusedLookups();
    return set;
}

QString CExcelTableZelDopravny::GetExportOrderBy()
{
    return QStringLiteral("NazDopravny");
}

std::optional<CExcelTableZelDopravny::SRowMatch> CExcelTableZelDopravny::GetRowMatch()
{
    // A row writes its station alone: its map point is another table.
    return NodeTextMatch("IdeDopravny", Cell("EvidCis"));
}

void CExcelTableZelDopravny::Store(CRsInfraDopravny& set)
{
    ReadCells(set);
    if (ValueOf(Cell("Tar")) == QLatin1StringView("T"))
        set.m_strJeTarifMisto = QStringLiteral("A");
    SetDirectorate(set.m_strKodOpr, ValueOf(Cell("Prisl")));
    CRsShp& point = *set.m_pShp;
    point.ClearLookupText();
    GetCellText(point.m_strIdeShp, Cell("IdeMap"));
    GetCellText(point.m_strNazShp, Cell("NazMap"));
    point.m_nKodMapObj = 0;
}
