#pragma once

// The program's registrations: the shell's own (the users' classes and templates, its command objects), every
// module's, then the shell's strings and the templates' captions. Once per process; a second registration of an
// id throws.
void QelRegisterShell();
// Only the shell's own routed commands, once per process: the document manager finds them without the rest of the
// registrations, whose command objects would take the place of those a caller has put in.
void QelRegisterShellCommands();
