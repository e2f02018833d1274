/*
 * Reads and writes the nested group-and-entry definition files. readAll turns text into a tree of
 * TRCMGroup nodes; each holds TRCMEntry lines, and each entry is a key with a list of string or
 * number values. TRCMFile owns the root group, named MAINGROUP, and reaches entries by
 * "group::group::key" paths, creating missing groups when a value is set. Reading, saving and
 * freeing all walk the tree with explicit stacks, so the depth of nesting never becomes the depth
 * of recursion. Problems are reported through DataMessage.
 */
#include "data/RCMFile.h"

#include <cstdlib>
#include <filesystem>
#include <utility>

#include "data/TextUtil.h"
#include "platform/Files.h"

namespace {

// The decimal conversion the definition files use: blanks, a sign, digits with an
// optional point and exponent. Unlike strtod it takes no hexadecimal, "inf" or "nan".
size_t DecimalPrefix(const std::string& s, size_t& start) {
  // Returns the length of the number that follows the leading blanks and sets start to where it
  // begins. The result is 0 when no digit appears: " -.e5" gives 0. An exponent without digits is
  // left off, so " 1.5e" gives 3.
  size_t i = 0;
  while (i < s.size() && IsBlank(s[i])) ++i;
  start = i;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
  size_t digits = 0;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++digits;
  }
  if (digits == 0) return 0;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    if (j < s.size() && s[j] >= '0' && s[j] <= '9') {
      while (j < s.size() && s[j] >= '0' && s[j] <= '9') ++j;
      i = j;
    }
  }
  return i - start;
}

float DecimalToFloat(const std::string& s) {
  size_t start;
  size_t n = DecimalPrefix(s, start);
  if (n == 0) return 0.0f;
  // Only the checked prefix reaches strtof, so "0x10" reads as 0 and "12abc" reads as 12.
  return std::strtof(s.substr(start, n).c_str(), nullptr);
}

double DecimalToDouble(const std::string& s) {
  size_t start;
  size_t n = DecimalPrefix(s, start);
  if (n == 0) return 0.0;
  return std::strtod(s.substr(start, n).c_str(), nullptr);
}

// The integer reading of a number piece, for deciding whether it is written as an
// integer: the same prefix without its fraction or exponent.
bool IntegerReading(const std::string& s, double* out) {
  size_t i = 0;
  while (i < s.size() && IsBlank(s[i])) ++i;
  bool neg = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) neg = s[i++] == '-';
  double v = 0;
  size_t digits = 0;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
    v = v * 10 + (s[i] - '0');
    ++i;
    ++digits;
  }
  // Beyond what an int holds the two readings no longer agree.
  if (digits > 10 || v > 2147483647.0) return false;
  *out = neg ? -v : v;
  return true;
}

// A value whose integer reading equals its full decimal reading is written as an integer: "3.0"
// becomes 3, while "3.5" and "1e2" keep their trimmed text. Text that is not a number reads 0 both
// ways, so "abc" is written as 0.
std::string NumberText(const std::string& v) {
  if (v.empty()) return "0";
  double asInt;
  if (IntegerReading(v, &asInt) && asInt == DecimalToDouble(v))
    return IntToText(static_cast<int>(asInt));
  // The reader keeps the blank after "=" or ","; written back untrimmed, every save
  // would add one more.
  return Trim(v);
}

// A written string value is closed by quotes and split at "=", braces and line feeds
// on reading, so those characters cannot be stored; they are left out.
std::string StorableString(const std::string& v) {
  std::string out;
  out.reserve(v.size());
  for (char c : v)
    if (c != '"' && c != '=' && c != '{' && c != '}' && c != '\n') out.push_back(c);
  return out;
}

