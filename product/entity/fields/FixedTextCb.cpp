/*
 * Builds combos whose choices are constant text, each described by a spec that pairs a column with
 * a static item array. The constructor copies the items into the combo, and the fill adds them
 * after an optional empty item, so no list recordset is read for them. A spec's factory, when set,
 * decides which class is created.
 */
#include "product/entity/fields/FixedTextCb.h"

CFixedTextCb::CFixedTextCb(const SQelFixedTextSpec& spec, const QString& column, QWidget* parent)
    : CQelComboBox(column.isEmpty() ? QString::fromUtf8(spec.column) : column, false, parent), m_empty(spec.empty)
{
    // The items hold accented Czech text in UTF-8, so each is decoded explicitly. Items that a
    // derived class adds through AddItemText follow these, in call order.
    for (const char* item : spec.items)
        m_items << QString::fromUtf8(item);
}

void CFixedTextCb::FillFromRecordset()
{
    if (!IsBound())
        return;
    // The empty item must go in first to head the list: OrgKontakt keeps the default Always and
    // shows "", 1, 2, 3, while Operator uses None and starts at "=".
    if (m_empty == EEmptyItem::Always || (m_empty == EEmptyItem::Allowed && IsAllowEmpty()))
        addItem(QString());
    addItems(m_items);
}

CZyrComboBox* QelNewMember(const SQelFixedTextSpec& spec, const QString& column)
{
    return spec.create ? spec.create(spec, column) : new CFixedTextCb(spec, column);
}

namespace QelFixedTextSpecs {
namespace {
constexpr const char* kOrgKontakt[] = {"1", "2", "3"};
constexpr const char* kTridaTrate[] = {"A1", "B1", "B2", "C2", "C3", "C4", "D2", "D3", "D4"};
constexpr const char* kTypTrate[] = {"1-adhézní", "2-ozubnicová", "3-lanová"};
constexpr const char* kDruhVlaku[] = {"Ex", "R", "Sp", "Rn", "Nex", "Sn", "Vn", "Mn", "Vleč"};
constexpr const char* kRozchodTrate[] = {"N-1435", "R-1524/1520", "M-1000", "U-760", "V-750"};
constexpr const char* kKodOpr[] = {"Brno", "Hradec Králové", "Olomouc", "Ostrava", "Plzeň", "Praha", "Ústí nad Labem"};
constexpr const char* kVztahOrg[] = {
    "vlastník",  "nájemce", "správce", "ochraňovatel", "vývozce zásob pro DIRUD", "uživatel přidělených prostor",
    "pronájemce"};
constexpr const char* kNapSoustava[] = {"Bez elektrifikace", "Stejnosměrná celá", "Střídavá celá",
                                        "Stejnosměrná část", "Střídavá část",     "Kombinovaná celá",
                                        "15kV/16.7Hz celá",  "15kV/16.7Hz část"};
constexpr const char* kOperator[] = {"=", "<>", ">", "<", ">=", "<="};
} // namespace

// The header's extern declarations give these constants external linkage; a constexpr spec without
// one would be visible in this source file alone.
constexpr F OrgKontakt{.column = "OrgKontakt", .items = kOrgKontakt};
constexpr F TridaTrate{.column = "TridaTrate", .items = kTridaTrate};
constexpr F TypTrate{.column = "TypTrate", .items = kTypTrate};
constexpr F DruhVlaku{.column = "DruhVlaku", .items = kDruhVlaku};
constexpr F RozchodTrate{.column = "RozchodTrate", .items = kRozchodTrate};
constexpr F KodOpr{.column = "KodOpr", .items = kKodOpr};
constexpr F VztahOrg{.column = "VztahOrg", .items = kVztahOrg};
constexpr F NapSoustava{.column = "NapSoustava", .items = kNapSoustava};
constexpr F Operator{.column = "", .items = kOperator, .empty = EEmptyItem::None};
} // namespace QelFixedTextSpecs
