#pragma once

#include <QtGlobal>

// Qt's own messages in the program's log: what Qt cannot go on with (critical, fatal) is a line of its own there
// while an application object is running; its debug output, information and warnings (a runtime folder it had to
// choose, what a display platform cannot do) go nowhere. Answers the handler it replaced.
QtMessageHandler ZyrLogQtMessages();
