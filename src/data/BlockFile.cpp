/*
 * Implements the block tree: lookups by name and by "A::B" path, typed reads that fall back to ""
 * or 0, setters that create or reuse entries, the written file form, a debug dump, and reading and
 * writing whole files. ReadBlockFile passes the text to ParseBlockText, which tokenizes and parses
 * it into a root named after the path. WriteBlockFile writes only the root's children, each
 * through ToString2, so the root itself never appears in the file. Reads go through BlockPath,
 * which never yields null: a missing name gives a detached empty block, so its reads return empty
 * defaults and writes to it are lost. Deep trees are walked and freed with explicit stacks.
 */
#include "data/BlockFile.h"

#include <cstdio>

#include "data/BlockParser.h"
#include "data/TextUtil.h"
#include "platform/Files.h"

TBlockFile::~TBlockFile() {
  // Freed with a loop, not a recursion as deep as the tree.
  std::vector<TBlockFileRef> stack = std::move(SubFiles);
  while (!stack.empty()) {
    TBlockFileRef n = std::move(stack.back());
    stack.pop_back();
    // A use count of 1 means this stack holds the only reference. Such a node hands its children
    // to the stack before it dies, so its own destructor finds SubFiles empty. A node still shared
    // elsewhere keeps its subtree alive for that other owner.
    if (n.use_count() == 1) {
      for (auto& c : n->SubFiles) stack.push_back(std::move(c));
      n->SubFiles.clear();
    }
  }
}

bool TBlockFile::isIndex(int i) const { return i >= 0 && i < GetSize(); }

TBlockFileRef TBlockFile::isBlock(const std::string& childName) const {
  for (const auto& c : SubFiles)
    if (EqualsNoCase(c->name, childName)) return c;
  return nullptr;
}

TBlockFileRef TBlockFile::GetBlockNO_NEW(const std::string& childName) const {
  return isBlock(childName);
}

TBlockFileRef TBlockFile::GetBlock(const std::string& childName) const {
  if (TBlockFileRef c = isBlock(childName)) return c;
  // The new block is not added to this node, so anything set on it is dropped, and reads from it
  // give empty defaults.
  return std::make_shared<TBlockFile>();
}

std::string TBlockFile::GetString(int i) const {
  return isIndex(i) ? Value[static_cast<size_t>(i)] : std::string();
}

float TBlockFile::GetFloat(int i) const {
  return isIndex(i) ? TextToFloat(Value[static_cast<size_t>(i)]) : 0.0f;
}

int TBlockFile::GetInt(int i) const {
  return isIndex(i) ? TextToInt(Value[static_cast<size_t>(i)]) : 0;
}

// TRUE and FALSE count in any case and with surrounding blanks; any other text goes to TextToInt
// untrimmed.
int TBlockFile::GetBool(int i) const {
  if (!isIndex(i)) return 0;
  const std::string& v = Value[static_cast<size_t>(i)];
  std::string u = UpperCase(Trim(v));
  if (u == "TRUE") return 1;
  if (u == "FALSE") return 0;
  return TextToInt(v);
}

void TBlockFile::AddBlock(const TBlockFileRef& child) {
  if (child) SubFiles.push_back(child);
}

// A negative index is ignored. An index past the end grows Value and typ together and fills the
// gap with empty string values, so setting index 2 of an empty entry gives Value ["", "", text].
void TBlockFile::AddEntry(const std::string& text, int i, int type) {
  if (i < 0) return;
  if (i >= GetSize()) Resize(i + 1);
  Value[static_cast<size_t>(i)] = text;
  typ[static_cast<size_t>(i)] = type;
}

// Value and typ are kept the same length, and added slots are typed BLOCK_STRING.
void TBlockFile::Resize(int n) {
  if (n < 0) return;
  Value.resize(static_cast<size_t>(n));
  typ.resize(static_cast<size_t>(n), BLOCK_STRING);
}

int TBlockFile::GetSize() const { return static_cast<int>(Value.size()); }

