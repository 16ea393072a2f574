#pragma once

#include <exception>

// Ends an operation whose failure has already been shown to the user, as MFC's CUserException:
// catchers stop what they were doing and show nothing more.
class CUserException : public std::exception
{
public:
    const char* what() const noexcept override { return "operation abandoned after a reported failure"; }
};
