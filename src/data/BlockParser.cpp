/*
 * Turns block-file text into a tree in two passes. CreateTokens splits the text at blanks,
 * punctuation, quotes and line feeds, settling each token's type as it is added; a lone "=" or "{"
 * also retags the token before it as an entry or block name. TBlockParser::Parse then walks the
 * tokens with a stack of open blocks. It opens a child on each block name and hands each entry
 * name to ReadEntry, which collects comma-separated values until a line feed, ';' or '}'.
 * Malformed input is reported through DataMessage and parsing carries on.
 */
#include "data/BlockParser.h"

#include <string_view>

#include "data/TextUtil.h"

namespace {

bool IsBlankOnly(const std::string& s) {
  for (char c : s)
    if (!IsBlank(c)) return false;
  return true;
}

}  // namespace

// Trims blanks, then classifies the text. TRUE or FALSE in any case is bool; only digits with an
// optional leading '-' is int, and the same with a '.' is float; anything else, including "", is
// string. For example, "-12" is int, "3.5" is float and "12px" is string.
int BlockValueType(const std::string& text) {
  const char* b = text.data();
  const char* e = b + text.size();
  while (b < e && IsBlank(*b)) ++b;
  while (e > b && IsBlank(e[-1])) --e;
  if (b == e) return BLOCK_STRING;
  const std::string_view word(b, static_cast<size_t>(e - b));
  if (EqualsNoCase(word, "TRUE") || EqualsNoCase(word, "FALSE")) return BLOCK_BOOL;
  bool point = false;
  for (const char* c = b; c < e; ++c) {
    // A blank inside ("23 109 17", a list of ids kept as one text) makes it text: read
    // as a number it would keep only its first word and lose the rest when written.
    if (*c >= '0' && *c <= '9') continue;
    if (*c == '.') {
      point = true;
      continue;
    }
    if (*c == '-' && c == b) continue;
    return BLOCK_STRING;
  }
  return point ? BLOCK_FLOAT : BLOCK_INT;
}

int TToken::GetEntryType() const { return BlockValueType(T); }

// Only an unquoted single character can be punctuation, so a quoted "=" stays data. Names are
// found by retagging the previous token: in size = 3, the size token becomes an entry name when
// "=" is added.
void TToken::FindType(TToken* previous) {
  MyType = TOKEN_DATA;
  if (quoted || T.size() != 1) return;
  switch (T[0]) {
    case '=':
      MyType = TOKEN_ASSIGN;
      if (previous) previous->MyType = TOKEN_ENTRY_NAME;
      break;
    case '{':
      MyType = TOKEN_BLOCK_OPEN;
      if (previous) previous->MyType = TOKEN_BLOCK_NAME;
      break;
    case '}':
      MyType = TOKEN_BLOCK_CLOSE;
      break;
    case ';':
    case '\n':
      MyType = TOKEN_ENTRY_END;
      break;
    case '"':
      MyType = TOKEN_QUOTE;
      break;
    case ',':
      MyType = TOKEN_SEPARATOR;
      break;
    default:
      break;
  }
}

std::string TToken::ToString() const {
  return "<LINE " + std::to_string(Line) + " CHAR " + std::to_string(Char) +
         " TYPE = " + std::to_string(MyType) + " > " + T;
}

namespace {

// The tokenizer's working state for one CreateTokens call.
struct Tokenizer {
  std::vector<TToken> tokens;
  std::string text;  // being collected
  int textLine = 1, textChar = 1;
  bool inQuote = false;

  // Empty text also counts as blank-only, so AddText with nothing collected emits no token, and a
  // quoted all-blank value vanishes the same way.
  void AddToken(TToken&& t) {
    if (t.T != "\n" && IsBlankOnly(t.T)) return;  // blanks only separate
    TToken* prev = tokens.empty() ? nullptr : &tokens.back();
    t.FindType(prev);
    tokens.push_back(std::move(t));
  }
  void AddText() {
    TToken t;
    t.Line = textLine;
    t.Char = textChar;
    t.T = std::move(text);
    // A token is quoted when it ends while a quote is open. Because the closing quote toggles
    // inQuote only after AddText, the text inside the quotes gets the flag.
    t.quoted = inQuote;
    text.clear();
    AddToken(std::move(t));
  }
  void AddSpecial(char c, int line, int col) {
    TToken t;
    t.Line = line;
    t.Char = col;
    t.T.assign(1, c);
    AddToken(std::move(t));
  }
  // The position recorded is that of the first character of the collected text.
  void Append(char c, int line, int col) {
    if (text.empty()) {
      textLine = line;
      textChar = col;
    }
    text.push_back(c);
  }
};

bool IsDelimiter(char c) {
  switch (c) {
    case ' ':
    case '\t':
    case ',':
    case '=':
    case '{':
    case '}':
    case ';':
    case '\\':
      return true;
    default:
      return false;
  }
}

}  // namespace

