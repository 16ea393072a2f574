#include "product/entity/testkit/EntityTestSupport.h"

#include "framework/data/recordset/ZyrConditionFit.h"
#include "framework/data/recordset/ZyrRecordset.h"
#include "framework/ui/controls/ZyrBoundEdit.h"
#include "product/entity/QelTableCaptions.h"

#include <QComboBox>
#include <gtest/gtest.h>

void SeededEntityTest::SetUp()
{
    SeededProductTest::SetUp();
    if (IsSkipped() || HasFatalFailure())
        return;
    m_boxes.m_pRecorder = &Product().m_messages;
    Product().SetMessageService(&m_boxes);
    // Messages name tables by the registers the user knows, as in the running program.
    Product().m_tableCaption = QelTableCaption;
    Product().m_recordsetCaption = QelRecordsetCaption;
}

void SeededEntityTest::TearDown()
{
    if (m_boxes.m_pRecorder)
        Product().SetMessageService(&Product().m_messages);
    SeededProductTest::TearDown();
}

QStringList ComboItems(const QComboBox& combo)
{
    QStringList items;
    for (int i = 0; i < combo.count(); ++i)
        items << combo.itemText(i);
    return items;
}

QStringList LookupTexts(CZyrBoundEdit& member, CZyrRecordset& list, const QString& column)
{
    // In rowsets as a list fetches them, with the key first and the column after it.
    list.SetMultiFetch(64, column);
    list.SetOrderBy(ZyrFitPickSort(list, member.GetQueryColumn()));
    list.AddFilter(ZyrFitPickCondition(list, member.GetQueryCondition()));
    QStringList texts;
    EXPECT_TRUE(list.Open()) << list.GetFilter().toStdString();
    for (; list.IsOpen() && !list.IsEOF(); list.MoveNextRow())
        texts << list.GetFieldText(1, true, true);
    if (list.IsOpen())
        list.Close();
    return texts;
}
