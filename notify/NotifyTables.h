#pragma once

// Registers the tables of situation and message parameters, activation codes, activations and the message queue.
void QelRegisterNotifyTables();
