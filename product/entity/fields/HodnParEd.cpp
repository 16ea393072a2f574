/*
 * Edits a parameter value whose kind depends on the type chosen in a linked combo. Each exchange
 * first asks the database object what kind the selected type key has, sets it on the edit, then
 * lets the base class move the data.
 */
#include "product/entity/fields/HodnParEd.h"

#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/ui/controls/ZyrComboBoxWithN.h"
#include "product/core/QelDbBase.h"
#include "product/entity/QelEntityCaptionIds.h"

namespace QelEditSpecs {
constexpr E HodnPar{.captionId = kCapHodnota, .create = QelEditOf<CHodnParEd>};
constexpr E HodnZdrojePar{.captionId = kCapHodnota, .create = QelEditOf<CHodnZdrojeParEd>};
} // namespace QelEditSpecs

CHodnParEd::CHodnParEd(const SQelEditSpec& spec, const QString& column, QWidget* parent)
    : CQelEditUniv(QelMemberColumn(spec, column), parent)
{
    QelApplyEditSpec(*this, spec);
}

void CHodnParEd::Exchange(CDataExchange* pDX)
{
    const auto* db = GetRecordset() ? dynamic_cast<const CQelDbBase*>(GetRecordset()->GetDatabase()) : nullptr;
    // Without a linked combo, a recordset or a product database the edit keeps the kind it already
    // had. The kind is set before the base exchange, so that the exchange runs under the currently
    // chosen type.
    if (m_pParamTypeCombo && db)
        SetValueType(KindOfType(*db, m_pParamTypeCombo->GetSelectedKey()));
    CQelEditUniv::Exchange(pDX);
}

int CHodnParEd::KindOfType(const CQelDbBase& db, long nType) const
{
    return db.IsTextParamType(nType) ? kText : kNumber;
}

int CHodnZdrojeParEd::KindOfType(const CQelDbBase& db, long nType) const
{
    // The first matching test wins, and a type that is neither number, date nor yes/no falls back
    // to text.
    if (db.IsNumberParamType(nType))
        return kNumber;
    if (db.IsDateParamType(nType))
        return kDate;
    return db.IsYesNoParamType(nType) ? kAN : kText;
}
