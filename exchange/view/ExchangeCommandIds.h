#pragma once

// The exchange module's commands. An id is named after what it carries out.

// The transfer's import of the stock states from ZEPO, which the shell routes to the transfer.
inline constexpr int kCmdZepoImport = 1607;
