#pragma once

#include "framework/ui/controls/ZyrLinkedControls.h"
#include "framework/ui/forms/ZyrEnlargeControl.h"

#include <QString>
#include <initializer_list>
#include <memory>
#include <vector>

class CZyrRecordView;
class QTabWidget;
class QWidget;
struct CZyrControlDecl;

// A field class of a control table: makes the control of a declaration.
using CZyrFieldFactory = QWidget* (*)(const CZyrControlDecl& declaration);

// How a control or group box follows the form's size beyond its design size.
enum class EZyrResize
{
    None,
    Right,
    RightMove,
    BottomRight,
    BottomMove,
    BottomRightMove,
    BottomRightMoveOnlyBottom,
};

// How a rich text fills the place around it: its group box, without a label of its own and
// growing with the box (the box takes the bottom-right rule), or alone its tab page; or how a
// control of a dialog or page takes its whole row: a field under its label (a file name, a list),
// a check box from the row's start rather than under the fields.
enum class EZyrFill
{
    None,
    Group,
    Page,
    Row,
};

// The form an "O ... více" button opens: the one of the template, on the row that the field
// looked up; the row's own node's view when itsNode is set. With saveFirst an edited record is
// saved first, so that the form opened sees it (nothing opens when the save fails).
struct CZyrMoreAbout
{
    int templateId = 0;
    int field = 0;
    bool itsNode = false;
    bool saveFirst = false;
};

// Whether a control shows on its form: asked once when the form opens, for what does not change
// while it is open (the program's edition, the node's role). Null: it shows.
using CZyrShownRule = bool (*)(const CZyrRecordView& form);
// A control the form keeps for its data but never shows.
bool ZyrNeverShown(const CZyrRecordView& form);

// The tab index of a control outside the tabs that stands below them and the group boxes, as a
// row of buttons along the form's bottom does.
inline constexpr int kZyrBelowTabs = -2;

// One control of a form's layout, as the control tables list it: the control id, the class that
// serves it, the column it shows ("Alias.Column" for a lookup's column; empty: not bound), the
// label, whether a save needs it filled, the group box and tab page it lies in, the control of the
// form it follows, the control whose row it joins, how it follows the form's size, the form that
// it opens as a button, the edit whose lookup it opens as a "..." button, the edit whose value
// narrows its lookup, how a text fills its place and when it shows.
struct CZyrControlDecl
{
    int id;
    CZyrFieldFactory field;
    QString column = {};
    QString label = {};
    // The caption id of the field's name in the message that refuses a save while the field is
    // empty (DDV_DeclaredRequired); 0: the field may stay empty.
    int required = 0;
    int group = 0;   // id of the group box, 0: none
    int tab = -1;    // index of the tab page, -1: outside the tabs, kZyrBelowTabs: below them
    int follows = 0; // id of the control this one follows, 0: none
    EZyrControlLink link = EZyrControlLink::None;
    // Id of the control at the head of the row this one joins, after the controls before it in
    // the table, with its label; 0: a row of its own. Only a control of the head's group box and
    // tab page joins.
    int row = 0;
    EZyrResize resize = EZyrResize::None;
    CZyrMoreAbout more = {};
    // Id of the edit whose lookup this "..." button opens (CZyrBoundEdit::OpenLookup); 0: none.
    int picks = 0;
    // Id of the edit whose value narrows this edit's lookup (CZyrBoundEdit::FollowCondition);
    // 0: none.
    int condition = 0;
    EZyrFill fill = EZyrFill::None;
    CZyrShownRule shown = nullptr;
};

struct CZyrGroupDecl
{
    int id;
    QString caption;
    EZyrResize resize = EZyrResize::None;
};

struct CZyrTabDecl
{
    int captionId = 0; // 0: the page shows its own caption only
    QString caption;
};

// Group boxes set side by side so that a tall form fits the screen: each inner list is one
// column of boxes, top-aligned, in the place of the first box named.
using CZyrGroupColumns = std::vector<std::vector<int>>;

// A whole form, page or dialog as its constructor declares it to its base: the template or dialog
// it serves, the template of a new record's form (0: the same), the control that takes the focus
// first and its tables; the builder's tab control takes tabsId and follows the form's size by
// tabsResize. The buttons stand in a row under everything else, at the right as a dialog's do,
// and follow its bottom right corner.
struct CZyrFormDecl
{
    int templateId;
    int newTemplateId = 0;
    int focusId = 0;
    std::vector<CZyrControlDecl> controls;
    std::vector<CZyrGroupDecl> groups = {};
    std::vector<CZyrTabDecl> tabs = {};
    int tabsId = 0;
    EZyrResize tabsResize = EZyrResize::None;
    CZyrGroupColumns columns = {};
    std::vector<CZyrControlDecl> buttons = {};
};

