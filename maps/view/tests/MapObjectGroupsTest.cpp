/*
 * Checks the form and the list of map object groups against a test database: which names a save
 * accepts, and which groups and columns the list then shows. One form takes all the names in turn
 * through a helper that always leaves it ready for the next record. The names build on each other,
 * as a duplicate is refused only after its first use was stored.
 */
#include "framework/data/ZyrStrings.h"
#include "framework/platform/ZyrCommandEvent.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "framework/ui/testkit/OpenInFrame.h"
#include "mapengine/objects/RsShpSkup.h"
#include "maps/view/MapsTemplateIds.h"
#include "maps/view/objects/ShpSkupForm.h"
#include "maps/view/objects/ShpSkupList.h"
#include "product/core/ids/QelControlIds.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"

#include <QLineEdit>

namespace {
namespace ZYR_UNITY_ID {

using namespace Qt::StringLiterals;

class MapObjectGroupsTest : public EntityBaseTest
{
protected:
    // The group typed into the form on a new record and saved; the messages shown.
    QString SaveNew(CShpSkupForm* form, const QString& name)
    {
        m_boxes.m_texts.clear();
        // The form may already be on a new record, as right after opening; otherwise one is
        // started here.
        if (form->GetState() != CZyrRecordView::kNew)
            ZyrSendCommand(form, kCmdNew);
        EXPECT_EQ(form->GetState(), CZyrRecordView::kNew);
        auto* edit = dynamic_cast<QLineEdit*>(form->GetControl(kNazShpSkup));
        // Not a fatal assertion, since those cannot be used in a function that returns a value;
        // the test for null below keeps the helper going.
        EXPECT_NE(edit, nullptr);
        if (edit)
            edit->setText(name);
        ZyrSendCommand(form, kCmdSave);
        const QString shown = m_boxes.m_texts.join(u'|');
        // A refused save leaves the record in edit. It is cancelled so that the next name starts
        // on a new one, and the messages are read before that.
        if (form->GetState() != CZyrRecordView::kBrowse)
            ZyrSendCommand(form, kCmdCancelEdit);
        return shown;
    }
};

// The name is required and unique within the node, whatever its case; another node's name is free.
TEST_P(MapObjectGroupsTest, AGroupNeedsANameThatItsNodeDoesNotHaveYet)
{
    Db().ExecuteSQL(
        u"INSERT INTO ShpSkup (nShpSkup, gShpSkup, nUzlu, NazShpSkup) VALUES (1, 'G-SS-1', %1, 'Hasiči')"_s.arg(
            m_nOtherNode));
    Param().SetCurNode(m_nOwnNode);
    auto* form = OpenInFrame<CRsShpSkup>(m_frames, new CShpSkupFormAdd, kTplShpSkupFormAdd, u"1 = 0"_s);
    ASSERT_NE(form, nullptr);
    // Keeps the text before the first placeholder, the part that stays the same whatever is filled
    // in.
    const QString duplicate = ZyrLoadString(kStrDuplicateRecord).section(u'%', 0, 0);
    const struct
    {
        QString name;
        // The order counts: 'Hasiči' is free although the other node has it, and only once it is
        // saved can 'HASIČI' collide with it.
        QString message; // a part of the message shown, empty when the group is saved
    } cases[] = {
        {QString(), u"Název skupiny mapových objektů"_s},
        {u"Hasiči"_s, QString()},
        {u"HASIČI"_s, duplicate},
        {u"Policie"_s, QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const QString shown = SaveNew(form, c.name);
        if (c.message.isEmpty())
            EXPECT_TRUE(shown.isEmpty()) << shown.toStdString();
        else
            EXPECT_TRUE(shown.contains(c.message)) << shown.toStdString();
    }
    // Three rows prove that the empty name and the duplicate wrote nothing.
    EXPECT_EQ(Rows(u"SELECT nUzlu, NazShpSkup FROM ShpSkup ORDER BY nShpSkup"_s),
              (QStringList{u"%1|Hasiči"_s.arg(m_nOtherNode), u"%1|Hasiči"_s.arg(m_nOwnNode),
                           u"%1|Policie"_s.arg(m_nOwnNode)}));

    // The list follows the context node, so it is set again before opening.
    Param().SetCurNode(m_nOwnNode);
    auto* list = OpenInFrame<CRsShpSkup>(m_frames, new CShpSkupList, kTplShpSkupList, QString());
    ASSERT_NE(list, nullptr);
    const QStringList columns = list->GetColumnNames();
    // Compares the columns from the name to the end, so their order counts and an extra one fails.
    EXPECT_EQ(columns.mid(columns.indexOf(u"NazShpSkup"_s)),
              (QStringList{u"NazShpSkup"_s, u"ShpSkup.w_datupd"_s, u"ShpSkup.w_osoupd"_s}));
    QStringList names;
    for (int row = 0; row < list->GetRowCount(); ++row)
        names << list->GetCellText(row, int(columns.indexOf(u"NazShpSkup"_s)));
    EXPECT_EQ(names, (QStringList{u"Hasiči"_s, u"Policie"_s})) << "the own node's groups";
}

ZYR_INSTANTIATE_DATABASE_TESTS(MapObjectGroupsTest);

} // namespace ZYR_UNITY_ID
} // namespace
