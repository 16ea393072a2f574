#pragma once

#include "app/entity/QelComboBox.h"
#include "app/entity/QelEditMember.h"

#include <memory>
#include <type_traits>

// What sets one combo member of the field-control family apart: its column, caption, the list
// it shows and the framework options its constructor switches on.
struct SQelComboSpec
{
    enum : unsigned
    {
        kExact = 1,          // the search condition compares the whole chosen text
        kEmpty = 2,          // an empty value is allowed
        kRefillOnSelect = 4, // choosing an item refills the linked combos
        kFillOnSelect = 8,   // choosing an item also shows the linked controls again
        kKeyedList = 16,     // the list shows every row, not the distinct texts
        kNoSelectionCheck = 32,
    };
    const char* column = nullptr;
    int captionId = 0;
    const char* caption = nullptr;
    const char* listColumn = nullptr; // the list's column shown as item text
    const char* listTable = nullptr;  // the table that qualifies the list column
    unsigned flags = 0;
    const char* listSort = nullptr;  // ORDER BY of the list, as it stands
    const char* keyColumn = nullptr; // key combos: the list column whose value each item carries
};

// The select list of a key combo: the key, the shown column and the further columns of the
// sort, which a distinct list must select.
QString QelKeyedSelect(const QString& key, const QString& shown, const QString& sort);

// The lookup of the record that the record's key member selects (the row a key combo bound to
// that member stands for); none without the record or such a lookup.
CZyrRecordset* QelKeyLookup(const CZyrRecordset* pRecord, const long* pKey);

// The key column and select list of a key combo member; nothing more on a text combo.
template <const SQelComboSpec& S, class Base, bool = std::is_base_of_v<CZyrComboBoxWithN, Base>>
class CQelComboKeyOf : public Base
{
public:
    using Base::Base;
};

template <const SQelComboSpec& S, class Base> class CQelComboKeyOf<S, Base, true> : public Base
{
public:
    using Base::Base;
    QString GetKeyColumn() const override
    {
        return S.keyColumn ? QString::fromUtf8(S.keyColumn) : Base::GetKeyColumn();
    }
    QString GetListColumnText() const override
    {
        return QelKeyedSelect(GetKeyColumn(), this->GetListColumn(), S.listSort ? this->GetQueryText() : QString());
    }
};

// A combo member over a list recordset of the class given; key combos (on CZyrComboBoxWithN)
// also find the text of a key the list does not offer through an OwnSet.
template <const SQelComboSpec& S, class ListSet, class Base = CQelComboBox, class OwnSet = void>
class CQelComboOf : public CQelComboKeyOf<S, Base>
{
    static constexpr bool kKeyed = std::is_base_of_v<CZyrComboBoxWithN, Base>;

    static QString Column(const QString& column) { return column.isEmpty() ? QString::fromUtf8(S.column) : column; }
    static auto Second()
    {
        if constexpr (kKeyed)
            return QString::fromUtf8(S.listColumn ? S.listColumn : S.column);
        else
            return false;
    }

public:
    explicit CQelComboOf(const QString& column = QString(), QWidget* parent = nullptr)
        : CQelComboKeyOf<S, Base>(Column(column), Second(), parent)
    {
        if (S.caption)
            QelAddFieldCaption(S.captionId, S.caption);
        this->SetListRecordset(std::make_unique<ListSet>());
        if constexpr (!std::is_void_v<OwnSet>)
            this->SetOwnListRecordset(std::make_unique<OwnSet>());
        this->SetExactMatch(S.flags & SQelComboSpec::kExact);
        if (S.flags & SQelComboSpec::kKeyedList)
            this->SetKeyed(true);
        if (S.flags & SQelComboSpec::kNoSelectionCheck)
            this->SetSelectionCheck(false);
        if (S.flags & SQelComboSpec::kEmpty)
            this->SetAllowEmpty(true);
    }

    int GetCaptionId() const override { return S.caption ? S.captionId : Base::GetCaptionId(); }
    QString GetListColumn() const override
    {
        return S.listColumn ? QString::fromUtf8(S.listColumn) : Base::GetListColumn();
    }
    QString GetSourceQualifier() const override
    {
        return S.listTable ? QString::fromUtf8(S.listTable) : Base::GetSourceQualifier();
    }
    QString GetQueryText() const override { return S.listSort ? QString::fromUtf8(S.listSort) : Base::GetQueryText(); }
    QString GetItemText() override
    {
        if constexpr (!kKeyed) {
            // A list with its own sort selects its sort columns: the item is the list column.
            if (S.listSort && this->GetListRecordset())
                return this->GetListRecordset()->GetFieldTextByName(GetListColumn(), false, true);
        }
        return Base::GetItemText();
    }
    void OnSelected() override
    {
        Base::OnSelected();
        if (S.flags & (SQelComboSpec::kRefillOnSelect | SQelComboSpec::kFillOnSelect))
            this->RefillLinkedCombos();
        if (S.flags & SQelComboSpec::kFillOnSelect)
            this->FillLinked(false);
    }
};

namespace QelComboSpecs {
using C = SQelComboSpec;
} // namespace QelComboSpecs
