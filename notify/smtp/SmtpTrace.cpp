/*
 * Defines the mail category; its QtInfoMsg threshold keeps debug lines off by default.
 */
#include "notify/smtp/SmtpTrace.h"

Q_LOGGING_CATEGORY(lcSmtp, "qelzyr.smtp", QtInfoMsg)
