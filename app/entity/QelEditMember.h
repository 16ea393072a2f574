#pragma once

#include "app/entity/QelEdit.h"
#include "framework/ui/ZyrEditCurrency.h"

#include <type_traits>

class CZyrComboBoxWithN;

// What sets one edit member of the field-control family apart: its column, caption, picker
// button, lookup list and the few framework options its constructor switches on. A variant of
// another member leaves out what it keeps of that member.
struct SQelEditSpec
{
    static constexpr int kSame = -1; // the picker button or lookup list of the base member
    enum : unsigned
    {
        kStartsEdit = 1,  // typing puts the record into edit mode
        kAutoAdd = 2,     // a value missing from the code list is added to it
        kFree = 4,        // the member edits a plain value, not a recordset column
        kFixedFormat = 8, // the member answers size, decimals and SQL type itself
    };
    const char* column = nullptr; // empty: the form names the column
    int captionId = 0;
    const char* caption = nullptr;
    int targetId = kSame;   // the "..." button that routes a picked row back to the field
    int templateId = kSame; // the list opened as picker; 0 = no lookup
    unsigned flags = 0;
    const char* lookupTable = nullptr;  // the table that qualifies nUzlu, when not the bound one
    const char* lookupColumn = nullptr; // the lookup column compared with the typed text
    const char* queryColumn = nullptr;  // the columns handed to the lookup list
    int maxLength = 0;
    int decimals = 0;
    int fieldType = 0;
};

// Registers the caption of a member once, so that its messages can name the field.
void QelAddFieldCaption(int nId, const char* caption);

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

// A member of the family: the framework or product edit given as base, answering the constants of
// its description. Members with hooks derive from it; members without are aliases of it.
template <const SQelEditSpec& S, class Base = CQelEdit> class CQelEditOf : public Base
{
public:
    explicit CQelEditOf(const QString& column = QString(), QWidget* parent = nullptr)
        : Base(column.isEmpty() && S.column ? QString::fromUtf8(S.column) : column, parent)
    {
        if (S.caption)
            QelAddFieldCaption(S.captionId, S.caption);
        if (S.flags & SQelEditSpec::kStartsEdit)
            this->SetStartsEdit(true);
        if (S.flags & SQelEditSpec::kAutoAdd)
            this->SetAutoAddToCodeList(true);
        if (S.flags & SQelEditSpec::kFree)
            this->SetFreeFlag(true);
        if constexpr (std::is_base_of_v<CQelEdit, Base>) {
            if (S.lookupTable)
                this->SetLookupTable(QString::fromUtf8(S.lookupTable));
        }
    }

    int GetCaptionId() const override { return S.caption ? S.captionId : Base::GetCaptionId(); }
    int GetLookupTargetId() const override
    {
        return S.targetId == SQelEditSpec::kSame ? Base::GetLookupTargetId() : S.targetId;
    }
    int GetLookupTemplateId() const override
    {
        return S.templateId == SQelEditSpec::kSame ? Base::GetLookupTemplateId() : S.templateId;
    }
    QString GetLookupColumn() const override
    {
        return S.lookupColumn ? QString::fromUtf8(S.lookupColumn) : Base::GetLookupColumn();
    }
    QString GetQueryColumn() const override
    {
        return S.queryColumn ? QString::fromUtf8(S.queryColumn) : Base::GetQueryColumn();
    }
    int GetMaxLength() override { return S.flags & SQelEditSpec::kFixedFormat ? S.maxLength : Base::GetMaxLength(); }
    int GetDecimals() override { return S.flags & SQelEditSpec::kFixedFormat ? S.decimals : Base::GetDecimals(); }
    int GetFieldType() override { return S.flags & SQelEditSpec::kFixedFormat ? S.fieldType : Base::GetFieldType(); }
};

// Edits whose change clears the fields filled from the looked-up row and fills them again.
template <const SQelEditSpec& S, class Base = CQelEdit> class CQelRelinkingEditOf : public CQelEditOf<S, Base>
{
public:
    using CQelEditOf<S, Base>::CQelEditOf;
    bool OnChanged() override { return CQelEditOf<S, Base>::OnChanged() && (this->ClearAndFillLinked(), true); }
};

// A member narrowed by the whole condition of the edit the form links to it.
template <class Base> class CQelLinkedOf : public Base
{
public:
    using Base::Base;
    QString GetQueryCondition() override
    {
        return QelJoinConditions({Base::GetQueryCondition(), QelLinkCondition(m_pConditionEdit)});
    }

    CZyrBoundEdit* m_pConditionEdit = nullptr;
};

// A copy of a member on a form that takes the value as it is once it is committed.
template <class Base> class CQelTakeAsIsOf : public Base
{
public:
    using Base::Base;
    bool CanCommit() override { return true; }
};

// Edits of quantities whose decimals the form sets, five when it sets none.
template <const SQelEditSpec& S> class CQelQuantityEditOf : public CQelEditOf<S>
{
public:
    using CQelEditOf<S>::CQelEditOf;
    int GetDecimals() override { return this->m_nDecimals < 0 ? 5 : this->m_nDecimals; }
};

namespace QelEditSpecs {
using E = SQelEditSpec;
inline constexpr unsigned kSA = E::kStartsEdit | E::kAutoAdd;
inline constexpr unsigned kS = E::kStartsEdit;
inline constexpr unsigned kFF = E::kFree | E::kFixedFormat;

inline constexpr E NazUzlu{"NazUzlu", 4598, "Název uzlu"};
inline constexpr E NazTypu{"NazTypu"};
inline constexpr E TextMulti{"TextMulti", 0, nullptr, 0, 0, kFF, nullptr, nullptr, nullptr, 1350, 0, 12};
inline constexpr E MnoRoz{nullptr, 0, nullptr, 0, 0, kFF, nullptr, nullptr, nullptr, 0, 5, 2};
inline constexpr E MnoStav{nullptr, 0, nullptr, 0, 0, kFF, nullptr, nullptr, nullptr, 0, 5, 2};
inline constexpr E NazCelkTpOpa{nullptr, 0, nullptr, 0, 0, kFF, nullptr, nullptr, nullptr, 0, 500, 1};
inline constexpr E CenRoz{nullptr, 0, nullptr, 0, 0, kFF, nullptr, nullptr, nullptr, 0, 2, 2};
} // namespace QelEditSpecs

using CNazUzluEd = CQelEditOf<QelEditSpecs::NazUzlu>;
using CNazTypuEd = CQelEditOf<QelEditSpecs::NazTypu>;
using CTextMultiEd = CQelEditOf<QelEditSpecs::TextMulti>;
using CMnoRozEd = CQelEditOf<QelEditSpecs::MnoRoz>;
using CMnoStavPomEd = CQelQuantityEditOf<QelEditSpecs::MnoStav>;
using CMnoStavManEd = CMnoStavPomEd;
using CMnoPomEd = CMnoStavPomEd;
using CMnoManEd = CMnoStavPomEd;
using CNazCelkTpOpaEd = CQelEditOf<QelEditSpecs::NazCelkTpOpa, CZyrEdit>;
using CCenRozEd = CQelEditOf<QelEditSpecs::CenRoz, CZyrEditCurrency>;
using CCenCelkEd = CCenRozEd;
