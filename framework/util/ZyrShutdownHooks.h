#pragma once

#include <QString>
#include <functional>

// What a module ends when the program ends (a cache, a library's global state), registered by the module's entry
// point under a name of what it ends; a name registered already is refused naming both registrants.
void ZyrRegisterShutdownHook(const QString& name, std::function<void()> hook);
// Runs the registered hooks, the last registered first, so that a module ends before the modules it was built on.
// They stay registered: a later application object of the process ends its run the same way.
void ZyrRunShutdownHooks();
