#pragma once

#include "product/entity/fields/QelComboBox.h"
#include "product/entity/fields/QelEditMember.h"

#include <memory>

struct SQelComboSpec;
struct SQelQueryScope;

// Makes a member's list recordset.
using CQelListFactory = std::unique_ptr<CZyrRecordset> (*)();
// Makes a member whose class adds hooks of its own to what its spec declares.
using CQelComboFactory = CZyrComboBox* (*)(const SQelComboSpec& spec, const QString& column);

// The list recordset factory of the class T.
template <class T> std::unique_ptr<CZyrRecordset> QelListOf()
{
    return std::make_unique<T>();
}

// What sets one combo member over a list recordset apart: its column, caption, the list it shows
// and the framework options it switches on. A spec with a key column makes a key combo.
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
        kAnyNode = 64,          // the list and the condition are not scoped to a node
        kScopeOrForm = 128,     // a search combo whose scope gives no node lists the form's node's rows
        kClassFlags = 1u << 16, // this bit and those above mean what the member's own class says
    };
    const char* column = nullptr;
    int captionId = 0;
    const char* listColumn = nullptr; // the list's column shown as item text
    const char* listTable = nullptr;  // the table that qualifies the list column
    unsigned flags = 0;
    const char* listSort = nullptr;  // ORDER BY of the list, as it stands
    const char* keyColumn = nullptr; // key combos: the list column whose value each item carries
    CQelListFactory listSet = nullptr;
    CQelListFactory ownSet = nullptr;              // key combos: finds the text of a key the list lacks
    const SQelQueryScope* scope = nullptr;         // search combos: the scope their list follows
    bool (*prepareList)(CZyrRecordset*) = nullptr; // search combos: joins what the list selects
    CQelComboFactory create = nullptr;             // a member with hooks of its own
};

// A new member of the spec, bound to the column given or else to the spec's.
CZyrComboBox* QelNewMember(const SQelComboSpec& spec, const QString& column = QString());

// The select list of a key combo: the key, the shown column and the further columns of the
// sort, which a distinct list must select.
QString QelKeyedSelect(const QString& key, const QString& shown, const QString& sort);

// The lookup of the record that the record's key member selects (the row a key combo bound to
// that member stands for); none without the record or such a lookup.
CZyrRecordset* QelKeyLookup(const CZyrRecordset* pRecord, const long* pKey);

// The control of a search page whose record tells the node a search combo lists the values of.
class CQelScopeLink
{
public:
    virtual ~CQelScopeLink() = default;

    // The node or organisation combo of the same page.
    CZyrComboBox* m_pScopeCombo = nullptr;
};

// A combo that lists the owners of the organisation chosen in another combo of its form or page.
class CQelOrgLink
{
public:
    virtual ~CQelOrgLink() = default;

    CZyrComboBox* m_pOrgCombo = nullptr;
};

// A text combo member: the column holds the chosen text.
class CQelComboMember : public CQelComboBox, public CQelScopeLink
{
public:
    explicit CQelComboMember(const SQelComboSpec& spec, const QString& column = QString(), QWidget* parent = nullptr);

    int GetCaptionId() const override;
    QString GetListColumn() const override;
    QString GetSourceQualifier() const override;
    QString GetQueryText() const override;
    QString GetItemText() override;
    QString GetListFilter() const override;
    QString GetQueryCondition() const override;
    bool PrepareListSet(CZyrRecordset* pSet) override;
    void OnSelected() override;

    const SQelComboSpec& Spec() const { return m_spec; }

private:
    const SQelComboSpec& m_spec;
};

// A key combo member: the column holds the key of the chosen row.
class CQelKeyComboMember : public CQelComboBoxWithN, public CQelScopeLink
{
public:
    explicit CQelKeyComboMember(const SQelComboSpec& spec, const QString& column = QString(),
                                QWidget* parent = nullptr);

    int GetCaptionId() const override;
    QString GetKeyColumn() const override;
    QString GetListColumn() const override;
    QString GetListColumnText() const override;
    QString GetSourceQualifier() const override;
    QString GetQueryText() const override;
    QString GetListFilter() const override;
    QString GetQueryCondition() const override;
    bool PrepareListSet(CZyrRecordset* pSet) override;
    void OnSelected() override;

    const SQelComboSpec& Spec() const { return m_spec; }

private:
    const SQelComboSpec& m_spec;
};

namespace QelComboSpecs {
using C = SQelComboSpec;
} // namespace QelComboSpecs
namespace QS = QelComboSpecs;
