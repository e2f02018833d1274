// The block data file reader: tokenizer, parser, getters, key paths and the writer.

#include "FuzzCommon.h"
#include "data/BlockFile.h"
#include "data/BlockParser.h"
#include "data/TextUtil.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Quiet();
  std::string text = Text(data, size);
  TBlockFileRef root = ParseBlockText(text, "fuzz.txt");
  for (const char* key : {"a", "SOUND::id", "x::y::z", ":", " a :: b ", "::"}) {
    (void)BlockString(root, key, 0);
    (void)BlockFloat(root, key, 1);
    (void)BlockInt(root, key, 0);
    (void)BlockBool(root, key, -1);
    (void)BlockExists(root, key);
  }
  for (const auto& c : root->SubFiles) {
    for (int i = -1; i <= c->GetSize(); ++i) {
      (void)c->GetString(i);
      (void)c->GetFloat(i);
      (void)c->GetInt(i);
      (void)c->GetBool(i);
    }
  }
  (void)AllBlocks(root);
  (void)BlockEntries(root, "");
  if (size <= kWriteLimit) {
    std::string written;
    for (const auto& c : root->SubFiles) written += c->ToString2("");
    TBlockFileRef again = ParseBlockText(written, "again.txt");
    (void)DumpBlockTree(again);
    // Setters on the tree read back what they stored.
    SetBlockString(root, "fuzzkey", text.substr(0, 64));
    std::string stored = BlockString(root, "fuzzkey");
    std::string out;
    for (const auto& c : root->SubFiles)
      // Names read from a file are kept upper-cased; the setter matches either case.
      if (UpperCase(c->name) == "FUZZKEY") out += c->ToString2("");
    TBlockFileRef back = ParseBlockText(out + "\n", "back.txt");
    if (BlockString(back, "fuzzkey") != stored && !stored.empty()) {
      // A quoted value of only a number or a boolean keeps its text; anything else
      // must come back as it went in.
      __builtin_trap();
    }
  }
  (void)TokenCreator::CreateTokens(text);
  return 0;
}
