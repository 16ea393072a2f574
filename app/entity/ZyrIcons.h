#pragma once

#include <QIcon>

// The program's own pictures, drawn at every device pixel ratio: the toolbar commands and the
// kinds of the main tree's items.
QIcon ZyrCommandIcon(int nCommandId);
QIcon ZyrTreeKindIcon(int nKind);
