#pragma once
// The game's message log. Progress and debug lines (screen changes, music, hints, the
// autoplayer's results) and the warnings that do not stop the game all leave through
// here, one line each, on standard output, where the run scripts and tests read them.
// Data-file messages go through DataMessage (data/TextUtil.h) instead, which tests swap
// out; a failing platform backend writes to standard error itself.

// printf-style; the line feed is added. Not flushed: a caller whose line must show at once
// flushes stdout itself.
[[gnu::format(printf, 1, 2)]] void LogLine(const char* format, ...);
