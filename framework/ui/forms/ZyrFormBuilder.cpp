#include "framework/ui/forms/ZyrFormBuilder.h"

#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/controls/ZyrBoundEdit.h"
#include "framework/ui/controls/ZyrButton.h"
#include "framework/ui/controls/ZyrComboBox.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/controls/ZyrEditDate.h"
#include "framework/ui/controls/ZyrEditLong.h"
#include "framework/ui/controls/ZyrEditTxt.h"
#include "framework/ui/controls/ZyrStatic.h"
#include "framework/ui/dialogs/ZyrDialog.h"
#include "framework/ui/forms/ZyrButtonLines.h"
#include "framework/ui/forms/ZyrEnlargeLayout.h"
#include "framework/ui/forms/ZyrRecordView.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QTextDocument>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Stands where an embedded list will be; the list takes its place, its row and its visibility.
class CListPlace : public QWidget
{
public:
    QSize sizeHint() const override { return {360, 120}; }
};

// A text of a dialog or page: one line as long as it fits a line of kTextChars characters, and a
// longer one wrapped at that width. The label's own hint of a wrapped text guesses a narrower,
// taller shape than the row gives it, which would leave a gap under it at the design size.
class CText : public CZyrStatic
{
public:
    static constexpr int kTextChars = 100;

    explicit CText(const QString& text) : CZyrStatic(text) { setWordWrap(true); }
    QSize sizeHint() const override
    {
        // A picture or a link keeps the label's own hint.
        if (!pixmap().isNull() || Qt::mightBeRichText(text()))
            return CZyrStatic::sizeHint();
        const QMargins margins = contentsMargins();
        const int most = fontMetrics().averageCharWidth() * kTextChars;
        const int width =
            fontMetrics().boundingRect(QRect(0, 0, most, QWIDGETSIZE_MAX), Qt::TextWordWrap, text()).width();
        const int outer = width + margins.left() + margins.right() + 2 * (std::max(indent(), 0) + margin());
        return {outer, heightForWidth(outer)};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }
};

// The rows of labels and fields of one area or box. A rich edit beside its label fills the rest of its row, which
// the other fields keep to the width their column suggests: a text to write needs the room, and a capped hint would
// leave it at the edit's own 256 px under wider rows.
class CRows : public QFormLayout
{
public:
    using QFormLayout::QFormLayout;

    void setGeometry(const QRect& rect) override
    {
        QFormLayout::setGeometry(rect);
        const int right = contentsRect().right();
        for (int row = 0; row < rowCount(); ++row) {
            const QLayoutItem* item = itemAt(row, FieldRole);
            auto* edit = item ? qobject_cast<QTextEdit*>(item->widget()) : nullptr;
            if (!edit || edit->isHidden() || edit->geometry().right() >= right)
                continue;
            QRect place = edit->geometry();
            place.setRight(right);
            edit->setGeometry(place);
        }
    }
};

// Whether the control takes its row alone, without a label beside it: a text, a list's place, a text box
// that nobody labels (it fills the width of its page or box), or a control declared to fill its row.
bool SpansRow(const CZyrControlDecl& declaration, const QWidget* control)
{
    const bool textBox = dynamic_cast<const QTextEdit*>(control) || dynamic_cast<const QPlainTextEdit*>(control);
    return declaration.fill == EZyrFill::Row || dynamic_cast<const CListPlace*>(control) ||
           dynamic_cast<const CZyrStatic*>(control) || (textBox && declaration.label.isEmpty());
}

// The layout of one area (outside the tabs, or one tab page): its group boxes in order, and
// the controls without a group in a column of their own at the top.
class CArea
{
public:
    explicit CArea(QVBoxLayout* layout) : m_pLayout(layout) {}

