#pragma once

#include <QEvent>
#include <QtGlobal>

class QObject;

// A command between the program's windows, as the menu, tool bars and the commit protocol send
// it: the command id and one argument (a control id, a key or a pointer). Every framework window
// answers it in its one command handler; the ids keep their numbers whichever way they travel.
class CZyrCommandEvent : public QEvent
{
public:
    explicit CZyrCommandEvent(int nId, qintptr argument = 0);

    int GetId() const { return m_nId; }
    qintptr GetArgument() const { return m_argument; }

    // The one event type of framework commands, registered on first use.
    static QEvent::Type EventType();

private:
    int m_nId;
    qintptr m_argument;
};

// Delivers the command at once; true when the window handled it.
bool ZyrSendCommand(QObject* target, int nId, qintptr argument = 0);
// Queues the command for the event loop (the target owns nothing until it arrives).
void ZyrPostCommand(QObject* target, int nId, qintptr argument = 0);
