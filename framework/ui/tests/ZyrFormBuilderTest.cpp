#include "framework/ui/controls/ZyrButton.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/controls/ZyrEdit.h"
#include "framework/ui/forms/ZyrRecordView.h"
#include "framework/ui/richtext/ZyrRichEditCtrl.h"
#include "framework/ui/testkit/ZyrUiTestSupport.h"

#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabWidget>
#include <gtest/gtest.h>
#include <set>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// A form with two tab pages and a control outside them.
class CTabbedForm : public CZyrRecordView
{
public:
    CTabbedForm()
    {
        SetLayout(
            {
                {.id = 100, .field = ZyrEditField, .column = "NazProstr", .label = "Název prostředku:"},
                {.id = 101, .field = ZyrEditField, .column = "UzivKod", .label = "Uživ.kód:", .tab = 0},
                {.id = 102, .field = ZyrCheckField, .column = "JeZruseno", .label = "Zrušeno", .tab = 0},
                {.id = 103, .field = ZyrEditField, .column = "Pozn", .label = "Poznámka:", .group = 200, .tab = 1},
            },
            {{.id = 200, .caption = "Parametry"}},
            {{.captionId = 3023, .caption = "Identifikace"}, {.captionId = 3040, .caption = "Parametry"}});
    }
};

QString LabelOf(const QWidget* form, const QWidget* control)
{
    for (const QLabel* label : form->findChildren<QLabel*>()) {
        if (label->buddy() == control)
            return label->text();
    }
    return QString();
}

TEST(ZyrFormBuilder, TheControlTableGivesIdsLabelsGroupsAndTabs)
{
    CUiTestApp app;
    CFixtureForm form;
    QWidget* surname = form.GetControl(CFixtureForm::kPrijmeni);
    ASSERT_NE(dynamic_cast<CZyrEdit*>(surname), nullptr);
    EXPECT_EQ(surname->objectName(), "7001");
    EXPECT_EQ(LabelOf(&form, surname), "Příjmení:");
    auto* active = dynamic_cast<CZyrButton*>(form.GetControl(CFixtureForm::kJeAktivni));
    ASSERT_NE(active, nullptr);
    EXPECT_EQ(active->text(), "Je aktivní?");
    const auto* person = dynamic_cast<QGroupBox*>(ZyrFindControl(&form, CFixtureForm::kGroupOsoba));
    ASSERT_NE(person, nullptr);
    EXPECT_EQ(person->title(), "Údaje o osobě");
    EXPECT_TRUE(person->isAncestorOf(surname));
    EXPECT_FALSE(person->isAncestorOf(form.OrgCombo()));
    EXPECT_EQ(form.GetTabs(), nullptr);

    CTabbedForm tabbed;
    QTabWidget* tabs = tabbed.GetTabs();
    ASSERT_NE(tabs, nullptr);
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->tabText(0), "Identifikace");
    EXPECT_FALSE(tabs->isAncestorOf(tabbed.GetControl(100)));
    EXPECT_TRUE(tabs->widget(0)->isAncestorOf(tabbed.GetControl(101)));
    EXPECT_TRUE(tabs->widget(0)->isAncestorOf(tabbed.GetControl(102)));
    EXPECT_TRUE(tabs->widget(1)->isAncestorOf(ZyrFindControl(&tabbed, 200)));
    EXPECT_TRUE(ZyrFindControl(&tabbed, 200)->isAncestorOf(tabbed.GetControl(103)));
}