// Visits each group twice in depth-first order: once opening, and once closing after all its
// descendants. Children are pushed in reverse so they come out in list order. For A with children
// B and C the order is open A, open B, close B, open C, close C, close A.
template <typename Emit>
void WalkGroups(const TRCMGroup& top, size_t baseDepth, Emit&& emit) {
  struct Frame {
    const TRCMGroup* g;
    size_t depth;
    bool closing;
  };
  std::vector<Frame> stack{{&top, baseDepth, false}};
  while (!stack.empty()) {
    Frame f = stack.back();
    stack.pop_back();
    emit(*f.g, f.depth, f.closing);
    if (!f.closing) {
      stack.push_back({f.g, f.depth, true});
      for (size_t k = f.g->_listaGrup.size(); k-- > 0;)
        stack.push_back({f.g->_listaGrup[k].get(), f.depth + 1, false});
    }
  }
}

}  // namespace

// ---- TRCMEntry

std::string TRCMEntry::toTxt() const {
  // Strings are quoted as stored, and numbers go through NumberText. Type 1 with values " 2.0" and
  // "1.5" under "speed" gives "speed = 2, 1.5".
  std::string out = _id + " = ";
  for (size_t i = 0; i < _value.size(); ++i) {
    if (i > 0) out += ", ";
    if (_type == 0) {
      out += '"';
      out += _value[i];
      out += '"';
    } else {
      out += NumberText(_value[i]);
    }
  }
  return out;
}

void TRCMEntry::setValue(const std::string& value, int index) {
  if (index < 0) return;
  auto i = static_cast<size_t>(index);
  // Setting past the end pads the list with empty values: index 2 on an empty entry gives "", "",
  // value.
  if (i >= _value.size()) _value.resize(i + 1);
  _value[i] = value;
}

// A size of zero or less gives an empty list.
std::vector<std::string> TRCMEntry::createArray(int size) {
  return std::vector<std::string>(size > 0 ? static_cast<size_t>(size) : 0);
}

// ---- TRCMGroup

TRCMGroup::~TRCMGroup() {
  // Deeply nested files would otherwise be freed by a recursion as deep as the file.
  std::vector<std::unique_ptr<TRCMGroup>> stack = std::move(_listaGrup);
  // Each popped group hands its children to the stack before it is freed, so every destructor runs
  // with an empty child list.
  while (!stack.empty()) {
    std::unique_ptr<TRCMGroup> g = std::move(stack.back());
    stack.pop_back();
    for (auto& c : g->_listaGrup) stack.push_back(std::move(c));
    g->_listaGrup.clear();
  }
}

std::string TRCMGroup::save(const std::string& indent) const {
  std::string out;
  WalkGroups(*this, 0, [&](const TRCMGroup& g, size_t depth, bool closing) {
    std::string in = indent + std::string(depth, '\t');
    if (closing) {
      // A group without an id gets no braces, so its entries are written at its depth with no
      // header line.
      if (!g._id.empty()) out += in + "}\n\n";
      return;
    }
    if (!g._id.empty()) out += in + g._id + " {\n";
    // A group with no entries writes one blank line in their place.
    if (g._listaWpisow.empty()) out += "\n";
    for (const auto& e : g._listaWpisow) {
      out += in;
      out += '\t';
      out += e->toTxt();
      out += '\n';
    }
  });
  return out;
}

void TRCMGroup::showGroup(const std::string& indent) const {
  WalkGroups(*this, 0, [&](const TRCMGroup& g, size_t depth, bool closing) {
    std::string in = indent + std::string(depth, '\t');
    if (closing) {
      DataMessage(in + "}");
      return;
    }
    DataMessage(in + g._id + "{");
    if (g._listaWpisow.empty()) DataMessage("");
    for (const auto& e : g._listaWpisow) DataMessage(in + "\t" + e->toTxt());
  });
}

// Case is ignored, and when names repeat the first match wins.
TRCMGroup* TRCMGroup::getGroup(const std::string& name) const {
  for (const auto& g : _listaGrup)
    if (EqualsNoCase(g->_id, name)) return g.get();
  return nullptr;
}

