#pragma once

#include <QLoggingCategory>

// The trace of the mail dialogue, off unless the category "qelzyr.smtp" is switched on; it never holds the lines
// of the authentication exchange.
Q_DECLARE_LOGGING_CATEGORY(lcSmtp)
