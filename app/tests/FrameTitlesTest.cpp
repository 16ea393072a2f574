#include "app/QelShellStrings.h"
#include "app/QelTemplateRegistration.h"
#include "app/ZyrClientDocManager.h"
#include "app/ZyrMultiDocTemplate.h"
#include "app/ZyrTemplateFrame.h"
#include "app/tests/walks/ViewWalk.h"
#include "framework/data/system/RsUzle.h"
#include "framework/ui/forms/ZyrRecordView.h"
#include "product/core/QelParam.h"
#include "product/entity/QelTemplateRow.h"
#include "risk/view/RiskTemplateIds.h"

#include <QApplication>
#include <QPointer>
#include <QSet>
#include <algorithm>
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

// The windows whose title begins as their register names them.
const QHash<int, QString> kRegisterTitleStarts = {{kTplRizHodnFormList, u"Hodnocení rizika - "_s}};

// The forms that their register titles as its list: a Czech name the same in the singular and the plural, or a
// register that names one record as it names them all.
const std::set<int> kFormsTitledAsTheirList = {1016, 1043, 1110, 1174, 1186, 1275, 1281,
                                               1287, 1337, 1371, 1520, 1699, 1703, 1711};

// The names of the windows that list or tree a register's rows.
QSet<QString> ListNames()
{
    using R = EQelRegistration;
    static const std::set<R> lists = {
        R::ListTemplate,          R::ListTemplateInFrame,         R::TreeTemplate,           R::FormListTemplate,
        R::FormReadListTemplate,  R::FormReadListTemplateInFrame, R::FormReadTreeTemplate,   R::FormReadTreePrjTemplate,
        R::ListTemplateFw,        R::ListTemplateInFrameFw,       R::ListOnlyDetailTemplate, R::FormListTemplateFw,
        R::FormReadTreeTemplateFw};
    QSet<QString> names;
    for (std::span<const SQelTemplateRow> rows : QelTemplateRows()) {
        for (const SQelTemplateRow& row : rows) {
            if (lists.contains(row.registration))
                names.insert(QelTemplateString(row.id, kTemplateNameLine));
        }
    }
    return names;
}

// Whether the frame shows one record's form and nothing else.
bool ShowsOnlyAForm(const CZyrTemplateFrame& frame)
{
    const std::vector<CZyrView*> views = frame.GetViews();
    return !views.empty() &&
           std::ranges::all_of(views, [](CZyrView* view) { return dynamic_cast<CZyrRecordView*>(view) != nullptr; });
}

// No window is titled by the program alone: each begins with the name of its view, the program's caption after it.
TEST_P(FrameTitlesTest, EveryWindowIsTitledByTheNameOfItsViewAndTheProgramOnce)
{
    // The organisation that the views of one organisation open for.
    App().GetDatabase()->ExecuteSQL(
        u"INSERT INTO Org (nOrg, gOrg, nUzlu, NazOrg) VALUES (1, 'G-ORG-1', %1, 'Krajský úřad')"_s.arg(m_nOwnNode));
    const QString program = App().GetVersionText();
    CRsUzle ownNode(App().GetDatabase());
    ownNode.SetKeyFilter(m_nOwnNode);
    ASSERT_TRUE(ownNode.Open() && !ownNode.IsEOF());
    const QString nodePrefix = ownNode.m_strNazUzlu + u" - "_s;
    const QString ownGuid = ownNode.m_gUzlu;
    ownNode.Close();
    const QSet<QString> listNames = ListNames();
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
            EXPECT_FALSE(kRegisterTitleStarts.contains(id)) << id << " does not open";
            continue;
        }
        SCOPED_TRACE(id);
        // After the views have shown their first rows.
        QApplication::processEvents();
        ASSERT_FALSE(frame.isNull());
        const QString title = frame->windowTitle();
        const QString name = QelTemplateString(id, kTemplateNameLine);
        // Where a window names its node, the own node's name comes between the view's name and the caption.
        const QString caption = frame->GetCaption();
        const QString expected = name.isEmpty() ? caption : name + u" - "_s + caption;
        EXPECT_TRUE(title == expected || title == name + u" - "_s + nodePrefix + caption) << title.toStdString();
        EXPECT_FALSE(title.contains(ownGuid)) << "the node named by its GUID: " << title.toStdString();
        EXPECT_EQ(Occurrences(title, program), 1) << title.toStdString();
        EXPECT_FALSE(name.isEmpty()) << "titled by the program alone: " << title.toStdString();
        if (!name.isEmpty()) {
            EXPECT_EQ(Occurrences(title, name), 1) << title.toStdString();
            ++titled;
        }
        // A form names its own record, never the register that lists it.
        if (ShowsOnlyAForm(*frame) && !kFormsTitledAsTheirList.contains(id)) {
            EXPECT_FALSE(listNames.contains(name)) << "a form titled as a list: " << title.toStdString();
        }
        if (kRegisterTitleStarts.contains(id)) {
            EXPECT_TRUE(title.startsWith(kRegisterTitleStarts[id])) << title.toStdString();
        }
        delete frame.data();
        QApplication::processEvents();
    }
    WalkExpectCount(m_module, "window named by its template", titled, {});
    for (const int id : kRegisterTitleStarts.keys()) {
        if (m_module.templates.contains(id)) {
            EXPECT_TRUE(seen.contains(id)) << id << " is not walked";
        }
    }
}

ZYR_INSTANTIATE_WALK_TESTS(FrameTitlesTest);

} // namespace ZYR_UNITY_ID
} // namespace
