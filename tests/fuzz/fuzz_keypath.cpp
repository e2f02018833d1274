// The key-path data file reader, its getters, setters and group writer.

#include "FuzzCommon.h"
#include "data/RCMFile.h"

// Every read is discarded; the input only has to load, be queried, written back and reloaded
// without crashing.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Quiet();
  TRCMFile f;
  f.LoadFromText(Text(data, size));
  // The paths include a bare separator and a trailing one, and indexes run from -1 to 2;
  // getFloat's third argument is true only at index 0.
  for (const char* path : {"level::data::size", "settings::matchType", "a", "::", "a::b::"}) {
    for (int i = -1; i < 3; ++i) {
      (void)f.getString(path, i);
      (void)f.getFloat(path, i, i == 0);
    }
  }
  if (size <= kWriteLimit) {
    std::string text;
    // Each top-level group is written out and the text is parsed again, so the reader also sees
    // the writer's own output.
    for (const auto& g : f._grupa->_listaGrup) text += g->save("");
    TRCMFile again;
    again.LoadFromText(text);
    f.setString("fuzz::s", "x", 2);
    f.setFloat("fuzz::f", 1.5f, 0);
    f.printAll();
  }
  return 0;
}
