#include "product/entity/QelTreeSectionItems.h"

#include "product/core/QelClientVersion.h"
#include "product/entity/QelTemplateRow.h"
#include "product/entity/QelTreeItem.h"
#include "product/entity/testkit/TreeOutline.h"

#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// Sections no module uses, so that the rows of the case stand alone in them.
constexpr auto kProbe = static_cast<EQelTreeSection>(901);
constexpr auto kProbeBelow = static_cast<EQelTreeSection>(902);

// Two modules' rows of one section stand by their places, not by the order the modules registered in; a row the
// node does not show is left out with the section below it.
TEST(QelTreeSectionItemsTest, TheSectionsItemsOfEveryModuleStandByTheirPlaceAndTheNodesConditions)
{
    static constexpr SQelTreeSectionItem kFirstModule[] = {
        {kProbe, 30, 9103, u"Třetí", kTreeRegister, 0},
        {kProbe, 10, 9101, u"První", kTreeRegister, 0, QelShownOutsideTpkv},
        {kProbeBelow, 10, 9111, u"Pod druhou", kTreeCodeList, 0, QelShownOnTpkv},
    };
    static constexpr SQelTreeSectionItem kSecondModule[] = {
        {kProbe, 20, 9102, u"Druhá", kTreeRegister, 0, QelShownOnGeneralNode, kProbeBelow},
        {kProbe, 40, 9104, u"Čtvrtá", kTreeCodeList, 0, QelShownOutsideZuka},
    };
    QelRegisterTreeSectionItems(kSecondModule);
    QelRegisterTreeSectionItems(kFirstModule);
    const struct
    {
        const char* title;
        QString edition;
        int designation;
        QString outline;
    } cases[] = {
        {"a general node", QString(), 1, u"První, Druhá, Třetí, Čtvrtá"_s},
        {"a general node of the TPKV edition", u"TPKV"_s, 0, u"Druhá(Pod druhou), Třetí, Čtvrtá"_s},
        {"a material-reserve node", QString(), 3, u"První, Třetí, Čtvrtá"_s},
        {"a logistics node of the TPKV edition", u"TPKV"_s, 5, u"Třetí"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        const CQelClientVersion edition(c.edition);
        QTreeWidget tree;
        auto* group = new QTreeWidgetItem(&tree, QStringList(u"Skupina"_s));
        QelFillTreeSection(kProbe, group, {.key = 1, .designation = c.designation, .edition = &edition});
        EXPECT_EQ(TreeOutline(group), c.outline);
        for (int i = 0; i < group->childCount(); ++i)
            EXPECT_EQ(QelTreeItemKind(group->child(i)),
                      group->child(i)->text(0) == u"Čtvrtá"_s ? kTreeCodeList : kTreeRegister);
    }
}

// An item a module's branch places takes its caption from the row of the template it opens, where the caption is
// declared once; an item no row opens is refused, naming it.
TEST(QelTreeSectionItemsTest, AnItemABranchPlacesTakesTheCaptionOfTheTemplateItOpens)
{
    static constexpr SQelTemplateRow kRows[] = {
        {.registration = EQelRegistration::ListTemplate,
         .id = 9201,
         .view = u"CSondaList",
         .caption = u"Sonda",
         .treeItem = 9301},
        {.registration = EQelRegistration::FormTemplate, .id = 9202, .view = u"CSondaForm"},
    };
    QelRegisterTemplateRows(kRows, {});
    QTreeWidget tree;
    auto* group = new QTreeWidgetItem(&tree, QStringList(u"Skupina"_s));
    QelAddOpeningTreeItems(group, {{9301, kTreeCodeList}});
    EXPECT_EQ(TreeOutline(group), u"Sonda"_s);
    EXPECT_EQ(QelTreeItemKind(group->child(0)), kTreeCodeList);
    EXPECT_EQ(QelTreeItemData(group->child(0)), 9301);
    try {
        QelAddOpeningTreeItem(group, 9302, kTreeRegister);
        ADD_FAILURE() << "an item no template opens was added";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), u"Položku 9302 hlavního stromu neotevírá žádná šablona s popiskem."_s);
    }
    EXPECT_EQ(group->childCount(), 1);
}

} // namespace ZYR_UNITY_ID
} // namespace