TEST(ZyrFormBuilder, ControlsBelowTheTabsStandUnderTabsAndBoxesInTheirRowAndFollowTheBottomEdge)
{
    CUiTestApp app;
    CZyrRecordView form;
    // The controls below come first in the table: their place is the declaration's, not the table's.
    form.SetLayout(
        {
            {.id = 1,
             .field = ZyrCommandButtonField,
             .label = "Text před",
             .tab = kZyrBelowTabs,
             .resize = EZyrResize::BottomMove},
            {.id = 2,
             .field = ZyrCommandButtonField,
             .label = "Komentář",
             .tab = kZyrBelowTabs,
             .row = 1,
             .resize = EZyrResize::BottomMove},
            {.id = 3, .field = ZyrEditField, .column = "Ulice", .label = "Ulice:"},
            {.id = 4, .field = ZyrEditField, .column = "NazOrg", .label = "Organizace:", .group = 10},
            {.id = 5, .field = ZyrEditField, .column = "Pozn", .label = "Poznámka:", .tab = 0},
        },
        {{.id = 10, .caption = "Adresa"}}, {{.caption = "Identifikace"}});
    const QSize design = form.GetContent()->sizeHint();
    form.resize(design);
    form.show();
    form.OnInitialUpdate();
    QApplication::processEvents();
    const auto place = [&](const QWidget* control) {
        return QRect(control->mapTo(form.GetContent(), QPoint(0, 0)), control->size());
    };
    const QRect first = place(form.GetControl(1));
    const QRect second = place(form.GetControl(2));
    EXPECT_GT(first.top(), place(form.GetTabs()).bottom());
    EXPECT_GT(place(form.GetTabs()).top(), place(ZyrFindControl(&form, 10)).bottom());
    EXPECT_LT(place(form.GetControl(3)).bottom(), place(ZyrFindControl(&form, 10)).top());
    EXPECT_EQ(second.center().y(), first.center().y());
    EXPECT_GT(second.left(), first.right());
    EXPECT_LE(first.left(), place(form.GetControl(3)).left());

    form.resize(design + QSize(0, 50));
    QApplication::processEvents();
    EXPECT_EQ(place(form.GetControl(1)), first.translated(0, 50));
    EXPECT_EQ(place(form.GetControl(2)), second.translated(0, 50));
}

// The buttons of a row below the tabs that the form shows and hides as its record's state asks.
std::vector<CZyrControlDecl> StateButtonRow(int count)
{
    std::vector<CZyrControlDecl> row;
    for (int id = 1; id <= count; ++id)
        row.push_back({.id = id,
                       .field = ZyrStateButtonField,
                       .label = u"Vytvořit doc dokument %1"_s.arg(id),
                       .tab = kZyrBelowTabs,
                       .row = id == 1 ? 0 : 1,
                       .resize = EZyrResize::BottomMove});
    return row;
}

QRect PlaceIn(const QWidget* content, const QWidget* control)
{
    return QRect(control->mapTo(content, QPoint(0, 0)), control->size());
}

// A row of buttons below the tabs wider than the fields above goes on in further lines no wider than the fields, so
// the form keeps their width; a hidden button keeps its place, so that the form opens with room for the buttons its
// saved record shows and nothing moves when they come or go.
TEST(ZyrFormBuilder, AWideRowOfButtonsBelowTheTabsBreaksIntoLinesAndKeepsThePlacesOfHiddenButtons)
{
    CUiTestApp app;
    const std::vector<CZyrControlDecl> fields = {
        {.id = 100, .field = ZyrEditField, .column = "NazOrg", .label = "Organizace:", .tab = 0},
    };
    CZyrRecordView plain;
    plain.SetLayout(fields, {}, {{.caption = "Doklad"}});
    std::vector<CZyrControlDecl> controls = fields;
    const std::vector<CZyrControlDecl> buttons = StateButtonRow(8);
    controls.insert(controls.end(), buttons.begin(), buttons.end());
    CZyrRecordView form;
    form.SetLayout(controls, {}, {{.caption = "Doklad"}});
    QWidget* content = form.GetContent();
    ASSERT_GT(8 * form.GetControl(1)->sizeHint().width(), plain.GetContent()->sizeHint().width());
    EXPECT_EQ(content->sizeHint().width(), plain.GetContent()->sizeHint().width());
    const QSize design = content->sizeHint();
    for (const int hidden : {2, 3, 7})
        ZyrShowControl(form.GetControl(hidden), false);
    EXPECT_EQ(content->sizeHint(), design);
    form.resize(form.sizeHint());
    form.show();
    form.OnInitialUpdate();
    QApplication::processEvents();
    const QRect tabs = PlaceIn(content, form.GetTabs());
    std::set<int> lines;
    std::vector<QRect> places;
    for (int id = 1; id <= 8; ++id) {
        const QRect place = PlaceIn(content, form.GetControl(id));
        EXPECT_GT(place.top(), tabs.bottom()) << id;
        EXPECT_LE(place.right(), tabs.right()) << id;
        lines.insert(place.top());
        places.push_back(place);
    }
    EXPECT_GT(lines.size(), 1u);
    for (size_t i = 0; i + 1 < places.size(); ++i) {
        const bool sameLine = places[i].top() == places[i + 1].top();
        EXPECT_TRUE(sameLine ? places[i + 1].left() > places[i].right() : places[i + 1].top() > places[i].bottom())
            << i + 1;
    }
    for (const int shown : {2, 3, 7})
        ZyrShowControl(form.GetControl(shown), true);
    QApplication::processEvents();
    for (int id = 1; id <= 8; ++id)
        EXPECT_EQ(PlaceIn(content, form.GetControl(id)), places[size_t(id - 1)]) << id;
    EXPECT_FALSE(form.GetScrollArea()->verticalScrollBar()->isVisible());
}

