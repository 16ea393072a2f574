#include "sheets/view/places/ExcelTableZelDopravny.h"

#include "framework/office/ZyrMsExcelColumn.h"
#include "mapengine/objects/RsShp.h"
#include "registers/railway/infra/RsInfraDopravny.h"
#include "sheets/view/base/ExcelExchange.h"

#include <array>
#include <utility>

namespace {

enum EDopravnyColumn : size_t
{
    kDopravnyEvidCis,
    kDopravnyNazDopr,
    kDopravnyNazTar,
    kDopravnyTar,
    kDopravnyPrisl,
    kDopravnyIdeMap,
    kDopravnyNazMap,
};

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

void CExcelTableZelDopravny::DefineColumns()
{
    AddColumn(ComputedColumn("EvidCis", "EVID_CIS", 100, true));
    AddColumn(ComputedColumn("NazDopr", "NAZ_DOPR", 100, true));
    AddColumn(ComputedColumn("NazTar", "NAZ_TAR", 100, true));
    AddColumn(ComputedColumn("Tar", "TAR", 100));
    AddColumn(ComputedColumn("Prisl", "PRISL", 100, true));
    AddColumn(ComputedColumn("IdeMap", "IDE_MAP", 100));
    AddColumn(ComputedColumn("NazMap", "NAZ_MAP", 100));
}

std::unique_ptr<CZyrRecordset> CExcelTableZelDopravny::CreateRecordset()
{
    auto set = std::make_unique<CRsInfraDopravny>(GetExchange()->GetDatabase());
    set->Initialize();
    UseFoundOrMade(*set->m_pShp);
    set->m_pShp->RemoveUnusedLookups();
    set->RemoveUnusedLookups();
    return set;
}

QString CExcelTableZelDopravny::GetExportOrderBy()
{
    return QStringLiteral("NazDopravny");
}

QString CExcelTableZelDopravny::GetRecordCondition()
{
    return NodeTextCondition("IdeDopravny", At(kDopravnyEvidCis));
}

void CExcelTableZelDopravny::StoreRow()
{
    auto& set = static_cast<CRsInfraDopravny&>(*m_pRecordset);
    GetCellText(set.m_strIdeDopravny, At(kDopravnyEvidCis));
    GetCellText(set.m_strNazDopravny, At(kDopravnyNazDopr));
    GetCellText(set.m_strNazTarifni, At(kDopravnyNazTar));
    if (At(kDopravnyTar)->GetValue() == QLatin1StringView("T"))
        set.m_strJeTarifMisto = QStringLiteral("A");
    SetDirectorate(set.m_strKodOpr, At(kDopravnyPrisl)->GetValue());
    CRsShp& point = *set.m_pShp;
    point.ClearLookupText();
    GetCellText(point.m_strIdeShp, At(kDopravnyIdeMap));
    GetCellText(point.m_strNazShp, At(kDopravnyNazMap));
    point.m_nKodMapObj = 0;
}
