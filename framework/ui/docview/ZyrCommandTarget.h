#pragma once

#include <QKeySequence>
#include <QList>
#include <QtGlobal>
#include <initializer_list>

class QAction;
class QEvent;
class QObject;
class QString;

// The state that one enable rule gives one command in the update pass.
class CZyrCmdUI
{
public:
    explicit CZyrCmdUI(int nId) : m_nID(nId) {}

    void Enable(bool on = true)
    {
        m_bEnabled = on;
        m_bHandled = true;
    }
    // 0 unchecked, 1 checked, 2 indeterminate.
    void SetCheck(int state = 1) { m_nCheck = state; }

    bool IsEnabled() const { return m_bEnabled; }
    int GetCheck() const { return m_nCheck; }
    bool IsHandled() const { return m_bHandled; }

    const int m_nID;

private:
    bool m_bEnabled = false;
    bool m_bHandled = false;
    int m_nCheck = -1; // -1: the rule does not tick the command
};

// A framework window: its one command handler and its enable rules.
class CZyrCommandTarget
{
public:
    virtual ~CZyrCommandTarget() = default;

    // True when the command was handled.
    virtual bool OnCommand(int nId, qintptr argument) = 0;
    // True when the window has a rule for the command (it then called Enable).
    virtual bool OnUpdateCommand(CZyrCmdUI& cmdUI) = 0;

    // The rule of one command from this window alone: enabled or not.
    bool IsCommandEnabled(int nId);
};

// For a window's event(): a command event goes to the target's OnCommand. True when the event
// was a command; handled then says whether the target took it.
bool ZyrDispatchCommandEvent(CZyrCommandTarget& target, QEvent* event, bool& handled);

// The update pass: every action that carries a command id takes its enabled and checked state
// from the first target with a rule for it; an action that no target rules is disabled, or kept as
// it is where the caller's handlers may take commands without a rule (a frame's menus and bars).
enum class EZyrUnruled
{
    Disable,
    Keep,
};
void ZyrUpdateActions(const QList<QAction*>& actions, std::initializer_list<CZyrCommandTarget*> targets,
                      EZyrUnruled unruled = EZyrUnruled::Disable);

// An action that sends its command to the receiver when triggered; the id is kept for the
// update pass.
QAction* ZyrCommandAction(QObject* parent, int nId, const QString& text, QObject* receiver);
int ZyrActionCommandId(const QAction* action);
// The key that a frame binds for a menu item: the one its text names after the tab, when it is a
// chord with Ctrl or Alt or a function key (Enter, Esc and plain characters stay with the views);
// empty otherwise.
QKeySequence ZyrActionFrameKey(const QAction* action);
