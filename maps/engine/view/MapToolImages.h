#pragma once

#include <QCursor>
#include <QIcon>

// The map window's own pictures: the cursor of each tool mode (0-8) and the 16 × 15 button of
// each map command of the tool bars.
QCursor MapModeCursor(int mode);
QIcon MapCommandIcon(int commandId);
