#pragma once
// Tokenizer and parser of the block data file.

#include <string>
#include <vector>

#include "data/BlockFile.h"

// Token types.
enum {
  TOKEN_DATA = 0,
  TOKEN_ENTRY_NAME = 1,
  TOKEN_BLOCK_NAME = 2,
  TOKEN_BLOCK_OPEN = 3,
  TOKEN_BLOCK_CLOSE = 4,
  TOKEN_ENTRY_END = 5,
  TOKEN_ASSIGN = 6,
  TOKEN_QUOTE = 7,
  TOKEN_SEPARATOR = 8,
};

class TToken {
 public:
  int Char = 0;  // column of the first character, from 1
  int Line = 0;  // from 1
  std::string T;
  int MyType = 0;
  // Text that stood between quotes is data whatever it spells, so that a quoted
  // "=", "," or "}" is a value and not a delimiter.
  bool quoted = false;

  // The value type of a data token's text: string, integer, float or boolean.
  int GetEntryType() const;
  // Sets this token's type and, for "=" and "{", the previous token's.
  void FindType(TToken* previous);
  std::string ToString() const;
};

// The value type rules on their own (GetEntryType of a text).
int BlockValueType(const std::string& text);

class TokenCreator {
 public:
  static std::vector<TToken> CreateTokens(const std::string& text);
};

class TBlockParser {
 public:
  TBlockParser();
  TBlockFileRef BlockFile;

  // Parses the token stream into BlockFile, named `name` upper-cased.
  TBlockFileRef Parse(const std::string& name, const std::vector<TToken>& tokens);
  static void ParseError(const TToken& token, const std::string& message);
};
