#pragma once

#include "product/entity/fields/QelComboBox.h"

#include <span>

class CZyrComboBox;

// Whether a fixed list starts with an empty item: in every fill, only when the combo allows an
// empty value, or never.
enum class EEmptyItem
{
    Always,
    Allowed,
    None,
};

struct SQelFixedTextSpec;
// Makes a fixed-text member whose class adds hooks of its own.
using CQelFixedTextFactory = CZyrComboBox* (*)(const SQelFixedTextSpec& spec, const QString& column);

// What sets one fixed-text combo apart: its column, the items the program fixes and its empty
// item.
struct SQelFixedTextSpec
{
    const char* column = nullptr;
    std::span<const char* const> items = {};
    EEmptyItem empty = EEmptyItem::Always;
    CQelFixedTextFactory create = nullptr;
};

// A combo whose items the program fixes; the column holds the chosen text itself.
class CFixedTextCb : public CQelComboBox
{
public:
    explicit CFixedTextCb(const SQelFixedTextSpec& spec, const QString& column = QString(), QWidget* parent = nullptr);
    void FillFromRecordset() override;

protected:
    void AddItemText(const QString& item) { m_items << item; }

private:
    QStringList m_items;
    EEmptyItem m_empty;
};

// A new member of the spec, bound to the column given or else to the spec's.
CZyrComboBox* QelNewMember(const SQelFixedTextSpec& spec, const QString& column = QString());

namespace QelFixedTextSpecs {
using F = SQelFixedTextSpec;
extern const F OrgKontakt;
extern const F TridaTrate;
extern const F TypTrate;
extern const F DruhVlaku;
extern const F RozchodTrate;
extern const F KodOpr;
extern const F VztahOrg;
extern const F NapSoustava;
// The comparison operators of a shapefile export condition; bound to no column.
extern const F Operator;
} // namespace QelFixedTextSpecs
namespace QF = QelFixedTextSpecs;