namespace {

// Int and float values are re-read and re-formatted, so "007" typed int is written as
// IntToText(7). Bools are written bare and every other type inside double quotes, which is why a
// stored string cannot hold a quote.
void AppendValue(std::string& out, const std::string& v, int type) {
  switch (type) {
    case BLOCK_INT:
      out += IntToText(TextToInt(v));
      break;
    case BLOCK_FLOAT:
      out += FloatToText(TextToFloat(v));
      break;
    case BLOCK_BOOL:
      out += v;
      break;
    default:
      out += '"';
      out += v;
      out += '"';
  }
}

// Only entries are written here, as name = v1, v2 on one line. An entry with no values is left
// out, so it does not survive a write and read.
void AppendNode(std::string& out, const TBlockFile& n, const std::string& indent) {
  if (n.MyType == 1) {
    if (n.Value.empty()) return;
    out += indent;
    out += n.name;
    out += " = ";
    for (size_t i = 0; i < n.Value.size(); ++i) {
      if (i > 0) out += ", ";
      AppendValue(out, n.Value[i], i < n.typ.size() ? n.typ[i] : BLOCK_STRING);
    }
    out += '\n';
  }
}

}  // namespace

// The walk is depth-first with an explicit stack. A block writes NAME{, pushes its own closing
// frame, then pushes its children in reverse so they pop in file order before the closing brace.
// Each level adds one tab after indent, and null children are skipped.
std::string TBlockFile::ToString2(const std::string& indent) const {
  std::string out;
  struct Frame {
    const TBlockFile* n;
    size_t depth;
    bool closing;
  };
  std::vector<Frame> stack{{this, 0, false}};
  while (!stack.empty()) {
    Frame f = stack.back();
    stack.pop_back();
    std::string in = indent + std::string(f.depth, '\t');
    if (f.n->MyType == 1) {
      AppendNode(out, *f.n, in);
    } else if (f.closing) {
      out += in + "}\n";
    } else {
      out += in + f.n->name + "{\n";
      stack.push_back({f.n, f.depth, true});
      for (size_t k = f.n->SubFiles.size(); k-- > 0;)
        if (f.n->SubFiles[k]) stack.push_back({f.n->SubFiles[k].get(), f.depth + 1, false});
    }
  }
  return out;
}

TBlockFileRef ParseBlockText(const std::string& text, const std::string& name) {
  TBlockParser parser;
  return parser.Parse(name, TokenCreator::CreateTokens(text));
}

// A path that is not a plain file, or cannot be read, parses as empty text. The caller still gets
// a named root with sourcePath set but no children.
TBlockFileRef ReadBlockFile(const std::string& path) {
  std::string text;
  std::string resolved = plat::ResolvePath(path);
  if (plat::GetFileKind(resolved) != plat::FileKind::File || !plat::ReadText(resolved, &text)) {
    DataMessage("ERROR: ReadBlockFile '" + path + "' file not found!");
    text.clear();
  }
  TBlockFileRef root = ParseBlockText(text, path);
  root->sourcePath = path;
  return root;
}

bool WriteBlockFile(const TBlockFileRef& root, std::string* error) {
  if (!root) {
    if (error) *error = "no tree to write";
    return false;
  }
  std::string text;
  // Only the root's children are written, because the root stands for the file itself.
  for (const auto& c : root->SubFiles)
    if (c) text += c->ToString2("");
  // sourcePath keeps the path's original case and is used only while root->name still equals it
  // upper-cased; renaming the root sends the write to the new name. For example, reading
  // "Data/a.txt" gives the name "DATA/A.TXT", and the tree is written back to "Data/a.txt".
  std::string path = !root->sourcePath.empty() && UpperCase(root->sourcePath) == root->name
                         ? root->sourcePath
                         : root->name;
  std::string why;
  if (!plat::WriteFileAtomic(plat::ResolvePath(path), EncodeForFile(text), &why)) {
    DataMessage("ERROR: WriteBlockFile '" + path + "': " + why);
    if (error) *error = why;
    return false;
  }
  return true;
}

TBlockFileRef NewBlock(const std::string& name, const TBlockFileRef& parent) {
  auto b = std::make_shared<TBlockFile>();
  b->name = name;
  if (parent) parent->AddBlock(b);
  return b;
}

