#pragma once

#include "plan/view/BaseKpForm.h"
#include "plan/view/PlanControlIds.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/bases/CodeListForm.h"

#include <functional>
#include <vector>

class CRsAnPrj;
class CRsKpData;
class CZyrListView;
class CZyrRecordsetClass;

// The lookups of the chapter row that a chapter form shows.
enum EKpLookup : unsigned
{
    kKpLookupZpr = 1,     // the processor
    kKpLookupZprOrg = 2,  // the processor with its organisation
    kKpLookupSkupiny = 4, // the crisis-management group
    // The processor's organisation with its address and activity, written back from the form when the chapter is
    // saved (its row is the processor's; it is never searched for).
    kKpLookupZprOrgEdit = 8,
    kKpLookupObr = 16, // the picture of the catalogue
};

// How one edit of a chapter form narrows the register list that its overview button opens.
enum class EKpFilterPart
{
    Contains,    // the column, upper-cased, holds the upper-cased text
    Equals,      // the column equals the text as typed
    Prefix,      // the column begins with the text as typed
    PrefixAnyOf, // the column, upper-cased, begins with one of the ";"-separated texts, upper-cased
    Includes,    // the column holds the text as typed
};

struct SKpFilterPart
{
    int control;
    const char* column;
    EKpFilterPart kind;
};

// Whom the view an overview button opens is about: the chapter's processor or its organisation.
enum class EKpOpenFor
{
    Processor,
    Organisation,
};

// A button that opens a register list for the chapter's processor, a new chapter saved first, with the condition of
// the edits given (each part only when its edit holds text, joined by " AND ").
struct SKpOverview
{
    int button;
    int templateId;
    EKpOpenFor openFor = EKpOpenFor::Processor;
    std::vector<SKpFilterPart> parts = {};
};

// The row that a more-about button opens.
enum class EKpRowOf
{
    Group,     // the chapter's group, in its form; the saved group comes back into the group edits
    Processor, // the chapter's processor
    Linked,    // the register record of the current linked row, in its form
    Measure,   // the measure of the current linked row: of a processor's plan, or of the solver's event by its kind
    Variant,   // the feasibility variant of the current linked row, only in a processor's plan
};

// A more-about button: the field that must hold text (0: none), the template and the row it opens, and whether a
// chapter with pending changes is saved first (else only a new processor's one; a failed save opens nothing).
struct SKpMoreAbout
{
    int button;
    int field;
    int templateId;
    EKpRowOf row;
    bool saveChanged = false;
};

// A picker button of a plain edit: the list it opens, the column whose upper-cased value holds the edit's text, the
// sort, and the column of the picked row the edit takes.
struct SKpCodePicker
{
    int button;
    int field;
    int templateId;
    const char* column;
    const char* sort;
    const char* pickedColumn;
};

// A check of a control when the chapter is saved, in the order of the table: a field that must hold text (its
// caption named in the message) where a rule of the form asks for it, or with a maximum a whole number that must lie
// in the range when it is given.
struct SKpCheck
{
    int control;
    int captionId = 0;
    long minimum = 0;
    long maximum = 0;
};

// Which measures the linked rows of a chapter name.
enum class EKpMeasures
{
    None,
    // The plan's: a solver's real-event or simulated-event measures by the event-kind flag, else a processor's.
    OfPlan,
    Feasibility,
};

// The linked rows of a chapter (KpData): the list over them, its place, the control that a new row starts in, the
// button of a new row and the register record each row links. While the record belongs to another node the row
// controls cannot be changed. The rows of a solver's plan link the measures of its events: they are not chosen by
// hand, so the name edit is read only (the controls for choosing them declare ShownOutsideSolverPlan).
struct SKpDataDecl
{
    CZyrListView* (*list)(CZyrRecordset* rows);
    int listControl;
    int keyControl;
    // The button that starts a new row in the list.
    int newButton;
    // The edit record's lookup of the linked register; null for rows that link none.
    CZyrRecordset* (*linked)(CRsKpData& row) = nullptr;
    std::vector<int> rowControls = {};
    EKpMeasures measures = EKpMeasures::None;
    // The name edit's "..." and what every record it offers meets beside the typed text.
    int picker = 0;
    const char* pickerCondition = nullptr;
    // The lookups of the edit record that the form shows beside the linked one.
    void (*prepare)(CRsKpData& row) = nullptr;
    // Reads what the form shows of a record just picked beyond its own columns.
    void (*taken)(CRsKpData& row) = nullptr;
};

// A chapter form declared by its tables: the dialog and kind, the controls with their group boxes, rows and resize
// rules, the lookups of the chapter it shows, its overview, more-about and picker buttons, the checks of its fields,
// the edits the code list checks and, for a form of linked rows, their list. The steps every chapter form shares
// live here: the form's query returns exactly its chapter, the check boxes keep
// "A", "N" or nothing.
class CKpObjDeclForm : public CBaseKpForm
{
public:
    struct CDecl
    {
        int dialogId;
        long kind;
        int focusId = 0;
        std::vector<CZyrControlDecl> controls;
        std::vector<CZyrGroupDecl> groups;
        unsigned lookups = 0;
        std::vector<SKpOverview> overviews = {};
        std::vector<SKpMoreAbout> moreAbouts = {};
        std::vector<SKpCodePicker> codePickers = {};
        std::vector<SKpCheck> checks = {};
        std::vector<int> codeListChecks = {};
        const SKpDataDecl* data = nullptr;
        // Views opened from the form get the chapter alone, without processor, solver and tree position.
        bool chapterOnly = false;
        // Views opened from the form get the processor and solver the form was opened with, and the chapter.
        bool snapshotOwners = false;
        // A solver's chapter gets its event's measure row before it is read.
        bool eventChapter = false;
        // Controls of the processor's organisation, editable only while that organisation is this installation's
        // node's or no node's: a row of another node would not be written.
        std::vector<int> processorOrgControls = {};
        // The pages of the form's tab control; a control's tab index names its page. The tab
        // control's id and how it follows the form's size.
        std::vector<CZyrTabDecl> tabs = {};
        int tabsId = 0;
        EZyrResize tabsResize = EZyrResize::None;
        // Edits whose typing puts the chapter into editing.
        std::vector<int> startsEdit = {};
        // Edits checked against their register whose name not yet in it is added when the chapter is saved.
        std::vector<int> autoAdd = {};
    };

