/*
 * Connects actions, command events and command targets. An action carries its command id as a
 * dynamic property; triggering it sends the id to a receiver, whose event() passes it to
 * OnCommand, while the update pass uses the same id to ask the targets for a state.
 */
#include "framework/ui/docview/ZyrCommandTarget.h"

#include "framework/platform/ZyrCommandEvent.h"

#include <QAction>
#include <QPointer>

namespace {

const char kCommandIdProperty[] = "zyrCommandId";

} // namespace

bool CZyrCommandTarget::IsCommandEnabled(int nId)
{
    CZyrCmdUI cmdUI(nId);
    // A command without a rule counts as disabled.
    return OnUpdateCommand(cmdUI) && cmdUI.IsEnabled();
}

bool ZyrDispatchCommandEvent(CZyrCommandTarget& target, QEvent* event, bool& handled)
{
    if (event->type() != CZyrCommandEvent::EventType())
        return false;
    const auto* command = static_cast<CZyrCommandEvent*>(event);
    handled = target.OnCommand(command->GetId(), command->GetArgument());
    event->setAccepted(handled);
    return true;
}

void ZyrUpdateActions(const QList<QAction*>& actions, std::initializer_list<CZyrCommandTarget*> targets,
                      EZyrUnruled unruled)
{
    for (QAction* action : actions) {
        const int nId = ZyrActionCommandId(action);
        if (nId == 0)
            continue;
        CZyrCmdUI cmdUI(nId);
        bool ruled = false;
        // Order matters: the first target with a rule decides, and null targets are skipped.
        for (CZyrCommandTarget* target : targets) {
            if (target && target->OnUpdateCommand(cmdUI)) {
                ruled = true;
                break;
            }
        }
        if (!ruled && unruled == EZyrUnruled::Keep)
            continue;
        // An unruled action reaches this line only under Disable, and a fresh CZyrCmdUI is
        // disabled.
        action->setEnabled(cmdUI.IsEnabled());
        if (cmdUI.GetCheck() >= 0) {
            action->setCheckable(true);
            action->setChecked(cmdUI.GetCheck() == 1);
        }
    }
}

QAction* ZyrCommandAction(QObject* parent, int nId, const QString& text, QObject* receiver)
{
    auto* action = new QAction(text, parent);
    action->setProperty(kCommandIdProperty, nId);
    // The QPointer turns null if the receiver is destroyed before the action.
    QObject::connect(action, &QAction::triggered, action,
                     [nId, target = QPointer<QObject>(receiver)] { ZyrSendCommand(target, nId); });
    return action;
}

QKeySequence ZyrActionFrameKey(const QAction* action)
{
    const qsizetype tab = action->text().indexOf(u'\t');
    if (tab < 0)
        return {};
    const QKeySequence keys = QKeySequence::fromString(action->text().mid(tab + 1), QKeySequence::PortableText);
    if (keys.count() != 1)
        return {};
    const QKeyCombination chord = keys[0];
    const bool function = chord.key() >= Qt::Key_F1 && chord.key() <= Qt::Key_F35;
    // "Save\tCtrl+S" gives Ctrl+S and "Help\tF1" gives F1, but "Open\tEnter" gives an empty
    // sequence.
    return function || (chord.keyboardModifiers() & (Qt::ControlModifier | Qt::AltModifier)) ? keys : QKeySequence();
}

int ZyrActionCommandId(const QAction* action)
{
    // A null action or one without the property gives 0, which the update pass skips.
    return action ? action->property(kCommandIdProperty).toInt() : 0;
}
