#include "app/QelShellStrings.h"
#include "app/ZyrClientDocManager.h"
#include "app/ZyrMultiDocTemplate.h"
#include "app/ZyrTemplateFrame.h"
#include "app/core/QelParam.h"
#include "app/tests/ViewWalk.h"
#include "framework/data/RsUzle.h"
#include "risk/view/RiskTemplateIds.h"

#include <QApplication>
#include <QPointer>
#include <set>

using namespace Qt::StringLiterals;

namespace {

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
    for (const auto& docTemplate : Manager().GetTemplates()) {
        const int id = docTemplate->GetTemplateId();
        if (!seen.insert(id).second || !WalkOpensTemplate(*docTemplate))
            continue;
        QPointer<CZyrTemplateFrame> frame = Open(id);
        if (!frame) {
            QelGetParam()->SetCurOrg(1);
            frame = Open(id);
        }
        if (!frame)
            continue;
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
        delete frame.data();
        QApplication::processEvents();
    }
    EXPECT_GT(titled, 0);

    // The risk bands are titled as their register names them.
    CZyrTemplateFrame* bands = Open(kTplRizHodnFormList);
    ASSERT_NE(bands, nullptr);
    EXPECT_TRUE(bands->windowTitle().endsWith(u" - Hodnocení rizika"_s)) << bands->windowTitle().toStdString();
    delete bands;
}

ZYR_INSTANTIATE_DATABASE_TESTS(FrameTitlesTest);

} // namespace
