#pragma once

#include "framework/ui/ZyrFormBuilder.h"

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
std::vector<CZyrControlDecl> Oss();
// The branch, with the department's manager where the form keeps one.
std::vector<CZyrControlDecl> Branch(bool manager);
std::vector<CZyrControlDecl> Persons();
// The item fields, then the form's own ones (store and area), then the list.
std::vector<CZyrControlDecl> Items(std::vector<CZyrControlDecl> own = {});
std::vector<CZyrControlDecl> OnTab(int tab, std::vector<CZyrControlDecl> controls);

} // namespace EvidZukaParts
