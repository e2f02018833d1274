// avalorn-data: reads a data file the way the game does and prints what the game sees,
// with every message the reader gives. For the content linter and for debugging data.
//
//   avalorn-data FILE               a block data file
//   avalorn-data --keypath FILE     a key-path data file (board definitions, levels)
//   avalorn-data --tunables FILE    a tunables file

#include <cstdio>
#include <string>

#include "app/Tunables.h"
#include "data/BlockFile.h"
#include "data/RCMFile.h"
#include "data/TextUtil.h"

namespace {

void Out(const std::string& s) { std::fwrite(s.data(), 1, s.size(), stdout); }

std::string Shown(const std::string& s) {
  std::string out;
  for (char c : s) {
    if (c == '\r')
      out += "\\r";
    else if (c == '\t')
      out += "\\t";
    else if (c == '\n')
      out += "\\n";
    else
      out += c;
  }
  return out;
}

void DumpGroup(const TRCMGroup& g, int depth) {
  std::string in(static_cast<size_t>(depth) * 2, ' ');
  Out(in + "[" + Shown(g._id) + "]\n");
  for (const auto& e : g._listaWpisow) {
    Out(in + "  " + Shown(e->_id) + " = " + (e->_type ? "number" : "string"));
    for (size_t i = 0; i < e->_value.size(); ++i)
      Out(std::string(i ? ", " : " ") + "\"" + Shown(e->_value[i]) + "\"");
    Out("\n");
  }
  for (const auto& sub : g._listaGrup) DumpGroup(*sub, depth + 1);
}

int Usage() {
  std::fputs(
      "usage: avalorn-data FILE | --keypath FILE | --tunables FILE\n"
      "Reads a block data file, a key-path data file or a tunables file as the game does,\n"
      "prints every message of the reader and then the tree the game sees.\n",
      stderr);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string mode, path;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--keypath" || a == "--tunables") {
      if (!mode.empty()) return Usage();
      mode = a;
    } else if (a == "--help" || a == "-h") {
      Usage();
      return 0;
    } else if (!a.empty() && a[0] == '-' && a != "-") {
      return Usage();
    } else if (path.empty()) {
      path = a;
    } else {
      return Usage();
    }
  }
  if (path.empty()) return Usage();

  if (mode == "--keypath") {
    auto f = std::make_unique<TRCMFile>();
    f->Load(path);  // messages go to standard output as they come
    Out("keypath " + path + "\n");
    DumpGroup(*f->_grupa, 0);
  } else if (mode == "--tunables") {
    RegisterTunables();
    auto sections = ReadIniFile(path);
    Out("tunables " + path + "\n");
    for (const auto& s : sections) {
      Out("[" + Shown(s.name) + "]\n");
      for (const auto& p : s.params) {
        bool known = false;
        for (const auto& r : TRegVar::List()) known = known || r->name == p.id;
        Out("  " + Shown(p.id) + " = " + Shown(p.data) + (known ? "" : "  (not a tunable)") + "\n");
      }
    }
  } else {
    TBlockFileRef root = ReadBlockFile(path);
    Out("block " + path + "\n");
    for (const auto& c : root->SubFiles) Out(DumpBlockTree(c, 1));
  }
  std::fflush(stdout);
  return 0;
}