    QFormLayout* FormFor(int nGroup, const std::vector<CZyrGroupDecl>& groups)
    {
        for (const auto& [id, form] : m_forms) {
            if (id == nGroup)
                return form;
        }
        QFormLayout* form = nullptr;
        if (nGroup == 0) {
            form = new CRows;
            m_pLayout->insertLayout(0, form);
        } else {
            QString caption;
            for (const CZyrGroupDecl& group : groups) {
                if (group.id == nGroup)
                    caption = group.caption;
            }
            auto* box = new QGroupBox(caption);
            ZyrSetControlId(box, nGroup);
            form = new CRows(box);
            m_pLayout->addWidget(box);
        }
        // Each field keeps the width its column suggests; resize rules widen the ones that grow.
        form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
        m_forms.emplace_back(nGroup, form);
        return form;
    }

    void Finish() { m_pLayout->addStretch(1); }

private:
    QVBoxLayout* m_pLayout;
    std::vector<std::pair<int, QFormLayout*>> m_forms;
};

QFormLayout* FormOf(const QWidget* content, QWidget* control)
{
    for (QFormLayout* form : content->findChildren<QFormLayout*>()) {
        if (form->indexOf(control) >= 0)
            return form;
    }
    return nullptr;
}

int RowOf(QFormLayout* form, QWidget* control)
{
    int row = -1;
    QFormLayout::ItemRole role = QFormLayout::FieldRole;
    form->getWidgetPosition(control, &row, &role);
    return row;
}

void NarrowPicker(QWidget* control)
{
    auto* button = dynamic_cast<QPushButton*>(control);
    if (!button || button->text() != QLatin1String("..."))
        return;
    button->setFixedWidth(button->fontMetrics().horizontalAdvance(button->text()) +
                          4 * button->style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button));
}

// Puts the controls into the row of the head, after it in their rows' order, each with its label; a "..."
// picker is as narrow as its dots. A field that can grow fills the row up to the controls after it.
void JoinRow(const QWidget* content, QWidget* first, const std::vector<QWidget*>& others)
{
    QFormLayout* form = FormOf(content, first);
    if (!form)
        return;
    // Rows are taken from the bottom, so that the rows above keep their numbers.
    std::vector<std::pair<int, QWidget*>> rows;
    for (QWidget* control : others) {
        if (FormOf(content, control) == form)
            rows.emplace_back(RowOf(form, control), control);
    }
    std::ranges::sort(rows, std::greater{}, &std::pair<int, QWidget*>::first);
    std::vector<std::pair<QWidget*, QWidget*>> taken;
    for (const auto& [row, control] : rows) {
        const QFormLayout::TakeRowResult parts = form->takeRow(row);
        taken.emplace_back(parts.labelItem ? parts.labelItem->widget() : nullptr, control);
        delete parts.labelItem;
        delete parts.fieldItem;
    }
    std::ranges::reverse(taken);
    int row = -1;
    QFormLayout::ItemRole role = QFormLayout::FieldRole;
    form->getWidgetPosition(first, &row, &role);
    const QFormLayout::TakeRowResult head = form->takeRow(row);
    QWidget* label = head.labelItem ? head.labelItem->widget() : nullptr;
    delete head.labelItem;
    delete head.fieldItem;
    auto* line = new QHBoxLayout;
    line->addWidget(first);
    for (const auto& [ownLabel, control] : taken) {
        if (ownLabel)
            line->addWidget(ownLabel);
        NarrowPicker(control);
        line->addWidget(control);
    }
    // A field fills its row up to its buttons; a row of buttons or check boxes keeps them at their size.
    if (!(first->sizePolicy().horizontalPolicy() & QSizePolicy::ExpandFlag))
        line->addStretch(1);
    // A head without a label keeps its place in the column of fields; one that spanned its row still does.
    if (label || role == QFormLayout::FieldRole)
        form->insertRow(row, label, line);
    else
        form->insertRow(row, line);
}

bool IsPicker(const QWidget* control)
{
    const auto* button = dynamic_cast<const QPushButton*>(control);
    return button && button->text() == QLatin1String("...");
}