TBlockFileRef NewEntry(const TBlockFileRef& parent, const std::string& name) {
  auto e = std::make_shared<TBlockFile>();
  e->MyType = 1;
  e->name = name;
  if (parent) parent->AddBlock(e);
  return e;
}

// Quotes and line feeds are dropped rather than escaped because the tokenizer always treats them
// as delimiters, even inside quotes.
std::string StorableBlockString(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text)
    if (c != '"' && c != '\n') out.push_back(c);
  // Quotes holding blanks only make no token: the value would read back as "".
  if (Trim(out).empty()) out.clear();
  return out;
}

namespace {

// Without forceNew, the first child named key is reused, whichever kind it is, and marked as an
// entry. With forceNew, or when no such child exists, a new child is appended. SetBlockInt(b, "x",
// 5, 1) on a missing x gives x = "", 5, with the first slot typed string.
void SetValue(const TBlockFileRef& block, const std::string& key, const std::string& text, int i,
              int type, bool forceNew) {
  if (!block) return;
  TBlockFileRef node = forceNew ? nullptr : block->isBlock(key);
  if (!node) node = NewBlock(key, block);
  node->MyType = 1;
  node->AddEntry(text, i, type);
}

}  // namespace

void SetBlockString(const TBlockFileRef& block, const std::string& key, const std::string& text,
                    int i, bool forceNew) {
  SetValue(block, key, StorableBlockString(text), i, BLOCK_STRING, forceNew);
}

void SetBlockFloat(const TBlockFileRef& block, const std::string& key, float value, int i,
                   bool forceNew) {
  SetValue(block, key, FloatToText(value), i, BLOCK_FLOAT, forceNew);
}

void SetBlockInt(const TBlockFileRef& block, const std::string& key, int value, int i,
                 bool forceNew) {
  SetValue(block, key, IntToText(value), i, BLOCK_INT, forceNew);
}

void SetBlockBool(const TBlockFileRef& block, const std::string& key, bool flag, int i,
                  bool forceNew) {
  // Bools are stored as lower-case text; GetBool reads TRUE or FALSE in any case.
  SetValue(block, key, flag ? "true" : "false", i, BLOCK_BOOL, forceNew);
}

namespace {

// Splits the path on "::", removes any other ':' left in a segment, trims it, then looks each
// segment up in turn, so "A::B:C" looks up A, then BC. With Create, every step yields a block,
// detached and empty where a name is missing, so the result is never null. Without it, the walk
// returns null at the first missing segment. A null start block is replaced by an empty one, and a
// path of at most one character is looked up whole.
template <bool Create>
TBlockFileRef WalkPath(const TBlockFileRef& block, const std::string& path) {
  TBlockFileRef cur = block ? block : std::make_shared<TBlockFile>();
  if (path.size() <= 1) return Create ? cur->GetBlock(path) : cur->GetBlockNO_NEW(path);
  std::string rest = path;
  for (;;) {
    size_t p = rest.find("::");
    std::string head = rest.substr(0, p);
    std::string clean;
    for (char c : head)
      if (c != ':') clean.push_back(c);
    clean = Trim(clean);
    cur = Create ? cur->GetBlock(clean) : cur->GetBlockNO_NEW(clean);
    if (!cur || p == std::string::npos) return cur;
    rest = Trim(rest.substr(p + 2));
    // A remainder of one character, or of none after a trailing "::", is looked up as it is.
    if (rest.size() <= 1) return Create ? cur->GetBlock(rest) : cur->GetBlockNO_NEW(rest);
  }
}

}  // namespace

TBlockFileRef BlockPath(const TBlockFileRef& block, const std::string& path) {
  return WalkPath<true>(block, path);
}

TBlockFileRef BlockPathNoNew(const TBlockFileRef& block, const std::string& path) {
  return WalkPath<false>(block, path);
}

// A missing key reads from an empty block, giving "" here and 0 in the numeric readers.
std::string BlockString(const TBlockFileRef& block, const std::string& key, int i) {
  return BlockPath(block, key)->GetString(i);
}