    explicit CKpObjDeclForm(const CDecl& decl);

    long GetKind() const { return m_decl.kind; }
    bool PrepareRecord(CRsKpObj& chapter) override;
    void OnInitialUpdate() override;
    bool OnCommand(int nId, qintptr argument) override;
    bool NeedsCodeListCheck(int nCtrlId) override;
    // A new linked row that names nothing is not written with the chapter.
    bool ValidateRecord() override;
    bool ExchangeSingleControl(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* pSource) override;
    void OpenDocument(int nTemplateId, CZyrParamCreate* pParam) override;

    // The condition of an overview's parts from the texts of their edits; empty when no edit holds text.
    static QString BuildFilter(const std::vector<SKpFilterPart>& parts, const std::function<QString(int)>& textOf);

    // ---- The rows of the declarations that many forms share.
    // A check box of a flag column: "A" checked, "N" unchecked, anything else indeterminate.
    static CZyrControlDecl Flag(int id, const char* column, const char* caption, int group = kCtrlPartsGroup);
    // A radio group on an integer column: the first caption carries the column.
    static std::vector<CZyrControlDecl> Radios(const std::vector<std::pair<int, const char*>>& buttons,
                                               const char* column, int group = kCtrlPartsGroup);
    // The contacts of an organisation or workplace that the document shows, "Log001" to "Log008".
    static std::vector<CZyrControlDecl> ContactFlags();
    // A plain edit of a text column: a heading, a filter text or a code.
    static QWidget* PlainEdit(const CZyrControlDecl& declaration);
    // The chapter tree in its group box "Kapitola".
    static CZyrControlDecl ChapterTree();
    // The buttons of the texts before and after the data part, and of the comment, in one row.
    static std::vector<CZyrControlDecl> TextButtons(bool textParts = true, bool comment = true);
    // A button that sends its id to the form.
    static CZyrControlDecl Button(int id, const char* caption, int group = 0);
    // A "..." button that opens the lookup of the edit.
    static CZyrControlDecl Picker(int id, int edit, int group = 0);
    // Sets how the declared controls follow the form's size; an id the declarations lack is a fault.
    static void Resize(std::vector<CZyrControlDecl>& controls, EZyrResize rule, std::initializer_list<int> ids);
    // Makes the declared controls required (CZyrControlDecl::required), each with the caption its refusal names.
    static void Require(std::vector<CZyrControlDecl>& controls, std::initializer_list<std::pair<int, int>> fields);
    // Puts the declared controls into the row of the head, after it in the table's order.
    static void JoinRow(std::vector<CZyrControlDecl>& controls, int head, std::initializer_list<int> ids);
    // The group picker's identifier, "..." and more-about buttons and name, in their group box.
    static std::vector<CZyrControlDecl> GroupPicker(int group);
    // The processor's name, read only, and its more-about button in the box "Zpracovatel", following its right edge.
    static std::vector<CZyrControlDecl> ProcessorBox(int group = kCtrlRegisterGroup);
    // The rule of a control that shows unless the form was opened for a solver's plan.
    static bool ShownOutsideSolverPlan(const CZyrRecordView& form);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void UpdateControlStates() override;
    CRsKpData* GetDataRow() const { return m_pDataRow; }
    // The register record of the current linked row; null without one.
    CZyrRecordset* GetLinkedRecord() const;
    // The form was opened for a solver's plan: its measures are its events'.
    bool IsSolverPlan() const;
    // The measure class of the plan's rows, solver before processor.
    const CZyrRecordsetClass* PlanMeasureClass() const;
    // Hands the measure's owners to the next view and opens its form, as the plan's kind and the measure's solution
    // code choose; false when nothing opens.
    bool OpenMeasure(CRsAnPrj* measure);
    const CDecl& Decl() const { return m_decl; }
    QString ControlText(int nId) const;

private:
    void UseLookups(CRsKpObj& chapter) const;
    void AttachLinkedRows(CRsKpObj& chapter);
    void OpenOverview(const SKpOverview& overview);
    void OpenMoreAbout(const SKpMoreAbout& more);
    void OpenCodePicker(const SKpCodePicker& picker);
    // The picked record becomes the linked row's, with the fields that follow its name.
    bool TakeLinkedRecord(int nCtrlId, CZyrRecordset* pValue, bool bSave, CZyrRecordset* linked);
    // The name edit's list, its typed text's condition joined with the rows' own.
    void OpenDataPicker();
    // The linked row's record, or the processor's organisation, belongs to this installation's node or to none.
    bool IsDataRowOwn() const;
    bool IsProcessorOrgOwn() const;

    CDecl m_decl;
    CRsKpData* m_pDataRow = nullptr;
    CZyrListView* m_pDataList = nullptr;
};
