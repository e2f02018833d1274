// Compiles the dialog source of a language into the dialogs file and the speech text
// file the game reads. Run by the content bake; any line it cannot use fails the run,
// naming the file and line, so that a broken script never reaches the game.
//
// Usage: avalorn-dialogs SOURCE SPEAKERS DIALOGS_OUT TEXTS_OUT

#include <cstdio>
#include <string>
#include <vector>

#include "story/DialogConverter.h"

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: %s SOURCE SPEAKERS DIALOGS_OUT TEXTS_OUT\n", argv[0]);
    return 2;
  }
  std::vector<std::string> problems;
  std::string error;
  bool ok = ConvertDialogs(argv[1], argv[2], argv[3], argv[4], &problems, &error);
  for (const std::string& p : problems) std::fprintf(stderr, "%s\n", p.c_str());
  if (!ok) {
    std::fprintf(stderr, "avalorn-dialogs: %s\n", error.c_str());
    return 1;
  }
  return problems.empty() ? 0 : 1;
}
