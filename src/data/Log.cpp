/*
 * Formats one printf-style line to standard output and adds the line feed.
 */
#include "data/Log.h"

#include <cstdarg>
#include <cstdio>

void LogLine(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::vfprintf(stdout, format, args);
  va_end(args);
  std::fputc('\n', stdout);
}
