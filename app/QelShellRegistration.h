#pragma once

// The program's registrations: the shell's own (the users' classes and templates, its command objects), every
// module's, then the shell's strings and the templates' captions. Once per process; a second registration of an
// id throws.
void QelRegisterShell();
