#include "app/QelDocManager.h"
#include "app/ZyrMultiDocTemplate.h"
#include "app/tests/AppTestSupport.h"
#include "framework/data/recordset/ZyrRecordsetClass.h"
#include "product/core/ZyrClassRegistry.h"
#include "product/entity/QelCommandRunners.h"
#include "product/entity/QelSearchEntry.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <map>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The checkout, from this file's place in it.
QString SourceRoot()
{
    return QDir::cleanPath(QFileInfo(QString::fromUtf8(__FILE__)).absolutePath() + u"/../.."_s);
}

// The reviewed "kind<TAB>key<TAB>reason" lines of the place where the program may say that a choice is not in it yet.
std::map<QString, QString> Reviewed()
{
    std::map<QString, QString> listed;
    QFile file(QString::fromUtf8(__FILE__).section(u'/', 0, -2) + u"/data/NotInTheProgram.txt"_s);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QString key = line.section(u'\t', 0, 1);
        EXPECT_FALSE(line.section(u'\t', 2).trimmed().isEmpty()) << "no reason: " << key.toStdString();
        EXPECT_TRUE(listed.emplace(key, line.section(u'\t', 2)).second) << "twice: " << key.toStdString();
    }
    return listed;
}

// Whether the program file is a test's or a test kit's, which say nothing to a user.
bool IsTestSource(const QString& path)
{
    return path.contains(u"/tests/"_s) || path.contains(u"/testkit/"_s) || path.startsWith(u"build"_s) ||
           path.startsWith(u"fuzz/"_s) || path.startsWith(u"bench/"_s);
}

// What the program's files say: each file that can say itself that a choice is not in the program yet, as
// "source<TAB>path", and each command object that they name by its class to be run by the runners' table.
struct SProgramSources
{
    std::set<QString> saying;
    std::set<QString> commandClasses;
};

SProgramSources ReadProgramSources()
{
    static const QRegularExpression says(uR"(kStr(Feature|View|UnnamedView|Search)NotBuilt|zatím není v programu)"_s);
    static const QRegularExpression commandClass(uR"re(u"(CTr\w+)")re"_s);
    SProgramSources sources;
    const QString root = SourceRoot();
    QDirIterator files(root, {u"*.cpp"_s, u"*.h"_s, u"*.inc"_s}, QDir::Files, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next().mid(root.size() + 1);
        if (IsTestSource(path))
            continue;
        QFile file(root + u'/' + path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        if (says.match(text).hasMatch())
            sources.saying.insert(u"source\t"_s + path);
        for (const QRegularExpressionMatch& match : commandClass.globalMatch(text))
            sources.commandClasses.insert(match.captured(1));
    }
    return sources;
}

// The lines of the roads walk's list of what has no road whose reason is a piece the program lacks, as
// "road<TAB>key"; the other lines give a road the subsystem leaves out by design.
std::set<QString> RoadsMissingAPiece()
{
    static const QRegularExpression lacks(uR"(not in the program|not built|leaves .* out)"_s);
    std::set<QString> found;
    QFile file(SourceRoot() + u"/app/tests/walks/data/ViewWalkWithoutRoad.txt"_s);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    for (const QString& line : QString::fromUtf8(file.readAll()).split(u'\n')) {
        if (!line.isEmpty() && !line.startsWith(u'#') && lacks.match(line.section(u'\t', 1)).hasMatch())
            found.insert(u"road\t"_s + line.section(u'\t', 0, 0));
    }
    return found;
}

// What the program says is not in it when the user chooses it: a routed command without its command object or
// recordset, a template whose classes are not all registered, a search id without its page.
class NotInTheProgramTest : public AppStartedTest
{
protected:
    std::set<QString> ChoicesThatSayIt() const
    {
        std::set<QString> found;
        for (const CQelRoutedCommand& command : CQelDocManager::GetCommands()) {
            const QString name = QString::fromUtf16(command.commandClass);
            bool missing = false;
            switch (command.kind) {
            case CQelRoutedCommand::Standard:
            case CQelRoutedCommand::CommandLineOnly:
            case CQelRoutedCommand::RefusedOnZuka:
            case CQelRoutedCommand::DialogOnly:
                missing = !QelFindCommandRunner(name);
                break;
            case CQelRoutedCommand::DeleteProcessor:
            case CQelRoutedCommand::DeleteSolver:
                missing = ZyrFindRecordsetClass(name) == nullptr;
                break;
            default:
                break;
            }
            if (missing)
                found.insert(u"command\t%1"_s.arg(command.id));
        }
        for (const auto& docTemplate : Manager().GetTemplates()) {
            if (!docTemplate->GetMissingClass().isEmpty())
                found.insert(u"template\t%1"_s.arg(docTemplate->GetTemplateId()));
        }
        const std::vector<int>& pages = QelGetSearchIds();
        for (const int id : CQelDocManager::GetSearchIds()) {
            if (!std::ranges::binary_search(pages, id))
                found.insert(u"search\t%1"_s.arg(id));
        }
        return found;
    }
};

TEST_P(NotInTheProgramTest, EveryPlaceThatSaysAChoiceIsNotInTheProgramYetIsReviewedWithItsReason)
{
    const SProgramSources sources = ReadProgramSources();
    ASSERT_FALSE(sources.commandClasses.empty()) << SourceRoot().toStdString();
    std::set<QString> found = sources.saying;
    found.merge(ChoicesThatSayIt());
    found.merge(RoadsMissingAPiece());
    for (const QString& name : sources.commandClasses) {
        if (!QelFindCommandRunner(name))
            found.insert(u"class\t"_s + name);
    }
    const std::map<QString, QString> reviewed = Reviewed();
    QStringList unreviewed;
    for (const QString& key : found) {
        if (!reviewed.contains(key))
            unreviewed << key;
    }
    QStringList gone;
    for (const auto& [key, reason] : reviewed) {
        if (!found.contains(key))
            gone << key;
    }
    EXPECT_TRUE(unreviewed.isEmpty()) << "not reviewed:\n" << unreviewed.join(u'\n').toStdString();
    EXPECT_TRUE(gone.isEmpty()) << "built, leave the list:\n" << gone.join(u'\n').toStdString();
}

ZYR_INSTANTIATE_DATABASE_TESTS(NotInTheProgramTest);

} // namespace ZYR_UNITY_ID
} // namespace
