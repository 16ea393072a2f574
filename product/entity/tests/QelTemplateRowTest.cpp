#include "product/entity/QelTemplateRow.h"

#include "framework/util/testkit/RegistrationRefusal.h"

#include <functional>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

using R = EQelRegistration;

TEST(QelTemplateRowTest, AnIdOrATreeItemThatTwoModulesRegisterIsRefusedNamingBothAndTheSecondModulesRowsStayOut)
{
    static constexpr SQelTemplateRow kPersons[] = {
        {.registration = R::ListTemplate, .id = 1971, .view = u"COsobyList", .caption = u"Osoby", .treeItem = 2971},
    };
    static constexpr SQelReportRow kPersonsReports[] = {{.id = 1972, .reportClass = u"COsobyReport"}};
    // A view of a taken id, a report of a view's id, a view of a report's id and a view opened by a taken item.
    static constexpr SQelTemplateRow kSameView[] = {
        {.registration = R::FormTemplate, .id = 1971, .view = u"CBudovyForm"}};
    static constexpr SQelReportRow kReportOfAView[] = {{.id = 1971, .reportClass = u"CBudovyReport"}};
    static constexpr SQelTemplateRow kViewOfAReport[] = {
        {.registration = R::ListTemplate, .id = 1972, .view = u"CBudovyList"}};
    static constexpr SQelTemplateRow kSameItem[] = {
        {.registration = R::ListTemplate, .id = 1973, .view = u"CBudovyList", .caption = u"Budovy", .treeItem = 2971},
    };
    ASSERT_EQ(RegistrationRefusal(u"registers/persons"_s, [] { QelRegisterTemplateRows(kPersons, kPersonsReports); }),
              QString());
    const size_t modules = QelRegisteredTemplateRows().size();

    struct Case
    {
        const char* registration;
        std::span<const SQelTemplateRow> templates;
        std::span<const SQelReportRow> reports;
        QString refusal;
    };
    const Case cases[] = {
        {"a view", kSameView, {}, u"Dvojí registrace šablony 1971: registers/persons a registers/sites."_s},
        {"a report", {}, kReportOfAView, u"Dvojí registrace šablony 1971: registers/persons a registers/sites."_s},
        {"a view of a report's id",
         kViewOfAReport,
         {},
         u"Dvojí registrace šablony 1972: registers/persons a registers/sites."_s},
        {"a tree item",
         kSameItem,
         {},
         u"Dvojí registrace položky hlavního stromu 2971: registers/persons a registers/sites."_s},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RegistrationRefusal(u"registers/sites"_s, [&c] { QelRegisterTemplateRows(c.templates, c.reports); }),
                  c.refusal)
            << c.registration;
        EXPECT_EQ(QelRegisteredTemplateRows().size(), modules) << c.registration;
    }
}

} // namespace ZYR_UNITY_ID
} // namespace