// The control whose row the control joins: the one it names; for a "..." picker that names none, the row of the
// field it picks for (the one declared before it unless it says), so that it never stands under its field alone.
int RowHead(const std::vector<CZyrControlDecl>& controls, const std::vector<QWidget*>& made, size_t i)
{
    if (controls[i].row || !IsPicker(made[i]))
        return controls[i].row;
    auto field = std::ranges::find(controls, controls[i].picks, &CZyrControlDecl::id);
    if (!controls[i].picks && i > 0 && !IsPicker(made[i - 1]))
        field = controls.begin() + std::ptrdiff_t(i - 1);
    if (field == controls.end() || field->group != controls[i].group || field->tab != controls[i].tab)
        return 0;
    // The field's own row counts only where the field joins it.
    const auto head = std::ranges::find(controls, field->row, &CZyrControlDecl::id);
    const bool joined = head != controls.end() && head->group == field->group && head->tab == field->tab;
    return field->row && joined ? field->row : field->id;
}

void JoinRows(const QWidget* content, const std::vector<CZyrControlDecl>& controls, const std::vector<QWidget*>& made)
{
    std::vector<std::pair<QWidget*, std::vector<QWidget*>>> rows;
    for (size_t i = 0; i < controls.size(); ++i) {
        const int headId = RowHead(controls, made, i);
        if (!headId)
            continue;
        const auto head = std::ranges::find(controls, headId, &CZyrControlDecl::id);
        if (head == controls.end())
            qFatal("Control %d joins the row of control %d, which the form does not have", controls[i].id, headId);
        QWidget* first = made[size_t(head - controls.begin())];
        auto line = std::ranges::find(rows, first, &std::pair<QWidget*, std::vector<QWidget*>>::first);
        if (line == rows.end())
            line = rows.insert(rows.end(), {first, {}});
        line->second.push_back(made[i]);
    }
    for (const auto& [first, others] : rows)
        JoinRow(content, first, others);
}

// The rows of a box that lay fields in one column (each row's first joined field behind a label of its own, beside
// heads alike) give the labels of that column one width, so that its fields stand in line.
void AlignJoinedColumns(const QWidget* content)
{
    for (QFormLayout* rows : content->findChildren<QFormLayout*>()) {
        std::vector<QLabel*> run;
        const auto finish = [&run] {
            int widest = 0;
            for (const QLabel* label : run)
                widest = std::max(widest, label->sizeHint().width());
            for (QLabel* label : run.size() > 1 ? run : std::vector<QLabel*>())
                label->setMinimumWidth(widest);
            run.clear();
        };
        int headWidth = -1;
        for (int row = 0; row < rows->rowCount(); ++row) {
            QLayoutItem* field = rows->itemAt(row, QFormLayout::FieldRole);
            QLayout* line = field ? field->layout() : nullptr;
            QWidget* start = line && line->count() > 2 ? line->itemAt(0)->widget() : nullptr;
            auto* label = start ? qobject_cast<QLabel*>(line->itemAt(1)->widget()) : nullptr;
            if (!label || !line->itemAt(2)->widget() || start->sizeHint().width() != headWidth)
                finish();
            headWidth = label && line->itemAt(2)->widget() ? start->sizeHint().width() : -1;
            if (headWidth >= 0)
                run.push_back(label);
        }
        finish();
    }
}

// Whether every item of the line is a push button or the stretch after them.
bool HoldsButtonsOnly(const QLayout* line)
{
    for (int i = 0; i < line->count(); ++i) {
        QLayoutItem* item = line->itemAt(i);
        if (!item->spacerItem() && !qobject_cast<const QPushButton*>(item->widget()))
            return false;
    }
    return true;
}

