#include "setup/ZyrSetPackages.h"

#include "setup/testkit/ZyrSetScriptedPrompt.h"
#include "setup/testkit/ZyrSetTestHome.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

TEST(ZyrSetPackagesTest, OneBoxNamesThePackagesNotInstalled)
{
    const struct
    {
        const char* name;
        QStringList missing;
        QStringList asked;
    } cases[] = {
        {"all there", {}, {}},
        {"one missing",
         {u"libzip4"_s},
         {u"Chybějící balíčky: Pro správnou funkci programu chybí balíčky:\n\nlibzip4"_s}},
        {"two missing, in the list's order",
         {u"fonts-liberation2"_s, u"libodbc2"_s},
         {u"Chybějící balíčky: Pro správnou funkci programu chybí balíčky:\n\nlibodbc2\nfonts-liberation2"_s}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir root;
        ASSERT_TRUE(root.isValid());
        CZyrSetTestHome home(root.path(), c.missing);
        ASSERT_TRUE(home.IsValid());
        ASSERT_TRUE(ZyrSetPackages::Required().contains(u"libzip4"_s));
        CZyrSetScriptedPrompt prompt;
        ZyrSetPackages::CheckInstalled(prompt);
        EXPECT_EQ(prompt.m_asked, c.asked);
    }
}

TEST(ZyrSetPackagesTest, AQueryThatCannotStartIsNamedOnce)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", root.path().toUtf8());
    CZyrSetScriptedPrompt prompt;
    ZyrSetPackages::CheckInstalled(prompt, {u"libzip4"_s, u"libodbc2"_s});
    qputenv("PATH", path);
    EXPECT_EQ(
        prompt.m_asked,
        QStringList{u"Chyba instalačního programu: Nepodařilo se spustit: 'dpkg-query -W -f='${Status}' libzip4'"_s});
}

} // namespace ZYR_UNITY_ID
} // namespace
