/*
 * Offers the codes of KodBezpProv and, once the base class has validated the choice, resets the
 * briefing code in the form's row if key 0 is selected.
 */
#include "registers/persons/view/addressbook/KodBezpProvCb.h"

#include "framework/data/recordset/ZyrColumn.h"
#include "framework/ui/controls/ZyrBoundColumn.h"

namespace {

constexpr SQelCodeListSpec kKodBezpProvList{.column = "KodBezpProv", .codes = QelCodesOf<CKodBezpProv>};

} // namespace

CKodBezpProvCb::CKodBezpProvCb(QWidget* parent) : CCodeListCb(kKodBezpProvList, QString(), parent) {}

bool CKodBezpProvCb::Validate()
{
    if (!CCodeListCb::Validate())
        return false;
    constexpr long kNoClearance = 0;
    if (GetSelectedKey() != kNoClearance)
        return true;
    const CZyrBoundColumn briefing = ZyrFindBoundColumn(GetFormRecordset(), QStringLiteral("KodBezpPouc"));
    // The member is written through a long pointer, so a column of another type, or a row without
    // it, is left alone.
    if (briefing && briefing.pColumn->type == EZyrColumnType::Integer) {
        *static_cast<long*>(briefing.Member()) = 0;
        // The code becomes a real 0, not NULL, and the dirty mark records the column as changed.
        briefing.pSet->SetFieldNull(briefing.Member(), false);
        briefing.pSet->SetFieldDirty(briefing.Member());
    }
    return true;
}
