/*
 * Turns a combo spec into a working control. QelNewMember picks the class, the constructor applies
 * the spec's recordsets and flags, and the overrides consult the spec first and the base class for
 * whatever it leaves unset. The text and key members have different base classes, so their common
 * logic lives in the free helpers here, which take the base result as an argument.
 */
#include "product/entity/fields/QelComboBoxMember.h"

#include "framework/data/ZyrSqlText.h"
#include "product/entity/fields/QelQueryCombo.h"

namespace {

QString Text(const char* text)
{
    return QString::fromUtf8(text);
}

QString Column(const SQelComboSpec& spec, const QString& column)
{
    return column.isEmpty() ? Text(spec.column) : column;
}

// What both kinds of member switch on from their spec once constructed.
void ApplySpec(CZyrComboBox& combo, const SQelComboSpec& spec)
{
    if (spec.listSet)
        combo.SetListRecordset(spec.listSet());
    combo.SetExactMatch(spec.flags & SQelComboSpec::kExact);
    if (spec.flags & SQelComboSpec::kKeyedList)
        combo.SetKeyed(true);
    if (spec.flags & SQelComboSpec::kNoSelectionCheck)
        combo.SetSelectionCheck(false);
    if (spec.flags & SQelComboSpec::kEmpty)
        combo.SetAllowEmpty(true);
}

int CaptionId(const SQelComboSpec& spec, int base)
{
    return spec.captionId ? spec.captionId : base;
}

QString ListColumn(const SQelComboSpec& spec, const QString& base)
{
    return spec.listColumn ? Text(spec.listColumn) : base;
}

QString SourceQualifier(const SQelComboSpec& spec, const QString& base)
{
    return spec.listTable ? Text(spec.listTable) : base;
}

QString QueryText(const SQelComboSpec& spec, const QString& base)
{
    return spec.listSort ? Text(spec.listSort) : base;
}

// A search combo lists what its scope's node uses; other members keep their own filter.
QString ListFilter(const SQelComboSpec& spec, const CQelScopeLink& link, const QString& base)
{
    // A scope filter replaces the base filter even when it is empty; only kScopeOrForm brings the
    // base filter back in that case.
    if (!spec.scope)
        return base;
    const QString scope = QelScopeFilter(link.m_pScopeCombo, spec.scope->table, spec.scope->kinds);
    return scope.isEmpty() && (spec.flags & SQelComboSpec::kScopeOrForm) ? base : scope;
}

bool PrepareList(const SQelComboSpec& spec, CZyrRecordset* pSet)
{
    return !spec.prepareList || spec.prepareList(pSet);
}

void Selected(CZyrComboBox& combo, const SQelComboSpec& spec)
{
    // kFillOnSelect implies the refill as well, and the linked combos are refilled before the
    // linked values are filled.
    if (spec.flags & (SQelComboSpec::kRefillOnSelect | SQelComboSpec::kFillOnSelect))
        combo.RefillLinkedCombos();
    if (spec.flags & SQelComboSpec::kFillOnSelect)
        combo.FillLinked(false);
}

bool AnyNode(const SQelComboSpec& spec)
{
    return spec.flags & SQelComboSpec::kAnyNode;
}

} // namespace

CZyrComboBox* QelNewMember(const SQelComboSpec& spec, const QString& column)
{
    // The order matters: a spec's own factory wins even when keyColumn is set, as in NazUzluQuery.
    if (spec.create)
        return spec.create(spec, column);
    if (spec.keyColumn)
        return new CQelKeyComboMember(spec, column);
    return new CQelComboMember(spec, column);
}

// Builds the select list with the key first and the shown column second, then each sort column not
// yet present. Key "Uzle.nUzlu", shown "NazUzlu" and sort "Uzle.PorUzlu, Uzle.nUzlu" give
// "Uzle.nUzlu,NazUzlu,Uzle.PorUzlu". Names are compared as exact text, so a qualified and an
// unqualified spelling of one column would both be selected.
QString QelKeyedSelect(const QString& key, const QString& shown, const QString& sort)
{
    QStringList columns = {key, shown};
    for (const QString& part : sort.split(u',', Qt::SkipEmptyParts)) {
        const QString column = part.trimmed();
        if (!columns.contains(column))
            columns << column;
    }
    return columns.join(u',');
}

CZyrRecordset* QelKeyLookup(const CZyrRecordset* pRecord, const long* pKey)
{
    if (!pRecord || !pKey)
        return nullptr;
    for (const auto& lookup : pRecord->GetLookups()) {
        // Compares addresses, not key values: pKey must point at the very member the lookup is
        // tied to. The record keeps ownership of the lookup returned.
        if (lookup->GetFkMember() == pKey)
            return lookup.get();
    }
    return nullptr;
}