// The rows of buttons below the tabs go on in further lines where they would be wider than the rest of the form.
void BreakButtonRows(QLayout* outsideLayout, QBoxLayout* belowLayout)
{
    for (int i = 0; i < belowLayout->count(); ++i) {
        auto* rows = dynamic_cast<QFormLayout*>(belowLayout->itemAt(i)->layout());
        for (int row = 0; rows && row < rows->rowCount(); ++row) {
            QLayoutItem* field = rows->itemAt(row, QFormLayout::FieldRole);
            QLayout* line = field ? field->layout() : nullptr;
            if (!line || !HoldsButtonsOnly(line) || rows->itemAt(row, QFormLayout::LabelRole))
                continue;
            auto* lines = new CZyrButtonLines(outsideLayout, belowLayout);
            while (QLayoutItem* item = line->takeAt(0)) {
                if (item->widget())
                    lines->addItem(item);
                else
                    delete item;
            }
            delete rows->takeRow(row).fieldItem;
            rows->insertRow(row, static_cast<QWidget*>(nullptr), lines);
        }
    }
}

CZyrEnlargeControl* MakeEnlargeRule(int nCtrlId, EZyrResize kind)
{
    switch (kind) {
    case EZyrResize::None:
        break;
    case EZyrResize::Right:
        return new CZyrECRight(nCtrlId);
    case EZyrResize::RightMove:
        return new CZyrECRightMove(nCtrlId);
    case EZyrResize::BottomRight:
        return new CZyrECBottomRight(nCtrlId);
    case EZyrResize::BottomMove:
        return new CZyrECBottomMove(nCtrlId);
    case EZyrResize::BottomRightMove:
        return new CZyrECBottomRightMove(nCtrlId);
    case EZyrResize::BottomRightMoveOnlyBottom:
        return new CZyrECBottomRightMoveOnlyBottom(nCtrlId);
    }
    return nullptr;
}

void AddRule(CZyrBuiltForm& built, int nCtrlId, EZyrResize kind)
{
    if (kind != EZyrResize::None)
        built.rules.emplace_back(MakeEnlargeRule(nCtrlId, kind));
}

// Group boxes side by side: each column of boxes in the place of the first box named.
void PlaceGroupsInColumns(QWidget* content, const CZyrGroupColumns& columns)
{
    if (columns.empty())
        return;
    QBoxLayout* area = nullptr;
    int place = -1;
    auto* line = new QHBoxLayout;
    for (const std::vector<int>& column : columns) {
        auto* stack = new QVBoxLayout;
        for (const int id : column) {
            QWidget* group = ZyrFindControl(content, id);
            QBoxLayout* parent = nullptr;
            for (QBoxLayout* box : content->findChildren<QBoxLayout*>()) {
                if (group && box->indexOf(group) >= 0)
                    parent = box;
            }
            if (!parent)
                continue;
            if (!area) {
                area = parent;
                place = area->indexOf(group);
            }
            parent->removeWidget(group);
            stack->addWidget(group);
        }
        stack->addStretch(1);
        line->addLayout(stack);
    }
    if (area)
        area->insertLayout(place, line);
    else
        delete line;
}

void FillGroupWithText(QWidget* group, QWidget* text)
{
    auto* layout = group ? dynamic_cast<QFormLayout*>(group->layout()) : nullptr;
    if (!layout)
        return;
    layout->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    layout->setRowWrapPolicy(QFormLayout::WrapAllRows);
    if (QWidget* label = layout->labelForField(text))
        label->hide();
}

void FillPageWithText(QWidget* text)
{
    auto* column = text && text->parentWidget() ? qobject_cast<QVBoxLayout*>(text->parentWidget()->layout()) : nullptr;
    if (!column)
        return;
    for (int i = column->count() - 1; i >= 0; --i) {
        QLayoutItem* item = column->itemAt(i);
        if (item->spacerItem()) {
            delete column->takeAt(i);
            continue;
        }
        // Out of its row of label and field, the text takes the page's height as well.
        auto* rows = dynamic_cast<QFormLayout*>(item->layout());
        int row = -1;
        QFormLayout::ItemRole role{};
        if (rows)
            rows->getWidgetPosition(text, &row, &role);
        if (row < 0)
            continue;
        const QFormLayout::TakeRowResult taken = rows->takeRow(row);
        if (taken.labelItem) {
            delete taken.labelItem->widget();
            delete taken.labelItem;
        }
        delete taken.fieldItem;
        column->insertWidget(i + 1, text, 1);
    }
}

