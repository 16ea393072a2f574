#pragma once

#include "setup/ZyrSetProgressView.h"
#include "setup/ZyrSetPrompt.h"

#include <QRegularExpression>
#include <QStringList>
#include <deque>
#include <functional>

// A prompt that records every box and question as "caption: text" and answers the questions in
// the order given, then with the default answer.
class CZyrSetScriptedPrompt : public CZyrSetPrompt
{
public:
    void ShowBox(const QString& text, const QString& caption) override
    {
        m_asked << caption + QStringLiteral(": ") + text;
    }
    bool Ask(const QString& text, const QString& caption, EZyrSetButtons, bool) override
    {
        m_asked << caption + QStringLiteral("? ") + text;
        if (m_onAsk)
            m_onAsk(caption);
        if (m_answers.empty())
            return m_bDefaultAnswer;
        const bool answer = m_answers.front();
        m_answers.pop_front();
        return answer;
    }
    std::optional<QString> RunWizard(const QString& defaultFolder, bool) override { return defaultFolder; }
    QString ChooseFolder(const QString&) override { return QString(); }
    std::unique_ptr<CZyrSetProgressView> CreateProgress(int) override { return nullptr; }

    // The captions of the boxes and questions, in order.
    QStringList Captions() const
    {
        QStringList captions;
        for (const QString& asked : m_asked)
            captions << asked.section(QRegularExpression(QStringLiteral("[:?] ")), 0, 0);
        return captions;
    }

    QStringList m_asked;
    std::deque<bool> m_answers;
    // Called with the caption before each answer, as a user would act before answering.
    std::function<void(const QString&)> m_onAsk;
    bool m_bDefaultAnswer = true;
};
