#include "app/QelShellStrings.h"
#include "app/ZyrClientDocManager.h"
#include "app/ZyrMultiDocTemplate.h"
#include "app/ZyrTemplateFrame.h"
#include "app/tests/ViewWalk.h"
#include "framework/data/RsUzle.h"
#include "product/core/QelParam.h"
#include "risk/view/RiskTemplateIds.h"

#include <QApplication>
#include <QPointer>
#include <set>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

// The title of every window of the program as a user opens it by its template id.
class FrameTitlesTest : public ViewWalkBase
{
protected:
    CZyrTemplateFrame* Open(int id)
    {
        QelGetParam()->SetCurNode(m_nOwnNode);
        if (!Manager().OpenTemplate(id, nullptr))
            return nullptr;
        return Manager().FindTemplate(id)->FindOpenFrame();
    }
};

qsizetype Occurrences(const QString& text, const QString& part)
{
    return part.isEmpty() ? 0 : text.count(part);
}

// The windows whose title ends as their register names them.
const QHash<int, QString> kRegisterTitleEnds = {{kTplRizHodnFormList, u" - Hodnocení rizika"_s}};
// The modules whose windows have no name of their template.
const QStringList kWithoutNames = {u"exchange"_s};

TEST_P(FrameTitlesTest, EveryWindowIsTitledByTheProgramAndTheNameOfItsViewOnce)
{
    // The organisation that the views of one organisation open for.
    App().GetDatabase()->ExecuteSQL(
        u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (1, 'G-ORG-1', %1, 'Krajský úřad')"_s.arg(m_nOwnNode));
    const QString program = App().GetVersionText();
    CRsUzle ownNode(App().GetDatabase());
    ownNode.SetKeyFilter(m_nOwnNode);
    ASSERT_TRUE(ownNode.Open() && !ownNode.IsEOF());
    const QString nodePrefix = ownNode.m_strNazUzlu + u" - "_s;
    ownNode.Close();
    std::set<int> seen;
    int titled = 0;
    for (const int id : CaseTemplates()) {
        if (!seen.insert(id).second)
            continue;
        QPointer<CZyrTemplateFrame> frame = Open(id);
        if (!frame) {
            QelGetParam()->SetCurOrg(1);
            frame = Open(id);
        }
        if (!frame) {
            EXPECT_FALSE(kRegisterTitleEnds.contains(id)) << id << " does not open";
            continue;
        }
        SCOPED_TRACE(id);
        // After the views have shown their first rows.
        QApplication::processEvents();
        ASSERT_FALSE(frame.isNull());
        const QString title = frame->windowTitle();
        const QString name = QelTemplateString(id, kTemplateNameLine);
        // Where a window names its node, the own node's name (after its GUID) comes first.
        const QString expected = name.isEmpty() ? frame->GetCaption() : frame->GetCaption() + u" - "_s + name;
        EXPECT_TRUE(title == expected || title == nodePrefix + expected) << title.toStdString();
        EXPECT_EQ(Occurrences(title, program), 1) << title.toStdString();
        if (!name.isEmpty()) {
            EXPECT_EQ(Occurrences(title, name), 1) << title.toStdString();
            ++titled;
        }
        if (kRegisterTitleEnds.contains(id)) {
            EXPECT_TRUE(title.endsWith(kRegisterTitleEnds[id])) << title.toStdString();
        }
        delete frame.data();
        QApplication::processEvents();
    }
    WalkExpectCount(m_module, "window named by its template", titled, kWithoutNames);
    for (const int id : kRegisterTitleEnds.keys()) {
        if (m_module.templates.contains(id)) {
            EXPECT_TRUE(seen.contains(id)) << id << " is not walked";
        }
    }
}

ZYR_INSTANTIATE_WALK_TESTS(FrameTitlesTest);

} // namespace ZYR_UNITY_ID
} // namespace