// A button of a group box that is hidden when the form first shows, and follows the right edge, stands in its row
// once it shows: its box lays it out, and the resize rule takes that place, not the one from before the box did.
TEST(ZyrFormBuilder, AButtonHiddenAtTheFirstShowStandsInItsRowOfTheBoxWhenItShows)
{
    CUiTestApp app;
    CZyrRecordView form;
    form.SetLayout({{.id = 1, .field = ZyrEditField, .column = "MnoStav", .label = "Množství:", .group = 10},
                    {.id = 2,
                     .field = ZyrStateButtonField,
                     .label = "Editovat množství",
                     .group = 10,
                     .row = 1,
                     .resize = EZyrResize::RightMove},
                    {.id = 3, .field = ZyrEditField, .column = "MnoUct", .label = "Účetní:", .group = 10}},
                   {{.id = 10, .caption = QString()}});
    QWidget* button = form.GetControl(2);
    form.OnInitialUpdate();
    ZyrShowControl(button, false);
    form.resize(form.sizeHint());
    form.show();
    QApplication::processEvents();
    ZyrShowControl(button, true);
    QApplication::processEvents();
    const QRect field = PlaceIn(form.GetContent(), form.GetControl(1));
    const QRect place = PlaceIn(form.GetContent(), button);
    EXPECT_EQ(place.size(), button->sizeHint());
    EXPECT_EQ(place.center().y(), field.center().y());
    EXPECT_GT(place.left(), field.right());
    EXPECT_LT(place.bottom(), PlaceIn(form.GetContent(), form.GetControl(3)).top());
}

// Rows that set a second field behind a label of its own beside heads alike lay those fields out in one column: they
// start at one left edge whatever their labels' lengths; a row whose head differs starts a column of its own.
TEST(ZyrFormBuilder, SecondFieldsOfRowsAlikeStandInOneColumn)
{
    CUiTestApp app;
    CZyrRecordView form;
    form.SetLayout({
        {.id = 1, .field = ZyrEditField, .column = "NazProstr", .label = "Název prostředku:"},
        {.id = 2, .field = ZyrEditField, .column = "IdeMJ", .label = "MJ:", .row = 1},
        {.id = 3, .field = ZyrEditField, .column = "KodSkp", .label = "SKP:"},
        {.id = 4, .field = ZyrEditField, .column = "IdeNd", .label = "Kód CND:", .row = 3},
        {.id = 5, .field = ZyrEditField, .column = "IdeMJMan", .label = "Man. MJ:"},
        {.id = 6, .field = ZyrEditField, .column = "KoefMJMan", .label = "Man. přep. koef.:", .row = 5},
        {.id = 7, .field = ZyrDropListField, .column = "KodStavu", .label = "Stav:"},
        {.id = 8, .field = ZyrEditField, .column = "Pozn", .label = "Pozn.:", .row = 7},
    });
    form.resize(form.sizeHint());
    form.show();
    QApplication::processEvents();
    const auto left = [&](int id) { return PlaceIn(form.GetContent(), form.GetControl(id)).left(); };
    ASSERT_EQ(form.GetControl(1)->width(), form.GetControl(5)->width());
    ASSERT_NE(form.GetControl(7)->width(), form.GetControl(5)->width());
    EXPECT_EQ(left(4), left(2));
    EXPECT_EQ(left(6), left(2));
    EXPECT_LT(left(8), left(6)) << "the state's row is no row of the column";
}

