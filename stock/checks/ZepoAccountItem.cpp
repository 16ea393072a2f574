/*
 * Builds the texts that identify an account item and accumulates the quantities, amounts and use
 * codes of its register and local sides, both priced by the item's key.
 */
#include "stock/checks/ZepoAccountItem.h"

#include "framework/util/NumberText.h"
#include "framework/util/ZyrNumber.h"
#include "product/core/KodEnums.h"

namespace {

QString ZepoPriceDisplay(const QString& plain)
{
    CZyrNumber price(2);
    price.SetText(plain);
    return price.Format(true);
}

// The amount is worked out per row and then added: 2 and 3 at 4.50 give 9.00 and 13.50, so
// quantity 5 and total 22.50.
void ZepoAddItemPart(QString& quantity, QString& total, const QString& added, const QString& unitPrice)
{
    quantity = AddNumberText(quantity, added, 5);
    total = AddNumberText(total, MultiplyNumberText(added, unitPrice, 2), 2);
}

// Keeps the order of first appearance. An empty code counts as a code too, so an empty one and 'A'
// are later joined as '; A'.
void ZepoAddDistinct(QStringList& codes, const QString& code)
{
    if (!codes.contains(code))
        codes.append(code);
}

} // namespace

// The use code is left out, so rows differing only in it share an item.
QString ZepoAccountItemKey::GetKeyText() const
{
    return QString::number(KodUctSkup) + IdeEvidSkladu + NazProstr + CenJedn + QString::number(CenIndex);
}

QString ZepoAccountItemKey::GetLongText() const
{
    return QStringLiteral("Inv.sk:'") + CKodUctSkup::GetSymbol(KodUctSkup) + QStringLiteral("'; Ev.sklad:'") +
           IdeEvidSkladu + QStringLiteral("'; Náz.prostř.:'") + NazProstr + QStringLiteral("'; Cen/jedn.:'") +
           ZepoPriceDisplay(CenJedn) + QStringLiteral("'; Cen.index:'") + QString::number(CenIndex) +
           QStringLiteral("'");
}

QString ZepoAccountItemKey::GetShortText() const
{
    return QStringList{CKodUctSkup::GetSymbol(KodUctSkup), IdeEvidSkladu, NazProstr, ZepoPriceDisplay(CenJedn),
                       QString::number(CenIndex)}
        .join(QStringLiteral("; "));
}

// The key must already be set, as its price is used here.
void ZepoAccountItem::AddRegisterState(long state, const QString& quantity, const QString& useCode)
{
    registerStates.append(state);
    ZepoAddDistinct(registerUseCodes, useCode);
    ZepoAddItemPart(registerQuantity, registerTotalPrice, quantity, key.CenJedn);
}

void ZepoAccountItem::AddLocalResource(const QString& resource, const QString& quantity, const QString& useCode)
{
    localResources.append(resource);
    ZepoAddDistinct(localUseCodes, useCode);
    ZepoAddItemPart(localQuantity, localTotalPrice, quantity, key.CenJedn);
}