// Entries follow the same rule as groups: a repeated key is only ever found at its first place.
TRCMEntry* TRCMGroup::getEntry(const std::string& key) const {
  for (const auto& e : _listaWpisow)
    if (EqualsNoCase(e->_id, key)) return e.get();
  return nullptr;
}

void TRCMGroup::setStringEntry(const std::string& key, const std::string& value, int index) {
  // An existing entry keeps its type; only a new entry is marked as a string. The value is
  // filtered either way, so a="b" is stored as ab.
  if (TRCMEntry* e = getEntry(key))
    e->setValue(StorableString(value), index);
  else
    _addEntry(key, StorableString(value), index)->_type = 0;
}

// FloatToText gives the text kept in the entry; a new entry is marked as a number.
void TRCMGroup::setFloatEntry(const std::string& key, float value, int index) {
  if (TRCMEntry* e = getEntry(key))
    e->setValue(FloatToText(value), index);
  else
    _addEntry(key, FloatToText(value), index)->_type = 1;
}

TRCMEntry* TRCMGroup::_addEntry(const std::string& key, const std::string& value, int index) {
  auto e = std::make_unique<TRCMEntry>();
  e->_id = key;
  e->setValue(value, index);
  _listaWpisow.push_back(std::move(e));
  return _listaWpisow.back().get();
}

// ---- TRCMFile

TRCMFile::TRCMFile() : _grupa(std::make_unique<TRCMGroup>()) {}

// Every load starts from an empty tree, so a failed load leaves no old data behind. _realPath
// falls back to the given path when it cannot be made absolute.
int TRCMFile::Load(const std::string& path) {
  _grupa = std::make_unique<TRCMGroup>();
  _txt.clear();
  _path = path;
  std::error_code ec;
  auto abs = path.empty() ? std::filesystem::path() : std::filesystem::absolute(path, ec);
  _realPath = ec ? path : abs.string();

  std::string resolved = plat::ResolvePath(path);
  // A missing or unreadable file returns -1 with a message; an empty path is handled as a missing
  // file.
  if (path.empty() || !plat::FileExists(resolved)) {
    errorMsg("Nie znaleziono pliku : " + path);
    return -1;
  }
  std::string text;
  if (!plat::ReadText(resolved, &text)) {
    errorMsg("Nie mozna odczytac pliku : " + path);
    return -1;
  }
  return LoadFromText(text);
}

// Empty text is an empty file, not an error. Unbalanced braces leave the tree empty and return -1.
int TRCMFile::LoadFromText(const std::string& text) {
  _grupa = std::make_unique<TRCMGroup>();
  _txt = text;
  if (_txt.empty()) return 0;
  if (!checkTxt()) return -1;
  _grupa = readAll(_txt, "MAINGROUP");
  return 0;
}

bool TRCMFile::checkTxt() {
  if (!_txt.empty() && _txt.back() == '}') _txt += '\n';
  return checkGroups();
}

// Braces inside quotes are not counted, and only the two totals are compared, so "}{" passes.
bool TRCMFile::checkGroups() const {
  long open = 0, close = 0;
  bool quoted = false;
  for (char c : _txt) {
    if (quoted) {
      if (c == '"') quoted = false;
    } else if (c == '{') {
      ++open;
    } else if (c == '}') {
      ++close;
    } else if (c == '"') {
      quoted = true;
    }
  }
  if (open == close) return true;
  errorMsg("Blad nawiasow klamrowych! \"{\" - " + std::to_string(open) + " \"}\" - " +
           std::to_string(close));
  return false;
}