// The window a command button sends its id to: the nearest form, page or dialog.
QWidget* CommandTargetOf(const QWidget* button)
{
    for (QWidget* w = button->parentWidget(); w; w = w->parentWidget()) {
        if (dynamic_cast<CZyrRecordView*>(w) || dynamic_cast<CZyrDialog*>(w))
            return w;
    }
    return nullptr;
}

// The rows of the table and its buttons: see CZyrFormBuilder::Build.
std::vector<QWidget*> BuildRows(QWidget* content, const std::vector<CZyrControlDecl>& controls,
                                const std::vector<CZyrGroupDecl>& groups, const std::vector<CZyrTabDecl>& tabs,
                                const std::vector<CZyrControlDecl>& buttons, QTabWidget*& tabWidget)
{
    // The form's resize rules act on the outer layout of its client area.
    auto* outsideLayout = new QVBoxLayout;
    const int margin = content->style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
    outsideLayout->setContentsMargins(margin, margin, margin, margin);
    new CZyrEnlargeLayout(content, outsideLayout);
    CArea outside(outsideLayout);
    auto* belowLayout = new QVBoxLayout;
    CArea below(belowLayout);
    std::vector<CArea> pages;
    tabWidget = nullptr;
    if (!tabs.empty()) {
        tabWidget = new QTabWidget;
        for (const CZyrTabDecl& tab : tabs) {
            auto* page = new QWidget;
            pages.emplace_back(new QVBoxLayout(page));
            tabWidget->addTab(page, tab.caption);
        }
    }
    std::vector<QWidget*> made;
    for (const CZyrControlDecl& declaration : controls) {
        QWidget* control = declaration.field(declaration);
        ZyrSetControlId(control, declaration.id);
        const bool onPage = declaration.tab >= 0 && size_t(declaration.tab) < pages.size();
        CArea& area = onPage ? pages[size_t(declaration.tab)] : declaration.tab == kZyrBelowTabs ? below : outside;
        QFormLayout* form = area.FormFor(declaration.group, groups);
        if (auto* button = dynamic_cast<QAbstractButton*>(control)) {
            // A check box or button carries its label and stands in the field column, under the
            // field it qualifies.
            button->setText(declaration.label);
            if (declaration.fill == EZyrFill::Row)
                form->addRow(control);
            else
                form->addRow(static_cast<QWidget*>(nullptr), control);
        } else if (SpansRow(declaration, control)) {
            // Its label, if it has one beside the text it shows, stands above it.
            if (!dynamic_cast<CZyrStatic*>(control) && !declaration.label.isEmpty()) {
                auto* label = new QLabel(declaration.label);
                label->setBuddy(control);
                form->addRow(label);
            }
            // A field that keeps its width stands at the start of its row; a row it heads has its
            // joiners there.
            const bool heads = std::ranges::any_of(
                controls, [&](const CZyrControlDecl& other) { return other.row == declaration.id; });
            if (!heads && declaration.fill == EZyrFill::Row &&
                !(control->sizePolicy().horizontalPolicy() & QSizePolicy::ExpandFlag)) {
                auto* line = new QHBoxLayout;
                line->addWidget(control);
                line->addStretch(1);
                form->addRow(line);
            } else {
                form->addRow(control);
            }
        } else if (declaration.label.isEmpty()) {
            // A field nobody labels stands in the column of fields with no empty label before it.
            form->addRow(static_cast<QWidget*>(nullptr), control);
        } else {
            auto* label = new QLabel(declaration.label);
            label->setBuddy(control);
            form->addRow(label, control);
        }
        made.push_back(control);
    }
    for (CArea& page : pages)
        page.Finish();
    if (tabWidget)
        outsideLayout->addWidget(tabWidget);
    const bool anyBelow = belowLayout->count() > 0;
    if (anyBelow)
        outsideLayout->addLayout(belowLayout);
    else
        delete belowLayout;
    outside.Finish();
    JoinRows(content, controls, made);
    AlignJoinedColumns(content);
    if (anyBelow)
        BreakButtonRows(outsideLayout, belowLayout);
    if (!buttons.empty()) {
        auto* row = new QHBoxLayout;
        row->addStretch(1);
        for (const CZyrControlDecl& declaration : buttons) {
            QWidget* button = declaration.field(declaration);
            ZyrSetControlId(button, declaration.id);
            if (auto* push = dynamic_cast<QAbstractButton*>(button))
                push->setText(declaration.label);
            row->addWidget(button);
            made.push_back(button);
        }
        outsideLayout->addLayout(row);
    }
    return made;
}

} // namespace

