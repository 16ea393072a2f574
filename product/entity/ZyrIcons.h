#pragma once

#include <QIcon>

// The program's own pictures, drawn at every device pixel ratio: the toolbar commands and the
// kinds of the main tree's and the project trees' items.
QIcon ZyrCommandIcon(int nCommandId);
QIcon ZyrTreeKindIcon(int nKind);
// The kinds of the items of a project network's tree.
QIcon ZyrProjectTreeKindIcon(int nKind);