float BlockFloat(const TBlockFileRef& block, const std::string& key, int i) {
  return BlockPath(block, key)->GetFloat(i);
}

int BlockInt(const TBlockFileRef& block, const std::string& key, int i) {
  return BlockPath(block, key)->GetInt(i);
}

int BlockBool(const TBlockFileRef& block, const std::string& key, int i) {
  return BlockPath(block, key)->GetBool(i);
}

// Uses the non-creating walk, since BlockPath never returns null.
bool BlockExists(const TBlockFileRef& block, const std::string& key) {
  return BlockPathNoNew(block, key) != nullptr;
}

// Only blocks (MyType 0) count; entries with that name are skipped.
std::vector<TBlockFileRef> BlockChildren(const TBlockFileRef& block, const std::string& name) {
  std::vector<TBlockFileRef> out;
  if (!block) return out;
  for (const auto& c : block->SubFiles)
    if (c->MyType == 0 && EqualsNoCase(c->name, name)) out.push_back(c);
  return out;
}

std::vector<TBlockFileRef> AllBlocks(const TBlockFileRef& block) {
  std::vector<TBlockFileRef> out;
  if (!block) return out;
  for (const auto& c : block->SubFiles)
    if (c->MyType == 0) out.push_back(c);
  return out;
}

std::vector<TBlockFileRef> BlockEntries(const TBlockFileRef& block, const std::string& name) {
  std::vector<TBlockFileRef> out;
  if (!block) return out;
  for (const auto& c : block->SubFiles)
    if (c->MyType == 1 && (name.empty() || EqualsNoCase(c->name, name))) out.push_back(c);
  return out;
}

namespace {

// Line feed, carriage return, tab and backslash get their usual escapes, and other bytes below 32
// become \xHH (byte 1 gives \x01). Bytes from 128 up pass through unchanged, so UTF-8 text stays
// readable.
std::string Escaped(const std::string& s) {
  std::string out;
  for (char c : s) {
    switch (c) {
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\\':
        out += "\\\\";
        break;
      default:
        if (static_cast<unsigned char>(c) < 32) {
          char buf[8];
          std::snprintf(buf, sizeof buf, "\\x%02X", static_cast<unsigned char>(c));
          out += buf;
        } else {
          out += c;
        }
    }
  }
  return out;
}

const char* TypeName(int t) {
  switch (t) {
    case BLOCK_INT:
      return "int";
    case BLOCK_FLOAT:
      return "float";
    case BLOCK_BOOL:
      return "bool";
    default:
      return "string";
  }
}

}  // namespace

// Walks the tree like ToString2 but indents two spaces per level and starts at depth, with a
// negative depth counted as 0. It types and quotes every value and still lists entries that have
// no values, which the written form leaves out.
std::string DumpBlockTree(const TBlockFileRef& node, int depth) {
  std::string out;
  if (!node) return out;
  struct Frame {
    const TBlockFile* n;
    size_t depth;
    bool closing;
  };
  std::vector<Frame> stack{{node.get(), static_cast<size_t>(depth < 0 ? 0 : depth), false}};
  while (!stack.empty()) {
    Frame f = stack.back();
    stack.pop_back();
    std::string in(f.depth * 2, ' ');
    if (f.n->MyType == 1) {
      out += in + Escaped(f.n->name) + " =";
      for (size_t i = 0; i < f.n->Value.size(); ++i) {
        out += i ? ", " : " ";
        out += TypeName(i < f.n->typ.size() ? f.n->typ[i] : BLOCK_STRING);
        out += " \"" + Escaped(f.n->Value[i]) + "\"";
      }
      out += '\n';
    } else if (f.closing) {
      out += in + "}\n";
    } else {
      out += in + Escaped(f.n->name) + " {\n";
      stack.push_back({f.n, f.depth, true});
      for (size_t k = f.n->SubFiles.size(); k-- > 0;)
        if (f.n->SubFiles[k]) stack.push_back({f.n->SubFiles[k].get(), f.depth + 1, false});
    }
  }
  return out;
}
