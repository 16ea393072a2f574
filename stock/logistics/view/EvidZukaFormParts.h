#pragma once

#include "framework/ui/forms/ZyrFormBuilder.h"

#include <utility>
#include <vector>

// The control tables that the logistics document forms are built of: the OSS with its unit, address, note and period,
// the receiving branch with its contact person (and the manager), the authorised persons above their list, and the
// items above theirs; each form adds its own header and button row.
namespace EvidZukaParts {

CZyrControlDecl Button(int id, const char* label, int row);
// The "..." button that opens the field's lookup.
CZyrControlDecl Picker(int id, int edit);
CZyrControlDecl Plain(int id, const char* column, const char* label = "", int row = 0);
// The check box whose click saves the document and marks it complete.
CZyrControlDecl Complete(const char* label, int row);
// The document's identifier and date.
std::vector<CZyrControlDecl> Identity(const char* identifierLabel, const char* dateLabel);
// The request the document comes from: its identifier (required with the caption given, 0: not required), its
// date and the button that opens it.
std::vector<CZyrControlDecl> Request(int required);
std::vector<CZyrControlDecl> Oss();
// The branch, with the department's manager where the form keeps one.
std::vector<CZyrControlDecl> Branch(bool manager);
std::vector<CZyrControlDecl> Persons();
// The store of the item's resource, with its picker where the form lets the user choose it (shown only otherwise),
// and the area the item takes.
std::vector<CZyrControlDecl> Store(bool picker);
// The item fields, then the form's own ones (store and area), then the list.
std::vector<CZyrControlDecl> Items(std::vector<CZyrControlDecl> own = {});
// The row of buttons below the tabs: the Word output, the pdf commands of the document (and of its attachments), then
// the form's own ones.
std::vector<CZyrControlDecl> Buttons(int wordButton, const char* wordLabel, bool attachments,
                                     const std::vector<std::pair<int, const char*>>& own = {});
std::vector<CZyrControlDecl> OnTab(int tab, std::vector<CZyrControlDecl> controls);

} // namespace EvidZukaParts
