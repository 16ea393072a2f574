#pragma once

#include "framework/platform/ZyrCommandEvent.h"

#include <QStringList>
#include <QWidget>

// A window of a test, the main window for one: it keeps the commands it is sent as "id:argument".
class CCommandRecorder : public QWidget
{
public:
    bool event(QEvent* event) override
    {
        if (event->type() != CZyrCommandEvent::EventType())
            return QWidget::event(event);
        const auto* command = static_cast<CZyrCommandEvent*>(event);
        m_commands << QStringLiteral("%1:%2").arg(command->GetId()).arg(command->GetArgument());
        return true;
    }
    QStringList m_commands;
};
