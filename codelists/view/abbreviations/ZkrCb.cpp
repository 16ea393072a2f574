/*
 * Fills a combo of abbreviations from the register, or from the form's own texts when it has set
 * any, and joins the chosen ones with a comma.
 */
#include "codelists/view/abbreviations/ZkrCb.h"

#include "framework/platform/values/Cp1250.h"

#include <algorithm>

CIdeZkrCb::CIdeZkrCb(const SQelComboSpec& spec, const QString& column, QWidget* parent)
    : CQelComboMember(spec, column, parent)
{
    SetAppendSeparator(QStringLiteral(", "));
}

void CIdeZkrCb::FillFromRecordset()
{
    if (m_extraTexts.isEmpty()) {
        CQelComboMember::FillFromRecordset();
        return;
    }
    if (!IsBound())
        return;
    // Exactly the form's own texts, in the byte order of their stored (Windows-1250) form.
    QStringList texts = m_extraTexts;
    // Unicode order would differ: Ž is 0x8E in Windows-1250 and precedes Á at 0xC1, but its code
    // point U+017D follows U+00C1.
    std::ranges::sort(texts, [](const QString& a, const QString& b) { return Cp1250::Encode(a) < Cp1250::Encode(b); });
    addItems(texts);
}

namespace QelComboSpecs {
constexpr C IdeZkr{.column = "IdeZkr",
                   .listColumn = "IdeZkr",
                   .listTable = "Zkr",
                   .listSet = QelListOf<CRsZkr>,
                   .create = QelComboOf<CIdeZkrCb>};
} // namespace QelComboSpecs
