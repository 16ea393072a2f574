#pragma once

#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/controls/ZyrEditUniv.h"

#include <initializer_list>

class CZyrComboBox;

// The product's bound edit: its lookup list and its code-list check show only the rows of one
// node (the node combo's, the edited row's or this installation's) and the rows without a node.
class CQelEdit : public CZyrEdit
{
public:
    using CZyrEdit::CZyrEdit;

    // ---- Virtual operations, after those of the framework edit.
    // The node whose rows the lookup shows; 0 for no scoping, -1 without a recordset.
    virtual long GetLookupNode();
    // The table that qualifies nUzlu in the node condition.
    QString GetLookupTable() const;
    // Empty when the lookup node is 0.
    virtual QString GetNodeCondition();

    // The node condition, then " AND " and the typed-text prefix condition.
    QString GetQueryCondition() override;

    // The node condition, then " AND " and the typed text found anywhere in the condition column.
    QString GetContainsCondition();

    // A fixed table for members whose column lives in another table than their lookup.
    void SetLookupTable(const QString& table) { m_strLookupTable = table; }
    // A combo of the same form whose chosen node name decides the lookup node.
    void SetNodeCombo(CZyrComboBox* pCombo) { m_pNodeCombo = pCombo; }

protected:
    CZyrComboBox* m_pNodeCombo = nullptr;
    QString m_strLookupTable;
};

// The product's edit of a value of a kind chosen at run time, scoped to the edited row's node.
class CQelEditUniv : public CZyrEditUniv
{
public:
    using CZyrEditUniv::CZyrEditUniv;
    QString GetQueryCondition() override;
};

// The parts that are not empty, joined with " AND ".
QString QelJoinConditions(std::initializer_list<QString> parts);

// The condition with every occurrence of the name outside its string literals replaced, so that
// a rewrite of table and column names never touches a value a user typed.
QString QelRenameOutsideLiterals(const QString& condition, const QString& name, const QString& replacement);