std::vector<TToken> TokenCreator::CreateTokens(const std::string& src) {
  Tokenizer tk;
  if (src.empty()) return {};
  tk.tokens.reserve(src.size() / 4 + 4);
  int line = 1, col = 1;
  // The first character is taken as text whatever it is.
  tk.Append(src[0], line, col++);
  for (size_t i = 1; i < src.size(); ++i) {
    char c = src[i];
    // Columns count characters, not the bytes of their UTF-8 form.
    int at = (static_cast<unsigned char>(c) & 0xC0) == 0x80 ? col - 1 : col++;
    if (c == '"') {
      tk.AddText();
      tk.AddSpecial('"', line, at);
      tk.inQuote = !tk.inQuote;
    } else if (c == '\n') {
      // A line feed ends any text, even inside quotes. inQuote is not reset, so an unclosed quote
      // carries on into the next line.
      tk.AddText();
      tk.AddSpecial('\n', line, at);
      ++line;
      col = 1;
    } else if (!tk.inQuote && IsDelimiter(c)) {
      tk.AddText();
      tk.AddSpecial(c, line, at);
    } else {
      tk.Append(c, line, at);
    }
  }
  // Text after the last delimiter is never emitted.
  return std::move(tk.tokens);
}

TBlockParser::TBlockParser() : BlockFile(std::make_shared<TBlockFile>()) {}

void TBlockParser::ParseError(const TToken& token, const std::string& message) {
  DataMessage("ERROR (Line " + std::to_string(token.Line) + " Char " + std::to_string(token.Char) +
              "): " + message + "!");
}

namespace {

// pos starts just after the name. Entry names are stored lower-cased and block names upper-cased,
// but lookups ignore case either way. pending means the current index already holds a value, so a
// comma may follow. A closing quote also sets pending, so "" reserves a slot: a = "", 5 gives the
// values "" and 5.
void ReadEntry(TBlockFile& block, const std::string& name, const std::vector<TToken>& tokens,
               size_t& pos) {
  auto entry = std::make_shared<TBlockFile>();
  entry->MyType = 1;
  entry->name = LowerCase(name);
  block.AddBlock(entry);
  bool assigned = false, pending = false, inQuote = false;
  int index = 0;
  while (pos < tokens.size()) {
    const TToken& t = tokens[pos];
    if (t.MyType == TOKEN_BLOCK_CLOSE) return;  // left for the block to close on
    ++pos;
    switch (t.MyType) {
      case TOKEN_ENTRY_END:
        return;
      case TOKEN_QUOTE:
        inQuote = !inQuote;
        if (!inQuote) pending = true;
        continue;
      default:
        break;
    }
    // Each error returns at once with the offending token already consumed. The entry keeps the
    // values read so far, and Parse resumes with the next token.
    if (!assigned && t.MyType != TOKEN_ASSIGN) {
      TBlockParser::ParseError(t, "No '=' character");
      return;
    }
    if (assigned && t.MyType == TOKEN_ASSIGN) {
      TBlockParser::ParseError(t, "Character '=' found again in the same entry");
      return;
    }
    if (t.MyType == TOKEN_SEPARATOR && !pending) {
      TBlockParser::ParseError(t, "Coma (',') before data entry!");
      return;
    }
    if (t.MyType == TOKEN_ASSIGN) {
      assigned = true;
    } else if (t.MyType == TOKEN_SEPARATOR) {
      ++index;
      pending = false;
    } else if (pending) {
      return;
    } else {
      entry->AddEntry(t.T, index, t.GetEntryType());
      pending = true;
    }
  }
}

}  // namespace

// Fills the parser's own root, so a second call on the same parser adds to the tree the first call
// returned. Tokens that are neither names nor '}' are skipped here. Blocks still open when the
// tokens run out are simply left as they are in the returned tree.
TBlockFileRef TBlockParser::Parse(const std::string& name, const std::vector<TToken>& tokens) {
  BlockFile->name = UpperCase(name);
  // Nested blocks are kept on a stack of our own rather than the call stack, so that no
  // nesting depth can exhaust it.
  std::vector<TBlockFile*> open{BlockFile.get()};
  size_t pos = 0;
  while (pos < tokens.size()) {
    const TToken& t = tokens[pos++];
    switch (t.MyType) {
      case TOKEN_BLOCK_NAME: {
        auto child = std::make_shared<TBlockFile>();
        child->name = UpperCase(t.T);
        open.back()->AddBlock(child);
        open.push_back(child.get());
        break;
      }
      case TOKEN_ENTRY_NAME:
        ReadEntry(*open.back(), t.T, tokens, pos);
        break;
      case TOKEN_BLOCK_CLOSE:
        if (open.size() == 1) return BlockFile;  // a stray "}" ends the file
        open.pop_back();
        break;
      default:
        break;
    }
  }
  return BlockFile;
}