QWidget* ZyrEditField(const CZyrControlDecl& declaration)
{
    return new CZyrEdit(declaration.column);
}

QWidget* ZyrReadOnlyField(const CZyrControlDecl& declaration)
{
    auto* edit = new CZyrEdit(declaration.column);
    edit->setReadOnly(true);
    return edit;
}

QWidget* ZyrPasswordField(const CZyrControlDecl& declaration)
{
    auto* edit = new CZyrEdit(declaration.column);
    edit->setEchoMode(QLineEdit::Password);
    return edit;
}

QWidget* ZyrReadOnlyLongField(const CZyrControlDecl& declaration)
{
    auto* edit = new CZyrEditLong(declaration.column);
    edit->setReadOnly(true);
    return edit;
}

QWidget* ZyrDateField(const CZyrControlDecl& declaration)
{
    return new CZyrEditDateDateOnly(declaration.column);
}

QWidget* ZyrTimeField(const CZyrControlDecl& declaration)
{
    return new CZyrEditDateTimeOnly(declaration.column);
}

QWidget* ZyrDateTimeField(const CZyrControlDecl& declaration)
{
    return new CZyrEditDate(declaration.column);
}

QWidget* ZyrLongField(const CZyrControlDecl& declaration)
{
    return new CZyrEditLong(declaration.column);
}

QWidget* ZyrDoubleField(const CZyrControlDecl& declaration)
{
    return new CZyrEditDouble(declaration.column);
}

QWidget* ZyrLongTextField(const CZyrControlDecl& declaration)
{
    return new CZyrEditTxt(declaration.column);
}

QWidget* ZyrCheckField(const CZyrControlDecl& declaration)
{
    return new CZyrButton(declaration.column);
}

QWidget* ZyrDisabledCheckField(const CZyrControlDecl& declaration)
{
    QWidget* check = ZyrCheckField(declaration);
    check->setEnabled(false);
    return check;
}

QWidget* ZyrComboField(const CZyrControlDecl& declaration)
{
    return new CZyrComboBox(declaration.column);
}

QWidget* ZyrDropListField(const CZyrControlDecl& declaration)
{
    return new CZyrComboBox(declaration.column, true);
}

bool ZyrNeverShown(const CZyrRecordView&)
{
    return false;
}

QWidget* ZyrCommandButtonField(const CZyrControlDecl& declaration)
{
    auto* button = new QPushButton;
    const int id = declaration.id;
    QObject::connect(button, &QPushButton::clicked, button,
                     [button, id] { ZyrSendCommand(CommandTargetOf(button), id); });
    return button;
}

QWidget* ZyrDefaultButtonField(const CZyrControlDecl& declaration)
{
    auto* button = static_cast<QPushButton*>(ZyrCommandButtonField(declaration));
    button->setDefault(true);
    return button;
}

QWidget* ZyrStateButtonField(const CZyrControlDecl& declaration)
{
    QWidget* button = ZyrCommandButtonField(declaration);
    QSizePolicy policy = button->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    button->setSizePolicy(policy);
    return button;
}

QWidget* ZyrRadioField(const CZyrControlDecl&)
{
    return new QRadioButton;
}

QWidget* ZyrTextField(const CZyrControlDecl& declaration)
{
    return new CText(declaration.label);
}

