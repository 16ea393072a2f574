/*
 * Fills combos from a map of codes to texts and turns the chosen text back into its code. The
 * common base does the filling and the reading through three virtual calls, so a derived combo
 * only says which recordset of its own supplies the texts. The state combo loads them on
 * construction, while the chapter kind combo offers what FillKinds has put in. Accepting certain
 * kinds also writes preset numbers into the chapter behind the form.
 */
#include "plan/view/KpCodeCb.h"

#include "framework/platform/values/PseudoNull.h"
#include "framework/ui/controls/ZyrControls.h"

#include <algorithm>
#include <span>

void CKpCodeCb::FillFromRecordset()
{
    if (!IsBound())
        return;
    const QMap<long, QString>& texts = GetTexts();
    qsizetype longest = 0;
    for (auto it = texts.cbegin(); it != texts.cend(); ++it) {
        addItem(it.value(), qlonglong(it.key()));
        longest = std::max(longest, it.value().size());
    }
    // The codes' texts are the program's own: the combo is as wide as the longest, so that the chosen one shows whole.
    setMinimumContentsLength(std::max(minimumContentsLength(), ZyrFieldChars(int(longest))));
}

long CKpCodeCb::GetSelectedKey() const
{
    const int index = currentIndex();
    if (index < 0)
        return CQelComboBoxWithN::GetSelectedKey();
    // The code is looked up by the item's text, not by the key stored with the item, so the texts
    // have to differ from one another.
    const QString text = itemText(index);
    return text.isEmpty() ? kPseudoNullLong : CodeOf(text);
}

QString CKpCodeCb::GetValueText()
{
    return IsBound() && m_pLong ? TextOf(*m_pLong) : QString();
}

CNazKodStavuKpCb::CNazKodStavuKpCb(const QString& column, QWidget* parent) : CKpCodeCb(column, QString(), parent)
{
    m_plan.InitStateTexts();
}

CNazKodTypuKpObjCb::CNazKodTypuKpObjCb(const QString& column, QWidget* parent) : CKpCodeCb(column, QString(), parent) {}

bool CNazKodTypuKpObjCb::Validate()
{
    if (!CKpCodeCb::Validate())
        return false;
    auto* chapter = dynamic_cast<CRsKpObj*>(GetFormRecordset());
    if (!chapter)
        return true;
    // The overview kinds start with their usual layout.
    static constexpr long kMeasures[] = {15, 101, 92, 18, 28};
    static constexpr long kOverview[] = {60, 100, 2};
    std::span<const long> preset;
    switch (GetSelectedKey()) {
    case 55:
        preset = kMeasures;
        break;
    case 100:
        preset = kOverview;
        break;
    default:
        return true;
    }
    // The order pairs each preset number with its member, and no preset may hold more than these
    // five. Kind 100 sets the first three to 60, 100 and 2 and leaves the last two as they were.
    long* const members[] = {&chapter->m_nInt001, &chapter->m_nInt002, &chapter->m_nInt003, &chapter->m_nInt004,
                             &chapter->m_nInt005};
    for (size_t i = 0; i < preset.size(); ++i) {
        *members[i] = preset[i];
        chapter->SetFieldNull(members[i], false);
        chapter->SetFieldDirty(members[i]);
    }
    return true;
}
