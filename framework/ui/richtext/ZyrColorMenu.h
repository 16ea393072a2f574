#pragma once

#include <QColor>
#include <QMenu>

// The popup of text colours under the format bar's colour button: sixteen named colours of the
// standard palette and the automatic colour, commands 20470 to 20486 to the receiver.
class CZyrColorMenu : public QMenu
{
public:
    explicit CZyrColorMenu(QObject* receiver, QWidget* parent = nullptr);

    // The colour of a command of the menu; the window-text colour for the automatic one.
    static QColor ColorOfItem(int nId);
};
