#pragma once

#include "framework/ui/controls/ZyrLinkedControls.h"
#include "framework/ui/forms/ZyrFormBuilder.h"
#include "product/entity/fields/QelField.h"

#include <vector>

// The control tables of the stock document forms, one per document kind, and the parts they share: the
// parties, the persons and the item area. Only the form's own sources include it.
namespace EvidDoklDecl {

using L = EZyrControlLink;
using R = EZyrResize;

// The header and the items each fill a tab, so that the form fits the screen.
constexpr int kHeaderTab = 0;
constexpr int kItemsTab = 1;

// The table of the form of the document kind; qmt: the form of a QMT node.
CZyrFormDecl Declaration(long kind, bool qmt);
CZyrFormDecl HandoverDeclaration();
CZyrFormDecl TransferDeclaration();

QWidget* ReasonField(const CZyrControlDecl&);
std::vector<CZyrControlDecl> OnTab(int tab, std::vector<CZyrControlDecl> controls);
CZyrControlDecl Button(int id, const char* label, int row, R resize = R::RightMove);
CZyrControlDecl Picker(int id, int edit);
// A party's organisation with its picker, address and numbers.
std::vector<CZyrControlDecl> Party(int party, const char* label, bool fromStore);

template <const auto& S> CZyrControlDecl Person(int id, const char* column, const char* label)
{
    return {.id = id, .field = QelField<S>, .column = column, .label = label, .resize = R::Right};
}

// A person's name with its picker and, where the form has it, the function or the date.
std::vector<CZyrControlDecl> PersonRow(CZyrControlDecl person, int picker, std::vector<CZyrControlDecl> after);
CZyrControlDecl Plain(int id, const char* column, const char* label);
CZyrControlDecl Date(int id, const char* column);
std::vector<CZyrControlDecl> Closing();
// The current item: its account item, means, quantity and prices, above the list of all items.
std::vector<CZyrControlDecl> ItemArea(long kind, bool qmt);

} // namespace EvidDoklDecl