TEST(ZyrFormBuilder, FieldsAreAsWideAsTheirColumnsSuggestAndCheckBoxesStandUnderThem)
{
    CUiTestApp app;
    CZyrRecordView form;
    form.SetLayout({{.id = 1, .field = ZyrEditField, .column = "IdeMJ", .label = "Zkratka:"},
                    {.id = 2, .field = ZyrEditField, .column = "NazMJ", .label = "Název:"},
                    {.id = 3, .field = ZyrEditField, .column = "Datum", .label = "Datum:"},
                    {.id = 4, .field = ZyrCheckField, .column = "JeZruseno", .label = "Zrušeno"}});
    // The lengths that binding takes from the declared columns; the date has none.
    dynamic_cast<QLineEdit*>(form.GetControl(1))->setMaxLength(3);
    dynamic_cast<QLineEdit*>(form.GetControl(2))->setMaxLength(255);
    form.resize(form.sizeHint());
    form.show();
    QApplication::processEvents();
    const auto rect = [&](int nId) {
        const QWidget* control = form.GetControl(nId);
        return QRect(control->mapTo(form.GetContent(), QPoint(0, 0)), control->size());
    };
    EXPECT_LT(rect(1).width(), rect(3).width());
    EXPECT_LT(rect(3).width(), rect(2).width());
    // One column of fields beside the labels; the check box under them, with its own text.
    for (int nId : {2, 3, 4})
        EXPECT_EQ(rect(nId).left(), rect(1).left()) << nId;
    EXPECT_GT(rect(4).top(), rect(3).bottom());
    EXPECT_EQ(LabelOf(&form, form.GetControl(1)), "Zkratka:");
    EXPECT_EQ(form.GetContent()->width(), form.sizeHint().width());
    EXPECT_FALSE(form.GetScrollArea()->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(form.GetScrollArea()->verticalScrollBar()->isVisible());
}

// A tab page whose text nobody labels: the text is as wide as the page, not as its own suggestion; a labelled
// text keeps its label beside it.
TEST(ZyrFormBuilder, AnUnlabelledTextFillsTheWidthOfItsPage)
{
    CUiTestApp app;
    CZyrRecordView form;
    form.SetLayout({{.id = 1, .field = ZyrEditField, .column = "NazPrj", .label = "Název opatření:"},
                    {.id = 2, .field = ZyrLongTextField, .column = "Popis", .tab = 0},
                    {.id = 3, .field = ZyrLongTextField, .column = "Pozn", .label = "Poznámka:", .tab = 1}},
                   {}, {{.captionId = 1, .caption = "Popis"}, {.captionId = 2, .caption = "Poznámka"}});
    form.resize(form.sizeHint() + QSize(400, 0));
    form.show();
    QApplication::processEvents();
    auto* tabs = form.GetContent()->findChild<QTabWidget*>();
    ASSERT_NE(tabs, nullptr);
    QWidget* page = tabs->widget(0);
    const QWidget* text = form.GetControl(2);
    const int right = text->mapTo(page, QPoint(text->width(), 0)).x();
    EXPECT_EQ(right, page->width() - page->layout()->contentsMargins().right()) << "page " << page->width();
    EXPECT_EQ(LabelOf(&form, text), QString());
    EXPECT_EQ(LabelOf(&form, form.GetControl(3)), "Poznámka:");
}

// A rich edit beside its label fills the rest of its row, in a box and outside one, where a narrower field beside
// the same labels keeps the width its column suggests; outside a box it keeps filling it as the form grows.
TEST(ZyrFormBuilder, ALabelledRichEditFillsItsCell)
{
    CUiTestApp app;
    struct SCase
    {
        const char* name;
        int group;
        int gain;
    };
    for (const SCase& item : {SCase{"outside a box", 0, 80}, SCase{"in a box", 10, 0}}) {
        SCOPED_TRACE(item.name);
        CZyrRecordView form;
        form.SetLayout(
            {{.id = 1, .field = ZyrEditField, .column = "NazPriciny", .label = "Název:", .group = item.group},
             {.id = 2,
              .field = ZyrCommandButtonField,
              .label = "Seznam ohrožení, kde příčina je důsledkem a naopak a ještě dál",
              .group = item.group},
             {.id = 3,
              .field = ZyrFieldOf<CZyrRichEditCtrl>,
              .column = "Doc.DataDoc",
              .label = "Popis příčiny:",
              .group = item.group,
              .resize = EZyrResize::BottomRight}},
            {{.id = 10, .caption = "Příčina"}});
        form.resize(form.sizeHint());
        form.show();
        form.OnInitialUpdate();
        QApplication::processEvents();
        const QWidget* rich = form.GetControl(3);
        const QWidget* button = form.GetControl(2);
        const auto right = [&](const QWidget* control) {
            return control->mapTo(form.GetContent(), QPoint(control->width(), 0)).x();
        };
        ASSERT_GT(button->width(), rich->sizeHint().width()) << "the row is wider than the edit's hint";
        EXPECT_EQ(right(rich), right(button));
        EXPECT_LT(form.GetControl(1)->width(), rich->width());
        EXPECT_EQ(LabelOf(&form, rich), "Popis příčiny:");
        const int first = rich->width();
        form.resize(form.size() + QSize(80, 0));
        QApplication::processEvents();
        EXPECT_EQ(rich->width(), first + item.gain);
    }
}

// A field declared without a label has no label beside it, alone in its row, heading one or joined to another's: an
// empty label would stand as a sliver that says nothing, and the unit after a quantity would sit a gap away from it.
TEST(ZyrFormBuilder, AFieldWithoutALabelHasNoEmptyLabel)
{
    CUiTestApp app;
    struct SCase
    {
        const char* name;
        int group;
    };
    for (const SCase& item : {SCase{"outside a box", 0}, SCase{"in a box", 10}}) {
        SCOPED_TRACE(item.name);
        CZyrRecordView form;
        form.SetLayout(
            {{.id = 1, .field = ZyrEditField, .column = "IdeMJ", .group = item.group},
             {.id = 2, .field = ZyrEditField, .column = "MnoMan", .label = "Množ. man.:", .group = item.group},
             {.id = 3, .field = ZyrReadOnlyField, .column = "MJMan.IdeMJ", .group = item.group, .row = 2},
             {.id = 4, .field = ZyrEditField, .column = "NazSkupiny", .group = item.group},
             {.id = 5, .field = ZyrLongField, .column = "PorSkupiny", .label = "Poř.:", .group = item.group, .row = 4}},
            {{.id = 10, .caption = "Další množství"}});
        form.resize(form.sizeHint());
        form.show();
        QApplication::processEvents();
        QStringList labels;
        for (const QLabel* label : form.GetContent()->findChildren<QLabel*>())
            labels.push_back(label->text());
        EXPECT_EQ(labels, QStringList({"Množ. man.:", "Poř.:"}));
        const QWidget* quantity = form.GetControl(2);
        const QWidget* unit = form.GetControl(3);
        EXPECT_EQ(unit->mapTo(form.GetContent(), QPoint()).y(), quantity->mapTo(form.GetContent(), QPoint()).y());
        const QHBoxLayout* line = nullptr;
        for (const QHBoxLayout* box : form.GetContent()->findChildren<QHBoxLayout*>())
            line = box->indexOf(unit) >= 0 ? box : line;
        ASSERT_NE(line, nullptr) << "the unit joins the quantity's row";
        EXPECT_EQ(unit->mapTo(form.GetContent(), QPoint()).x(),
                  quantity->mapTo(form.GetContent(), QPoint(quantity->width(), 0)).x() + line->spacing());
        for (const int id : {1, 4}) {
            EXPECT_EQ(form.GetControl(id)->mapTo(form.GetContent(), QPoint()).x(),
                      quantity->mapTo(form.GetContent(), QPoint()).x())
                << id << " stands in the column of fields, alone or heading its row";
        }
    }
}

// A value shown for reading only asks for the room its text needs, so that the form opens with it whole; what the
// user types keeps the width of its column and scrolls.
TEST(ZyrFormBuilder, AReadOnlyValueAsksForItsWholeText)
{
    CUiTestApp app;
    const QString processor = "Hasičský záchranný sbor Kraje Vysočina, Krajské ředitelství v Jihlavě";
    CZyrRecordView form;
    form.SetLayout({{.id = 1, .field = ZyrReadOnlyField, .label = "Název zpracovatele:"},
                    {.id = 2, .field = ZyrEditField, .label = "Název ohrožení:"}});
    auto* shown = dynamic_cast<QLineEdit*>(form.GetControl(1));
    auto* typed = dynamic_cast<QLineEdit*>(form.GetControl(2));
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(typed, nullptr);
    const int typedWidth = typed->sizeHint().width();
    shown->setText(processor);
    typed->setText(processor);
    form.resize(form.sizeHint());
    form.show();
    QApplication::processEvents();
    QStyleOptionFrame option;
    option.initFrom(shown);
    option.rect = shown->rect();
    const QRect text = shown->style()->subElementRect(QStyle::SE_LineEditContents, &option, shown);
    EXPECT_LE(shown->fontMetrics().horizontalAdvance(processor), text.width() - 4) << shown->width();
    EXPECT_EQ(typed->sizeHint().width(), typedWidth);
    EXPECT_LT(typed->width(), shown->width());
}

TEST(ZyrFormBuilder, AFormSmallerThanItsLayoutScrolls)
{
    CUiTestApp app;
    CFixtureForm form;
    form.resize(form.sizeHint() * 2);
    form.show();
    QApplication::processEvents();
    EXPECT_EQ(form.GetScrollArea()->verticalScrollBar()->maximum(), 0);
    form.resize(form.sizeHint() / 2);
    QApplication::processEvents();
    EXPECT_GT(form.GetScrollArea()->verticalScrollBar()->maximum(), 0);
    EXPECT_GT(form.GetScrollArea()->horizontalScrollBar()->maximum(), 0);
}

// A form of joined rows, a growing field, a growing group and buttons that send their commands.
class CDeclaredForm : public CZyrRecordView
{
public:
    CDeclaredForm()
    {
        SetLayout(
            {
                {.id = 1,
                 .field = ZyrEditField,
                 .column = "NazOrg",
                 .label = "Organizace:",
                 .resize = EZyrResize::Right},
                {.id = 2, .field = ZyrEditField, .column = "IdeOrg", .label = "Kód:", .row = 1},
                {.id = 3, .field = ZyrCommandButtonField, .label = "...", .row = 1},
                {.id = 4, .field = ZyrEditField, .column = "Pozn", .label = "Poznámka:"},
                {.id = 7, .field = ZyrCommandButtonField, .label = "..."},
                {.id = 5,
                 .field = ZyrEditField,
                 .column = "Ulice",
                 .label = "Ulice:",
                 .group = 10,
                 .row = 1,
                 .resize = EZyrResize::Right},
                {.id = 6, .field = ZyrCommandButtonField, .label = "Nové spojení", .group = 10},
            },
            {{.id = 10, .caption = "Adresa", .resize = EZyrResize::BottomRight}});
    }
    bool OnCommand(int nId, qintptr argument) override
    {
        m_commands.push_back(nId);
        return CZyrRecordView::OnCommand(nId, argument);
    }
    std::vector<int> m_commands;
};

TEST(ZyrFormBuilder, TheDeclarationJoinsRowsGrowsControlsAndWiresButtons)
{
    CUiTestApp app;
    CDeclaredForm form;
    const QSize design = form.GetContent()->sizeHint();
    form.resize(design);
    form.show();
    form.OnInitialUpdate();
    QApplication::processEvents();
    const auto place = [&](int id) {
        const QWidget* control = form.GetControl(id);
        return QRect(control->mapTo(form.GetContent(), QPoint(0, 0)), control->size());
    };
    // One row of the head, its joiners after it in table order; a control of another group keeps its row.
    const struct
    {
        int id;
        bool inHeadRow;
        int head;
    } rows[] = {{2, true, 1}, {3, true, 1}, {4, false, 1}, {5, false, 1}, {7, true, 4}};
    const auto sameRow = [&](int id, int head) {
        return std::abs(place(id).center().y() - place(head).center().y()) < place(head).height() / 2;
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.id);
        EXPECT_EQ(sameRow(row.id, row.head), row.inHeadRow);
    }
    EXPECT_GT(place(2).left(), place(1).right());
    EXPECT_GT(place(3).left(), place(2).right());
    // A picker that names no row stands after the field it picks for, never under it.
    EXPECT_GT(place(7).left(), place(4).right());
    EXPECT_EQ(LabelOf(&form, form.GetControl(2)), "Kód:");
    // The dots of a picker are all its width.
    EXPECT_LT(form.GetControl(3)->width(), form.GetControl(6)->width());

    const QRect field = form.GetControl(1)->geometry();
    const QRect street = form.GetControl(5)->geometry();
    const QRect group = ZyrFindControl(&form, 10)->geometry();
    form.resize(design + QSize(100, 50));
    QApplication::processEvents();
    EXPECT_EQ(form.GetControl(1)->width(), field.width() + 100);
    EXPECT_EQ(ZyrFindControl(&form, 10)->size(), group.size() + QSize(100, 50));
    // The field's rule acts after its group box's, which lays the box out anew.
    EXPECT_EQ(form.GetControl(5)->width(), street.width() + 100);

    for (const int id : {3, 6})
        dynamic_cast<QPushButton*>(form.GetControl(id))->click();
    EXPECT_EQ(form.m_commands, (std::vector<int>{3, 6}));
}

