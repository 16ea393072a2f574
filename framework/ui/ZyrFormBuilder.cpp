/*
 * Builds the controls of a form from declarations and arranges them. Each declaration's field
 * function creates the control, which is then placed by its tab and group into a CArea, one for
 * each tab page and one for the space outside the tabs. An area creates a form layout for a group
 * when the first control needs it. The stretches are added last so that they end up below the
 * content.
 */
#include "framework/ui/ZyrFormBuilder.h"

#include "framework/ui/ZyrButton.h"
#include "framework/ui/ZyrComboBox.h"
#include "framework/ui/ZyrControls.h"
#include "framework/ui/ZyrEdit.h"
#include "framework/ui/ZyrEditDate.h"
#include "framework/ui/ZyrEditLong.h"
#include "framework/ui/ZyrEditTxt.h"
#include "framework/ui/ZyrEnlargeLayout.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Stands where an embedded list will be; the list takes its place, its row and its visibility.
class CListPlace : public QWidget
{
public:
    QSize sizeHint() const override { return {360, 120}; }
};

// The layout of one area (outside the tabs, or one tab page): its group boxes in order, and
// the controls without a group in a column of their own at the top.
class CArea
{
public:
    explicit CArea(QVBoxLayout* layout) : m_pLayout(layout) {}

    // Returns the layout of a group, creating it on first use. Boxes therefore appear in the order
    // in which the controls first mention them, not in the order of groups, and a group without
    // controls gets no box. An id missing from groups gives a box without a caption.
    QFormLayout* FormFor(int nGroup, const std::vector<CZyrGroupDecl>& groups)
    {
        for (const auto& [id, form] : m_forms) {
            if (id == nGroup)
                return form;
        }
        QFormLayout* form = nullptr;
        if (nGroup == 0) {
            form = new QFormLayout;
            // Inserting at position 0 keeps the ungrouped controls on top even when group boxes
            // were made before them.
            m_pLayout->insertLayout(0, form);
        } else {
            QString caption;
            for (const CZyrGroupDecl& group : groups) {
                if (group.id == nGroup)
                    caption = group.caption;
            }
            auto* box = new QGroupBox(caption);
            ZyrSetControlId(box, nGroup);
            form = new QFormLayout(box);
            m_pLayout->addWidget(box);
        }
        // Each field keeps the width its column suggests; resize rules widen the ones that grow.
        form->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
        m_forms.emplace_back(nGroup, form);
        return form;
    }

    // The stretch takes the spare height, so the boxes stay together at the top. It must come
    // after everything else in the layout.
    void Finish() { m_pLayout->addStretch(1); }

private:
    QVBoxLayout* m_pLayout;
    std::vector<std::pair<int, QFormLayout*>> m_forms;
};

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

QWidget* ZyrComboField(const CZyrControlDecl& declaration)
{
    return new CZyrComboBox(declaration.column);
}

QWidget* ZyrDropListField(const CZyrControlDecl& declaration)
{
    // The second argument is the only difference from ZyrComboField.
    return new CZyrComboBox(declaration.column, true);
}

QWidget* ZyrListPlaceField(const CZyrControlDecl&)
{
    return new CListPlace;
}

// Returns the controls in the order of their declarations, so a caller can match them by index.
// tabWidget is an output and is null when no tabs are declared.
std::vector<QWidget*> CZyrFormBuilder::Build(QWidget* content, const std::vector<CZyrControlDecl>& controls,
                                             const std::vector<CZyrGroupDecl>& groups,
                                             const std::vector<CZyrTabDecl>& tabs, QTabWidget*& tabWidget)
{
    // The form's resize rules act on the outer layout of its client area.
    auto* outsideLayout = new QVBoxLayout;
    // The layout is nested in another one and would get no margins from the style by itself, so
    // the left margin is read and used on all four sides.
    const int margin = content->style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
    outsideLayout->setContentsMargins(margin, margin, margin, margin);
    new CZyrEnlargeLayout(content, outsideLayout);
    CArea outside(outsideLayout);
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
        // With two pages, tabs 0 and 1 lead to a page, while -1 or 2 puts the control outside the
        // tabs. The sign is tested first because -1 would become a huge size_t.
        const bool onPage = declaration.tab >= 0 && size_t(declaration.tab) < pages.size();
        // Both branches are lvalues of CArea, so FormFor works on the area itself. On a copy the
        // new layout would be forgotten and the next control of the group would get a second box.
        QFormLayout* form = (onPage ? pages[size_t(declaration.tab)] : outside).FormFor(declaration.group, groups);
        if (auto* button = dynamic_cast<QAbstractButton*>(control)) {
            // A check box or button carries its label and stands in the field column, under the
            // field it qualifies.
            button->setText(declaration.label);
            // The cast picks the overload with a widget as label; a bare nullptr would be
            // ambiguous with the one taking a string.
            form->addRow(static_cast<QWidget*>(nullptr), control);
        } else if (dynamic_cast<CListPlace*>(control)) {
            // A list has no label and spans both columns.
            form->addRow(control);
        } else {
            auto* label = new QLabel(declaration.label);
            // The buddy lets a mnemonic in the label move the focus to the control.
            label->setBuddy(control);
            form->addRow(label, control);
        }
        made.push_back(control);
    }
    for (CArea& page : pages)
        page.Finish();
    // The tabs go below the outside groups and above the closing stretch.
    if (tabWidget)
        outsideLayout->addWidget(tabWidget);
    outside.Finish();
    return made;
}
