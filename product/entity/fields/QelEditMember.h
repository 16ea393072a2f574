#pragma once

#include "framework/ui/controls/ZyrEditCurrency.h"
#include "product/entity/fields/QelEdit.h"
#include "product/entity/fields/QelField.h"

class CZyrComboBoxWithN;
struct SQelEditSpec;

// Makes an edit member whose class adds hooks of its own to what its spec declares.
using CQelEditFactory = CZyrEdit* (*)(const SQelEditSpec& spec, const QString& column);

// The edit factory of the member class T, constructed from its spec and the column.
template <class T> CZyrEdit* QelEditOf(const SQelEditSpec& spec, const QString& column)
{
    return new T(spec, column);
}

// What sets one edit member of the field-control family apart: its column, caption, picker
// button, lookup list and the few framework options its constructor switches on.
struct SQelEditSpec
{
    enum : unsigned
    {
        kStartsEdit = 1,        // typing puts the record into edit mode
        kAutoAdd = 2,           // a value missing from the code list is added to it
        kFree = 4,              // the member edits a plain value, not a recordset column
        kFixedFormat = 8,       // the member answers size, decimals and SQL type itself
        kRelink = 16,           // a change clears the fields filled from the looked-up row and fills them again
        kAnyNode = 32,          // the condition is not scoped to a node
        kTakeAsIs = 64,         // a copy of a member on a form that takes the value as it is once committed
        kClassFlags = 1u << 16, // this bit and those above mean what the member's own class says
    };
    const char* column = nullptr; // empty: the form names the column
    int captionId = 0;
    int targetId = 0;   // the "..." button that routes a picked row back to the field
    int templateId = 0; // the list opened as picker; 0 = no lookup
    unsigned flags = 0;
    const char* lookupTable = nullptr;  // the table that qualifies nUzlu, when not the bound one
    const char* lookupColumn = nullptr; // the lookup column compared with the typed text
    const char* queryColumn = nullptr;  // the columns handed to the lookup list
    const char* condition = nullptr;    // a condition the member's list always meets
    const char* keyColumn = nullptr;    // the column that the key chosen in a linked combo narrows
    int maxLength = 0;                  // with kFixedFormat: the size, decimals and SQL type
    int decimals = 0;                   // with kFixedFormat: the first decimals, which the form may change
    int fieldType = 0;
    CQelEditFactory create = nullptr; // a member with hooks of its own
};

// A new member of the spec, bound to the column given or else to the spec's.
CZyrEdit* QelNewMember(const SQelEditSpec& spec, const QString& column = QString());

// The column a member of the spec binds: the one given, else the spec's.
QString QelMemberColumn(const SQelEditSpec& spec, const QString& column);

// What every kind of edit member switches on from its spec once constructed.
void QelApplyEditSpec(CZyrBoundEdit& edit, const SQelEditSpec& spec);

// ---- The parts that members add to their conditions from their links; each is empty when the
// link is not set or gives nothing.
// The whole condition of a linked edit.
QString QelLinkCondition(CZyrBoundEdit* pEdit);
// The condition of a linked combo whose text is not empty.
QString QelComboCondition(const CZyrComboBox* pCombo);
// The combo's window text; empty when it is not set.
QString QelComboText(const CZyrComboBox* pCombo);
// "column = " and the key chosen in a linked combo whose text is not empty.
QString QelComboKeyCondition(const QString& column, const CZyrComboBoxWithN* pCombo);
// The column begins with the text (a "%" or "_" in it matches itself).
QString QelStartsWith(const QString& column, const QString& text);
// The condition in parentheses; empty stays empty.
QString QelParenthesised(const QString& condition);
// The column equals the text, as a string literal.
QString QelEquals(const QString& column, const QString& text);

// The text column of the recordset's current row ("Column", or "Alias.Column" of an attached
// lookup); empty without the recordset or the column.
QString QelRowText(CZyrRecordset* pSet, const QString& column);
// Sets the text column of the recordset's current row, NULL when the text is empty.
void QelSetRowText(CZyrRecordset* pSet, const QString& column, const QString& text);
// Empties every text column of the recordset's current row: a looked-up row that is let go.
void QelClearRowTexts(CZyrRecordset* pSet);

// An edit member over the product's node-scoped edit, answering what its spec declares.
class CQelEditMember : public CQelEdit
{
public:
    explicit CQelEditMember(const SQelEditSpec& spec, const QString& column = QString(), QWidget* parent = nullptr);

    int GetLookupTargetId() const override { return m_spec.targetId; }
    int GetLookupTemplateId() const override { return m_spec.templateId; }
    QString GetLookupColumn() const override;
    QString GetQueryColumn() const override;
    int GetMaxLength() override;
    QString GetQueryCondition() override;
    bool OnChanged() override;
    bool CanCommit() override;

    const SQelEditSpec& Spec() const { return m_spec; }

private:
    const SQelEditSpec& m_spec;
};

// An edit member narrowed by the whole condition of the edit the form links to it.
class CQelLinkedEdit : public CQelEditMember
{
public:
    using CQelEditMember::CQelEditMember;
    QString GetQueryCondition() override;
    bool FollowCondition(CZyrBoundEdit* condition) override;

    CZyrBoundEdit* m_pConditionEdit = nullptr;
};

// An edit member of an amount of money.
class CQelCurrencyMember : public CZyrEditCurrency
{
public:
    explicit CQelCurrencyMember(const SQelEditSpec& spec, const QString& column = QString(), QWidget* parent = nullptr);
    int GetMaxLength() override;

private:
    const SQelEditSpec& m_spec;
};

namespace QelEditSpecs {
using E = SQelEditSpec;
inline constexpr unsigned kSA = E::kStartsEdit | E::kAutoAdd;
inline constexpr unsigned kS = E::kStartsEdit;
inline constexpr unsigned kFF = E::kFree | E::kFixedFormat;

extern const E NazUzlu;
extern const E NazTypu;
// The note of a row, which many registers have.
extern const E Pozn;
extern const E TextMulti;
extern const E MnoRoz;
// The quantities of a stock document: the form sets their decimals, five when it sets none.
extern const E MnoStav;
extern const E NazCelkTpOpa;
extern const E CenRoz;
} // namespace QelEditSpecs
namespace QE = QelEditSpecs;