// An edit that records the edit whose value narrows its lookup.
class CConditionEdit : public CZyrEdit
{
public:
    explicit CConditionEdit(const QString& column) : CZyrEdit(column) {}
    bool FollowCondition(CZyrBoundEdit* condition) override
    {
        m_pCondition = condition;
        return true;
    }
    CZyrBoundEdit* m_pCondition = nullptr;
};

// Two group boxes side by side, a text filling the second box and an edit following another's condition.
class CColumnsForm : public CZyrRecordView
{
public:
    CColumnsForm()
    {
        SetLayout(
            {
                {.id = 1, .field = ZyrEditField, .column = "NazOrg", .label = "Organizace:", .group = 10},
                {.id = 2,
                 .field = ZyrFieldOf<CConditionEdit>,
                 .column = "NazOrgStrukt",
                 .label = "Útvar:",
                 .group = 10,
                 .condition = 1},
                {.id = 3,
                 .field = ZyrLongTextField,
                 .column = "Popis",
                 .label = "Popis:",
                 .group = 20,
                 .fill = EZyrFill::Group},
            },
            {{.id = 10, .caption = "Organizace"}, {.id = 20, .caption = "Popis"}}, {}, {{10}, {20}});
    }
};

TEST(ZyrFormBuilder, TheDeclarationSetsBoxesSideBySideFillsABoxWithItsTextAndLinksConditions)
{
    CUiTestApp app;
    CColumnsForm form;
    const QSize design = form.GetContent()->sizeHint();
    form.resize(design);
    form.show();
    form.OnInitialUpdate();
    QApplication::processEvents();
    const QWidget* organisation = ZyrFindControl(&form, 10);
    const QWidget* description = ZyrFindControl(&form, 20);
    EXPECT_EQ(organisation->y(), description->y());
    EXPECT_GT(description->x(), organisation->geometry().right());

    auto* unit = dynamic_cast<CConditionEdit*>(form.GetControl(2));
    ASSERT_NE(unit, nullptr);
    EXPECT_EQ(unit->m_pCondition, dynamic_cast<CZyrBoundEdit*>(form.GetControl(1)));

    QWidget* text = form.GetControl(3);
    EXPECT_FALSE(LabelOf(&form, text).isEmpty());
    for (const QLabel* label : form.findChildren<QLabel*>()) {
        if (label->buddy() == text) {
            EXPECT_FALSE(label->isVisible());
        }
    }
    const QSize box = description->size();
    const QSize textSize = text->size();
    form.resize(design + QSize(100, 60));
    QApplication::processEvents();
    EXPECT_EQ(description->size(), box + QSize(100, 60));
    EXPECT_EQ(text->width(), textSize.width() + 100);
}

} // namespace ZYR_UNITY_ID
} // namespace
