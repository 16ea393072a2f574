#include "framework/ui/forms/ZyrEnlargeControl.h"

#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/forms/ZyrRecordView.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <gtest/gtest.h>
#include <memory>

namespace {
namespace ZYR_UNITY_ID {

// A rule over a bare control at a known design rectangle.
template <typename Rule> std::unique_ptr<CZyrEnlargeControl> RuleAt(QWidget& form, const QRect& design)
{
    auto* control = new QWidget(&form);
    ZyrSetControlId(control, 10);
    control->setGeometry(design);
    auto rule = std::make_unique<Rule>(10);
    rule->Attach(&form);
    return rule;
}

struct RuleCase
{
    const char* name;
    std::unique_ptr<CZyrEnlargeControl> (*make)(QWidget&, const QRect&);
    int dx, dy;
    bool horzScroll, vertScroll;
    QRect expected;
};

TEST(EnlargeControlTest, EachRuleKindGivesItsGeometryForTheGrowth)
{
    const QRect design(10, 20, 100, 50);
    const RuleCase cases[] = {
        {"right", RuleAt<CZyrECRight>, 200, 100, false, false, QRect(10, 20, 300, 50)},
        {"right move", RuleAt<CZyrECRightMove>, 200, 100, false, false, QRect(210, 20, 100, 50)},
        {"bottom", RuleAt<CZyrECBottom>, 200, 100, false, false, QRect(10, 20, 100, 150)},
        {"bottom move", RuleAt<CZyrECBottomMove>, 200, 100, false, false, QRect(10, 120, 100, 50)},
        {"bottom right", RuleAt<CZyrECBottomRight>, 200, 100, false, false, QRect(10, 20, 300, 150)},
        {"bottom right move", RuleAt<CZyrECBottomRightMove>, 200, 100, false, false, QRect(210, 120, 100, 50)},
        {"only bottom", RuleAt<CZyrECBottomRightMoveOnlyBottom>, 200, 100, false, false, QRect(10, 120, 300, 50)},
        // A form smaller than its design size keeps the design rectangle.
        {"shrunk stretch", RuleAt<CZyrECBottomRight>, -30, -40, false, false, design},
        {"shrunk move", RuleAt<CZyrECBottomRightMove>, -30, -40, false, false, design},
        {"shrunk one way", RuleAt<CZyrECBottomRightMoveOnlyBottom>, -30, 40, false, false, QRect(10, 60, 100, 50)},
        // Both scroll bars: nothing acts; one: only the other direction.
        {"both bars", RuleAt<CZyrECBottomRight>, 200, 100, true, true, design},
        {"vertical bar", RuleAt<CZyrECBottomRight>, 200, 100, false, true, QRect(10, 20, 300, 50)},
        {"horizontal bar", RuleAt<CZyrECBottomRightMove>, 200, 100, true, false, QRect(10, 120, 100, 50)},
    };
    for (const RuleCase& c : cases) {
        QWidget form;
        const auto rule = c.make(form, design);
        EXPECT_EQ(rule->GetDesignRect(), design) << c.name;
        EXPECT_EQ(rule->Compute(c.dx, c.dy, c.horzScroll, c.vertScroll), c.expected) << c.name;
    }
}

TEST(EnlargeControlTest, ARuleActsOnlyOnceAttached)
{
    QWidget form;
    auto* control = new QWidget(&form);
    ZyrSetControlId(control, 10);
    control->setGeometry(5, 5, 40, 20);
    CZyrECBottomRight rule(10);
    rule.Apply(100, 100);
    EXPECT_EQ(control->geometry(), QRect(5, 5, 40, 20));
    rule.Attach(&form);
    rule.Apply(100, 100);
    EXPECT_EQ(control->geometry(), QRect(5, 5, 140, 120));
    // A second attachment keeps the first design rectangle.
    rule.Attach(&form);
    EXPECT_EQ(rule.GetDesignRect(), QRect(5, 5, 40, 20));
}

// The rule acts on the control that holds its id in the form now: one put in place of the first, or
// one that came after the first was taken out of the form (which the rule leaves where it is).
TEST(EnlargeControlTest, ARuleActsOnTheControlThatHoldsItsIdNow)
{
    const struct
    {
        const char* name;
        void (*change)(QWidget& form, QWidget* first, QWidget* next);
    } cases[] = {
        {"replaced", [](QWidget& form, QWidget*, QWidget* next) { ZyrReplaceControl(next, &form, 10); }},
        {"taken out",
         [](QWidget&, QWidget* first, QWidget* next) {
             first->setParent(nullptr);
             ZyrSetControlId(next, 10);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QWidget form;
        QPointer<QWidget> first = new QWidget(&form);
        ZyrSetControlId(first, 10);
        first->setGeometry(5, 5, 40, 20);
        CZyrECBottomRight rule(10);
        rule.Attach(&form);
        rule.Apply(100, 100);
        ASSERT_EQ(first->geometry(), QRect(5, 5, 140, 120));
        auto* next = new QWidget(&form);
        next->setGeometry(0, 0, 10, 10);
        c.change(form, first, next);
        rule.Apply(50, 50);
        EXPECT_EQ(rule.GetControl(), next);
        EXPECT_EQ(next->geometry(), QRect(5, 5, 90, 70));
        if (first) {
            EXPECT_EQ(first->geometry(), QRect(5, 5, 140, 120));
        }
        delete first.data();
    }
}

constexpr int kItems = 101;
constexpr int kPick = 102;
constexpr int kName = 103;
constexpr int kNote = 104;
constexpr int kPlain = 105;

QWidget* MakeList(const CZyrControlDecl&)
{
    return new QListWidget;
}
QWidget* MakeButton(const CZyrControlDecl&)
{
    return new QPushButton(QStringLiteral("Vybrat"));
}
QWidget* MakeEdit(const CZyrControlDecl&)
{
    return new QLineEdit;
}

// A form with a list that grows both ways, a button that moves with the corner, an edit that
// grows to the right, a note that widens and moves down, and a control without a rule.
class CRuledForm : public CZyrRecordView
{
public:
    CRuledForm()
    {
        SetLayout(
            {{.id = kPlain, .field = MakeEdit, .label = QStringLiteral("Kód:")},
             {.id = kName, .field = MakeEdit, .label = QStringLiteral("Název:"), .resize = EZyrResize::Right},
             {.id = kItems, .field = MakeList, .label = QStringLiteral("Seznam:"), .resize = EZyrResize::BottomRight},
             {.id = kPick, .field = MakeButton, .resize = EZyrResize::BottomRightMove},
             {.id = kNote,
              .field = MakeEdit,
              .label = QStringLiteral("Poznámka:"),
              .resize = EZyrResize::BottomRightMoveOnlyBottom}});
    }
};

QRect InForm(const CZyrRecordView& form, int nId)
{
    const QWidget* control = form.GetControl(nId);
    return QRect(control->mapTo(form.GetContent(), QPoint(0, 0)), control->size());
}

QPoint LabelAt(const CZyrRecordView& form, int nId)
{
    for (const QLabel* label : form.GetContent()->findChildren<QLabel*>()) {
        if (label->buddy() == form.GetControl(nId))
            return label->pos();
    }
    ADD_FAILURE() << "no label for " << nId;
    return {};
}

TEST(EnlargeControlTest, AGrownFormHasItsControlsWhereTheRulesPutThem)
{
    CRuledForm form;
    const QSize design = form.GetContent()->sizeHint();
    form.resize(design);
    form.show();
    form.OnInitialUpdate();
    QApplication::processEvents();
    const int ids[] = {kPlain, kName, kItems, kPick, kNote};
    std::map<int, QRect> before;
    for (int nId : ids)
        before[nId] = InForm(form, nId);
    const QPoint noteLabel = LabelAt(form, kNote);
    const QPoint nameLabel = LabelAt(form, kName);

    form.resize(design + QSize(200, 100));
    QApplication::processEvents();
    ASSERT_FALSE(form.GetScrollArea()->verticalScrollBar()->isVisible());
    ASSERT_EQ(form.GetContent()->size(), design + QSize(200, 100));
    EXPECT_EQ(InForm(form, kPlain), before[kPlain]);
    EXPECT_EQ(InForm(form, kName), before[kName].adjusted(0, 0, 200, 0));
    EXPECT_EQ(InForm(form, kItems), before[kItems].adjusted(0, 0, 200, 100));
    EXPECT_EQ(InForm(form, kPick), before[kPick].translated(200, 100));
    EXPECT_EQ(InForm(form, kNote), before[kNote].translated(0, 100).adjusted(0, 0, 200, 0));
    // A label goes where its control moves, and stays where it only stretches.
    EXPECT_EQ(LabelAt(form, kNote), noteLabel + QPoint(0, 100));
    EXPECT_EQ(LabelAt(form, kName), nameLabel);

    // Growing further and back does not add up: the rules start from the design places each time.
    form.resize(design + QSize(300, 300));
    QApplication::processEvents();
    form.resize(design + QSize(200, 100));
    QApplication::processEvents();
    EXPECT_EQ(InForm(form, kPick), before[kPick].translated(200, 100));

    // Back at the design size everything is at its design place.
    form.resize(design);
    QApplication::processEvents();
    for (int nId : ids)
        EXPECT_EQ(InForm(form, nId), before[nId]) << nId;
    EXPECT_EQ(LabelAt(form, kNote), noteLabel);
}

constexpr int kTabs = 106;
constexpr int kPageNote = 107;

// A form whose builder-made tab control takes the declared id and rule.
class CTabbedForm : public CZyrRecordView
{
public:
    explicit CTabbedForm(EZyrResize tabsResize)
    {
        SetLayout(CZyrFormDecl{
            .templateId = 0,
            .controls = {{.id = kPlain, .field = MakeEdit, .label = QStringLiteral("Kód:")},
                         {.id = kPageNote, .field = MakeEdit, .label = QStringLiteral("Poznámka:"), .tab = 0}},
            .tabs = {{.caption = QStringLiteral("Obecné")}},
            .tabsId = kTabs,
            .tabsResize = tabsResize,
        });
    }
};

// The tab control is found by its declared id; it spans the form's width, and only its rule gives it the
// form's growth in height.
TEST(EnlargeControlTest, TheTabControlFollowsTheFormByItsDeclaredRule)
{
    const struct
    {
        EZyrResize rule;
        QSize growth;
    } cases[] = {{EZyrResize::None, QSize(200, 0)}, {EZyrResize::BottomRight, QSize(200, 100)}};
    for (const auto& [rule, growth] : cases) {
        SCOPED_TRACE(static_cast<int>(rule));
        CTabbedForm form(rule);
        ASSERT_NE(form.GetControl(kTabs), nullptr);
        ASSERT_EQ(form.GetControl(kTabs), form.GetTabs());
        const QSize design = form.GetContent()->sizeHint();
        form.resize(design);
        form.show();
        form.OnInitialUpdate();
        QApplication::processEvents();
        const QRect before = InForm(form, kTabs);

        form.resize(design + QSize(200, 100));
        QApplication::processEvents();
        EXPECT_EQ(InForm(form, kTabs), QRect(before.topLeft(), before.size() + growth));
    }
}

constexpr int kBox = 110;
constexpr int kLayerName = 111;
constexpr int kOrder = 112;
constexpr int kShown = 113;
constexpr int kShowLayer = 114;
constexpr int kColour = 115;
constexpr int kRefine = 116;
constexpr int kNewLayer = 117;
constexpr int kLayerNote = 118;
constexpr int kSelectYes = 119;
constexpr int kLayers = 120;

QWidget* MakeCheck(const CZyrControlDecl&)
{
    return new QCheckBox;
}
QWidget* MakeCommand(const CZyrControlDecl&)
{
    return new QPushButton;
}

// A group box that grows both ways over rows that others join: heads that move right with the
// controls beside them, a head that stretches with a button that moves, and a list's place that
// spans the box and grows with it.
class CBoxedRowsForm : public CZyrRecordView
{
public:
    CBoxedRowsForm()
    {
        SetLayout(
            {
                {.id = kLayerName,
                 .field = MakeEdit,
                 .label = QStringLiteral("Název vrstvy:"),
                 .group = kBox,
                 .resize = EZyrResize::Right},
                {.id = kOrder,
                 .field = MakeEdit,
                 .label = QStringLiteral("Pořadí:"),
                 .group = kBox,
                 .resize = EZyrResize::RightMove},
                {.id = kShown,
                 .field = MakeCheck,
                 .label = QStringLiteral("Zobrazit?"),
                 .group = kBox,
                 .row = kOrder,
                 .resize = EZyrResize::RightMove},
                {.id = kColour,
                 .field = MakeEdit,
                 .label = QStringLiteral("Barva:"),
                 .group = kBox,
                 .resize = EZyrResize::RightMove},
                {.id = kLayerNote,
                 .field = MakeEdit,
                 .label = QStringLiteral("Poznámka:"),
                 .group = kBox,
                 .resize = EZyrResize::Right},
                {.id = kShowLayer,
                 .field = MakeCommand,
                 .label = QStringLiteral("Zobrazit vrstvu"),
                 .group = kBox,
                 .row = kOrder,
                 .resize = EZyrResize::RightMove},
                {.id = kRefine,
                 .field = MakeCommand,
                 .label = QStringLiteral("Upřesnit..."),
                 .group = kBox,
                 .row = kColour,
                 .resize = EZyrResize::RightMove},
                {.id = kNewLayer,
                 .field = MakeCommand,
                 .label = QStringLiteral("Nová vrstva"),
                 .group = kBox,
                 .row = kColour,
                 .resize = EZyrResize::RightMove},
                {.id = kSelectYes,
                 .field = MakeCommand,
                 .label = QStringLiteral("Vybr. ANO"),
                 .group = kBox,
                 .row = kLayerNote,
                 .resize = EZyrResize::RightMove},
                {.id = kLayers, .field = ZyrListPlaceField, .group = kBox, .resize = EZyrResize::BottomRight},
            },
            {{.id = kBox, .caption = QStringLiteral("Vrstva"), .resize = EZyrResize::BottomRight}});
    }
};

struct BoxedRow
{
    int head;
    std::vector<int> joined;
};

// A form widened beyond its design width keeps each joined row whole inside its box: the head right of
// its label, the controls after it in their order, every one inside the box; the list spans the box. The form is
// prepared before it is shown, as its frame does.
TEST(EnlargeControlTest, RowsJoinedInAGroupBoxStayInsideItWhenTheFormWidens)
{
    const BoxedRow rows[] = {
        {kOrder, {kShown, kShowLayer}},
        {kColour, {kRefine, kNewLayer}},
        {kLayerNote, {kSelectYes}},
    };
    for (const int widen : {0, 200}) {
        SCOPED_TRACE(widen);
        CBoxedRowsForm form;
        const QSize design = form.GetContent()->sizeHint();
        form.resize(design);
        form.OnInitialUpdate();
        form.show();
        QApplication::processEvents();
        // Whatever lays the form out again (a control shown, a text changed) keeps the rows.
        form.GetContent()->layout()->invalidate();
        QApplication::processEvents();
        form.resize(design + QSize(widen, 0));
        QApplication::processEvents();
        ASSERT_FALSE(form.GetScrollArea()->horizontalScrollBar()->isVisible());
        const QRect box = InForm(form, kBox);
        const QRect layers = InForm(form, kLayers);
        EXPECT_TRUE(box.contains(layers)) << "list outside its box";
        EXPECT_EQ(box.right() - layers.right(), layers.left() - box.left()) << "list not as wide as its box";
        for (const BoxedRow& row : rows) {
            SCOPED_TRACE(row.head);
            const QRect head = InForm(form, row.head);
            EXPECT_TRUE(box.contains(head)) << "head outside its box";
            EXPECT_GT(head.left(), LabelAt(form, row.head).x()) << "head not right of its label";
            int left = head.right();
            for (const int nId : row.joined) {
                const QRect control = InForm(form, nId);
                EXPECT_TRUE(box.contains(control)) << nId << " outside its box";
                EXPECT_GT(control.left(), left) << nId << " out of the row's order";
                EXPECT_EQ(control.center().y(), head.center().y()) << nId << " off the head's row";
                left = control.right();
            }
        }
    }
}

} // namespace ZYR_UNITY_ID
} // namespace
