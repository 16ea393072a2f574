#pragma once

#include "framework/data/recordset/ZyrSelect.h"
#include "framework/ui/docview/ZyrDocument.h"
#include "framework/ui/docview/ZyrFrameWnd.h"
#include "framework/ui/docview/ZyrParamCreate.h"
#include "framework/ui/forms/ZyrRecordView.h"
#include "framework/ui/lists/ZyrListView.h"
#include "product/core/QelParam.h"
#include "product/entity/testkit/EntityBaseTestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <vector>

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
    // The list's rows read in each of the sorts that lead through a joined table: on SQLite as ordered parts, on
    // PostgreSQL as the plain statement, whose plan serves it better; either way every row and column of the plain
    // statement in its order (the parts add their sort's columns). The other sorts read the plain statement.
    void ExpectRowsOfThePlainStatement(CZyrRecordset& rows, qsizetype count, const QStringList& partsSorts,
                                       const QStringList& plainSorts)
    {
        const DbmsKind kind = ZyrDb().Kind();
        const auto sortBy = [&](const QString& sort) {
            if (sort.isEmpty())
                return true;
            rows.SetOrderBy(sort);
            return rows.Requery();
        };
        for (const QString& sort : partsSorts) {
            SCOPED_TRACE(sort.toStdString());
            ASSERT_TRUE(sortBy(sort));
            const CZyrSelect& select = rows.GetSelect();
            const QString plain = select.RenderPlain(kind);
            const QString parts = select.Render(kind);
            if (IsSqlite())
                EXPECT_NE(parts, plain) << "the sort is read as ordered parts";
            else
                EXPECT_EQ(parts, plain);
            EXPECT_EQ(rows.m_strSQL, parts);
            const QStringList expected = Rows(plain);
            ASSERT_EQ(expected.size(), count);
            const qsizetype columns = expected.front().count(u'|') + 1;
            QStringList read = Rows(parts);
            for (QString& row : read)
                row = row.section(u'|', 0, int(columns) - 1);
            EXPECT_EQ(read, expected);
        }
        for (const QString& sort : plainSorts) {
            SCOPED_TRACE(sort.toStdString());
            ASSERT_TRUE(sortBy(sort));
            EXPECT_EQ(rows.m_strSQL, rows.GetSelect().RenderPlain(kind));
        }
    }
    static QString Text(CZyrRecordView* form, int id)
    {
        if (auto* combo = dynamic_cast<QComboBox*>(form->GetControl(id)))
            return combo->currentText();
        auto* edit = dynamic_cast<QLineEdit*>(form->GetControl(id));
        return edit ? edit->text() : QStringLiteral("<none>");
    }
};
