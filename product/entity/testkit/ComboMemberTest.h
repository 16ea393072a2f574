#pragma once

#include "framework/data/system/RsBase.h"
#include "product/entity/testkit/EntityTestSupport.h"

#include <QStringList>
#include <deque>
#include <memory>
#include <vector>

class CZyrComboBox;
class QWidget;
struct SQelComboSpec;

// The form's row of a combo member's case: a row of T on node 2, the other installation's.
template <class T> std::unique_ptr<CRsBase> RowOf()
{
    auto row = std::make_unique<T>();
    row->m_nUzlu = 2;
    return row;
}

// One combo member on a form's row of node 2: what it answers, which rows it lists and which rows
// its search condition for the chosen item selects.
struct SComboMemberCase
{
    const SQelComboSpec* spec;
    std::unique_ptr<CRsBase> (*row)();
    QString column;
    QString caption;
    QStringList items;    // with the empty item where the member allows one
    QString chosen;       // the item chosen for the search condition
    QString from;         // the rows the condition is a condition on (a FROM clause)
    QString shown;        // the column of those rows the case names them by
    QStringList selected; // the shown values of the rows the condition selects, sorted
};

// A seeded database of installation node 1 (kOwnNode) with the entity captions, on which a module's
// combo test writes the rows of FixtureRows: rows of node 1, of node 2 and shared ones (no node),
// so that each member shows which of them it lists and which it leaves out.
class ComboMemberTest : public SeededEntityTest
{
public:
    static constexpr long kOwnNode = 1;
    // The control id of the combo under test.
    static constexpr int kCombo = 7501;

    ~ComboMemberTest() override;

protected:
    void SetUp() override;
    void TearDown() override;
    // The statements that write the case's rows.
    virtual std::vector<const char*> FixtureRows() const { return {}; }
    // The scope control of a search page whose record is a row of T on the node (kPseudoNullLong:
    // none); the fixture keeps both.
    template <class T> CZyrComboBox* ScopeOf(long node)
    {
        auto record = std::make_unique<T>();
        record->m_nUzlu = node;
        return Scope(std::move(record));
    }
    // Binds a new member of the case's spec to the case's row on a form and checks its column,
    // caption, items and the rows its condition selects once the case's item is chosen.
    void ExpectMember(const SComboMemberCase& c);
    // A new search member of the spec whose scope control is the one given (none: no scope) lists
    // these non-empty items.
    void ExpectSearchItems(const SQelComboSpec& spec, CZyrComboBox* scope, const QStringList& items);
    // For a user with only the right (of CZyrUser) to the row of the key, a new member of the spec
    // lists only the allowed value, accepts it and refuses any other with the message.
    void ExpectOnlyAllowed(const SQelComboSpec& spec, int right, long key, const QString& allowed,
                           const QString& message);
    // A new type member of the spec answers the caption and lists the types right below the
    // built-in type of the GUID.
    void ExpectTypeBranch(const SQelComboSpec& spec, const QString& caption, const char* rootGuid);
    // The shown values of the rows of FROM that the condition selects, sorted.
    QStringList Selected(const QString& from, const QString& shown, const QString& condition);

private:
    CZyrComboBox* Scope(std::unique_ptr<CRsBase> record);

    std::unique_ptr<QWidget> m_pScopePage;
    std::vector<std::unique_ptr<CRsBase>> m_scopeRecords;
    std::deque<QString> m_scopeTexts;
};
