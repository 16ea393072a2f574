/*
 * Carries an id and one argument to a QObject, either at once with the event on the stack, or
 * through the queue with it on the heap, where Qt deletes it after delivery.
 */
#include "framework/platform/ZyrCommandEvent.h"

#include <QCoreApplication>

CZyrCommandEvent::CZyrCommandEvent(int nId, qintptr argument) : QEvent(EventType()), m_nId(nId), m_argument(argument) {}

QEvent::Type CZyrCommandEvent::EventType()
{
    static const QEvent::Type type = QEvent::Type(QEvent::registerEventType());
    return type;
}

bool ZyrSendCommand(QObject* target, int nId, qintptr argument)
{
    if (!target)
        return false;
    CZyrCommandEvent event(nId, argument);
    return QCoreApplication::sendEvent(target, &event);
}

void ZyrPostCommand(QObject* target, int nId, qintptr argument)
{
    if (target)
        QCoreApplication::postEvent(target, new CZyrCommandEvent(nId, argument));
}
