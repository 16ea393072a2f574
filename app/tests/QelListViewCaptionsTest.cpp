/*
 * Checks that QelListViewCaptions gives list captions together with their recordset class and
 * leaves out those that belong to forms alone. The test collects the captions shown, then works
 * out the form-only captions independently from the registered template rows and makes sure that
 * the two sets do not meet.
 */
#include "app/QelListViewCaptions.h"

#include "app/QelTemplateRegistration.h"
#include "app/tests/QelShellTestSupport.h"
#include "framework/data/recordset/ZyrRecordsetClass.h"
#include "framework/ui/ZyrUiStrings.h"
#include "product/core/ZyrClassRegistry.h"
#include "product/entity/QelTemplateRow.h"
#include "registers/persons/RsOsoby.h"

#include <set>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

class QelListViewCaptionsTest : public ShellTest
{
};

// The lists of a table's rows come by their recordset class with the caption of their document; a plain form's
// caption, which names no list, never comes.
TEST_F(QelListViewCaptionsTest, TheListsAndFormsWithAListComeByTheirRecordsetClass)
{
    const std::vector<SQelListViewCaption> captions = QelListViewCaptions();
    ASSERT_FALSE(captions.empty());
    QStringList persons;
    std::set<QString> shown;
    for (const SQelListViewCaption& view : captions) {
        ASSERT_TRUE(view.recordsetClass);
        EXPECT_FALSE(view.caption.isEmpty());
        // A template string holds several parts separated by line breaks; a break left in here
        // would mean that more than the caption was taken.
        EXPECT_FALSE(view.caption.contains(u'\n')) << view.caption.toStdString();
        shown.insert(view.caption);
        if (&view.recordsetClass->GetType() == &typeid(CRsOsoby))
            persons << view.caption;
    }
    EXPECT_TRUE(persons.contains(u"Personální adresář"_s)) << persons.join(u", ").toStdString();

    std::set<QString> formsOnly;
    for (const std::span<const SQelTemplateRow> rows : QelTemplateRows()) {
        for (const SQelTemplateRow& row : rows) {
            // section(2, 2) takes the third part, counted from zero: "a\nb\nc" gives "c".
            if (row.registration == EQelRegistration::FormTemplate)
                formsOnly.insert(ZyrUiString(row.id).section(u'\n', 2, 2));
        }
    }
    int formsChecked = 0;
    for (const QString& form : formsOnly) {
        bool alsoList = false;
        for (const std::span<const SQelTemplateRow> rows : QelTemplateRows()) {
            for (const SQelTemplateRow& row : rows) {
                alsoList = alsoList || (row.registration != EQelRegistration::FormTemplate &&
                                        ZyrUiString(row.id).section(u'\n', 2, 2) == form);
            }
        }
        // A caption that a list shares with a form may rightly be shown, so it proves nothing.
        if (form.isEmpty() || alsoList)
            continue;
        ++formsChecked;
        EXPECT_FALSE(shown.contains(form)) << form.toStdString();
    }
    // Fails if the loop skipped all captions and so checked nothing.
    EXPECT_GT(formsChecked, 0);
}

} // namespace ZYR_UNITY_ID
} // namespace
