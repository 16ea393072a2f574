#pragma once

#include "app/core/QelParam.h"
#include "app/entity/testkit/EntityBaseTestSupport.h"
#include "framework/ui/ZyrDocument.h"
#include "framework/ui/ZyrFrameWnd.h"
#include "framework/ui/ZyrListView.h"
#include "framework/ui/ZyrParamCreate.h"
#include "framework/ui/ZyrRecordView.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <vector>

// Opens nothing: records the organisation the context holds when a view is asked for, and what a
// pick asks for: its source id, filter and sort.
class COrgRecorder : public CZyrDocManager
{
public:
    bool OpenTemplate(int nTemplateId, CZyrParamCreate* pParam) override
    {
        m_opened.push_back({nTemplateId, QelGetParam()->GetCurOrg()});
        if (pParam && pParam->m_bPick) {
            m_picks << QStringLiteral("%1|%2|%3|%4")
                           .arg(nTemplateId)
                           .arg(pParam->m_nCallerControlId)
                           .arg(pParam->m_strFilter, pParam->m_strSort);
            m_pPickMaster = pParam->m_pMasterRecordset;
        }
        return true;
    }
    int CountOpenDocuments(int) const override { return 0; }
    std::vector<std::pair<int, long>> m_opened;
    QStringList m_picks;
    // The recordset the last pick's row is to come back into.
    CZyrRecordset* m_pPickMaster = nullptr;
};

// The registers' views opened offscreen in frames of their kind on the seeded product database.
class RegisterViewTest : public EntityBaseTest
{
protected:
    // The view in a frame of its kind (a form's, unless another is given), at the size it asks for;
    // a look at it when a folder for the grabs is given.
    template <typename View>
    bool Open(View* view, int templateId, std::unique_ptr<CZyrRecordset> rows, const QString& filter = QString(),
              CZyrFrameWnd::EKind formFrame = CZyrFrameWnd::kFormFrame)
    {
        const bool form = std::is_base_of_v<CZyrRecordView, View>;
        auto& frame =
            m_frames.emplace_back(std::make_unique<CZyrFrameWnd>(form ? formFrame : CZyrFrameWnd::kListFrame));
        CZyrParamCreate request;
        request.m_strFilter = filter;
        CZyrDocument* document = frame->AdoptDocument(std::make_unique<CZyrDocument>(request, templateId));
        bool opened = false;
        if constexpr (std::is_base_of_v<CZyrRecordView, View>)
            opened = document->OpenFormView(view, frame.get(), std::move(rows));
        else
            opened = document->OpenListView(view, frame.get(), std::move(rows));
        if (!opened)
            return false;
        frame->resize(frame->sizeHint());
        frame->show();
        QApplication::processEvents();
        if (const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR"); !folder.isEmpty())
            frame->grab().save(folder + QStringLiteral("/%1.png").arg(templateId));
        return true;
    }
    static QStringList Cells(const CZyrListView& list, std::initializer_list<QString> columns)
    {
        QStringList rows;
        for (int row = 0; row < list.GetRowCount(); ++row) {
            QStringList cells;
            for (const QString& column : columns)
                cells << list.GetCellText(row, list.FindColumn(column));
            rows << cells.join(u'|');
        }
        return rows;
    }
    static QString Text(CZyrRecordView* form, int id)
    {
        if (auto* combo = dynamic_cast<QComboBox*>(form->GetControl(id)))
            return combo->currentText();
        auto* edit = dynamic_cast<QLineEdit*>(form->GetControl(id));
        return edit ? edit->text() : QStringLiteral("<none>");
    }
};
