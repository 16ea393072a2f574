/*
 * Extracts a real two-file cabinet into an empty target with the real progress window attached,
 * then reads the window's labels. The prompt is scripted, so a question the extraction should not
 * ask shows up as a recorded entry.
 */
#include "setup/ZyrSetExtraction.h"
#include "setup/ZyrSetFileRules.h"
#include "setup/ZyrSetPlacement.h"
#include "setup/ZyrSetStrings.h"
#include "setup/testkit/ZyrSetCabinetWriter.h"
#include "setup/testkit/ZyrSetScriptedPrompt.h"
#include "setup/view/ZyrSetProgress.h"

#include <QDir>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

TEST(ZyrSetProgressExtractionTest, TheWindowNamesTheFileBeingCopiedAndEndsFull)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString medium = root.path() + u"/medium/"_s;
    const QString target = root.path() + u"/QelZyr830/"_s;
    ASSERT_TRUE(QDir().mkpath(medium));
    ASSERT_TRUE(QDir().mkpath(target));
    CZyrSetCabinetWriter writer;
    writer.Add({"APL\\libzyrsqlite.so", "\x7f"
                                        "ELF library"});
    // Added last, so its name is the one expected to remain in the status when the extraction
    // ends.
    writer.Add({"APL\\QelZyr", "\x7f"
                               "ELF program"});
    ASSERT_FALSE(writer.Write(medium, u"QelZyr"_s, 1 << 20).isEmpty());
    CZyrSetProgress progress(kIdsSetProgressCaption);
    progress.Create();
    progress.SetStep(1);
    CZyrSetScriptedPrompt prompt;
    CZyrSetPlacement placement;
    // The placement and the extraction are given the same temporary folder, below the target.
    placement.SetTempFolder(target + u"_zyrTmp/"_s);
    CZyrSetFileRules rules(prompt, placement);
    CZyrSetExtraction(prompt, progress, rules, placement, medium, target, target + u"_zyrTmp/"_s).ExtractAll();
    EXPECT_TRUE(prompt.m_asked.isEmpty()) << prompt.m_asked.join(u'\n').toStdString();
    // The labels are searched by type, as the window's form is private; each check then needs only
    // one label with the text.
    const QStringList texts = [&] {
        QStringList shown;
        for (const QLabel* label : progress.findChildren<QLabel*>())
            shown << label->text();
        return shown;
    }();
    EXPECT_TRUE(texts.contains(u"Kopíruji do:    "_s + target + u"QelZyr"_s)) << texts.join(u'|').toStdString();
    EXPECT_TRUE(texts.contains(u"100%"_s)) << texts.join(u'|').toStdString();
    // With the variable set, a picture of the window is saved there for viewing; the result of the
    // test does not depend on it.
    if (const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR"); !folder.isEmpty())
        progress.grab().save(folder + u"/setup-progress-copying.png"_s);
}

} // namespace ZYR_UNITY_ID
} // namespace