QWidget* ZyrListPlaceField(const CZyrControlDecl&)
{
    return new CListPlace;
}

std::vector<QWidget*> CZyrFormBuilder::Build(QWidget* content, const std::vector<CZyrControlDecl>& controls,
                                             const std::vector<CZyrGroupDecl>& groups,
                                             const std::vector<CZyrTabDecl>& tabs, QTabWidget*& tabWidget)
{
    return BuildRows(content, controls, groups, tabs, {}, tabWidget);
}

CZyrBuiltForm CZyrFormBuilder::Lay(QWidget* content, const CZyrFormDecl& decl)
{
    CZyrBuiltForm built;
    built.controls = BuildRows(content, decl.controls, decl.groups, decl.tabs, decl.buttons, built.tabs);
    const std::vector<QWidget*>& made = built.controls;
    // The controls a row follows may come later in the table, so the links wait for all of them.
    for (size_t i = 0; i < decl.controls.size(); ++i) {
        const CZyrControlDecl& declaration = decl.controls[i];
        if (declaration.link != EZyrControlLink::None &&
            !ZyrLinkControls(ZyrFindControl(content, declaration.follows), made[i], declaration.link))
            qFatal("Control %d cannot follow control %d", declaration.id, declaration.follows);
        AddRule(built, declaration.id, declaration.resize);
        if (declaration.condition) {
            auto* follower = dynamic_cast<CZyrBoundEdit*>(made[i]);
            auto* condition = dynamic_cast<CZyrBoundEdit*>(ZyrFindControl(content, declaration.condition));
            if (!follower || !condition || !follower->FollowCondition(condition))
                qFatal("Control %d cannot follow the condition of control %d", declaration.id, declaration.condition);
        }
    }
    for (const CZyrGroupDecl& group : decl.groups)
        AddRule(built, group.id, group.resize);
    // The buttons' row stands at the right under everything else, wherever the corner goes.
    for (const CZyrControlDecl& button : decl.buttons)
        AddRule(built, button.id, EZyrResize::BottomRightMove);
    PlaceGroupsInColumns(content, decl.columns);
    for (size_t i = 0; i < decl.controls.size(); ++i) {
        if (decl.controls[i].fill == EZyrFill::Group) {
            FillGroupWithText(ZyrFindControl(content, decl.controls[i].group), made[i]);
            AddRule(built, decl.controls[i].group, EZyrResize::BottomRight);
        } else if (decl.controls[i].fill == EZyrFill::Page) {
            FillPageWithText(made[i]);
        }
    }
    if (built.tabs && decl.tabsId) {
        ZyrSetControlId(built.tabs, decl.tabsId);
        AddRule(built, decl.tabsId, decl.tabsResize);
    }
    return built;
}

void CZyrFormBuilder::AttachRules(QWidget* content, const std::vector<CZyrEnlargeControl*>& rules)
{
    auto* layout = dynamic_cast<CZyrEnlargeLayout*>(content->layout());
    if (!layout || rules.empty())
        return;
    // The controls are laid out at the design size before their rectangles are taken.
    layout->activate();
    std::vector<CZyrEnlargeControl*> ordered;
    for (CZyrEnlargeControl* rule : rules) {
        rule->Attach(content);
        ordered.push_back(rule);
    }
    const auto depth = [content](const CZyrEnlargeControl* rule) {
        int levels = 0;
        for (const QWidget* w = rule->GetControl(); w && w != content; w = w->parentWidget())
            ++levels;
        return levels;
    };
    std::ranges::stable_sort(ordered, {}, depth);
    for (CZyrEnlargeControl* rule : ordered)
        layout->AddRule(rule);
    layout->invalidate();
}

std::vector<CZyrControlDecl> ZyrJoinControls(std::initializer_list<std::vector<CZyrControlDecl>> parts)
{
    std::vector<CZyrControlDecl> rows;
    for (const auto& part : parts)
        rows.insert(rows.end(), part.begin(), part.end());
    return rows;
}