// The framework's field classes: a text or decimal-number edit (read-only or not), the date,
// time-of-day and date-time edits, the long, double and long-text edits.
QWidget* ZyrEditField(const CZyrControlDecl& declaration);
QWidget* ZyrReadOnlyField(const CZyrControlDecl& declaration);
// A text edit that shows what is typed masked, as a password is.
QWidget* ZyrPasswordField(const CZyrControlDecl& declaration);
// A whole number shown read only: a long column, such as a looked-up row's, shows its value.
QWidget* ZyrReadOnlyLongField(const CZyrControlDecl& declaration);
QWidget* ZyrDateField(const CZyrControlDecl& declaration);
QWidget* ZyrTimeField(const CZyrControlDecl& declaration);
QWidget* ZyrDateTimeField(const CZyrControlDecl& declaration);
QWidget* ZyrLongField(const CZyrControlDecl& declaration);
QWidget* ZyrDoubleField(const CZyrControlDecl& declaration);
QWidget* ZyrLongTextField(const CZyrControlDecl& declaration);
QWidget* ZyrCheckField(const CZyrControlDecl& declaration);
// A check box that shows a flag which only the program sets.
QWidget* ZyrDisabledCheckField(const CZyrControlDecl& declaration);
QWidget* ZyrComboField(const CZyrControlDecl& declaration);
QWidget* ZyrDropListField(const CZyrControlDecl& declaration);
// A push button that sends its id as a command to its form, page or dialog, whichever is nearest,
// when clicked; a dialog is accepted by 1 (OK) and rejected by 2 (Storno).
QWidget* ZyrCommandButtonField(const CZyrControlDecl& declaration);
// The same as its dialog's default button, which Enter presses.
QWidget* ZyrDefaultButtonField(const CZyrControlDecl& declaration);
// The same that the form shows and hides as its record's state asks: hidden, it keeps its place, so that the form opens
// with room for it and nothing moves when it comes or goes.
QWidget* ZyrStateButtonField(const CZyrControlDecl& declaration);
// A radio button; the radio buttons of one group box or area exclude each other.
QWidget* ZyrRadioField(const CZyrControlDecl& declaration);
// A text of a dialog or page, its label, over its whole row: one line up to a hundred characters,
// a longer text wrapped at that width.
QWidget* ZyrTextField(const CZyrControlDecl& declaration);
// The id of a text that nothing finds by its id.
inline constexpr int kZyrStaticText = 0;
// The place of a list embedded in the form (CZyrListView::EmbedInForm): it spans its row and
// gives way to the list when the form is first shown.
QWidget* ZyrListPlaceField(const CZyrControlDecl& declaration);
// A product field class constructed with its column.
template <typename Control> QWidget* ZyrFieldOf(const CZyrControlDecl& declaration)
{
    return new Control(declaration.column);
}

// The parts of a control table, one after another, as one table.
std::vector<CZyrControlDecl> ZyrJoinControls(std::initializer_list<std::vector<CZyrControlDecl>> parts);

// What a declaration was built into: its controls in the order of the table, then its buttons;
// the tab widget (null without tab pages); and the resize rules, which act once attached.
struct CZyrBuiltForm
{
    std::vector<QWidget*> controls;
    QTabWidget* tabs = nullptr;
    std::vector<std::unique_ptr<CZyrEnlargeControl>> rules;
};

// Lays a form out from its control table with Qt layouts: the controls outside the tabs first,
// then the tab pages, then the controls below the tabs; within each, the group boxes in the order
// of their first control, each a column of labels with the controls beside them at their natural
// widths (a check box or push button carries its label itself and stands under the fields; a
// text, a list's place and a control that fills its row span the row); then the controls that join
// a row go beside its head (the second fields of rows alike, behind labels of their own, in one
// column), a row of buttons below the tabs goes on in lines no wider than the rest of the form, and
// the buttons go into their row. The built layout's size hint is the
// form's design size. The client area's layout is a CZyrEnlargeLayout, through which the form's
// resize rules act.
class CZyrFormBuilder
{
public:
    // The whole declaration laid out in the content: the rows, the links and conditions between
    // the controls, the resize rules of the controls, group boxes and tab control, the columns of
    // group boxes and the texts that fill their box or page. The way of forms, pages and dialogs.
    static CZyrBuiltForm Lay(QWidget* content, const CZyrFormDecl& decl);
    // The rules act through the content's layout from now on, each measured at the design size; a
    // group box's rule acts before those of the controls in it, which its layout would undo.
    static void AttachRules(QWidget* content, const std::vector<CZyrEnlargeControl*>& rules);
    // The rows alone: the controls in the order of the table; tabs receives the tab widget (null
    // without tab pages).
    static std::vector<QWidget*> Build(QWidget* content, const std::vector<CZyrControlDecl>& controls,
                                       const std::vector<CZyrGroupDecl>& groups, const std::vector<CZyrTabDecl>& tabs,
                                       QTabWidget*& tabWidget);
};
