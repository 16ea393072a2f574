/*
 * Turns constant spec records into edit controls and supplies the condition pieces that linked
 * controls add to a lookup. QelNewMember picks the class, the constructor binds the column and
 * switches on the options, and the overridden methods consult the spec again at each call. A null
 * text in a spec falls back to the base class's answer. The helpers at the end read, write and
 * clear text columns of a recordset's current row by column name.
 */
#include "product/entity/fields/QelEditMember.h"

#include "framework/data/ZyrSqlText.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/ui/controls/ZyrBoundColumn.h"
#include "framework/ui/controls/ZyrComboBoxWithN.h"
#include "framework/util/ZyrNumber.h"
#include "product/core/ids/QelCaptionIds.h"
#include "product/entity/QelEntityCaptionIds.h"

namespace {

// Null alone means "not declared": an empty but non-null text replaces the base answer.
QString Text(const char* text, const QString& base)
{
    return text ? QString::fromUtf8(text) : base;
}

bool Has(const SQelEditSpec& spec, unsigned flag)
{
    return spec.flags & flag;
}

} // namespace

CZyrEdit* QelNewMember(const SQelEditSpec& spec, const QString& column)
{
    // The plain member is created without a parent widget, so the caller has to place or delete
    // it.
    return spec.create ? spec.create(spec, column) : new CQelEditMember(spec, column);
}

QString QelMemberColumn(const SQelEditSpec& spec, const QString& column)
{
    return column.isEmpty() ? Text(spec.column, column) : column;
}

// Options are switched on here and never off, so a flag missing from the spec leaves the
// framework's default. The SQL type is set by the constructors instead.
void QelApplyEditSpec(CZyrBoundEdit& edit, const SQelEditSpec& spec)
{
    if (spec.captionId)
        edit.SetCaptionId(spec.captionId);
    if (Has(spec, SQelEditSpec::kStartsEdit))
        edit.SetStartsEdit(true);
    if (Has(spec, SQelEditSpec::kAutoAdd))
        edit.SetAutoAddToCodeList(true);
    if (Has(spec, SQelEditSpec::kFree))
        edit.SetFreeFlag(true);
    if (Has(spec, SQelEditSpec::kFixedFormat))
        edit.SetDecimals(spec.decimals);
}

// The member keeps a reference to the spec, so the spec must outlive it; a temporary spec would
// leave the reference dangling.
CQelEditMember::CQelEditMember(const SQelEditSpec& spec, const QString& column, QWidget* parent)
    : CQelEdit(QelMemberColumn(spec, column), parent), m_spec(spec)
{
    QelApplyEditSpec(*this, spec);
    if (Has(spec, SQelEditSpec::kFixedFormat))
        m_nFieldType = spec.fieldType;
    if (spec.lookupTable)
        SetLookupTable(QString::fromUtf8(spec.lookupTable));
}

QString CQelEditMember::GetLookupColumn() const
{
    return Text(m_spec.lookupColumn, CQelEdit::GetLookupColumn());
}

QString CQelEditMember::GetQueryColumn() const
{
    return Text(m_spec.queryColumn, CQelEdit::GetQueryColumn());
}

int CQelEditMember::GetMaxLength()
{
    return Has(m_spec, SQelEditSpec::kFixedFormat) ? m_spec.maxLength : CQelEdit::GetMaxLength();
}

QString CQelEditMember::GetQueryCondition()
{
    // With kAnyNode the call goes straight to CZyrEdit, bypassing the level that adds the node
    // condition. The spec's fixed condition is joined last in both cases.
    return QelJoinConditions(
        {Has(m_spec, SQelEditSpec::kAnyNode) ? CZyrEdit::GetQueryCondition() : CQelEdit::GetQueryCondition(),
         Text(m_spec.condition, QString())});
}

bool CQelEditMember::OnChanged()
{
    // The linked fields are refilled after the base class has accepted the change; a refused
    // change leaves them as they are.
    if (!CQelEdit::OnChanged())
        return false;
    if (Has(m_spec, SQelEditSpec::kRelink))
        ClearAndFillLinked();
    return true;
}

bool CQelEditMember::CanCommit()
{
    // kTakeAsIs short-circuits, so the base class's checks do not run at all.
    return Has(m_spec, SQelEditSpec::kTakeAsIs) || CQelEdit::CanCommit();
}

QString CQelLinkedEdit::GetQueryCondition()
{
    // The linked edit is asked anew at each call, so its current condition applies. It is not
    // owned here and must live as long as the link.
    return QelJoinConditions({CQelEditMember::GetQueryCondition(), QelLinkCondition(m_pConditionEdit)});
}

