#pragma once

#include "exchange/transfer/TrWizPren.h"
#include "exchange/transfer/view/WizPren.h"
#include "exchange/view/ExchangeControlIds.h"
#include "framework/ui/controls/ZyrComboBox.h"
#include "framework/ui/controls/ZyrControls.h"
#include "framework/ui/docview/ZyrCommandIds.h"
#include "product/core/ids/QelControlIds.h"

#include <QAbstractButton>
#include <gtest/gtest.h>

// The transfer wizard walked as a user exports a workbook: the Excel export on the export page, the
// node chosen and the sheets' boxes ticked on the register page, then Finish on the threats page.
class CWorkbookPagesWizard : public CTrWizPrenSheet
{
public:
    CWorkbookPagesWizard(QString nodeName, QList<int> boxes) : m_strNodeName(std::move(nodeName)), m_boxes(boxes) {}

    bool Run(CTrWizPrenChoice& choice) override
    {
        m_sheet.Open(choice);
        Next();
        // The fourth export option: single tables to Excel.
        Click(m_sheet.m_pageSelExp, kFirstOption + 3);
        Next();
        EXPECT_EQ(ActivePage(), CWizPren::kPageXls);
        auto* node = dynamic_cast<CZyrComboBox*>(ZyrFindControl(&m_sheet.m_pageXls, kNodeControl));
        const int item = node ? node->findText(m_strNodeName, Qt::MatchExactly) : -1;
        EXPECT_GE(item, 0) << m_strNodeName.toStdString();

        if (node && item >= 0) {
            node->setCurrentIndex(item);
            emit node->activated(item);
        }
        for (const int box : m_boxes)
            Click(m_sheet.m_pageXls, box);
        Next();
        EXPECT_EQ(ActivePage(), CWizPren::kPageXls2);
        m_sheet.OnCommand(kCmdWizFinish, 0);
        if (m_sheet.GetResult() != kCmdWizFinish)
            return false;
        choice = m_sheet.GetChoice();
        return true;
    }

private:
    void Next() { m_sheet.OnCommand(kCmdWizNext, 0); }
    int ActivePage() const { return m_sheet.GetActivePage() ? m_sheet.GetActivePage()->GetTemplateId() : 0; }
    static void Click(const QWidget& page, int id)
    {
        auto* button = qobject_cast<QAbstractButton*>(ZyrFindControl(&page, id));
        ASSERT_TRUE(button) << id;
        button->click();
    }

    CWizPren m_sheet;
    QString m_strNodeName;
    QList<int> m_boxes;
};
