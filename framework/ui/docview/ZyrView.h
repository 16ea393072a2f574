#pragma once

#include "framework/ui/docview/ZyrCommandTarget.h"

class CZyrDocument;
class CZyrFrameWnd;
class CZyrRecordset;
class QWidget;

// What the framework's views share: the document that holds their recordsets, the frame they
// live in, the initial update after the document opened them, and the destruction of their
// window, which comes before the widget goes away.
class CZyrView : public CZyrCommandTarget
{
public:
    CZyrDocument* GetDocument() const { return m_pDocument; }
    void SetDocument(CZyrDocument* document) { m_pDocument = document; }
    // The top-level frame of the view's widget; null when it is not in one.
    CZyrFrameWnd* GetParentFrame() const;

    virtual QWidget* GetViewWidget() = 0;
    const QWidget* GetViewWidget() const { return const_cast<CZyrView*>(this)->GetViewWidget(); }
    virtual void OnInitialUpdate() = 0;
    // Runs once, before the widget is destroyed (the frame closes, the form that embeds the view
    // goes away).
    void DestroyView();
    // Runs on the picked record, re-read at its key with the view's details, before it is handed
    // to the caller: a view may position the details on what the user picked.
    virtual void PreparePick(CZyrRecordset*) {}

protected:
    virtual void OnDestroy() {}

private:
    CZyrDocument* m_pDocument = nullptr;
    bool m_bDestroyed = false;
};
