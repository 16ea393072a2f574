#pragma once

#include <exception>

// The one way to go on after a failure that the user does not wait for (a courtesy step, an optional lookup): one
// line of the program's log, "[where] " and the failure's text (a database error's own text when it has one, else
// what the exception says); nothing without an application object.
void ZyrLogFailure(const char* where, const std::exception& e);
