/*
 * Binds two code lists to their columns and adapts them: one turns an uncoded item into key 0, the
 * other writes a reason text into a linked edit after a successful check.
 */
#include "stock/view/StockCodeCb.h"

#include "framework/platform/values/PseudoNull.h"
#include "stock/view/StockCaptionIds.h"

#include <QLineEdit>

namespace {

constexpr SQelCodeListSpec kUctSkupSpec{
    .column = "KodUctSkup", .codes = QelCodesOf<CKodUctSkup>, .captionId = kCapKodUctSkup};
constexpr SQelCodeListSpec kDuvoduSpec{
    .column = "KodDuvodu", .codes = QelCodesOf<CKodDuvodu>, .captionId = kCapKodDuvodu};

} // namespace

CKodUctSkupCb::CKodUctSkupCb(QWidget* parent) : CCodeListCb(kUctSkupSpec, QString(), parent) {}

CKodDuvoduCb::CKodDuvoduCb(QWidget* parent) : CCodeListCb(kDuvoduSpec, QString(), parent) {}

long CKodUctSkupCb::GetSelectedKey() const
{
    const long code = CCodeListCb::GetSelectedKey();
    constexpr long kNotGrouped = 0;
    // Key 0 needs a selected item with a text; with no selection or an empty text the pseudo-NULL
    // is passed on.
    return code == kPseudoNullLong && currentIndex() >= 0 && !currentText().isEmpty() ? kNotGrouped : code;
}

QString CKodDuvoduCb::ReasonText(const QString& reason, const QString& decisionNo, const QString& documentNo)
{
    // The document number is passed before the decision number, the reverse of this method's own
    // order.
    return CKodDuvodu::GetTitlePrefix(reason, documentNo, decisionNo);
}

bool CKodDuvoduCb::Validate()
{
    if (!CCodeListCb::Validate())
        return false;
    const QString reason = GetSelectedText();
    if (!m_pReasonEdit || reason.isEmpty())
        return true;
    const QString text = ReasonText(reason, m_pDecisionNoEdit ? m_pDecisionNoEdit->text() : QString(),
                                    m_pDocumentNoEdit ? m_pDocumentNoEdit->text() : QString());
    // An empty result leaves the text already in the edit.
    if (!text.isEmpty())
        m_pReasonEdit->setText(text);
    return true;
}
