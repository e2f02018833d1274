// avalorn-lint [ROOT]: checks the data folder ROOT/Game (ROOT defaults to the working
// folder). Prints one line per problem as FILE:LINE: MESSAGE and exits 1 when there is
// any, 0 when the folder is clean.

#include <cstdio>
#include <string>

#include "Lint.h"

int main(int argc, char** argv) {
  std::string root = ".";
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--help" || a == "-h") {
      std::printf(
          "usage: avalorn-lint [ROOT]\nChecks ROOT/Game: references, parsing, line ends, "
          "quoting, tunable booleans and atlas records.\n");
      return 0;
    }
    root = a;
  }
  TContentLinter linter(root);
  auto problems = linter.Run();
  for (const auto& p : problems) std::printf("%s\n", p.ToString().c_str());
  if (problems.empty()) {
    std::printf("avalorn-lint: %s/Game is clean (%d files checked)\n", root.c_str(),
                linter.FilesChecked());
    return 0;
  }
  std::printf("avalorn-lint: %zu problem%s\n", problems.size(), problems.size() == 1 ? "" : "s");
  return 1;
}
