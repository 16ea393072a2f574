#include "product/entity/fields/CodeListCb.h"

#include "framework/data/recordset/ZyrColumn.h"
#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/controls/ZyrBoundColumn.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/entity/QelEntityCaptionIds.h"

#include <QPainter>
#include <QScreen>
#include <QStyleOptionFocusRect>
#include <QStyleOptionViewItem>
#include <QTextOption>

CCodeListCb::CCodeListCb(const SQelCodeListSpec& spec, const QString& column, QWidget* parent)
    : CQelComboBoxWithN(column.isEmpty() ? QString::fromUtf8(spec.column) : column, QString(), parent), m_spec(spec),
      m_codes(spec.codes())
{
    if (spec.allowEmpty)
        SetAllowEmpty(true);
}

void CCodeListCb::FillFromRecordset()
{
    if (!IsBound())
        return;
    if (m_spec.empty == EEmptyItem::Always || (m_spec.empty == EEmptyItem::Allowed && IsAllowEmpty()))
        addItem(QString(), qlonglong(kPseudoNullLong));
    const long offered = std::min(OfferedCount(), m_codes.GetCount());
    for (long code = 0; code < offered; ++code)
        addItem(m_codes.CodeListTextAt(code), qlonglong(code));
}

long CCodeListCb::GetSelectedKey() const
{
    const int index = currentIndex();
    if (index < 0)
        return CQelComboBoxWithN::GetSelectedKey();
    const QString text = itemText(index);
    return text.isEmpty() ? kPseudoNullLong : m_codes.CodeListIndexOf(text);
}

QString CCodeListCb::GetValueText()
{
    // From the enumeration, not the list: the list matches keys by their size, and a negative
    // code would show the text of its positive one.
    return m_pLong ? m_codes.CodeListTextAt(*m_pLong) : QString();
}

bool CCodeListCb::OnChanged()
{
    if (!CQelComboBoxWithN::OnChanged())
        return false;
    if (m_spec.refillLinked) {
        RefillLinkedCombos();
        FillLinked(false);
    }
    return true;
}

CZyrComboBox* QelNewMember(const SQelCodeListSpec& spec, const QString& column)
{
    return spec.create ? spec.create(spec, column) : new CCodeListCb(spec, column);
}

namespace QelCodeListSpecs {
constexpr L KodStavu{
    .column = "KodStavu", .codes = QelCodesOf<CKodStavu>, .empty = EEmptyItem::None, .refillLinked = false};
constexpr L KodBezpPouc{.column = "KodBezpPouc", .codes = QelCodesOf<CKodBezpPouc>};
constexpr L KodZvlSku{.column = "KodZvlSku", .codes = QelCodesOf<CKodZvlSku>};
constexpr L KodSitPar{.column = "KodSitPar", .codes = QelCodesOf<CKodSitPar>};
constexpr L KodSmluvniUrovne{
    .column = "KodSmluvniUrovne", .codes = QelCodesOf<CKodSmluvniUrovne>, .captionId = kCapSmluvniUroven};
constexpr L KodSourPodkl{.column = "KodSourPodkl", .codes = QelCodesOf<CKodSourPodkl>, .captionId = kCapKodSourPodkl};
constexpr L KodKoefDopad{.column = "KodKoefDopad", .codes = QelCodesOf<CKodKoefDopad>, .captionId = kCapTypKoef};
constexpr L KodCalc{
    .column = "KodCalc", .codes = QelCodesOf<CKodCalc>, .empty = EEmptyItem::None, .refillLinked = false};
constexpr L KodUkolu{.column = "KodUkolu", .codes = QelCodesOf<CKodUkolu>};
constexpr L KodUrceniTpkv{.column = "KodUrceniTpkv", .codes = QelCodesOf<CKodUrceniTpkv>};
constexpr L KodJmenovky{.column = "KodJmenovky", .codes = QelCodesOf<CKodJmenovky>, .captionId = kCapNazKodJmenovky};
constexpr L FunkceVozidla{
    .column = "FunkceVozidla", .codes = QelCodesOf<CFunkceVozidla>, .captionId = kCapFunkceVozidla, .allowEmpty = true};
constexpr L DruhVozu{.column = "DruhVozu", .codes = QelCodesOf<CDruhVozu>, .captionId = kCapDruhVozu};
constexpr L KodUkonu{.column = "KodUkonu", .codes = QelCodesOf<CKodUkonu>, .captionId = kCapKodUkonu};
constexpr L KodPoz{.column = "KodPoz", .codes = QelCodesOf<CKodPoz>, .captionId = kCapKodPoz};
constexpr L KodSkladu{.column = "KodSkladu", .codes = QelCodesOf<CKodSkladu>, .captionId = kCapKodSkladu};
// The logistics receipt and dispatch leave the kind of the item's store open.
constexpr L KodSkladuOrEmpty{
    .column = "KodSkladu", .codes = QelCodesOf<CKodSkladu>, .captionId = kCapKodSkladu, .allowEmpty = true};
constexpr L KodZobrazeni{.column = "KodZobrazeni", .codes = QelCodesOf<CKodZobrazeni>, .captionId = kCapHistorie};
constexpr L KodHistBody{.column = "KodHistBody", .codes = QelCodesOf<CKodHistBody>, .captionId = kCapBodyHistorie};
constexpr L KodObdobi{
    .column = "Období", .codes = QelCodesOf<CObdobi>, .empty = EEmptyItem::None, .refillLinked = false};
constexpr L TypZpravy{.column = "TypZpravy",
                      .codes = QelCodesOf<CTypZpravy>,
                      .empty = EEmptyItem::None,
                      .refillLinked = false,
                      .allowEmpty = true};
constexpr L KodMapObj{.column = "KodMapObj", .codes = QelCodesOf<CKodMapObj>, .captionId = kCapKodMapObj};
constexpr L Hodnost{.column = "Hodnost",
                    .codes = QelCodesOf<CKodHodnosti>,
                    .empty = EEmptyItem::None,
                    .refillLinked = false,
                    .allowEmpty = true};
} // namespace QelCodeListSpecs
