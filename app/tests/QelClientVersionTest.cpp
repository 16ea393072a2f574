/*
 * Checks three choices the client makes from plain values: which menu, toolbar and features follow
 * from the words of the edition, which plan outlines are allowed, and which template an item of
 * the main tree opens. The tests share no state; each makes the objects it needs or calls a static
 * method, so their order does not matter.
 */
#include "app/QelMainTreeContent.h"
#include "app/QelZyrVersion.h"
#include "app/ShellCommandIds.h"
#include "app/ShellTreeItemIds.h"
#include "product/core/ids/QelMenuIds.h"
#include "registers/organisations/view/OrganisationsTemplateIds.h"
#include "registers/organisations/view/OrganisationsTreeItemIds.h"
#include "registers/processors/view/ProcessorsTemplateIds.h"
#include "registers/processors/view/ProcessorsTreeItemIds.h"
#include "stock/view/StockTemplateIds.h"
#include "stock/view/StockTreeItemIds.h"

#include <QTreeWidgetItem>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

TEST(QelClientVersionTest, EditionWordsChooseTheMenuToolbarAndFeatures)
{
    struct Case
    {
        QString edition;
        bool tpkv;
        bool admin;
        bool pklt;
        // Expected of both IsExtendedEdition and HasActivationFeatures, which agree in every row
        // of the table.
        bool activation;
        int toolbar;
        int menu;
    };
    // TPKV ADMIN shows that two words in one text both count, and it is the only row with another
    // toolbar and menu. The activation features are there unless a word takes them away, as QRB
    // STANDARD and ZAKLAD do, so an unknown word behaves like no word at all.
    const std::vector<Case> cases = {
        {"", false, false, false, true, kToolBarMain, kMenuMain},
        {"TPKV ADMIN", true, true, false, false, kToolBarMainTpkv, kMenuMainTpkv},
        {"PKLT", false, false, true, true, kToolBarMain, kMenuMain},
        {"QRB STANDARD", false, false, false, false, kToolBarMain, kMenuMain},
        {"ZAKLAD", false, false, false, false, kToolBarMain, kMenuMain},
        // The tests are case-sensitive.
        {"tpkv", false, false, false, true, kToolBarMain, kMenuMain},
    };
    for (const Case& c : cases) {
        // The edition is read from the text alone, and each message names that text, so a failure
        // points to its row.
        const CQelZyrVersion edition(c.edition);
        EXPECT_EQ(edition.IsTpkvEdition(), c.tpkv) << c.edition.toStdString();
        EXPECT_EQ(edition.IsAdminEdition(), c.admin) << c.edition.toStdString();
        EXPECT_EQ(edition.IsPkltEdition(), c.pklt) << c.edition.toStdString();
        EXPECT_EQ(edition.IsExtendedEdition(), c.activation) << c.edition.toStdString();
        EXPECT_EQ(edition.HasActivationFeatures(), c.activation) << c.edition.toStdString();
        EXPECT_EQ(edition.GetToolbarId(), c.toolbar) << c.edition.toStdString();
        EXPECT_EQ(edition.GetMainMenuId(), c.menu) << c.edition.toStdString();
    }
    // The administrator edition checks no users and reads nothing.
    EXPECT_EQ(CQelClientVersion(QStringLiteral("TPKV ADMIN")).UsersDefined(), 0);
    // QELZYR as the product gives an empty word, while another name such as KRIZE comes back
    // unchanged.
    EXPECT_EQ(CQelClientVersion(QString(), QStringLiteral("QELZYR")).GetProductWord(), "");
    EXPECT_EQ(CQelClientVersion(QString(), QStringLiteral("KRIZE")).GetProductWord(), "KRIZE");
}

TEST(QelClientVersionTest, OnlyTheThreeOfferedOutlinesAreSelectedWhenRegistered)
{
    CQelClientVersion edition;
    // Eight outlines are registered, but only 3, 201 and 302 may come out as allowed.
    edition.AllowPlanOutlines({1, 2, 3, 101, 102, 201, 301, 302});
    for (long id : {201L, 3L, 302L})
        EXPECT_TRUE(edition.IsPlanOutlineAllowed(id)) << id;
    for (long id : {1L, 2L, 101L, 102L, 301L})
        EXPECT_FALSE(edition.IsPlanOutlineAllowed(id)) << id;
    // A second call replaces the earlier choice and does not add to it: 302 was allowed before and
    // is not any more.
    edition.AllowPlanOutlines({201});
    EXPECT_FALSE(edition.IsPlanOutlineAllowed(302));
}

// The result is 0 for an item that opens nothing, so a caller has to test for 0 before opening
// anything.
TEST(QelClientVersionTest, TreeItemsMapToTheirTemplates)
{
    EXPECT_EQ(CQelMainTreeContent::GetItemTemplate(kItemAdresarOrganizaci), kTplOrgExtList);
    EXPECT_EQ(CQelMainTreeContent::GetItemTemplate(kItemZpracovatel), kTplOrgForm);
    // The result is not always a template: this item gives the id of a command.
    EXPECT_EQ(CQelMainTreeContent::GetItemTemplate(kItemZpravy), kCmdMessageOverview);
    EXPECT_EQ(CQelMainTreeContent::GetItemTemplate(kItemPlanPrijmu), kTplEvidPlanPriList);
    // Branch and group items open nothing.
    for (long id : {2620L, 2632L, 2633L, 2637L, 2642L, 2646L, 2647L, 2651L, 2701L, 2706L, 2707L, 2708L, 0L})
        EXPECT_EQ(CQelMainTreeContent::GetItemTemplate(id), 0) << id;
}

} // namespace ZYR_UNITY_ID
} // namespace
