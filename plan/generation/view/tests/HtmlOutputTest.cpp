#include "plan/generation/view/tests/WrdKpTestSupport.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QRegularExpression>

namespace {
namespace ZYR_UNITY_ID {

using HtmlOutputTest = WrdKpTest;

QString ReadText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The links of an HTML file, as written in its anchors.
QStringList Links(const QString& path)
{
    QStringList links;
    static const QRegularExpression href(u"<a href=\"([^\"#]+)\""_s);
    for (QRegularExpressionMatchIterator it = href.globalMatch(ReadText(path)); it.hasNext();)
        links << it.next().captured(1);
    return links;
}

TEST_P(HtmlOutputTest, TheDocumentIsAFolderTreeOfLinkedPages)
{
    ASSERT_TRUE(Run(0, 60, [](SWrdKpOptions& o) {
        o.bHtml = true;
        o.bComments = true;
    })) << m_strError.toStdString();
    const QDir root(m_folder.path() + u"/Plan"_s);
    QStringList files;
    for (QDirIterator it(root.path(), {u"*.htm"_s}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        files << root.relativeFilePath(it.next());
    files.sort();
    EXPECT_EQ(files, (QStringList{u"Dokument.htm"_s, u"Obrazky/Detail/Dokument.htm"_s, u"Obrazky/Dokument.htm"_s,
                                  u"Skryta/Dokument.htm"_s, u"Skryta/Pod_skrytou/Dokument.htm"_s,
                                  u"Uvod/Dokument.htm"_s, u"Uvod/Podkapitola/Dokument.htm"_s}));
    EXPECT_EQ(m_shown, QStringList{root.filePath(u"Dokument.htm"_s)});
    // The contents page and a chapter's page, for a look at them.
    if (const QString grab = qEnvironmentVariable("QELZYR_GRAB_DIR"); !grab.isEmpty()) {
        QFile::copy(root.filePath(u"Dokument.htm"_s), grab + u"/html-obsah.htm"_s);
        QFile::copy(root.filePath(u"Uvod/Dokument.htm"_s), grab + u"/html-uvod.htm"_s);
    }
    EXPECT_TRUE(m_word.word.GetDocuments().empty()) << "the office program was quit";

    // Every link leads to a page of the tree, as a browser resolves it.
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        const QString page = root.filePath(file);
        for (const QString& link : Links(page))
            EXPECT_TRUE(QFileInfo::exists(QFileInfo(page).dir().filePath(link))) << link.toStdString();
    }
    EXPECT_EQ(
        Links(root.filePath(u"Dokument.htm"_s)),
        (QStringList{u"Skryta/Dokument.htm"_s, u"Skryta/Pod_skrytou/Dokument.htm"_s, u"Uvod/Dokument.htm"_s,
                     u"Uvod/Podkapitola/Dokument.htm"_s, u"Obrazky/Dokument.htm"_s, u"Obrazky/Detail/Dokument.htm"_s}));
    // A chapter's page leads back to the contents and on to its visible children; a chapter without a page of its
    // own stands in its parent's.
    EXPECT_EQ(Links(root.filePath(u"Uvod/Dokument.htm"_s)),
              (QStringList{u"../Dokument.htm"_s, u"Podkapitola/Dokument.htm"_s}));
    const QString intro = ReadText(root.filePath(u"Uvod/Dokument.htm"_s));
    EXPECT_TRUE(intro.contains(u"Hluboká"_s));
    EXPECT_TRUE(intro.contains(u"Poznámka k úvodu"_s));
    // Below level 1 the ancestor's heading leads to the ancestor's page.
    EXPECT_EQ(Links(root.filePath(u"Uvod/Podkapitola/Dokument.htm"_s)), QStringList{u"../Dokument.htm"_s});
}

TEST_P(HtmlOutputTest, AFolderPathOverTheLimitFails)
{
    const QString deep = m_folder.path() + u'/' + QString(250, u'a');
    ASSERT_TRUE(QDir().mkpath(deep));
    EXPECT_FALSE(Run(0, 60, [&](SWrdKpOptions& o) {
        o.bHtml = true;
        o.strFolder = deep + u'/';
    }));
    EXPECT_EQ(m_strError, u"Překročena maximální délka pro cestu: '"_s + deep + u"/Plan/Skryta/' !"_s);
    EXPECT_TRUE(m_shown.isEmpty());
}

ZYR_INSTANTIATE_DATABASE_TESTS(HtmlOutputTest);

} // namespace ZYR_UNITY_ID
} // namespace