std::unique_ptr<TRCMGroup> TRCMFile::readAll(const std::string& text, const std::string& name) {
  // The groups being read, innermost last, each with its pending text; a loop instead
  // of a recursion so that no nesting depth can exhaust the stack.
  struct Level {
    TRCMGroup* g;
    std::string buf;
    // Set by an "=" since the buffer was last cleared; only then does a line feed turn the buffer
    // into an entry.
    bool equals;
    // The text offset just after this group's "{", used to record the group's length in _pos.
    size_t start;
  };
  auto root = std::make_unique<TRCMGroup>();
  root->_id = name;
  std::vector<Level> stack;
  stack.push_back({root.get(), {}, false, 0});
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    Level& cur = stack.back();
    switch (c) {
      case '{': {
        auto sub = std::make_unique<TRCMGroup>();
        // Everything buffered since the last entry, trimmed, becomes the new group's name.
        sub->_id = Trim(cur.buf);
        TRCMGroup* raw = sub.get();
        cur.g->_listaGrup.push_back(std::move(sub));
        cur.buf.clear();
        cur.equals = false;
        stack.push_back({raw, {}, false, i + 1});
        break;
      }
      // An entry that has no line feed before its "}" is not stored: "k = 1}" leaves its buffered
      // text behind when the level is popped.
      case '}':
        // _pos counts from just after "{" through its "}": for "A {x}", "{" is at 2 and "}" at 4,
        // giving 4 + 1 - 3 = 2.
        cur.g->_pos = static_cast<int>(i + 1 - cur.start);
        if (stack.size() == 1) return root;  // a stray "}" ends the file
        stack.pop_back();
        break;
      case '\n':
        if (cur.equals) {
          cur.g->_listaWpisow.push_back(readEntry(Trim(cur.buf)));
          cur.buf.clear();
          cur.equals = false;
        }
        break;
      case '=':
        cur.buf += c;
        cur.equals = true;
        break;
      default:
        cur.buf += c;
    }
  }
  return root;
}

// Trims the text and turns each "*" into "0": " 1*2 " gives "102".
std::string TRCMFile::myTrim(const std::string& text) {
  std::string t = Trim(text);
  for (char& c : t)
    if (c == '*') c = '0';
  return t;
}

// The key runs up to the first "="; the values run up to a second "=" if there is one.
std::unique_ptr<TRCMEntry> TRCMFile::readEntry(const std::string& line) {
  auto e = std::make_unique<TRCMEntry>();
  size_t eq = line.find('=');
  e->_id = Trim(line.substr(0, eq));
  if (eq == std::string::npos) return e;
  size_t eq2 = line.find('=', eq + 1);
  std::string values =
      line.substr(eq + 1, eq2 == std::string::npos ? std::string::npos : eq2 - eq - 1);
  std::string trimmed = Trim(values);
  // "key =" with nothing after it has no values rather than one empty one.
  if (trimmed.empty()) return e;
  char first = trimmed[0];
  // The first value's first character sets the type for every value: a digit or "-" makes numbers,
  // anything else strings, so ".5" is read as a string.
  e->_type = (first >= '0' && first <= '9') || first == '-' ? 1 : 0;

  bool quoted = false;
  size_t from = 0;
  for (size_t i = 0; i <= values.size(); ++i) {
    // Commas inside quotes do not split: ' "a,b", "c"' gives two values.
    if (i == values.size() || (values[i] == ',' && !quoted)) {
      std::string piece = values.substr(from, i - from);
      // A string piece is ` "text"`; a piece too short for that reads as "".
      e->_value.push_back(e->_type == 0 ? CutChars(piece, 2, 1) : piece);
      from = i + 1;
    } else if (values[i] == '"') {
      quoted = !quoted;
    }
  }
  return e;
}

// A path without "::" is a single part. "A::B::k" gives A, B, k, and "A::" ends with an empty key.
std::vector<std::string> TRCMFile::SplitPath(const std::string& path) {
  std::vector<std::string> parts;
  size_t from = 0;
  for (;;) {
    size_t p = path.find("::", from);
    if (p == std::string::npos) {
      parts.push_back(path.substr(from));
      return parts;
    }
    parts.push_back(path.substr(from, p - from));
    from = p + 2;
  }
}

