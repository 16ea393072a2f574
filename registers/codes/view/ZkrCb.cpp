#include "registers/codes/view/ZkrCb.h"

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
    if (IsAllowEmpty())
        addItem(QString());
    addItems(m_extraTexts);
}

namespace QelComboSpecs {
constexpr C IdeZkr{.column = "IdeZkr",
                   .listColumn = "IdeZkr",
                   .listTable = "Zkr",
                   .listSet = QelListOf<CRsZkr>,
                   .create = QelComboOf<CIdeZkrCb>};
} // namespace QelComboSpecs
