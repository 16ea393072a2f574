/*
 * Fills a combo with the fixed inventory groups and, when one is validated, selects the matching
 * accounting group in a linked combo. It also defines the combo specifications that the header
 * declares.
 */
#include "stock/view/InventoryCb.h"

#include "framework/platform/values/PseudoNull.h"
#include "measures/RsAnPrj.h"
#include "measures/RsUdal.h"
#include "measures/view/MeasuresCaptionIds.h"
#include "product/core/KodEnums.h"
#include "registers/warehouses/RsEvidInventSkup.h"
#include "stock/view/StockCaptionIds.h"

namespace {

constexpr SQelFixedTextSpec kNazEvidInventSkupCis{.column = "NazEvidInventSkup", .empty = EEmptyItem::Allowed};

} // namespace

CNazEvidInventSkupCisCb::CNazEvidInventSkupCisCb(QWidget* parent)
    : CFixedTextCb(kNazEvidInventSkupCis, QString(), parent)
{
    for (const QString& group : CKodUctSkup::InventSkupNames())
        AddItemText(group);
}

QString CNazEvidInventSkupCisCb::AccountingGroupText(const QString& group)
{
    return CKodUctSkup::InventSkupToUctSkupText(group);
}

// The result depends only on this combo's own check. Without a linked combo, or for a text that
// has no accounting group, the linked selection is left alone.
bool CNazEvidInventSkupCisCb::Validate()
{
    if (!CFixedTextCb::Validate())
        return false;
    const QString accounting = AccountingGroupText(GetSelectedText());
    if (!m_pGroupCombo || accounting.isEmpty())
        return true;
    // The accounting text is only the start of the item's text, hence the prefix match. When
    // nothing matches, the index is -1 and the selection is cleared.
    m_pGroupCombo->setCurrentIndex(m_pGroupCombo->findText(accounting, Qt::MatchStartsWith));
    if (m_pGroupCombo->Validate())
        m_pGroupCombo->FillLinked(false);
    return true;
}

namespace QelComboSpecs {
// The extern declarations in the header give these constants external linkage; a constexpr alone
// would be local to this source.
constexpr C NazEvidInventSkup = EvidInventSkup(kCapEvidInventSkup);
constexpr C NazEvidInventSkupNew = EvidInventSkup(kCapEvidInventSkup, 0, QelComboOf<CNazEvidInventSkupNewCb>);
constexpr C NazEvidInvent{.column = "NazEvidInventSkup",
                          .captionId = kCapEvidInventSkup,
                          .flags = C::kAnyNode,
                          .listSet = QelListOf<CRsEvidInventSkup>};
constexpr C IdeEvidUdalN{.column = "IdeEvidUdal",
                         .captionId = kCapIdeEvidUdal,
                         .keyColumn = "nUdal",
                         .listSet = QelListOf<CRsUdal>,
                         .ownSet = QelListOf<CRsUdal>};
} // namespace QelComboSpecs