// Walks every part except the last, which is the entry key, and gives null as soon as a group is
// missing.
TRCMGroup* TRCMFile::getGroup(const std::vector<std::string>& parts) const {
  TRCMGroup* g = _grupa.get();
  for (size_t i = 0; i + 1 < parts.size() && g; ++i) g = g->getGroup(parts[i]);
  return g;
}

// Like getGroup, but creates each missing group with the case given in the path, so the result is
// never null.
TRCMGroup* TRCMFile::getGroupSet(const std::vector<std::string>& parts) {
  TRCMGroup* g = _grupa.get();
  for (size_t i = 0; i + 1 < parts.size(); ++i) {
    TRCMGroup* next = g->getGroup(parts[i]);
    if (!next) {
      auto sub = std::make_unique<TRCMGroup>();
      sub->_id = parts[i];
      next = sub.get();
      g->_listaGrup.push_back(std::move(sub));
    }
    g = next;
  }
  return g;
}

TRCMEntry* TRCMFile::FindEntry(const std::string& path) const {
  auto parts = SplitPath(path);
  TRCMGroup* g = getGroup(parts);
  return g ? g->getEntry(parts.back()) : nullptr;
}

void TRCMFile::setString(const std::string& path, const std::string& value, int index) {
  auto parts = SplitPath(path);
  getGroupSet(parts)->setStringEntry(parts.back(), value, index);
}

void TRCMFile::setFloat(const std::string& path, float value, int index) {
  auto parts = SplitPath(path);
  getGroupSet(parts)->setFloatEntry(parts.back(), value, index);
}

std::string TRCMFile::getString(const std::string& path, int index) const {
  TRCMEntry* e = FindEntry(path);
  // A missing entry or an index out of range gives an empty string.
  if (!e || index < 0 || static_cast<size_t>(index) >= e->_value.size()) return "";
  return e->_value[static_cast<size_t>(index)];
}

float TRCMFile::getFloat(const std::string& path, int index, bool debugPrint) const {
  auto parts = SplitPath(path);
  TRCMGroup* g = getGroup(parts);
  if (!g) return 0.0f;
  // With debugPrint set, the whole group is shown through DataMessage before the lookup.
  if (debugPrint) g->showGroup("");
  TRCMEntry* e = g->getEntry(parts.back());
  if (!e || index < 0 || static_cast<size_t>(index) >= e->_value.size()) return 0.0f;
  // A missing entry or index gives 0, and the value reads through DecimalToFloat, so "abc" also
  // gives 0.
  return DecimalToFloat(e->_value[static_cast<size_t>(index)]);
}

bool TRCMFile::save(const std::string& path, bool asBytes, std::string* error) {
  (void)asBytes;
  std::string text;
  for (const auto& g : _grupa->_listaGrup) text += g->save("");
  DataMessage(text);
  // Trimming drops the blank lines after the last group, and a single line feed ends the file.
  text = Trim(text) + "\n";
  std::string why;
  // On failure the platform's reason goes into error when error is given, and into the message.
  if (!plat::WriteFileAtomic(plat::ResolvePath(path), EncodeForFile(text), &why)) {
    if (error) *error = why;
    errorMsg("Nie mozna zapisac pliku : " + path + " (" + why + ")");
    return false;
  }
  return true;
}

void TRCMFile::printAll() const { _grupa->showGroup(""); }

// Every problem message goes out through DataMessage with the same prefix.
void TRCMFile::errorMsg(const std::string& message) {
  DataMessage("Napotkano problem : " + message);
}

std::unique_ptr<TRCMFile> OpenRCMFile(const std::string& path) {
  auto f = std::make_unique<TRCMFile>();
  // The load result is dropped: a missing or broken file still gives an object, with an empty tree
  // and its message already sent.
  f->Load(path);
  return f;
}
