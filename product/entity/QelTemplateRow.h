#pragma once

#include <QString>
#include <span>
#include <vector>

// The registration operations of view templates; each gives its template a kind, a frame and a menu.
enum class EQelRegistration
{
    ListTemplate,
    ListTemplateInFrame,
    TreeTemplate,
    FormTemplate,
    KpFormTemplate,
    FormListTemplate,
    FormReadListTemplate,
    FormReadListTemplateInFrame,
    FormReadTreeTemplate,
    FormReadTreePrjTemplate,
    DetailSaveTemplate,
    ListTemplateFw,
    ListTemplateInFrameFw,
    ListOnlyDetailTemplate,
    FormTemplateFw,
    FormListTemplateFw,
    FormReadTreeTemplateFw,
    DetailSaveTemplateFw,
    DocTemplateFw,
};

// One view template, as a module declares it; the shell registers the rows of every module.
struct SQelTemplateRow
{
    EQelRegistration registration;
    int id;                                  // the template id, also the command that opens it
    const char16_t* view = nullptr;          // the list or tree of a split frame, else the only view
    const char16_t* secondView = nullptr;    // the list below a form, or the read-only form above a list or tree
    const char16_t* recordset = nullptr;     // the main view's recordset class
    const char16_t* formRecordset = nullptr; // the read-only form's recordset class
    const char16_t* frame = nullptr;         // the frame when not the operation's own
    int menu = 0;                            // the frame menu when not the operation's own
    int flag = 0;                            // the template's flag
    // The template's title when it is not the caption of the section's item that opens it (a section's item declares
    // what it opens), and the data of the main-tree item of a module's branch that opens it, 0: none; such an item
    // takes the title as its caption (QelAddOpeningTreeItem).
    const char16_t* caption = nullptr;
    int treeItem = 0;
};

// One report template: the report window shows the report class. A row with a title is a list's set that offers
// the product's list report under that title; a row without one names a set class that its module registers.
struct SQelReportRow
{
    int id;
    const char16_t* reportClass;
    int titleId = 0;
    const char* title = nullptr;
};

// The view and report rows of one module.
struct SQelModuleTemplates
{
    std::span<const SQelTemplateRow> templates;
    std::span<const SQelReportRow> reports;
};

// Each module's entry point hands in its rows once; the shell registers them in that order. View and report ids
// share one space, and a main-tree item opens one template: an id or an item registered again throws, naming
// both registrants. The report rows with a title enter their list report sets and titles at once.
void QelRegisterTemplateRows(std::span<const SQelTemplateRow> templates, std::span<const SQelReportRow> reports);
const std::vector<SQelModuleTemplates>& QelRegisteredTemplateRows();

// The template's own title, else the caption of the section's item that opens it; null when neither is.
const char16_t* QelTemplateCaption(const SQelTemplateRow& row);

// The lines of a template's string: the window title, the document name and the help page.
inline constexpr int kTemplateTitleLine = 0;
inline constexpr int kTemplateNameLine = 2;
inline constexpr int kTemplateHelpLine = 3;
// One line of the template's string as the string table holds it now; empty when the template has none or the line
// is missing.
QString QelTemplateLine(int templateId, int line);