CQelComboMember::CQelComboMember(const SQelComboSpec& spec, const QString& column, QWidget* parent)
    : CQelComboBox(Column(spec, column), false, parent), m_spec(spec)
{
    ApplySpec(*this, spec);
}

int CQelComboMember::GetCaptionId() const
{
    return CaptionId(m_spec, CQelComboBox::GetCaptionId());
}

QString CQelComboMember::GetListColumn() const
{
    return ListColumn(m_spec, CQelComboBox::GetListColumn());
}

QString CQelComboMember::GetSourceQualifier() const
{
    return SourceQualifier(m_spec, CQelComboBox::GetSourceQualifier());
}

QString CQelComboMember::GetQueryText() const
{
    return QueryText(m_spec, CQelComboBox::GetQueryText());
}

QString CQelComboMember::GetItemText()
{
    // A list with its own sort selects its sort columns: the item is the list column.
    if (m_spec.listSort && GetListRecordset())
        return GetListRecordset()->GetFieldTextByName(GetListColumn(), false, true);
    return CQelComboBox::GetItemText();
}

QString CQelComboMember::GetListFilter() const
{
    // kAnyNode calls the framework combo directly, stepping over the product class that would add
    // the node condition; GetQueryCondition does the same.
    return ListFilter(m_spec, *this, AnyNode(m_spec) ? CZyrComboBox::GetListFilter() : CQelComboBox::GetListFilter());
}

QString CQelComboMember::GetQueryCondition() const
{
    return AnyNode(m_spec) ? CZyrComboBox::GetQueryCondition() : CQelComboBox::GetQueryCondition();
}

bool CQelComboMember::PrepareListSet(CZyrRecordset* pSet)
{
    // The spec's hook runs only after the base class has accepted the recordset, and either one
    // can refuse it.
    return CQelComboBox::PrepareListSet(pSet) && PrepareList(m_spec, pSet);
}

void CQelComboMember::OnSelected()
{
    CQelComboBox::OnSelected();
    Selected(*this, m_spec);
}

// The shown column falls back to the spec's own column, not to the column argument, so binding to
// a differently named column leaves the list's text column unchanged.
CQelKeyComboMember::CQelKeyComboMember(const SQelComboSpec& spec, const QString& column, QWidget* parent)
    : CQelComboBoxWithN(Column(spec, column), Text(spec.listColumn ? spec.listColumn : spec.column), parent),
      m_spec(spec)
{
    if (spec.ownSet)
        SetOwnListRecordset(spec.ownSet());
    ApplySpec(*this, spec);
}

int CQelKeyComboMember::GetCaptionId() const
{
    return CaptionId(m_spec, CQelComboBoxWithN::GetCaptionId());
}

QString CQelKeyComboMember::GetKeyColumn() const
{
    return Text(m_spec.keyColumn);
}

QString CQelKeyComboMember::GetListColumn() const
{
    return ListColumn(m_spec, CQelComboBoxWithN::GetListColumn());
}

QString CQelKeyComboMember::GetListColumnText() const
{
    // Sort columns are added only when the spec sets listSort; a sort text that comes from the
    // base class does not widen the select.
    return QelKeyedSelect(GetKeyColumn(), GetListColumn(), m_spec.listSort ? GetQueryText() : QString());
}

QString CQelKeyComboMember::GetSourceQualifier() const
{
    return SourceQualifier(m_spec, CQelComboBoxWithN::GetSourceQualifier());
}

QString CQelKeyComboMember::GetQueryText() const
{
    return QueryText(m_spec, CQelComboBoxWithN::GetQueryText());
}

QString CQelKeyComboMember::GetListFilter() const
{
    return ListFilter(m_spec, *this,
                      AnyNode(m_spec) ? CZyrComboBoxWithN::GetListFilter() : CQelComboBoxWithN::GetListFilter());
}

QString CQelKeyComboMember::GetQueryCondition() const
{
    return AnyNode(m_spec) ? CZyrComboBoxWithN::GetQueryCondition() : CQelComboBoxWithN::GetQueryCondition();
}

bool CQelKeyComboMember::PrepareListSet(CZyrRecordset* pSet)
{
    return CQelComboBoxWithN::PrepareListSet(pSet) && PrepareList(m_spec, pSet);
}

void CQelKeyComboMember::OnSelected()
{
    CQelComboBoxWithN::OnSelected();
    Selected(*this, m_spec);
}
