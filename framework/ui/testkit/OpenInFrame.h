#pragma once

#include "framework/ui/docview/ZyrDocument.h"
#include "framework/ui/docview/ZyrFrameWnd.h"
#include "framework/ui/forms/ZyrRecordView.h"

#include <QApplication>
#include <QString>
#include <memory>
#include <type_traits>
#include <vector>

// Opens the view on a new recordset of Rs in a frame of its kind, as its document opens it for the
// filter, at the size the frame asks for; with QELZYR_GRAB_DIR set the frame is saved there as
// "<template id>.png" to be looked at. Null when the view did not open. With pick the frame is a
// picker, as a field opens it.
template <typename Rs, typename View>
View* OpenInFrame(std::vector<std::unique_ptr<CZyrFrameWnd>>& frames, View* view, int templateId, const QString& filter,
                  bool pick = false)
{
    constexpr bool form = std::is_base_of_v<CZyrRecordView, View>;
    auto& frame =
        frames.emplace_back(std::make_unique<CZyrFrameWnd>(form ? CZyrFrameWnd::kFormFrame : CZyrFrameWnd::kListFrame));
    frame->m_bPick = pick;
    CZyrParamCreate request;
    request.m_strFilter = filter;
    request.m_bPick = pick;
    CZyrDocument* document = frame->AdoptDocument(std::make_unique<CZyrDocument>(request, templateId));
    bool opened = false;
    if constexpr (form)
        opened = document->OpenFormView(view, frame.get(), std::make_unique<Rs>());
    else
        opened = document->OpenListView(view, frame.get(), std::make_unique<Rs>());
    if (!opened)
        return nullptr;
    frame->resize(frame->sizeHint());
    frame->show();
    QApplication::processEvents();
    if (const QString folder = qEnvironmentVariable("QELZYR_GRAB_DIR"); !folder.isEmpty())
        frame->grab().save(folder + QStringLiteral("/%1.png").arg(templateId));
    return view;
}
