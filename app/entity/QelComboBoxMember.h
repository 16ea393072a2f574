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
        kExact = 1,         // the search condition compares the whole chosen text
        kEmpty = 2,         // an empty value is allowed
        kRefillOnSelect = 4 // choosing an item refills the linked combos
    };
    const char* column = nullptr;
    int captionId = 0;
    const char* caption = nullptr;
    const char* listColumn = nullptr; // the list's column shown as item text
    const char* listTable = nullptr;  // the table that qualifies the list column
    unsigned flags = 0;
};

// A combo member over a list recordset of the class given.
template <const SQelComboSpec& S, class ListSet, class Base = CQelComboBox> class CQelComboOf : public Base
{
public:
    explicit CQelComboOf(const QString& column = QString(), QWidget* parent = nullptr)
        : Base(column.isEmpty() ? QString::fromUtf8(S.column) : column, false, parent)
    {
        if (S.caption)
            QelAddFieldCaption(S.captionId, S.caption);
        this->SetListRecordset(std::make_unique<ListSet>());
        this->SetExactMatch(S.flags & SQelComboSpec::kExact);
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
    void OnSelected() override
    {
        Base::OnSelected();
        if (S.flags & SQelComboSpec::kRefillOnSelect)
            this->RefillLinkedCombos();
    }
};

class CRsOrg;
class CRsOrgStrukt;

namespace QelComboSpecs {
using C = SQelComboSpec;
inline constexpr unsigned kOrgFlags = C::kExact | C::kEmpty | C::kRefillOnSelect;
inline constexpr C NazOrg{"NazOrg", 4514, "Název organizace", "NazOrg", "Org", kOrgFlags};
inline constexpr C NazOrgStrukt{"NazOrgStrukt", 4525, "Název org.jedn.", "NazOrgStrukt", "OrgStrukt", kOrgFlags};
} // namespace QelComboSpecs

// The organisation of a form's node, chosen by its name.
class CNazOrgCb : public CQelComboOf<QelComboSpecs::NazOrg, CRsOrg>
{
public:
    using CQelComboOf::CQelComboOf;
    // The key of the listed organisation whose name is the combo's text; pseudo-NULL when none.
    long FindKeyByText();
};

// An organisational unit of the form's node; an organisation's root unit is never offered.
class CNazOrgStruktCb : public CQelComboOf<QelComboSpecs::NazOrgStrukt, CRsOrgStrukt>
{
public:
    explicit CNazOrgStruktCb(const QString& column = QString(), QWidget* parent = nullptr);

    // Joins each unit's organisation and parent unit.
    bool PrepareListSet(CZyrRecordset* pSet) override;
    QString GetListFilter() const override;
    // The key of the listed unit whose name is the combo's text; pseudo-NULL when none.
    long FindKeyByText();

    // Only the units directly below their organisation's root unit.
    void SetTopLevelOnly(bool on) { m_bTopLevelOnly = on; }
    void SetBranchesOnly(bool on) { m_bBranchesOnly = on; }

private:
    bool m_bTopLevelOnly = false;
    bool m_bBranchesOnly = false;
};

// A branch unit: only units marked as branches are offered.
class CNazOrgStruktPobCb : public CNazOrgStruktCb
{
public:
    explicit CNazOrgStruktPobCb(const QString& column = QString(), QWidget* parent = nullptr);
    int GetCaptionId() const override { return kCaption; }

private:
    static constexpr int kCaption = 5298;
};
