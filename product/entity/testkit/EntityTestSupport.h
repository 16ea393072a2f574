#pragma once

#include "framework/data/errors/ZyrMessageService.h"
#include "product/core/testkit/ProductTestSupport.h"

#include <QStringList>

class CZyrBoundEdit;
class CZyrRecordset;
class QComboBox;

// The texts of a combo's items, in list order.
QStringList ComboItems(const QComboBox& combo);

// The texts of the column (an expression of the list's query) over the rows the member's lookup
// list shows: the list's recordset, prepared as its list prepares it, filtered by the member's
// condition and sorted by its query column, both fitted as a pick list fits them.
QStringList LookupTexts(CZyrBoundEdit& member, CZyrRecordset& list, const QString& column);

// Keeps the text of every box the program shows, each question answered with the answer (OK
// unless a test sets another). The product application's recorder still sees every message and
// question; a question it holds a queued answer for takes that answer and is kept there alone.
class CCollectedBoxes : public CZyrMessageService
{
public:
    void ShowMessage(EZyrMessage kind, const QString& text) override
    {
        m_texts << text;
        if (m_pRecorder)
            m_pRecorder->ShowMessage(kind, text);
    }
    // The details of each box beside its text (empty for a box without any).
    void ShowMessageWithDetails(EZyrMessage kind, const QString& text, const QString& details) override
    {
        m_details.resize(m_texts.size());
        m_details << details;
        ShowMessage(kind, text);
    }
    EZyrAnswer Ask(EZyrMessage kind, const QString& text, EZyrButtons buttons,
                   std::optional<EZyrAnswer> defaultButton) override
    {
        // A question that the test answers through the recorder's queue is the recorder's alone.
        if (m_pRecorder && !m_pRecorder->m_answers.empty())
            return m_pRecorder->Ask(kind, text, buttons, defaultButton);
        m_texts << text;
        if (m_pRecorder)
            m_pRecorder->Ask(kind, text, buttons, defaultButton);
        return m_answer;
    }
    QStringList m_texts;
    QStringList m_details;
    EZyrAnswer m_answer = EZyrAnswer::Ok;
    CRecordingMessages* m_pRecorder = nullptr;
};

// A seeded product database whose boxes are collected in m_boxes.
class SeededEntityTest : public SeededProductTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    CCollectedBoxes m_boxes;
};