bool CQelLinkedEdit::FollowCondition(CZyrBoundEdit* condition)
{
    m_pConditionEdit = condition;
    return true;
}

// Derives from the framework's currency edit, not from CQelEdit, so no node condition is added and
// the spec's lookup columns, condition and picker ids have no effect.
CQelCurrencyMember::CQelCurrencyMember(const SQelEditSpec& spec, const QString& column, QWidget* parent)
    : CZyrEditCurrency(QelMemberColumn(spec, column), parent), m_spec(spec)
{
    QelApplyEditSpec(*this, spec);
    if (Has(spec, SQelEditSpec::kFixedFormat))
        m_nFieldType = spec.fieldType;
}

int CQelCurrencyMember::GetMaxLength()
{
    return Has(m_spec, SQelEditSpec::kFixedFormat) ? m_spec.maxLength : CZyrEditCurrency::GetMaxLength();
}

QString QelLinkCondition(CZyrBoundEdit* pEdit)
{
    return pEdit ? pEdit->GetQueryCondition() : QString();
}

QString QelComboCondition(const CZyrComboBox* pCombo)
{
    // The text of an unset combo is empty, so this test also guards the dereference after it.
    return QelComboText(pCombo).isEmpty() ? QString() : pCombo->GetQueryCondition();
}

QString QelComboText(const CZyrComboBox* pCombo)
{
    return pCombo ? pCombo->currentText() : QString();
}

QString QelComboKeyCondition(const QString& column, const CZyrComboBoxWithN* pCombo)
{
    // The key counts only while the combo shows text. For the column nTypu and the key 7 the
    // result is "nTypu = 7".
    if (QelComboText(pCombo).isEmpty())
        return QString();
    return column + QStringLiteral(" = ") + QString::number(pCombo->GetSelectedKey());
}

QString QelStartsWith(const QString& column, const QString& text)
{
    return text.isEmpty() ? QString() : SqlLike(column, text, EZyrLike::Prefix);
}

// Keeps an OR inside the condition together when it is later joined to others with AND, which
// binds tighter.
QString QelParenthesised(const QString& condition)
{
    return condition.isEmpty() ? condition : QLatin1Char('(') + condition + QLatin1Char(')');
}

QString QelEquals(const QString& column, const QString& text)
{
    // An empty text still yields a comparison here, whereas QelStartsWith drops out.
    return column + QStringLiteral(" = ") + SqlTextLiteral(text);
}

QString QelRowText(CZyrRecordset* pSet, const QString& column)
{
    const CZyrBoundColumn bound = ZyrFindBoundColumn(pSet, column);
    // The bound member is read as a QString, so the column named must be a text column.
    return bound ? *static_cast<const QString*>(bound.Member()) : QString();
}

void QelSetRowText(CZyrRecordset* pSet, const QString& column, const QString& text)
{
    if (const CZyrBoundColumn bound = ZyrFindBoundColumn(pSet, column)) {
        *static_cast<QString*>(bound.Member()) = text;
        // The null flag is set on the recordset found together with the member, which need not be
        // the one passed in.
        bound.pSet->SetFieldNull(bound.Member(), text.isEmpty());
    }
}

void QelClearRowTexts(CZyrRecordset* pSet)
{
    // The recordset must not be null. The type test keeps the QString cast in QelSetRowText valid;
    // columns of other types keep their values.
    for (const CZyrColumn& column : pSet->GetColumns()) {
        if (column.type == EZyrColumnType::Varchar)
            QelSetRowText(pSet, column.name, QString());
    }
}

namespace QelEditSpecs {
// The extern declarations in the header give these constants external linkage, which constexpr
// alone would not.
constexpr E NazUzlu{.column = "NazUzlu", .captionId = kCapNazUzlu};
constexpr E NazTypu{.column = "NazTypu"};
constexpr E Pozn{.column = "Pozn", .captionId = kCapPoznamka};
// The size and SQL type take effect only through kFixedFormat, which kFF contains.
constexpr E TextMulti{.column = "TextMulti", .flags = kFF, .maxLength = 1350, .fieldType = 12};
// No column is declared, so the creator passes it to QelNewMember. GetMaxLength answers 0, as no
// size is given.
constexpr E MnoRoz{.flags = kFF, .decimals = 5, .fieldType = 2};
constexpr E MnoStav{.flags = kFF, .decimals = 5, .fieldType = 2};
constexpr E NazCelkTpOpa{.flags = kFF | E::kAnyNode, .decimals = 500, .fieldType = 1};
// The factory makes QelNewMember build a CQelCurrencyMember instead of a plain member.
constexpr E CenRoz{.flags = kFF, .decimals = 2, .fieldType = 2, .create = QelEditOf<CQelCurrencyMember>};
} // namespace QelEditSpecs
