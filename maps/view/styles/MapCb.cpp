/*
 * Supplies the icon and colour combos of the style forms. When an icon is chosen, its picture is
 * read by key and drawn at once, before the style is saved.
 */
#include "maps/view/styles/MapCb.h"

#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/controls/ZyrComboBoxColor.h"
#include "framework/ui/controls/ZyrPictureView.h"
#include "framework/ui/forms/ZyrDataExchange.h"
#include "maps/RsMapAtrib.h"
#include "maps/RsMapObr.h"
#include "maps/view/MapsCaptionIds.h"

namespace {

CZyrComboBox* NewColourCombo(const SQelComboSpec& spec, const QString& column)
{
    // The form's column wins over the default: "KodBarvyHranice" is kept, an empty one becomes
    // "KodBarvy".
    auto* combo = new CZyrComboBoxColor(column.isEmpty() ? QString::fromLatin1(spec.column) : column);
    combo->SetAllowEmpty(true);
    return combo;
}

} // namespace

bool CNazMapObrCb::Validate()
{
    if (!CQelKeyComboMember::Validate())
        return false;
    auto* style = dynamic_cast<CRsMapAtrib*>(GetBoundRecordset());
    if (!style || !m_pPictureCtrl || !style->m_pMapObr)
        return true;
    CRsMapObr& shown = *style->m_pMapObr;
    // Emptied first, so that an unset key, a failed opening or a missing row shows no picture
    // instead of the previous icon's.
    shown.m_DataMapObr.Free();
    if (const long key = GetSelectedKey(); ZyrIsSetKey(key)) {
        // A separate recordset on the list's database fetches the row, so neither the list's
        // position nor the style's own lookup is moved.
        CRsMapObr icon(GetListRecordset() ? GetListRecordset()->GetDatabase() : nullptr);
        icon.InitializeWithoutLookups();
        icon.SetKeyFilter(key);
        if (icon.Open()) {
            if (!icon.IsEOF())
                shown.m_DataMapObr.SetData(icon.m_DataMapObr.GetData());
            icon.Close();
        }
    }
    QByteArray picture = shown.m_DataMapObr.GetData();
    // The exchange runs in the loading direction, so it only draws the picture and takes nothing
    // from the form.
    ZyrRunDataExchange(m_pPictureCtrl->parentWidget(), false,
                       [&](CDataExchange* pDX) { m_pPictureCtrl->DoPictureExchange(pDX, &picture); });
    return true;
}

namespace QelComboSpecs {
// The list shows and sorts by the name, while the key nMapObr identifies the icon; the empty
// choice means no icon.
constexpr C NazMapObr{.column = "NazMapObr",
                      .captionId = kCapNazMapObr,
                      .flags = C::kEmpty,
                      .listSort = "NazMapObr",
                      .keyColumn = "nMapObr",
                      .listSet = QelListOf<CRsMapObr>,
                      .ownSet = QelListOf<CRsMapObr>,
                      .create = QelComboOf<CNazMapObrCb>};
constexpr C KodBarvy{.column = "KodBarvy", .flags = C::kEmpty, .create = NewColourCombo};
} // namespace QelComboSpecs
