#pragma once

#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/ui/controls/ZyrComboBox.h"
#include "framework/ui/controls/ZyrComboBoxWithN.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "product/entity/fields/QelField.h"

// The product's code-list combo: its drop-down list holds the rows of the form's node and the
// rows without a node, and its search condition is scoped to the edited row's node.
class CQelComboBox : public CZyrComboBox
{
public:
    using CZyrComboBox::CZyrComboBox;

    // ---- Virtual operations, after those of the framework combo.
    // The name that qualifies nUzlu of the list recordset; empty without one.
    virtual QString GetSourceText(CZyrRecordset* pSet) const;

    QString GetListFilter() const override;
    QString GetQueryCondition() const override;
};

// The product's key combo: its list always holds the rows of this installation's node and the
// rows without a node.
class CQelComboBoxWithN : public CZyrComboBoxWithN
{
public:
    using CZyrComboBoxWithN::CZyrComboBoxWithN;

    QString GetListFilter() const override;
    QString GetQueryCondition() const override;
};

// The factory of a member of the class T, constructed from its spec and the column.
template <class T, class Spec> CZyrComboBox* QelComboOf(const Spec& spec, const QString& column)
{
    return new T(spec, column);
}
