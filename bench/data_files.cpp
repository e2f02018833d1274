// Reading the data files: a 1 MB block data file and a 1 MB key-path file, from disk
// through the parser, in bytes per second.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "data/BlockFile.h"
#include "data/RCMFile.h"
#include "data/TextUtil.h"

namespace {

// 1 << 20 is 1,048,576 bytes; each generator below stops at the first whole entry that reaches it,
// so its text runs a little past this size.
constexpr size_t kSize = 1 << 20;

// Shaped like the game's own files: blocks of objects with positions, pictures and
// texts; groups of tiles and level data.
std::string MakeBlockText() {
  std::string s;
  for (int i = 0; s.size() < kSize; ++i) {
    s += "Object{\n";
    s += "\tid = " + std::to_string(i) + "\n";
    s += "\tName = \"Temple column " + std::to_string(i) + "\"\n";
    // Positions wrap at the window size: i = 2000 gives 634, 464.
    s += "\tPos = " + std::to_string(i % 1366) + ", " + std::to_string(i % 768) +
         ", 0.699999988, 1.00000000\n";
    s += "\tImg = \"[BDIR]gfx/map/column" + std::to_string(i % 17) + ".png\"\n";
    s += "\tVisible = TRUE\n";
    s += "\tSound{\n\t\tid = 3\n\t\tVolume = 0.500000000\n\t}\n";
    s += "}\n";
  }
  return s;
}

std::string MakeKeyPathText() {
  std::string s;
  for (int i = 0; s.size() < kSize; ++i) {
    s += "tile" + std::to_string(i) + " {\n";
    s += "\tid = " + std::to_string(i) + "\n";
    s += "\tsize = 8, 9\n";
    s += "\tspeed = 2.5, 0.699999988, -1\n";
    s += "\tname = \"floor\", \"marble " + std::to_string(i) + "\"\n";
    s += "\tdata {\n\t\tcount = 3\n\t\tkind = \"stone\"\n\t}\n";
    s += "}\n\n";
  }
  return s;
}

std::string WriteTemp(const std::string& name, const std::string& text) {
  // The process id in the name keeps two runs at once from writing the same file.
  std::string path = (std::filesystem::temp_directory_path() /
                      ("avalorn-bench-" + std::to_string(getpid()) + "-" + name))
                         .string();
  // The unnamed stream closes at the end of this statement, so the whole text is on disk before
  // the path is returned.
  std::ofstream(path, std::ios::binary) << text;
  return path;
}

void NoMessages() {
  // Parser messages are thrown away, so printing them is not timed.
  SetDataMessageSink([](const std::string&, void*) {}, nullptr);
}

void BM_ReadBlockFile(benchmark::State& state) {
  NoMessages();
  std::string text = MakeBlockText();
  std::string path = WriteTemp("blocks.txt", text);
  // The file is written once, outside the timed loop; each pass reads it from disk and parses it
  // afresh.
  for (auto _ : state) {
    TBlockFileRef root = ReadBlockFile(path);
    benchmark::DoNotOptimize(root->SubFiles.size());
  }
  // Every pass counts the whole text, so the rate is file bytes parsed per second.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
  std::remove(path.c_str());
}
BENCHMARK(BM_ReadBlockFile)->Unit(benchmark::kMillisecond);

void BM_ReadKeyPathFile(benchmark::State& state) {
  NoMessages();
  std::string text = MakeKeyPathText();
  std::string path = WriteTemp("keypath.txt", text);
  for (auto _ : state) {
    auto f = OpenRCMFile(path);
    // Using the result keeps the read from being optimised away.
    benchmark::DoNotOptimize(f->_grupa->_listaGrup.size());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
  std::remove(path.c_str());
}
BENCHMARK(BM_ReadKeyPathFile)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
